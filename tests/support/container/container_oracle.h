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

/// The file whose frames carry `stream`, with its content digest if the stream has one, and the reverse.
QByteArray framed(const QByteArray& stream);
QByteArray unframed(const QByteArray& file);

enum class FrameMutation { Swap, Double, Drop };

/// Calls `read` with copies of the container file at `path` in which whole frames, digests and all, are moved: two
/// swapped, one written a second time at another place, or one left out. The copies are distinct, at most `count`
/// (or TOLLVIK_MUTATIONS) of them, and the same on every run; each is a file of the same name in a temporary folder.
/// Returns how many there were.
int forEachFrameMutation(const QString& path, FrameMutation kind, int count,
                         const std::function<void(const QString&)>& read);

/// `forEachMutatedFile` for a container file, with sound checksums so that the damage reaches the decoders. It runs
/// twice: over the datum alone, and over the whole stream, most of which is the schema.
void forEachMutatedContainer(const QString& path, int count, const std::function<void(const QString&)>& read);

} // namespace support
