#include "support/gui/own_display.h"

#include "support/common/environment.h"
#include "support/gui/screen.h"

namespace support {

QString xdotool(const QString& display, QStringList arguments) {
    arguments.prepend("xdotool");
    arguments.prepend("DISPLAY=" + display);
    const ToolResult result = runTool("env", arguments);
    return result.exitCode == 0 ? result.output.trimmed() : QString();
}

OwnDisplay::OwnDisplay(const QString& screen) {
    // Without -noreset the server starts over whenever its last client leaves, and drops a client that connects
    // meanwhile: the program, right after the probe below has left.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    const bool said = m_server.waitForStarted() &&
                      waitUntil([&] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; },
                                std::chrono::seconds(60));
    const QByteArray number = m_server.readLine().trimmed();
    // Xvfb says its number once it listens, which on a busy machine can be well before it answers a client.
    if (said && !number.isEmpty() &&
        waitUntil([&] { return !xdotool(':' + QString::fromLatin1(number), {"getdisplaygeometry"}).isEmpty(); },
                  std::chrono::seconds(60)))
        m_name = ':' + QString::fromLatin1(number);
}

OwnDisplay::~OwnDisplay() {
    m_server.terminate();
    m_server.waitForFinished();
}

} // namespace support
