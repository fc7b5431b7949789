#pragma once

#include "image/raster/codec_handles.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>

/// Turns the fatal errors of a C codec, which no exception may cross, into a `CodecError`.
class CodecGuard {
public:
    /// A failure jumps out of `call`, so it must create nothing that has a destructor.
    template <class Call>
    void run(const Call& call) {
        if (setjmp(m_landing))
            throw CodecError(m_message, m_errorNumber);
        call();
    }

    /// For the codec's output callback, just before it reports a failed write: `errorNumber` is the `errno` of the call
    /// that failed, which the error then carries.
    void noteWriteFailure(int errorNumber) { m_errorNumber = errorNumber != 0 ? errorNumber : EIO; }

    /// For the codec's error handler, during `run`.
    [[noreturn]] void fail(const char* message) {
        std::snprintf(m_message, sizeof m_message, "%s", message);
        std::longjmp(m_landing, 1);
    }

private:
    std::jmp_buf m_landing;
    char m_message[256] = {};
    int m_errorNumber = 0;
};
