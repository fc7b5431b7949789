/*
 * Builds a DXF file as pairs of group code and value in a memory buffer, which beginRecord empties
 * into the output file whenever it has grown large. The calls must follow the order of the
 * sections: writeHeader or writeLayers chooses the encoding, writes the tables and blocks and
 * leaves the ENTITIES section open; the entity methods fill it; writeObjects closes it, writes the
 * dictionaries and commits. Records refer to each other by handles, so images are remembered until
 * writeObjects can write their definitions.
 */
#include "io/dxf/dxf_writer.h"

#include "io/dxf/dxf_object_coordinates.h"
#include "io/dxf/dxf_style.h"
#include "io/formats/number_text.h"

#include <QTextCodec>

#include <numeric>

namespace {

// Also the precision to which writeStyledCircle rounds its direction, so that both agree.
constexpr int kDecimals = 9;
// A threshold and not a limit: it is tested only at the start of a record, so the buffer can grow
// beyond it.
constexpr std::size_t kFlushBytes = 1 << 16;
// The header is written before the handles are counted, so it names a fixed seed. It must stay
// above every handle that nextHandle gives out.
constexpr const char* kHandleSeed = "7fffffff";
constexpr const char* kDashDot = "DASHDOTX2";
constexpr const char* kModelSpace = "*Model_Space";
constexpr const char* kPaperSpace = "*Paper_Space";
const DxfWriter::Vector kZero = DxfWriter::Vector::Zero();

/// Those of release AC1015 that other programs read, in the order in which they are tried. Characters of the first
/// are written only where it agrees with ISO 8859-1, which some readers take it for.
constexpr std::pair<const char*, const char*> kCodePages[] = {
    {"ANSI_1252", "ISO-8859-1"},   {"ANSI_1250", "windows-1250"}, {"ANSI_1251", "windows-1251"},
    {"ANSI_1253", "windows-1253"}, {"ANSI_1254", "windows-1254"}, {"ANSI_1257", "windows-1257"},
    {"ANSI_1255", "windows-1255"}, {"ANSI_1256", "windows-1256"}, {"ANSI_1258", "windows-1258"},
    {"ANSI_874", "windows-874"},   {"ANSI_932", "Shift_JIS"},     {"ANSI_936", "GBK"},
    {"ANSI_949", "windows-949"},   {"ANSI_950", "Big5"}};

const QTextCodec& codecOf(std::size_t page) {
    // Looked up once, on the first call, in the order of kCodePages, so that a page's index fits
    // both lists.
    static const auto codecs = [] {
        std::vector<const QTextCodec*> codecs;
        for (const auto& [name, codec] : kCodePages)
            codecs.push_back(QTextCodec::codecForName(codec));
        return codecs;
    }();
    return *codecs.at(page);
}

bool holds(const QTextCodec& codec, QChar character) {
    constexpr char16_t kFirstBeyondControls = 0xa0;
    // Half of a surrogate pair cannot be encoded by itself, and 0x80 to 0x9f are control
    // characters. ASCII also yields false, so callers deal with characters below 0x80 first.
    return character.unicode() >= kFirstBeyondControls && !character.isSurrogate() && codec.canEncode(character);
}

/// Release AC1015 has a code page; from this release on, texts are UTF-8.
constexpr const char* kUnicodeRelease = "AC1021";

/// The first code page that holds every character of `texts`; none where no one does.
std::optional<std::size_t> codePageFor(const std::vector<QString>& texts) {
    // Starts with all pages and strikes out those that lack a character. For "Łódź" the first page
    // falls at "Ł" and ANSI_1250 is the first left. Pure ASCII, or no text at all, keeps the first
    // page; a character beyond the 16-bit range strikes out every page.
    std::vector<std::size_t> candidates(std::size(kCodePages));
    std::iota(candidates.begin(), candidates.end(), 0);
    for (const QString& text : texts)
        for (const QChar character : text)
            if (character.unicode() >= 0x80)
                std::erase_if(candidates, [&](std::size_t page) { return !holds(codecOf(page), character); });
    return candidates.empty() ? std::nullopt : std::optional(candidates.front());
}

/// Cut at a NUL, with a blank for every other control character.
QString printable(const QString& text) {
    // Without a NUL, indexOf gives -1, for which left returns the whole text. The blanks are
    // needed because a line feed inside a value would shift all the pairs of code and value after
    // it.
    QString kept = text.left(text.indexOf(QChar(0)));
    for (QChar& character : kept)
        if (character.unicode() < u' ')
            character = ' ';
    return kept;
}

/// In UTF-8 where `codec` is null; in a code page, what it does not hold is escaped.
void appendText(std::string& bytes, const QString& text, const QTextCodec* codec) {
    const QString kept = printable(text);
    if (!codec) {
        bytes += kept.toUtf8().toStdString();
        return;
    }
    // Under ANSI_1252 the euro sign becomes "\U+20ac", as that page is held to ISO 8859-1. A
    // surrogate pair comes out as two escapes, one for each half.
    for (const QChar character : kept) {
        const char16_t unit = character.unicode();
        if (unit < 0x80)
            bytes += char(unit);
        else if (holds(*codec, character))
            bytes += codec->fromUnicode(QString(character)).toStdString();
        else
            bytes += "\\U+" + QString::number(unit, 16).rightJustified(4, '0').toStdString();
    }
}

// A group is two lines, the code and the value. Both end in a line feed, which writeObjects relies
// on when it removes the last one.
void appendGroup(std::string& bytes, int code, const auto& appendValue) {
    io::appendNumber(bytes, code);
    bytes += '\n';
    appendValue();
    bytes += '\n';
}

// An open polyline gets 8, a closed one 9.
int polylineFlags(bool closed) {
    return Dxf::kPolyline3d | (closed ? Dxf::kPolylineClosed : 0);
}

} // namespace

// Adds the bytes as they are, without the encoding and the replacement of control characters that
// a QString gets. It suits ASCII constants, not texts from a drawing.
void DxfWriter::writeGroup(int code, const char* keyword) {
    appendGroup(m_pending, code, [&] { m_pending += keyword; });
}

// Depends on m_codec, which writeHeader sets, so no text may be written before it.
void DxfWriter::writeGroup(int code, const QString& text) {
    appendGroup(m_pending, code, [&] { appendText(m_pending, text, m_codec); });
}

void DxfWriter::writeGroup(int code, int number) {
    appendGroup(m_pending, code, [&] { io::appendNumber(m_pending, number); });
}

void DxfWriter::writeGroup(int code, double number) {
    appendGroup(m_pending, code, [&] { io::appendFixed(m_pending, number, kDecimals); });
}

// Handles are hexadecimal, unlike the other numbers.
void DxfWriter::writeGroup(int code, Handle handle) {
    appendGroup(m_pending, code, [&] { io::appendNumber(m_pending, handle.number, 16); });
}

// Takes one pair of code and value at a time and calls itself for the rest. The type of the value
// picks the overload and with it the format, so a real number must be passed as 0.0 and not as 0.
void DxfWriter::writeGroups(int code, const auto& value, const auto&... more) {
    writeGroup(code, value);
    if constexpr (sizeof...(more) > 0)
        writeGroups(more...);
}

// The three coordinates have codes ten apart: a point at 10 fills groups 10, 20 and 30.
void DxfWriter::writeGroup(int code, const Vector& point) {
    writeGroups(code, point.x(), code + 10, point.y(), code + 20, point.z());
}

// Without a colour no group is written, which leaves an entity with the colour of its layer. The
// mask removes the alpha, which would otherwise make the number negative.
void DxfWriter::writeColor(std::optional<QRgb> color) {
    if (color)
        writeGroup(420, int(*color & RGB_MASK));
}

void DxfWriter::writeLineweight(std::optional<float> weight) {
    constexpr int kByLayer = -1;
    writeGroup(370, weight ? Dxf::lineweightOf(*weight) : kByLayer);
}

// Empties the buffer before a new record starts, so that memory stays small in long files. Records
// written without this method, such as images and dictionaries, wait in the buffer for the next
// call or for writeObjects.
void DxfWriter::beginRecord(const char* type) {
    if (m_pending.size() >= kFlushBytes) {
        m_file.write(m_pending);
        m_pending.clear();
    }
    writeGroups(0, type, 5, nextHandle());
}

void DxfWriter::beginEntity(const char* type, const QString& layer, const char* subclass) {
    beginRecord(type);
    writeGroups(8, layer, 100, "AcDbEntity", 100, subclass);
}

// Leaves the table open: the caller adds the count, the entries and "ENDTAB".
void DxfWriter::beginTable(const char* name) {
    writeGroups(0, "TABLE", 2, name, 5, nextHandle(), 100, "AcDbSymbolTable");
}

void DxfWriter::beginTableEntry(const char* type, const char* subclass) {
    beginRecord(type);
    writeGroups(100, "AcDbSymbolTableRecord", 100, subclass);
}

// The frame of the file

void DxfWriter::declareUnit(const io::FileUnits& units) {
    // Null if DXF has no such unit, in which case the header declares none.
    m_unit = Dxf::drawingUnitOf(units);
}

// Takes the texts by value because it adds the layer names, which must be encoded too. A text
// missing from the list is still written, but may be escaped.
void DxfWriter::writeHeader(const std::vector<DxfLayer>& layers, std::vector<QString> texts) {
    for (const DxfLayer& layer : layers)
        texts.push_back(layer.name);
    const std::optional<std::size_t> page = codePageFor(texts);
    // Set before the first group with a text. Null means UTF-8 and goes together with the later
    // release named in "$ACADVER"; the two must change together.
    m_codec = page ? &codecOf(*page) : nullptr;
    writeGroups(0, "SECTION", 2, "HEADER");
    writeGroups(9, "$ACADVER", 1, page ? "AC1015" : kUnicodeRelease, 9, "$DWGCODEPAGE", 3,
                kCodePages[page.value_or(0)].first, 9, "$HANDSEED", 5, kHandleSeed, 9, "$INSBASE", 10, kZero);
    if (m_unit)
        writeGroups(9, "$INSUNITS", 70, m_unit->code, 9, "$MEASUREMENT", 70, m_unit->metric ? 1 : 0);
    writeGroups(0, "ENDSEC", 0, "SECTION", 2, "TABLES");
    writeTables(layers);
    writeGroups(0, "ENDSEC", 0, "SECTION", 2, "BLOCKS");
    writeBlock(kModelSpace, false);
    writeBlock(kPaperSpace, true);
    writeGroups(0, "ENDSEC", 0, "SECTION", 2, "ENTITIES");
}

// For callers without a layer table of their own: the fixed layers are listed, and `texts` only
// helps to choose the encoding.
void DxfWriter::writeLayers(std::vector<QString> texts) {
    writeHeader({{"contours1", 32}, {"contours2", 30}, {"text1", 32}, {"text2", 30}, {"profiles_grid", 252}},
                std::move(texts));
}

void DxfWriter::writeTables(const std::vector<DxfLayer>& layers) {
    beginTable("APPID");
    beginTableEntry("APPID", "AcDbRegAppTableRecord");
    writeGroups(2, "ACAD", 70, 0, 0, "ENDTAB");

    writeLineTypes();
    writeLayerTable(layers);
    writeEmptyTable("VIEW");
    writeEmptyTable("UCS");

    beginTable("BLOCK_RECORD");
    writeGroup(70, 2);
    // These records and the blocks that writeHeader writes after the tables share their names,
    // which is what connects them.
    for (const char* name : {kModelSpace, kPaperSpace}) {
        beginTableEntry("BLOCK_RECORD", "AcDbBlockTableRecord");
        writeGroup(2, name);
    }
    writeGroup(0, "ENDTAB");

    writeEmptyTable("VPORT");
    beginTable("DIMSTYLE");
    writeGroups(100, "AcDbDimStyleTable", 70, 0, 0, "ENDTAB");
    writeEmptyTable("STYLE");
}

void DxfWriter::writeLineTypes() {
    const auto writeLineType = [&](const char* name, const char* look, double length, std::vector<double> dashes) {
        beginTableEntry("LTYPE", "AcDbLinetypeTableRecord");
        writeGroups(2, name, 70, 0, 3, look, 72, int('A'), 73, int(dashes.size()), 40, length);
        for (const double dash : dashes)
            writeGroups(49, dash, 74, 0);
    };
    beginTable("LTYPE");
    writeGroup(70, 3);
    writeLineType("ByBlock", "", 0, {});
    writeLineType("ByLayer", "", 0, {});
    // Positive lengths are strokes, negative ones gaps and zero a dot. The pattern length is the
    // sum of their sizes: 1 + 0.5 + 0 + 0.5 = 2.
    writeLineType(kDashDot, "Dash dot (2x) ____  .  ____  .  ____  .  ___", 2, {1, -0.5, 0, -0.5});
    writeGroup(0, "ENDTAB");
}

void DxfWriter::writeLayerTable(const std::vector<DxfLayer>& layers) {
    beginTable("LAYER");
    // An upper bound that leaves room for layer "0". Fewer entries follow if a layer has no name
    // or the list already contains "0".
    writeGroup(70, int(layers.size()) + 1);
    for (const DxfLayer& layer : layers)
        if (!layer.name.isEmpty())
            writeLayer(layer);
    // Blocks and images are placed on layer "0", so it has to exist even if the caller does not
    // list it.
    if (std::ranges::count(layers, QString("0"), &DxfLayer::name) == 0) {
        beginTableEntry("LAYER", "AcDbLayerTableRecord");
        writeGroups(2, "0", 70, 0, 6, "Continuous", 390, kHandleSeed);
    }
    writeGroup(0, "ENDTAB");
}

void DxfWriter::writeLayer(const DxfLayer& layer) {
    beginTableEntry("LAYER", "AcDbLayerTableRecord");
    // Gives 64 for an ordinary layer and 68 for a locked one.
    writeGroups(2, layer.name, 70, Dxf::kLayerReferenced | (layer.locked ? Dxf::kLayerLocked : 0));
    // A negative colour number is what switches a layer off.
    if (layer.trueColor && !layer.on)
        writeGroup(62, -1);
    else if (!layer.trueColor && layer.colorIndex)
        writeGroup(62, layer.on ? *layer.colorIndex : -*layer.colorIndex);
    writeColor(layer.trueColor);
    writeLineweight(layer.width);
    writeGroups(6, "Continuous", 390, kHandleSeed);
}

void DxfWriter::writeEmptyTable(const char* name) {
    beginTable(name);
    writeGroups(70, 0, 0, "ENDTAB");
}

// Writes an empty block, since the drawing's content goes into the ENTITIES section. Group 67
// marks both of its records as belonging to paper space.
void DxfWriter::writeBlock(const char* name, bool paperSpace) {
    const auto begin = [&](const char* type, const char* subclass) {
        beginRecord(type);
        writeGroup(100, "AcDbEntity");
        if (paperSpace)
            writeGroup(67, 1);
        writeGroups(8, "0", 100, subclass);
    };
    begin("BLOCK", "AcDbBlockBegin");
    writeGroups(2, name, 70, 0, 10, kZero, 3, name, 1, "");
    begin("ENDBLK", "AcDbBlockEnd");
}

void DxfWriter::writeObjects() {
    // The handles are drawn before anything is written, because the root dictionary names its
    // children ahead of their own records.
    const Handle root = nextHandle();
    const std::optional<Handle> images = m_images.empty() ? std::nullopt : std::optional(nextHandle());
    const Handle groups = nextHandle();
    writeGroups(0, "ENDSEC", 0, "SECTION", 2, "OBJECTS");
    writeDictionary(root, {0});
    // Groups after writeDictionary still belong to that dictionary until the next group 0, so its
    // entries must follow at once.
    writeGroups(3, "ACAD_GROUP", 350, groups);
    if (images)
        writeGroups(3, "ACAD_IMAGE_DICT", 350, *images);
    writeDictionary(groups, root);
    if (images)
        writeImageObjects(*images, root);
    writeGroups(0, "ENDSEC", 0, "EOF");
    // The buffer cannot be empty here, as "EOF" has just been added to it.
    m_pending.pop_back(); // The last line has no line feed.
    m_file.write(m_pending);
    // Comes last, after the rest of the buffer is written, so nothing can be added to the file
    // afterwards.
    m_file.commit();
}

void DxfWriter::writeDictionary(Handle handle, Handle owner) {
    writeGroups(0, "DICTIONARY", 5, handle, 330, owner, 100, "AcDbDictionary", 281, 1);
}

// Uses the handles that writeImage reserved: the reactor points to the entity, the dictionary
// leads from the name to the definition, and the definition points back to the reactor.
void DxfWriter::writeImageObjects(Handle dictionary, Handle root) {
    for (const ImageRecord& record : m_images) {
        writeGroups(0, "IMAGEDEF_REACTOR", 5, record.reactor, 330, record.entity);
        writeGroups(100, "AcDbRasterImageDefReactor", 90, 2, 330, record.entity);
    }
    writeDictionary(dictionary, root);
    for (const ImageRecord& record : m_images)
        writeGroups(3, record.image.name, 350, record.definition);
    // The names are bound by position and must keep the order of ImageRecord's fields.
    for (const auto& [image, entity, definition, reactor] : m_images) {
        writeGroups(0, "IMAGEDEF", 5, definition, 102, "{ACAD_REACTORS", 330, reactor, 102, "}");
        writeGroups(100, "AcDbRasterImageDef", 90, 0, 1, image.path, 10, image.size.width(), 20, image.size.height());
        writeGroups(11, image.u.x(), 21, -image.v.y(), 280, 1, 281, 0);
    }
}

// Entities

void DxfWriter::writePoint(const DxfStyle& style, const Vector& position) {
    beginEntity("POINT", style.layer, "AcDbPoint");
    writeGroup(10, position);
    writeColor(style.color);
}

void DxfWriter::writeLabel(const DxfStyle& style, const Vector& position, const QString& text, float height) {
    beginEntity("TEXT", style.layer, "AcDbText");
    writeGroups(1, text, 10, position, 40, height, 50, 0.0);
    writeColor(style.color);
    writeGroup(100, "AcDbText");
}

void DxfWriter::writeStyledPolyline(const DxfStyle& style, std::span<const Vector> points, bool closed) {
    // Returns before a handle is used or a group written, so a skipped polyline leaves no trace in
    // the file.
    if (style.layer.isEmpty() || points.size() < 2)
        return;
    beginEntity("POLYLINE", style.layer, "AcDb3dPolyline");
    // Group 66 announces that vertices follow. The point at 10 is a mere placeholder, as each
    // vertex brings its own height.
    writeGroups(66, 1, 10, kZero, 70, polylineFlags(closed));
    writeColor(style.color);
    writeLineweight(style.weight);
    writeVertices(style.layer, points, std::nullopt);
}

void DxfWriter::writeStyledCircle(const DxfStyle& style, const Vector& centre, float radius, const Vector& extrusion) {
    if (style.layer.isEmpty())
        return;
    // The centre goes into the plane's coordinates as a reader finds them from the rounded direction.
    const double scale = std::pow(10.0, kDecimals);
    // Rounds to the nine decimals that group 210 will show, so 0.70710678118 becomes 0.707106781.
    // Using the unrounded direction for the centre would place it in slightly different axes from
    // those a reader derives.
    const Vector written = (extrusion * scale).array().round() / scale;
    beginEntity("CIRCLE", style.layer, "AcDbCircle");
    writeGroups(10, Dxf::ObjectCoordinates(written).fromWorld(centre), 40, radius, 210, written);
    writeColor(style.color);
    writeLineweight(style.weight);
}

void DxfWriter::writeStyledText(const DxfStyle& style, const Vector& position, const QString& text, float height,
                                float rotation, const DxfJustification& justification) {
    if (style.layer.isEmpty() || text.isEmpty())
        return;
    beginRecord("TEXT");
    writeGroups(100, "AcDbEntity", 8, style.layer, 100, "AcDbText", 1, text, 10, position, 40, height, 50, rotation);
    // Text at the left of the baseline is placed by group 10 alone. Any other justification needs
    // the alignment point at 11 as well.
    const bool justified = justification.horizontal != 0 || justification.vertical != 0;
    if (justified)
        writeGroups(72, justification.horizontal, 11, justification.alignmentPoint);
    writeColor(style.color);
    writeLineweight(style.weight);
    // A TEXT has this marker twice, and the vertical justification belongs to the part after the
    // second one.
    writeGroup(100, "AcDbText");
    if (justified)
        writeGroup(73, justification.vertical);
}

void DxfWriter::writeLine(const QString& layer, const Vector& start, const Vector& end, bool dashed) {
    beginEntity("LINE", layer, "AcDbLine");
    if (dashed)
        writeGroup(6, kDashDot);
    writeGroups(39, 0.0, 10, start, 11, end);
}

// Without group 210 the circle is horizontal, so its centre needs no conversion to object
// coordinates as in writeStyledCircle.
void DxfWriter::writeCircle(const QString& layer, const Vector& centre, float radius, int colorIndex) {
    beginEntity("CIRCLE", layer, "AcDbCircle");
    writeGroups(39, 0.0, 62, colorIndex, 10, centre, 40, radius);
}

void DxfWriter::writeText(const QString& layer, const Vector& position, const QString& text, float height,
                          Alignment alignment) {
    beginEntity("TEXT", layer, "AcDbText");
    writeGroups(1, text, 10, position);
    // Here the alignment point is the position itself, so the text is justified around it.
    if (alignment.horizontal != Alignment::Left || alignment.vertical != Alignment::Baseline)
        writeGroup(11, position);
    writeGroups(39, 0.0, 40, height, 50, 0.0, 72, int(alignment.horizontal));
    writeGroups(100, "AcDbText", 73, int(alignment.vertical));
}

// Unlike writeStyledPolyline, this accepts a single point and leaves out only an empty list.
void DxfWriter::writePolyline(const QString& layer, std::span<const Vector> points, bool closed) {
    if (points.empty())
        return;
    beginRecord("POLYLINE");
    writeGroups(8, layer, 39, 0.0, 100, "AcDbEntity", 100, "AcDb3dPolyline");
    writeGroups(66, 1, 10, kZero, 70, polylineFlags(closed));
    writeVertices(layer, points, std::nullopt);
}

// The points' own heights are ignored: `elevation` is written in the polyline and again in every
// vertex. The polyline is always open.
void DxfWriter::write2dPolyline(const QString& layer, std::span<const Vector> points, double elevation) {
    if (points.empty())
        return;
    beginRecord("POLYLINE");
    writeGroups(8, layer, 39, 0.0, 100, "AcDbEntity", 100, "AcDb2dPolyline");
    writeGroups(66, 1, 10, Vector(0, 0, elevation), 70, 0);
    writeVertices(layer, points, elevation);
}

/// Without `elevation` the vertices are those of a 3D polyline, with their own heights.
void DxfWriter::writeVertices(const QString& layer, std::span<const Vector> points, std::optional<double> elevation) {
    for (const Vector& point : points) {
        beginEntity("VERTEX", layer, "AcDbVertex");
        if (elevation)
            writeGroups(100, "AcDb2dVertex", 10, Vector(point.x(), point.y(), *elevation));
        else
            writeGroups(100, "AcDb3dPolylineVertex", 10, point);
    }
    // Ends the vertices that group 66 of the polyline announced; without it a reader could not
    // tell where they stop.
    beginRecord("SEQEND");
    writeGroup(100, "AcDbEntity");
}

void DxfWriter::writeImage(const QString& layer, const Image& image) {
    // Braces evaluate from left to right, so the entity, definition and reactor get their handles
    // in that order. The reference holds until the next image is added, which may move the list.
    const ImageRecord& record = m_images.emplace_back(ImageRecord{image, nextHandle(), nextHandle(), nextHandle()});
    writeGroups(0, "IMAGE", 5, record.entity, 100, "AcDbEntity", 8, layer, 100, "AcDbRasterImage");
    writeGroups(10, image.lowerLeft, 11, image.u, 12, image.v, 13, image.size.width(), 23, image.size.height());
    // Groups 340 and 360 refer to records that writeObjects writes later, so an image is complete
    // only after that call.
    writeGroups(340, record.definition, 70, 1, 280, 0, 281, 50, 282, 50, 283, 0, 360, record.reactor);
}

// The try covers the whole body, so a FileError from opening, drawing or committing gives false,
// while other exceptions pass through. `draw` must write the header before its entities and leave
// writeObjects to this function.
bool writeDxfFile(const QString& path, const std::function<void(DxfWriter&)>& draw) try {
    DxfWriter writer(path);
    draw(writer);
    writer.writeObjects();
    return true;
} catch (const FileError&) {
    return false;
}
