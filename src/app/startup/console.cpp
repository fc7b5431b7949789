/*
 * Routes Qt's messages to the log, and those meant for the user to the process's streams as well.
 * The handler writes through C's stdio, so it still gets through after takeOverConsole has put the
 * C++ streams into a failed state.
 */
#include "app/startup/console.h"

#include "core/log.h"

#include <cstdio>
#include <iostream>
#include <mutex>

namespace {

LogChannel channelOf(QtMsgType type) {
    return type == QtDebugMsg || type == QtInfoMsg ? LogChannel::Out : LogChannel::Err;
}

/// Qt's own messages and those of scripts carry a source location; bare messages of libraries do not.
bool isForTheUser(QtMsgType type, const QMessageLogContext& context) {
    return context.file || type == QtFatalMsg;
}

} // namespace

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray line = message.toUtf8() + '\n';
    writeLog(channelOf(type), std::string_view(line.constData(), std::size_t(line.size())));
    if (!isForTheUser(type, context))
        return;

    std::FILE* stream = channelOf(type) == LogChannel::Out ? stdout : stderr;
    static std::mutex mutex;
    // Messages may come from several threads; the lock keeps each line and its flush together.
    const std::scoped_lock lock(mutex);
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stream);
    std::fflush(stream);
}

void takeOverConsole() {
    qInstallMessageHandler(qtMessageHandler);
    // A stream with failbit set discards what is inserted, until someone clears it.
    std::cout.setstate(std::ios::failbit);
    std::cerr.setstate(std::ios::failbit);
}
