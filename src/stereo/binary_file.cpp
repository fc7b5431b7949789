/*
 * Writes and reads binary files through streams and turns failures into exceptions that carry the
 * path. The reader treats a file as a run of records of equal size, and its byte position has to
 * move in step with the stream.
 */
#include "stereo/binary_file.h"

#include "stereo/errors.h"

#include <QString>

#include <cerrno>
#include <filesystem>

namespace stereo {

BinaryWriter::BinaryWriter(const std::string& path, std::string failure)
    : m_path(path), m_stream(path, std::ios::binary), m_failure(std::move(failure)) {
    if (!m_stream)
        fail();
}

void BinaryWriter::write(std::span<const std::byte> bytes) {
    // Cleared first, so that `fail` does not report an error left over from an earlier call.
    errno = 0;
    if (!m_stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)))
        fail();
}

void BinaryWriter::close() {
    errno = 0;
    // Buffered bytes may reach the disk only now, so a late write error shows up here.
    m_stream.close();
    if (!m_stream)
        fail();
}

void BinaryWriter::fail() const {
    throw FileError(FileReason::kWrite, m_failure).atFile(QString::fromStdString(m_path), errno);
}

BinaryReader::BinaryReader(const std::string& path, std::uint64_t recordBytes)
    : m_path(path), m_stream(path, std::ios::binary), m_recordBytes(recordBytes) {
    if (!m_stream)
        throw UnreadableFile("Missing file: " + path).atFile(QString::fromStdString(path), errno);
    std::error_code error;
    m_size = std::filesystem::file_size(path, error);
    // With records of 24 bytes, 96 bytes make 4 records, while 100 leave 4 over and count as
    // damage. The record size must not be zero.
    if (error || m_size % recordBytes != 0)
        fail();
}

void BinaryReader::require(std::uint64_t records) const {
    if (records > recordsLeft())
        fail();
}

void BinaryReader::seekRecord(std::uint64_t record) {
    // The bound is tested first, which keeps the product within the file size. Seeking to the very
    // end is allowed.
    if (record > m_size / m_recordBytes || !m_stream.seekg(std::streamoff(record * m_recordBytes)))
        fail();
    m_position = record * m_recordBytes;
}

void BinaryReader::read(std::span<std::byte> bytes) {
    if (!m_stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        fail();
    m_position += bytes.size();
}

void BinaryReader::fail() const {
    throw DamagedFile("Missing, short or damaged file: " + m_path).atFile(QString::fromStdString(m_path), 0);
}

} // namespace stereo
