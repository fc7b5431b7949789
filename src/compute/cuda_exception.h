#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace compute {

/// A failed operation of a device. The host device uses CUDA's codes too, so one handler serves both.
class CudaException : public std::exception {
public:
    static constexpr int kInvalidValue = 1;
    static constexpr int kOutOfMemory = 2;

    explicit CudaException(int error);

    /// The `cudaError_t` code.
    int error() const { return m_error; }

    /// The code's name, ": " and its description.
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    int m_error;
    std::string m_message;
};

/// Writes a line about a code other than success to the standard error stream. True for success.
bool reportCudaError(int error, std::source_location place = std::source_location::current()) noexcept;

/// Reports a code other than success, and throws it as a `CudaException`.
void checkCuda(int error, std::source_location place = std::source_location::current());

} // namespace compute
