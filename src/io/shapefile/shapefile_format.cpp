/*
 * Converts drawing layers and points to shapefile records in memory, then writes them out with
 * their index, attribute table and code page. `Bodies` collects the records and `AttributeTable`
 * the matching rows; both number from 1 by order of appending, so each shape needs its row
 * appended in the same step. Output files are opened only when all records are built, and they are
 * committed after all of them have been flushed. Messages about omitted texts and cut values are
 * added once the save has succeeded.
 */
#include "io/shapefile/shapefile_format.h"

#include "io/formats/cad_kit.h"
#include "io/formats/format_kit.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <numeric>

using Box = Eigen::AlignedBox3d;
using io::appendLittle;

namespace {

// The macro only marks the key for the translation tools and leaves the string as it is.
constexpr const char* kTextsNotWritten = QT_TRANSLATE_NOOP("LoadSaveMessages", "shapefile_texts_not_written");
constexpr const char* kValuesCut = QT_TRANSLATE_NOOP("LoadSaveMessages", "shapefile_values_cut");
// Both the main file and the index start with a header of this size, and record offsets include
// it.
constexpr std::size_t kHeaderBytes = 100;
constexpr std::int32_t kFileCode = 9994;
constexpr std::int32_t kVersion = 1000;
constexpr std::int32_t kPointZ = 11;
constexpr std::int32_t kPolyLineZ = 13;

/// In the units of the file. A point is a shape of one point and no part.
struct Shape {
    // Index in `points` of each part's first point: parts of 2 and 3 points give 0 and 2.
    std::vector<std::int32_t> partStarts;
    std::vector<Eigen::Vector3d> points;
    Box box;
};

Shape pointShape(const Eigen::Vector3d& position) {
    Shape shape{.points = {position}};
    shape.box.extend(position);
    return shape;
}

// Joins all outlines of a layer into one shape. Points are converted to file units before they
// extend the box, so both agree. An empty outline adds no part, since two parts would otherwise
// start at the same point, but it still counts as a step of progress.
Shape shapeOf(const io::LayerContents& contents, const Eigen::Vector3d& origin, const io::FileUnits& units,
              Approximator::Stepper& stepper) {
    Shape shape;
    const auto addParts = [&](const auto& elements) {
        for (const auto* element : elements) {
            stepper.checkHalt();
            const std::vector<Eigen::Vector3d> outline = io::outlineOf(*element, origin);
            if (!outline.empty())
                shape.partStarts.push_back(std::int32_t(shape.points.size()));
            for (const Eigen::Vector3d& position : outline)
                shape.box.extend(shape.points.emplace_back(units.toFile(position)));
            stepper.advance();
        }
    };
    addParts(contents.polylines);
    addParts(contents.circles);
    return shape;
}

// On a little-endian machine the swap makes the low-byte-first output come out high byte first:
// 9994, or 0x270a, is written as 00 00 27 0a.
void appendBig(std::string& bytes, std::int32_t value) {
    appendLittle<std::int32_t>(bytes, qToBigEndian(value));
}

/// Lengths and offsets are counted in 16-bit words.
void appendLength(std::string& bytes, std::size_t length) {
    // Checked before the cast, which would otherwise wrap. Halving loses nothing, because headers
    // and records are built from 4-byte and 8-byte values.
    if (length / 2 > std::numeric_limits<std::int32_t>::max())
        throw FileError(FileReason::kWrite);
    appendBig(bytes, std::int32_t(length / 2));
}

void appendReals(std::string& bytes, std::initializer_list<double> values) {
    for (const double value : values)
        appendLittle<double>(bytes, value);
}

// The file header and the polyline record both start this way. The z range is left to the callers,
// as it does not follow directly in a record.
void appendTypeAndBox(std::string& bytes, std::int32_t type, const Box& box) {
    appendLittle<std::int32_t>(bytes, type);
    appendReals(bytes, {box.min().x(), box.min().y(), box.max().x(), box.max().y()});
}

/// Without measures, which are optional in both types.
std::string recordContent(std::int32_t type, const Shape& shape) {
    std::string bytes;
    if (type == kPointZ) {
        appendLittle<std::int32_t>(bytes, kPointZ);
        const Eigen::Vector3d& point = shape.points.front();
        appendReals(bytes, {point.x(), point.y(), point.z()});
        return bytes;
    }
    // The format keeps heights apart: first all x and y pairs, then the z range, then all z
    // values. One part with two points takes 44 + 4 + 32 + 16 + 16 = 112 bytes, or 56 words.
    appendTypeAndBox(bytes, type, shape.box);
    appendLittle<std::int32_t>(bytes, shape.partStarts.size());
    appendLittle<std::int32_t>(bytes, shape.points.size());
    for (const std::int32_t start : shape.partStarts)
        appendLittle<std::int32_t>(bytes, start);
    for (const Eigen::Vector3d& point : shape.points)
        appendReals(bytes, {point.x(), point.y()});
    appendReals(bytes, {shape.box.min().z(), shape.box.max().z()});
    for (const Eigen::Vector3d& point : shape.points)
        appendLittle<double>(bytes, point.z());
    return bytes;
}

/// The main file and its index, without their headers.
struct Bodies {
    std::int32_t type;
    std::string main;
    std::string index;
    int records = 0;

    void append(const Shape& shape) {
        const std::string content = recordContent(type, shape);
        // The offset must be taken before `main` grows. The first record starts at word 50. A
        // point's content has 28 bytes and is counted as 14 words, without the 8 bytes of record
        // number and length before it, so the second record starts at (100 + 36) / 2 = 68.
        appendLength(index, kHeaderBytes + main.size());
        appendLength(index, content.size());
        appendBig(main, ++records);
        appendLength(main, content.size());
        main += content;
    }
};

// Byte order is mixed in this header: the file code and length are big-endian, the rest
// little-endian. The fields add up to the 100 bytes of `kHeaderBytes`, which the length includes.
// The two closing zeros are the range of the measures.
void writeWithHeader(io::OutputFile& file, std::int32_t type, const std::string& body, const Box& box) {
    constexpr std::size_t kReservedBytes = 20;
    std::string header;
    appendBig(header, kFileCode);
    header.append(kReservedBytes, '\0');
    appendLength(header, kHeaderBytes + body.size());
    appendLittle<std::int32_t>(header, kVersion);
    appendTypeAndBox(header, type, box);
    appendReals(header, {box.min().z(), box.max().z(), 0, 0});
    file.write(header);
    file.write(body);
}

/// A dBASE III table of numbers and texts, in UTF-8 as its code-page file says. Each record starts with the number
/// of its shape, "ID".
class AttributeTable {
public:
    // Enough for the largest 32-bit record number, 2147483647.
    static constexpr int kIdWidth = 10;
    /// The most that a field of text holds, in bytes.
    static constexpr int kMostTextBytes = 254;

    explicit AttributeTable(const std::vector<QString>& textFields) : m_names(textFields) {}

    // The texts come in the order of the field names and must not outnumber them, as `bytes` uses
    // their index to look up the width.
    void append(const std::vector<QString>& texts) { m_records.push_back(texts); }
    int size() const { return int(m_records.size()); }
    /// Of the texts too long for their field, which are cut at a character.
    int cutValues() const {
        // Counts single values, not records, by the same UTF-8 length that `padded` compares with
        // the width.
        int cut = 0;
        for (const auto& record : m_records)
            for (const QString& text : record)
                cut += text.toUtf8().size() > kMostTextBytes;
        return cut;
    }

    std::string bytes() const {
        std::vector<int> widths(m_names.size(), 1);
        // Each column becomes as wide as its longest value: sizes 3, 8 and 5 give 8, and 300 gives
        // 254. Starting from 1 keeps a column of empty texts from having no width.
        for (const auto& record : m_records)
            for (std::size_t field = 0; field < record.size(); ++field)
                widths[field] = std::clamp(int(record[field].toUtf8().size()), widths[field], kMostTextBytes);
        std::string bytes = header(widths);
        for (int id = 1; const auto& record : m_records) {
            // One more than the ID's width, because the first byte of a record is its deletion
            // flag, and a blank means that it is kept.
            bytes += QString::number(id++).rightJustified(1 + kIdWidth).toStdString();
            for (std::size_t field = 0; field < record.size(); ++field)
                bytes += padded(record[field], widths[field]);
        }
        // The end-of-file mark of dBASE.
        return bytes + '\x1a';
    }

private:
    static constexpr int kFieldBytes = 32;

    std::string header(const std::vector<int>& widths) const {
        const QDate today = QDate::currentDate();
        const int fields = 1 + int(m_names.size());
        std::string bytes = {0x03, char(today.year() - 1900), char(today.month()), char(today.day())};
        appendLittle<std::int32_t>(bytes, size());
        // The fixed part and each field description take 32 bytes, and the closing '\r' one more:
        // the points' table with its four fields has 32 * 5 + 1 = 161. The record length below
        // includes the deletion flag.
        appendLittle<std::int16_t>(bytes, kFieldBytes * (1 + fields) + 1);
        appendLittle<std::int16_t>(bytes, 1 + kIdWidth + std::accumulate(widths.begin(), widths.end(), 0));
        bytes.resize(kFieldBytes);
        appendField(bytes, "ID", 'N', kIdWidth);
        for (std::size_t field = 0; field < m_names.size(); ++field)
            appendField(bytes, m_names[field].toStdString(), 'C', widths[field]);
        return bytes + '\r';
    }

    // Each `resize` fills up with zeros to the next fixed offset: the type is at 11, the width at
    // 16 and the end at 32. A name keeps at most 10 bytes, so that a zero ends it.
    static void appendField(std::string& bytes, const std::string& name, char type, int width) {
        constexpr std::size_t kNameBytes = 11;
        const std::size_t start = bytes.size();
        bytes += name.substr(0, kNameBytes - 1);
        bytes.resize(start + kNameBytes);
        bytes += type;
        bytes.resize(start + 16);
        bytes += char(width);
        bytes.resize(start + kFieldBytes);
    }

    /// Left-aligned, and cut where a character ends.
    static std::string padded(const QString& text, int width) {
        QByteArray bytes = text.toUtf8();
        if (bytes.size() > width) {
            // Bytes of the form 10xxxxxx continue a character. If a two-byte character lies at 253
            // and 254 and the width is 254, `end` goes back to 253, the whole character is
            // dropped, and a space fills the gap.
            int end = width;
            while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xc0) == 0x80)
                --end;
            bytes.truncate(end);
        }
        return bytes.toStdString() + std::string(width - bytes.size(), ' ');
    }

    std::vector<QString> m_names;
    std::vector<std::vector<QString>> m_records;
};

/// The three files of one shapefile, which replace those of their names only together.
class ShapefileFiles {
public:
    explicit ShapefileFiles(const QString& path)
        : m_main(path),
          m_index(io::withSuffix(path, "shx")),
          m_table(io::withSuffix(path, "dbf")),
          m_codePage(io::withSuffix(path, "cpg")) {}

    void write(const Bodies& bodies, const Box& box, const AttributeTable& table) {
        writeWithHeader(m_main, bodies.type, bodies.main, box);
        writeWithHeader(m_index, bodies.type, bodies.index, box);
        m_table.write(table.bytes());
        m_codePage.write("UTF-8");
    }

    // The pointers lead into this object, so it must outlive their use.
    std::vector<io::OutputFile*> files() { return {&m_main, &m_index, &m_table, &m_codePage}; }

private:
    io::OutputFile m_main;
    io::OutputFile m_index;
    io::OutputFile m_table;
    io::OutputFile m_codePage;
};

/// "site_points.shp" beside "site.shp".
QString pointsPath(const QString& path) {
    // Only the last suffix is split off: "a.b.shp" gives "a.b_points.shp".
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + "_points." + file.suffix());
}

} // namespace

LoadSaveStatus SHPLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneGeometryData& data) const {
    // The tables and the text count live outside the lambda because the messages after it need
    // them.
    AttributeTable lineTable({"LAYER"});
    AttributeTable pointTable({"LAYER", "NAME", "CODE"});
    std::int64_t texts = 0;
    LoadSaveStatus status = io::attempt(io::kSaveCad, "SHP", [&] {
        const io::FileUnits units(context);
        const auto stepper =
            context.progress->toStepper(data.lines().size() + data.measurements().size() + data.circles().size());
        std::map<QString, Shape> shapes;
        Box ofAllLayers;
        for (const auto& [name, contents] : io::contentsByLayerName(data))
            ofAllLayers.extend((shapes[name] = shapeOf(contents, data.origin(), units, *stepper)).box);
        Bodies lines{kPolyLineZ};
        // The lookup creates an empty shape for a layer without lines or circles, and such a layer
        // gets no record.
        for (const int key : data.layers().keys())
            if (const Shape& shape = shapes[data.layer(key).name()]; selects(key) && !shape.points.empty()) {
                lines.append(shape);
                lineTable.append({data.layer(key).name()});
            }

        Bodies points{kPointZ};
        Box ofPoints;
        for (const drawing::Point& point : data.points())
            if (selects(point.layerId)) {
                // A location is relative to the data's origin. It is widened to double before the
                // sum, so that large coordinates keep their precision.
                const Shape shape = pointShape(units.toFile(data.origin() + point.location.cast<double>()));
                ofPoints.extend(shape.box);
                points.append(shape);
                pointTable.append({data.layer(point.layerId).name(), point.name, point.code});
            }
        texts = io::selectedTexts(data, *this);

        ShapefileFiles lineFiles(context.path);
        lineFiles.write(lines, ofAllLayers, lineTable);
        std::vector<io::OutputFile*> files = lineFiles.files();
        // Declared outside the `if` because `files` points into it until the last commit.
        std::optional<ShapefileFiles> pointFiles;
        if (points.records > 0) {
            pointFiles.emplace(pointsPath(context.path));
            pointFiles->write(points, ofPoints, pointTable);
            std::ranges::copy(pointFiles->files(), std::back_inserter(files));
        }
        // The files belong together, so none replaces its predecessor before all are written.
        for (io::OutputFile* file : files)
            file->flush();
        for (io::OutputFile* file : files)
            file->commit();
    });
    if (status.failed())
        return status;
    if (texts > 0)
        status.messages << loadSaveMessage(kTextsNotWritten).arg(texts);
    if (const int cut = lineTable.cutValues() + pointTable.cutValues(); cut > 0)
        status.messages << loadSaveMessage(kValuesCut).arg(cut);
    return status;
}
