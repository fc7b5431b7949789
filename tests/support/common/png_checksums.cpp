/*
 * Rewrites the CRC of each whole chunk of a PNG, walking from chunk to chunk by their stated
 * lengths.
 */
#include "support/common/png_checksums.h"

#include <QtEndian>
#include <boost/crc.hpp>

namespace support {

QByteArray withSoundPngChecksums(QByteArray file) {
    constexpr qint64 kSignature = 8;
    constexpr qint64 kWord = 4;
    if (!file.startsWith("\x89PNG"))
        return file;
    for (qint64 chunk = kSignature; chunk + 3 * kWord <= file.size();) {
        // For a first chunk of 13 data bytes this is 17, the checksum lies at 8 + 4 + 17 = 29 and
        // the next chunk at 33.
        const qint64 typeAndData = kWord + qFromBigEndian<quint32>(file.constData() + chunk);
        const qint64 checksumAt = chunk + kWord + typeAndData;
        if (checksumAt + kWord > file.size())
            break;
        boost::crc_32_type checksum;
        checksum.process_bytes(file.constData() + chunk + kWord, typeAndData);
        qToBigEndian<quint32>(checksum.checksum(), file.data() + checksumAt);
        chunk = checksumAt + kWord;
    }
    return file;
}

} // namespace support
