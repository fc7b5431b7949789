/*
 * Stores vectors of fixed-size records as raw memory behind a count, with one pair of templates
 * serving both features and descriptors.
 */
#include "multiview/features/regions.h"

#include "core/files/stream_file.h"

#include <QFile>

#include <bit>
#include <ostream>

namespace multiview {

namespace {

// The bytes in memory are the file format, so another byte order or a changed `PointFeature` would
// misread existing files.
static_assert(std::endian::native == std::endian::little && sizeof(PointFeature) == 16);

using Count = std::uint64_t;
constexpr qint64 kCountSize = sizeof(Count);

template <class Record>
std::optional<std::vector<Record>> loadRecords(const QString& path) {
    QFile file(path);
    Count count = 0;
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char*>(&count), kCountSize) != kCountSize)
        return std::nullopt;
    const qint64 size = file.size() - kCountSize;
    // Checked before allocating, so a corrupt count cannot request a huge vector. Dividing avoids
    // the overflow that multiplying the count could cause. The remainder matters because division
    // truncates: 37 bytes of 16-byte records would otherwise pass for a count of 2.
    if (size % sizeof(Record) != 0 || size / sizeof(Record) != count)
        return std::nullopt;
    std::vector<Record> records(count);
    if (count > 0 && file.read(reinterpret_cast<char*>(records.data()), size) != size)
        return std::nullopt;
    return records;
}

template <class Record>
bool saveRecords(const QString& path, const std::vector<Record>& records) {
    return writeStreamFile(path, [&](std::ostream& file) {
        const Count count = records.size();
        file.write(reinterpret_cast<const char*>(&count), kCountSize);
        file.write(reinterpret_cast<const char*>(records.data()), std::streamsize(count * sizeof(Record)));
    });
}

} // namespace

std::optional<std::vector<PointFeature>> loadFeatures(const QString& featuresPath) {
    return loadRecords<PointFeature>(featuresPath);
}

std::optional<Regions> loadRegions(const QString& featuresPath, const QString& descriptorsPath) {
    auto features = loadFeatures(featuresPath);
    auto descriptors = loadRecords<Descriptor>(descriptorsPath);
    if (!features || !descriptors || features->size() != descriptors->size())
        return std::nullopt;
    return Regions{std::move(*features), std::move(*descriptors)};
}

bool saveRegions(const Regions& regions, const QString& featuresPath, const QString& descriptorsPath) {
    // The descriptors are written only once the features have been saved.
    return saveRecords(featuresPath, regions.features) && saveRecords(descriptorsPath, regions.descriptors);
}

} // namespace multiview
