/// What the process writes to standard output and standard error.
#pragma once

#include <QString>

/// Writes a message as one line of UTF-8: debug and info to standard output, the rest to standard error. Only messages
/// that carry a source location are meant for the user; the others are dropped, unless they are fatal. Thread-safe.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

/// Installs the handler, and silences `std::cout` and `std::cerr`, on which libraries chatter.
void takeOverConsole();
