/// Unaligned little-endian numbers in byte buffers.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace io {

// The functions below copy memory without swapping bytes, which is right only on such a host.
static_assert(std::endian::native == std::endian::little);

using Bytes = std::vector<std::uint8_t>;

// `memcpy` allows any alignment; the caller must ensure that `sizeof(T)` bytes are readable.
template <class T>
T loadLittle(const void* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// `type_identity_t` blocks deduction, so callers must name the stored width:
// `storeLittle<std::uint16_t>(at, 5)` writes the bytes 5 and 0.
template <class T>
void storeLittle(void* at, std::type_identity_t<T> value) {
    std::memcpy(at, &value, sizeof value);
}

template <class T>
void appendLittle(Bytes& bytes, std::type_identity_t<T> value) {
    bytes.resize(bytes.size() + sizeof value);
    storeLittle<T>(bytes.data() + bytes.size() - sizeof value, value);
}

template <class T>
void appendLittle(std::string& bytes, std::type_identity_t<T> value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace io
