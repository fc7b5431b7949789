/// What the library throws besides the standard exceptions.
#pragma once

#include "compute/cuda_exception.h"

#include <exception>
#include <string>

namespace stereo {

/// A file could not be written, or one written earlier could not be read back.
class IOError : public std::exception {
public:
    explicit IOError(std::string message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

namespace cuda {
using compute::CudaException;
}

} // namespace stereo
