/*
 * Builds the exceptions of the dense steps and returns them, leaving the throw to the caller.
 * Missing options or a missing workspace give a `logic_error` with a fixed text, and failures at
 * run time a `runtime_error` with a text made for the user.
 */
#include "dense/errors.h"

#include "core/files/working_folder.h"

#include <QCoreApplication>

namespace dense {
namespace {

// These are CUDA's own error numbers, so they must not be renumbered.
enum CudaCode { kOutOfMemory = 2, kInsufficientDriver = 35, kNoDevice = 100, kLaunchOutOfResources = 701 };

// `toStdString` encodes as UTF-8, so whoever shows `what()` has to decode it as such.
std::runtime_error errorWith(const QString& text) {
    return std::runtime_error(text.toStdString());
}

} // namespace

std::logic_error missingOptionsError() {
    return std::logic_error("Invalid dense reconstruction options");
}

std::logic_error missingWorkspaceError() {
    return std::logic_error("Workplace not initialized");
}

std::runtime_error writeError(const QString& path, int errorNumber) {
    return errorWith(writeFailureText(path, errorNumber));
}

std::runtime_error readError(const QString& path, int errorNumber) {
    return errorWith(readFailureText(path, errorNumber));
}

std::runtime_error diskError(const FileError& error) {
    return errorWith(failureText(error));
}

std::runtime_error unknownError() {
    return errorWith(QCoreApplication::translate("MorReconstruction", "unknown_error_dense"));
}

// Codes with a known cause get a text of their own; for others the number itself is put into the
// general text.
std::runtime_error deviceError(int code) {
    switch (code) {
    case kOutOfMemory:
        return errorWith(QCoreApplication::translate("MorReconstruction", "error_dense_cuda_out_of_memory"));
    case kInsufficientDriver:
        return errorWith(QCoreApplication::translate("MorReconstruction", "error_dense_cuda_insufficient_driver"));
    case kNoDevice:
        return errorWith(QCoreApplication::translate("MorReconstruction", "error_dense_cuda_no_device"));
    case kLaunchOutOfResources:
        return errorWith(QCoreApplication::translate("MorReconstruction", "error_dense_cuda_out_of_resources"));
    default:
        return errorWith(QCoreApplication::translate("MorReconstruction", "error_dense_cuda_unknown").arg(code));
    }
}

} // namespace dense
