#pragma once

#include <stdexcept>

namespace avro {

/// Data or a schema that cannot be decoded, or a value that cannot be encoded. The text is plain English.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A union index that names no branch.
[[noreturn]] inline void throwUnionIndexTooBig() {
    throw Exception("Union index too big");
}

} // namespace avro
