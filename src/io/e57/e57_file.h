/// ASTM E57 files: an XML tree that points to binary sections of records and of blobs.
/// Reading throws `DamagedFile` and `UnsupportedFile`.
#pragma once

#include "io/e57/field.h"
#include "io/e57/paged_file.h"

#include <QStringList>

#include <functional>

namespace e57 {

/// One list of values for each field, all equally long.
using Columns = std::vector<std::vector<double>>;

class File {
public:
    explicit File(const QString& path);

    const Node& root() const { return m_root; }
    QByteArray readBlob(const Node& blob) const;

    /// Of a CompressedVector, checked against the size of the file.
    std::uint64_t recordCount(const Node& records) const;

    /// Hands all records of a CompressedVector to `take`, in order and some thousands at a time, with a column for each
    /// of `fields`. The column of a field that the prototype lacks is empty. Scaled integers are scaled.
    void readRecords(const Node& records, const QStringList& fields,
                     const std::function<void(const Columns& columns, std::size_t count)>& take) const;

private:
    PagedReader m_pages;
    Node m_root;
};

/// Writes a file with one CompressedVector, into a stream that can seek.
class Writer {
public:
    /// Fills every column with the values of the records from the index `first` on. Called from many threads at once.
    using RecordSource = std::function<void(std::uint64_t first, Columns& columns)>;

    explicit Writer(std::FILE* stream);

    /// Call it once. `leaves` are made by `Field`. The result belongs into the tree given to `finish`.
    Node writeRecords(const QString& name, const std::vector<Node>& leaves, std::uint64_t count,
                      const RecordSource& source);

    /// False when any write failed.
    [[nodiscard]] bool finish(const Node& root);

private:
    PagedWriter m_pages;
    io::Bytes m_head;
};

} // namespace e57
