#include "app/startup/console.h"

#include <cstdio>
#include <iostream>
#include <mutex>

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!context.file && type != QtFatalMsg)
        return;
    std::FILE* stream = type == QtDebugMsg || type == QtInfoMsg ? stdout : stderr;
    const QByteArray line = message.toUtf8() + '\n';

    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stream);
    std::fflush(stream);
}

void takeOverConsole() {
    qInstallMessageHandler(qtMessageHandler);
    std::cout.setstate(std::ios::failbit);
    std::cerr.setstate(std::ios::failbit);
}
