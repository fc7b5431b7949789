/*
 * Starts the executable that lies beside the test binary through `env`, which sets the folder and
 * removes the variables that would steer Qt to another platform or display.
 */
#include "support/program/program.h"

#include <QCoreApplication>

namespace support {

ToolResult runProgram(const QString& folder, const QStringList& arguments, bool withDisplay) {
    QStringList command{"--chdir", folder, "--unset=QT_QPA_PLATFORM", "--unset=WAYLAND_DISPLAY"};
    if (!withDisplay)
        command.append("--unset=DISPLAY");
    command.append(QCoreApplication::applicationDirPath() + "/tollvik");
    return runTool("env", command + arguments);
}

} // namespace support
