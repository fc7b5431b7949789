#include "io/shapefile/shapefile_format.h"

#include "io/formats/cad_kit.h"
#include "io/formats/format_kit.h"

#include <QDate>
#include <QtEndian>

using Box = Eigen::AlignedBox3d;
using io::appendLittle;

namespace {

constexpr std::size_t kHeaderBytes = 100;
constexpr std::int32_t kFileCode = 9994;
constexpr std::int32_t kVersion = 1000;
constexpr std::int32_t kPolyLineZ = 13;

/// In the units of the file.
struct Shape {
    std::vector<std::int32_t> partStarts;
    std::vector<Eigen::Vector3d> points;
    Box box;
};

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

void appendBig(std::string& bytes, std::int32_t value) {
    appendLittle<std::int32_t>(bytes, qToBigEndian(value));
}

/// Lengths and offsets are counted in 16-bit words.
void appendLength(std::string& bytes, std::size_t length) {
    if (length / 2 > std::numeric_limits<std::int32_t>::max())
        throw FileError(FileReason::kWrite);
    appendBig(bytes, std::int32_t(length / 2));
}

void appendReals(std::string& bytes, std::initializer_list<double> values) {
    for (const double value : values)
        appendLittle<double>(bytes, value);
}

void appendTypeAndBox(std::string& bytes, const Box& box) {
    appendLittle<std::int32_t>(bytes, kPolyLineZ);
    appendReals(bytes, {box.min().x(), box.min().y(), box.max().x(), box.max().y()});
}

std::string recordContent(const Shape& shape) {
    std::string bytes;
    appendTypeAndBox(bytes, shape.box);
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
    std::string main;
    std::string index;
    int records = 0;

    void append(const Shape& shape) {
        const std::string content = recordContent(shape);
        appendLength(index, kHeaderBytes + main.size());
        appendLength(index, content.size());
        appendBig(main, ++records);
        appendLength(main, content.size());
        main += content;
    }
};

void writeWithHeader(io::OutputFile& file, const std::string& body, const Box& box) {
    constexpr std::size_t kReservedBytes = 20;
    std::string header;
    appendBig(header, kFileCode);
    header.append(kReservedBytes, '\0');
    appendLength(header, kHeaderBytes + body.size());
    appendLittle<std::int32_t>(header, kVersion);
    appendTypeAndBox(header, box);
    appendReals(header, {box.min().z(), box.max().z(), 0, 0});
    file.write(header);
    file.write(body);
}

/// A dBASE III table whose one field, "ID", holds the number of the record.
std::string attributeTable(int records) {
    constexpr int kIdWidth = 10;
    constexpr int kTableHeaderBytes = 65;
    const QDate today = QDate::currentDate();
    std::string bytes = {0x03, char(today.year() - 1900), char(today.month()), char(today.day())};
    const auto put = [&](std::size_t offset, const std::string& value) {
        bytes.resize(offset);
        bytes += value;
    };
    appendLittle<std::int32_t>(bytes, records);
    appendLittle<std::int16_t>(bytes, kTableHeaderBytes);
    appendLittle<std::int16_t>(bytes, 1 + kIdWidth);
    put(29, "\x57"); // The ANSI code page.
    put(32, "ID");
    put(43, "N");
    put(48, {char(kIdWidth)});
    put(kTableHeaderBytes - 1, "\r");
    for (int id = 1; id <= records; ++id)
        bytes += QString::number(id).rightJustified(1 + kIdWidth).toStdString();
    return bytes + '\x1a';
}

} // namespace

LoadSaveStatus SHPLoadSaveFormat::save(const LoadSaveContext& context, const MorvaneGeometryData& data) const {
    return io::attempt(io::kSaveCad, "SHP", [&] {
        io::OutputFile main(context.path);
        io::OutputFile index(io::withSuffix(context.path, "shx"));
        io::OutputFile table(io::withSuffix(context.path, "dbf"));

        const io::FileUnits units(context);
        const auto stepper =
            context.progress->toStepper(data.lines().size() + data.measurements().size() + data.circles().size());
        std::map<QString, Shape> shapes;
        Box ofAllLayers;
        for (const auto& [name, contents] : io::contentsByLayerName(data))
            ofAllLayers.extend((shapes[name] = shapeOf(contents, data.origin(), units, *stepper)).box);
        Bodies bodies;
        for (const int key : data.layers().keys())
            if (const Shape& shape = shapes[data.layer(key).name()]; selects(key) && !shape.points.empty())
                bodies.append(shape);

        writeWithHeader(main, bodies.main, ofAllLayers);
        writeWithHeader(index, bodies.index, ofAllLayers);
        table.write(attributeTable(bodies.records));
        // The three belong together, so none replaces its predecessor before all are written.
        for (io::OutputFile* file : {&main, &index, &table})
            file->flush();
        for (io::OutputFile* file : {&main, &index, &table})
            file->commit();
    });
}
