/// The failures of the dense steps, with the translated texts that the user is shown.
#pragma once

#include "core/files/file_error.h"

#include <QString>

#include <cerrno>
#include <stdexcept>

namespace dense {

std::logic_error missingOptionsError();
std::logic_error missingWorkspaceError();

/// A working file that could not be written or read, named, with the system's reason (`writeFailureText`).
std::runtime_error writeError(const QString& path, int errorNumber);
std::runtime_error readError(const QString& path, int errorNumber);
/// The same for a failure of the depth-map engine: named where it knows the file.
std::runtime_error diskError(const FileError& error);

/// Throws the write error of `path` when `operation` answers false, with the reason of the system call that failed.
template <class Operation>
void writeOrThrow(const QString& path, Operation&& operation) {
    errno = 0;
    if (!operation())
        throw writeError(path, errno);
}

template <class Operation>
void readOrThrow(const QString& path, Operation&& operation) {
    errno = 0;
    if (!operation())
        throw readError(path, errno);
}

/// Also for a run that produced nothing.
std::runtime_error unknownError();
/// For the code of a `CudaException`.
std::runtime_error deviceError(int code);

} // namespace dense
