/// LAZ files in the layered scheme made byte by byte, for streams that no sample holds.
#pragma once

#include "io/las/laz/chunks.h"

#include <QByteArray>

#include <vector>

namespace support {

/// The layers of the point formats from 6 on, in the order of the file.
enum LazLayer {
    kPlanLayer,
    kHeightLayer,
    kClassLayer,
    kFlagsLayer,
    kIntensityLayer,
    kScanAngleLayer,
    kUserDataLayer,
    kSourceLayer
};

/// A LAS 1.4 file, of scale 0.001, that holds one chunk of `points` points in point format `format` (6, 7 or 8) with
/// one extra byte: the chunk's first record as `first` begins it, then the streams of `layers` in their order, and an
/// empty one for each layer that `layers` does not reach.
inline QByteArray layeredLaz(int format, std::uint32_t points, io::Bytes first, const std::vector<io::Bytes>& layers) {
    const laz::Layout layout{format, las::kRecordFormats[format].length + 1, points};
    const std::size_t layerCount = format + 4;
    first.resize(layout.recordLength);
    io::Bytes chunk = first;
    io::appendLittle<std::uint32_t>(chunk, points);
    for (std::size_t layer = 0; layer < layerCount; ++layer)
        io::appendLittle<std::uint32_t>(chunk, layer < layers.size() ? layers[layer].size() : 0);
    for (const io::Bytes& layer : layers)
        std::ranges::copy(layer, std::back_inserter(chunk));

    const io::Bytes description = layout.serialize();
    io::Bytes file{'L', 'A', 'S', 'F'};
    file.resize(375 + 54);
    file[24] = 1;
    file[25] = 4;
    io::storeLittle<std::uint16_t>(&file[94], 375);
    io::storeLittle<std::uint32_t>(&file[96], file.size() + description.size());
    file[100] = 1;
    file[104] = format | laz::kCompressedFlag;
    file[105] = layout.recordLength;
    for (const std::size_t axis : {0, 1, 2})
        io::storeLittle<double>(&file[131 + 8 * axis], 0.001);
    io::storeLittle<std::uint64_t>(&file[247], points);
    std::ranges::copy(laz::kRecordUser, &file[375 + 2]);
    io::storeLittle<std::uint16_t>(&file[375 + 18], laz::kRecordId);
    file[375 + 20] = description.size();
    std::ranges::copy(description, std::back_inserter(file));
    io::appendLittle<std::uint64_t>(file, file.size() + 8 + chunk.size());
    std::ranges::copy(chunk, std::back_inserter(file));
    std::ranges::copy(laz::writeChunkTable({{{points, std::uint32_t(chunk.size())}}}), std::back_inserter(file));
    return QByteArray(reinterpret_cast<const char*>(file.data()), file.size());
}

} // namespace support
