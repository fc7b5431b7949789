#pragma once

#include <QByteArray>

namespace support {

/// Corrects the checksum of every whole chunk, so that damage to a PNG file reaches its decoder. The bytes of any
/// other format come back unchanged.
QByteArray withSoundPngChecksums(QByteArray file);

} // namespace support
