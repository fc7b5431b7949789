/*
 * Finds the place of a raster on the ground, and writes it as a world file. `readWorldInfo` asks
 * `readTags` first and `readWorldFile` only when that gives nothing, then checks whichever place
 * it got. Skewed, zero or non-finite terms are refused there alone, so a direct caller of
 * `readWorldFile` gets them unchecked.
 */
#include "io/raster/world_file.h"

#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"
#include "io/raster/geotiff.h"
#include "io/raster/raster_sidecar.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qint64 kLongestWorldFile = 4096;
// Fixed notation, so small steps lose digits: 0.00000123456 is written as 0.0000012346.
constexpr int kDecimals = 10;

/// In the order of a world file.
auto termsOf(auto& place) {
    // Reading, writing and the check for finite terms share this order. The pointers lead into
    // `place` and are valid only as long as it is.
    return std::array{&place.scaleX, &place.skewY, &place.skewX, &place.scaleY, &place.positionX, &place.positionY};
}

QString existingInAnyCase(const QString& path) {
    const QFileInfo wanted(path);
    if (wanted.isFile())
        return path;
    for (const QString& name : wanted.dir().entryList(QDir::Files))
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return wanted.dir().filePath(name);
    return {};
}

std::optional<WorldInfo> readWorldFileAt(const QString& path) try {
    const io::RandomAccessFile file(path);
    // A longer file is not refused; its first 4096 bytes are read, ample for six numbers.
    const io::Bytes text = file.read(0, std::min<std::uint64_t>(file.size(), kLongestWorldFile));
    io::Words words({reinterpret_cast<const char*>(text.data()), text.size()});
    WorldInfo place;
    for (double* term : termsOf(place))
        *term = words.nextNumber<double>();
    return place;
} catch (const FileError&) {
    return {};
}

/// As GDAL looks for them: "site.tfw", "site.tifw", then "site.wld".
QStringList worldFileCandidates(const QString& rasterPath) {
    const QFileInfo raster(rasterPath);
    const QString base = raster.dir().absoluteFilePath(raster.completeBaseName() + '.');
    QStringList candidates{worldFilePath(rasterPath)};
    candidates << base + raster.suffix() + 'w' << base + "wld";
    // A suffix of two letters gives the same name twice: "jp" makes "jpw" both ways. The first of
    // the two stays, so the order holds.
    candidates.removeDuplicates();
    return candidates;
}

/// GDAL's sidecar comes first, as GDAL takes it, then a TIFF's own tags.
std::optional<WorldInfo> readTags(const QString& rasterPath) {
    const bool isTiff =
        rasterPath.endsWith("tif", Qt::CaseInsensitive) || rasterPath.endsWith("tiff", Qt::CaseInsensitive);
    std::optional<geotiff::Reference> reference;
    // Asked for rasters of other formats too. A sidecar without a transform leaves the question to
    // the TIFF's tags.
    if (const auto sidecar = geotiff::readSidecar(rasterPath))
        reference = sidecar->reference;
    if (!reference && isTiff && QFileInfo(rasterPath).isFile()) {
        const TIFFHandler file(rasterPath, true, "rm");
        // Cut short or not a TIFF at all: that is why it has no place, not a lack of tags.
        if (!file.isOpen())
            throw FileError(FileReason::kFile, "The TIFF does not open");
        reference = geotiff::readReference(file);
    }
    if (!reference)
        return {};
    // Rows run downwards, so a positive step of 0.5 becomes a `scaleY` of -0.5.
    return makeWorldInfo(reference->scale.x(), -reference->scale.y(), {reference->corner.x(), reference->corner.y()});
}

} // namespace

std::optional<WorldInfo> readWorldFile(const QString& rasterPath) {
    // The first candidate that exists decides: if it cannot be read, the later ones are not tried.
    for (const QString& candidate : worldFileCandidates(rasterPath))
        if (const QString path = existingInAnyCase(candidate); !path.isEmpty())
            return readWorldFileAt(path);
    return {};
}

QString worldFilePath(const QString& rasterPath) {
    const QFileInfo raster(rasterPath);
    const QString suffix = raster.suffix();
    // First and last letter of the suffix, then "w": "jpeg" gives "jgw".
    return raster.dir().absoluteFilePath(raster.completeBaseName() + '.' + suffix.left(1) + suffix.right(1) + 'w');
}

void writeWorldFile(const WorldInfo& place, const QString& path) {
    QStringList lines;
    for (const double* term : termsOf(place))
        lines << QString::number(*term, 'f', kDecimals);
    io::OutputFile file(path);
    file.writeText(lines.join('\n'));
    file.commit();
}

WorldInfo readWorldInfo(const QString& rasterPath) {
    std::optional<WorldInfo> place = readTags(rasterPath);
    if (!place)
        place = readWorldFile(rasterPath);
    // Has to come before the skew test, as NaN differs from 0 and would be reported as a rotation.
    // It is also false without a place, which keeps the tests below from reading an empty one.
    const bool finite =
        place && std::ranges::all_of(termsOf(*place), [](const double* term) { return std::isfinite(*term); });
    if (finite && (place->skewX != 0 || place->skewY != 0))
        throw FileError(geotiff::kNotNorthUp, "Orthophoto skew is not supported");
    if (!finite || place->scaleX == 0 || place->scaleY == 0)
        throw FileError(geotiff::kNotGeoreferenced, "World Info could not be loaded");
    return *place;
}
