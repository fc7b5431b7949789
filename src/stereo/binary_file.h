/// Files of raw little-endian values, in which no failure goes unnoticed: every operation throws `FileError`.
#pragma once

#include <bit>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace stereo {

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory");

class BinaryWriter {
public:
    /// Replaces the file. `failure` is the text of the error.
    BinaryWriter(const std::string& path, std::string failure);

    void write(std::span<const std::byte> bytes);

    template <class... Values>
    void put(const Values&... values) {
        (write(std::as_bytes(std::span(&values, 1))), ...);
    }

    /// Only after this is the file known to be whole.
    void close();

private:
    [[noreturn]] void fail() const;

    std::string m_path;
    std::ofstream m_stream;
    std::string m_failure;
};

class BinaryReader {
public:
    /// Refuses a file that ends inside a record of `recordBytes`.
    explicit BinaryReader(const std::string& path, std::uint64_t recordBytes = 1);

    std::uint64_t recordsLeft() const { return (m_size - m_position) / m_recordBytes; }
    bool atEnd() const { return m_position == m_size; }

    /// Throws unless that many records follow.
    void require(std::uint64_t records) const;

    void seekRecord(std::uint64_t record);
    void read(std::span<std::byte> bytes);

    template <class Value>
    Value get() {
        Value value;
        read(std::as_writable_bytes(std::span(&value, 1)));
        return value;
    }

    /// For content that is wrong in a way only the caller can see.
    [[noreturn]] void fail() const;

private:
    std::string m_path;
    std::ifstream m_stream;
    std::uint64_t m_recordBytes;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
};

} // namespace stereo
