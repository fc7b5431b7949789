/// Independent judges of container files: Python's Avro and hashlib, and plain framing for crafting files.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace support {

/// Runs Python source that may call
///
///     schema, datum = read(path)    # verifies every frame, and that no byte follows the datum
///     write(path, schema, datum)    # the schema as lists and dicts
///
/// `args` holds the arguments. Returns an empty string on success, else Python's complaint.
QString judgeWithAvro(const QString& script, const QStringList& arguments);

/// The file whose frames carry `stream`, and the reverse.
QByteArray framed(const QByteArray& stream);
QByteArray unframed(const QByteArray& file);

/// `forEachMutatedFile` for a container file, with sound checksums so that the damage reaches the decoders. It runs
/// twice: over the datum alone, and over the whole stream, most of which is the schema.
void forEachMutatedContainer(const QString& path, int count, const std::function<void(const QString&)>& read);

} // namespace support
