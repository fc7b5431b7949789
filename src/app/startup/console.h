/// What the process writes to standard output and standard error.
#pragma once

#include <QString>

/// Hands every message to the log (`core/log.h`) as one line: debug and info on standard output, the rest on standard
/// error. Only messages that carry a source location, as scripts' and `logError`'s do, are meant for the user: those,
/// and fatal ones, are written to the process's stream as well, in UTF-8, since the program silences the standard
/// streams. Thread-safe.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

/// Installs the handler, and silences `std::cout` and `std::cerr`, on which libraries chatter.
void takeOverConsole();
