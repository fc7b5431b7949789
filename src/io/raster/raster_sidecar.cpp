/*
 * Reads the XML that GDAL leaves beside a raster and settles, for no data, units and coordinate
 * system, whether it or the TIFF's own tags have the say. `parse` walks the document once and
 * fills a `Sidecar`, and `readSidecar` opens the file for it and puts the path into its errors.
 * The remaining public functions take that result together with the open TIFF, so a caller reads
 * the sidecar first and hands it on. `otherSystemNote` builds on `readSystem`, so both judge the
 * same system.
 */
#include "io/raster/raster_sidecar.h"

#include "crs/crs.h"
#include "crs/cs_handler.h"
#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <tiffio.h>

namespace geotiff {
namespace {

constexpr qint64 kLongestSidecar = 64 << 20;
constexpr const char* kOtherSystem = QT_TRANSLATE_NOOP("LoadSaveMessages", "raster_other_system_note");
constexpr const char* kSystemInLocal = QT_TRANSLATE_NOOP("LoadSaveMessages", "raster_system_in_local_note");
constexpr const char* kUnnamedSystem = QT_TRANSLATE_NOOP("LoadSaveMessages", "raster_unnamed_system");
/// What PROJ and GDAL name a system that its definition leaves unnamed.
constexpr const char* kUnknownName = "unknown";

/// The horizontal part of `crs`: of a compound system, its first component.
MorvaneCRS horizontalOf(const MorvaneCRS& crs) {
    MorvaneCRS horizontal = crs.baseCrs();
    if (horizontal.type() == MorvaneCRS::Type::Compound)
        horizontal = horizontal.components().front().baseCrs();
    return horizontal;
}

/// Of a projected system of EPSG's.
std::optional<int> projectedCodeOf(const MorvaneCRS& horizontal) {
    bool isNumber = false;
    const int code = horizontal.code().toInt(&isNumber);
    if (horizontal.type() != MorvaneCRS::Type::Projected || horizontal.authority() != QLatin1String("EPSG") ||
        !isNumber || code <= 0)
        return {};
    return code;
}

QString epsgName(int code) {
    return QStringLiteral("EPSG:%1").arg(code);
}

/// "EPSG:32633", else the system's own name, else a word for a system of its own.
QString nameOf(const MorvaneCRS& horizontal) {
    if (const std::optional<int> code = projectedCodeOf(horizontal))
        return epsgName(*code);
    const QString name = horizontal.name().trimmed();
    if (name.isEmpty() || name.compare(QLatin1String(kUnknownName), Qt::CaseInsensitive) == 0)
        return loadSaveMessage(kUnnamedSystem);
    return name;
}

/// Whether `horizontal` is the projected system of EPSG's `code`: by its code, or, where it has none, by what it
/// defines.
bool isSystem(const MorvaneCRS& horizontal, int code) {
    // A code settles it alone: EPSG:25833 is another system than 32633, however close their
    // definitions are. Comparing definitions is left to systems without such a code.
    if (const std::optional<int> named = projectedCodeOf(horizontal))
        return named == code;
    return horizontal.isEquivalentTo(MorvaneCRS::fromAuthorityCode(QStringLiteral("EPSG"), QString::number(code)));
}

double numberIn(const QString& text) {
    // `bytes` has to outlive the call below, which gets a pointer into it.
    const QByteArray bytes = text.trimmed().toLatin1();
    return io::parseNumber<double>({bytes.constData(), std::size_t(bytes.size())});
}

/// GDAL's six terms: x of the corner, its steps along a row and down a column, then y likewise.
Reference referenceFrom(const QString& text) {
    std::array<double, 6> terms{};
    const QStringList words = text.split(',');
    // `split` keeps empty parts, so a trailing comma makes seven words and is refused here.
    if (words.size() != int(terms.size()))
        throw DamagedFile("The sidecar's transform is not of six terms");
    for (std::size_t i = 0; i < terms.size(); ++i)
        terms[i] = numberIn(words[int(i)]);
    // The result carries a corner and a scale, so a rotation would be lost without notice; even
    // the smallest is refused.
    if (terms[2] != 0 || terms[4] != 0)
        throw FileError(kNotNorthUp, "The raster is rotated");
    // GDAL's step down a column is negative in a north-up raster, while `scale` holds it positive:
    // "500000, 0.5, 0, 4650000, 0, -0.5" gives the corner (500000, 4650000) and the scale (0.5,
    // 0.5).
    return {.corner = {terms[0], terms[3], 0}, .scale = {terms[1], -terms[5], 0}};
}

// Expects the reader on the band's start element and leaves it on the end element, so that the
// loop in `parse` goes on with the next sibling. Unknown elements are skipped whole, else their
// children would be taken for the band's own.
void readBand(QXmlStreamReader& xml, Sidecar& sidecar) {
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("NoDataValue"))
            sidecar.noData = numberIn(xml.readElementText());
        else if (name == QLatin1String("Scale"))
            sidecar.scale = numberIn(xml.readElementText());
        else if (name == QLatin1String("Offset"))
            sidecar.offset = numberIn(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
}

Sidecar parse(QXmlStreamReader& xml) {
    Sidecar sidecar;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("PAMDataset"))
        throw DamagedFile("The sidecar is no dataset of GDAL's");
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("SRS"))
            sidecar.crs = xml.readElementText().trimmed();
        else if (name == QLatin1String("GeoTransform"))
            sidecar.reference = referenceFrom(xml.readElementText());
        else if (name == QLatin1String("PAMRasterBand") && xml.attributes().value("band") == QLatin1String("1"))
            readBand(xml, sidecar);
        else
            xml.skipCurrentElement();
    }
    // The loop ends alike at the closing tag and at broken XML, so without this check a file cut
    // short would pass for a complete one with fewer entries.
    if (xml.hasError())
        throw DamagedFile(xml.errorString().toStdString());
    return sidecar;
}

} // namespace

std::optional<Sidecar> readSidecar(const QString& rasterPath) {
    const QString path = rasterPath + ".aux.xml";
    if (!QFileInfo(path).isFile())
        return {};
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kLongestSidecar)
            throw UnreadableFile("The sidecar does not open");
        QXmlStreamReader xml(&file);
        return parse(xml);
    } catch (const FileError& error) {
        throw error.inFile(path);
    }
}

std::optional<double> readNoData(const TIFFHandler& file, const std::optional<Sidecar>& sidecar) {
    // Asks whether a value is present, not what it is: a declared 0 or NaN still goes before the
    // tag.
    if (sidecar && sidecar->noData)
        return sidecar->noData;
    const char* text = nullptr;
    if (TIFFGetField(file.file(), TIFFTAG_GDAL_NODATA, &text) && text)
        return io::Words(text).nextNumber<double>();
    return {};
}

io::DeclaredUnits readUnits(const TIFFHandler& file, const std::optional<Sidecar>& sidecar) {
    return sidecar && !sidecar->crs.isEmpty() ? io::unitsOfCrs(sidecar->crs) : readUnits(file);
}

MorvaneCRS readSystem(const TIFFHandler& file, const std::optional<Sidecar>& sidecar) {
    const MorvaneCRS named =
        sidecar && !sidecar->crs.isEmpty() ? MorvaneCRS::fromUserInput(sidecar->crs) : readSystem(file);
    // A sidecar definition that yields no valid system ends here too; the file's keys are not
    // tried after it.
    if (!named.isValid())
        return {};
    const MorvaneCRS horizontal = horizontalOf(named);
    return horizontal.type() == MorvaneCRS::Type::Projected ? horizontal : MorvaneCRS();
}

std::optional<QString> otherSystemNote(const TIFFHandler& file, const std::optional<Sidecar>& sidecar,
                                       const CsHandler& project) {
    const std::optional<int> own = project.projectedEpsgCode();
    if (!own && !project.isLocal())
        return {};
    const MorvaneCRS named = readSystem(file, sidecar);
    if (!named.isValid() || (own && isSystem(named, *own)))
        return {};
    // Without a code of its own the project is local here, and any valid system is worth a note.
    // Both names go into one `arg` call, so that a "%2" within the first is not replaced.
    if (own)
        return loadSaveMessage(kOtherSystem).arg(nameOf(named), epsgName(*own));
    return loadSaveMessage(kSystemInLocal).arg(nameOf(named));
}

} // namespace geotiff
