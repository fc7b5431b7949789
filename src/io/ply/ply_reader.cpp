/*
 * Reads PLY in two stages: the constructor parses the header into a list of elements and their
 * properties, and `readBody` walks the rest of the input by that list. A single value of any type
 * and encoding becomes a double in the slot that the header's name gave it, with one spare slot
 * for what is not used; the corners of faces are collected apart. The input is read forwards only,
 * so unwanted values are still read, to get past them. Little-endian vertices without lists are
 * taken as whole records, everything else value by value.
 */
#include "io/ply/ply_reader.h"

#include <limits>

using io::loadLittle;

namespace ply {
namespace {

constexpr const char* kHeaderLineError = QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_header_line_error");
constexpr const char* kElementLineError = QT_TRANSLATE_NOOP("LoadSaveMessages", "ply_element_line_error");

// Takes the words by value, so counting does not move the caller's position.
std::size_t wordCount(io::Words words) {
    std::size_t count = 0;
    for (; !words.atEnd(); words.next())
        ++count;
    return count;
}

// The names stand in the order of `Slot`, so the place found is the slot. A name that is not found
// gives the end, 11, which is `kIgnored`. For "diffuse_red" the first eight characters are
// dropped, and "red" gives 3.
Slot slotNamed(std::string_view name) {
    constexpr std::string_view kNames[] = {"x",  "y",  "z",  "red",        "green", "blue",
                                           "nx", "ny", "nz", "confidence", "value"};
    if (name == "diffuse_red" || name == "diffuse_green" || name == "diffuse_blue")
        name.remove_prefix(name.find('_') + 1);
    return Slot(std::ranges::find(kNames, name) - std::begin(kNames));
}

} // namespace

// Damage within the header means that this is not a readable PLY file, so it is rethrown as
// `UnreadableFile`. The counts are checked outside the `try`, so that a sound header which
// promises too much stays a `DamagedFile`.
Reader::Reader(const QString& path, Approximator::Proxy& progress) : m_input(path, progress) {
    try {
        readHeader();
    } catch (const DamagedFile& error) {
        throw UnreadableFile(error.what());
    }
    checkCounts();
}

// The row of the table is the value of `Type`: "int" and "int32" are both in row 4, `Int32`. The
// rows, the enumerators and the sizes in `sizeOf` have to keep the same order.
Reader::Type Reader::typeNamed(std::string_view name) {
    constexpr std::string_view kNames[][2] = {{"char", "int8"},     {"uchar", "uint8"},   {"short", "int16"},
                                              {"ushort", "uint16"}, {"int", "int32"},     {"uint", "uint32"},
                                              {"float", "float32"}, {"double", "float64"}};
    for (std::size_t type = 0; type < std::size(kNames); ++type)
        if (name == kNames[type][0] || name == kNames[type][1])
            return Type(type);
    throw DamagedFile("A property is of an unknown type");
}

std::size_t Reader::sizeOf(Type type) {
    static constexpr std::uint8_t kSizes[] = {1, 1, 2, 2, 4, 4, 4, 8};
    return kSizes[int(type)];
}

// Expects little-endian bytes; `readValue` reverses big-endian ones first. A double holds each of
// the whole types exactly, up to 32 bits, so nothing is lost on the way to an index.
inline double Reader::valueAt(const std::uint8_t* bytes, Type type) {
    switch (type) {
    case Type::Int8:
        return loadLittle<std::int8_t>(bytes);
    case Type::UInt8:
        return *bytes;
    case Type::Int16:
        return loadLittle<std::int16_t>(bytes);
    case Type::UInt16:
        return loadLittle<std::uint16_t>(bytes);
    case Type::Int32:
        return loadLittle<std::int32_t>(bytes);
    case Type::UInt32:
        return loadLittle<std::uint32_t>(bytes);
    case Type::Float32:
        return loadLittle<float>(bytes);
    default:
        return loadLittle<double>(bytes);
    }
}

void Reader::readHeader() {
    if (std::memcmp(m_input.take(3), "ply", 3) != 0)
        throw DamagedFile("Not a PLY file");
    while (const auto line = m_input.nextLine()) {
        ++m_lineNumber;
        io::Words words(*line);
        const std::string_view keyword = words.next();
        if (keyword == "end_header")
            return;
        if (keyword == "format") {
            readFormat(words);
        } else if (keyword == "element") {
            m_elements.push_back({std::string(words.next()), words.nextNumber<std::uint64_t>()});
            // `exchange` stores the new count and gives the old one, so a second element of
            // vertices is refused only when an earlier one had any.
            if (m_elements.back().name == "vertex" && std::exchange(m_vertexCount, m_elements.back().count) > 0)
                throw FileError(kHeaderLineError, "The PLY header has a second element of vertices");
        } else if (keyword == "property" && !m_elements.empty()) {
            // A property belongs to the element declared last. One that comes before any element
            // falls through to the error for unknown lines.
            readProperty(words);
        } else if (!keyword.empty() && keyword != "comment" && keyword != "obj_info") {
            throw FileError(kHeaderLineError, "The PLY header has an unknown line");
        }
    }
    throw DamagedFile("The PLY header has no end");
}

void Reader::readFormat(io::Words words) {
    constexpr std::string_view kNames[] = {"ascii", "binary_little_endian", "binary_big_endian"};
    const auto found = std::ranges::find(kNames, words.next());
    if (found == std::end(kNames))
        throw DamagedFile("The PLY encoding is unknown");
    // The place in the table is the value of `Encoding`, so both have to keep the same order.
    m_encoding = Encoding(found - std::begin(kNames));
}

void Reader::readProperty(io::Words words) {
    Element& element = m_elements.back();
    Property& property = element.properties.emplace_back();
    if (const std::string_view type = words.next(); type == "list") {
        property.countType = typeNamed(words.next());
        property.type = typeNamed(words.next());
        const std::string_view name = words.next();
        // Only these two names on a face mark a list as corners. Other lists are still recorded as
        // properties, because the body can be followed only when each of them is known.
        property.holdsCorners = element.name == "face" && (name == "vertex_indices" || name == "vertex_index");
        if (element.name == "vertex")
            m_unreadVertexProperties.emplace_back(name);
        else if (element.name == "face" && !property.holdsCorners)
            m_unreadFaceProperties.emplace_back(name);
    } else {
        property.type = typeNamed(type);
        const bool isFace = element.name == "face";
        const std::string_view name = words.next();
        if (element.name == "vertex" || isFace)
            property.slot = slotNamed(name);
        if (element.name == "vertex" && property.slot == kIgnored)
            m_unreadVertexProperties.emplace_back(name);
        // A face keeps only its colour. A property such as "x" or "nx" on a face would otherwise
        // get a vertex's slot, so it is sent to the spare one and reported as unread.
        if (isFace && property.slot != kRed && property.slot != kGreen && property.slot != kBlue) {
            property.slot = kIgnored;
            m_unreadFaceProperties.emplace_back(name);
        }
        // Elements other than faces and vertices also come here, but their slot is still
        // `kIgnored`, so they mark only the spare entry and cannot pass for coordinates or
        // colours.
        Slots& slots = isFace ? m_faceSlots : m_vertexSlots;
        slots.present[property.slot] = true;
        slots.real[property.slot] = property.type == Type::Float32 || property.type == Type::Float64;
        // A colour of uchar is neither real nor wide; one of ushort is wide.
        slots.wide[property.slot] = !slots.real[property.slot] && sizeOf(property.type) > 1;
    }
}

// Callers allocate by the vertex count before they read the body, so a count that the file cannot
// hold has to fail here.
void Reader::checkCounts() const {
    for (const Element& element : m_elements) {
        std::uint64_t leastBytes = 0;
        // The least that an element can take: in text one character for each property, in binary
        // the size of the value, or for a list, which may be empty, the size of its length. Three
        // floats make 12 bytes.
        for (const Property& property : element.properties)
            leastBytes += m_encoding == Encoding::Text ? 1 : sizeOf(property.countType.value_or(property.type));
        // Dividing avoids the overflow that count times size could run into: with 1,200 bytes left
        // and 12 for each element, 101 elements are refused. The minimum of 1 prevents a division
        // by zero for an element without properties.
        if (element.count > m_input.remaining() / std::max<std::uint64_t>(leastBytes, 1))
            throw DamagedFile("The PLY file holds less than its header says");
    }
    if (m_vertexCount > 0 && !has(kX))
        throw DamagedFile("The vertices have no coordinates");
}

inline double Reader::readValue(Type type) {
    if (m_encoding == Encoding::LittleEndian)
        return valueAt(m_input.take(sizeOf(type)), type);
    if (m_encoding == Encoding::BigEndian) {
        std::uint8_t reversed[sizeof(double)];
        const std::uint8_t* bytes = m_input.take(sizeOf(type));
        // The big-endian ushort 01 00 becomes 00 01, which `valueAt` reads as 256.
        std::reverse_copy(bytes, bytes + sizeOf(type), reversed);
        return valueAt(reversed, type);
    }
    // In text the value is the next word of the line that `startTextElement` took, so that has to
    // run before an element's first value.
    return m_words.nextNumber<double>();
}

void Reader::startTextElement(const Element& element, std::uint64_t index) {
    do {
        // Blank lines are skipped, so the end of the input is tested before each line; without it
        // the loop could dereference an empty line.
        if (m_input.remaining() == 0)
            throw DamagedFile("The PLY file holds fewer elements than its header says");
        m_words = io::Words(*m_input.nextLine());
        ++m_lineNumber;
    } while (m_words.atEnd());

    // The length of a list is read from the line itself; where the line ends before it, it counts as 0.
    const std::size_t held = wordCount(m_words);
    double declared = 0;
    // A copy is walked here, so `m_words` stays at the start of the line for `readValue`.
    io::Words words = m_words;
    for (const Property& property : element.properties) {
        // Each property counts one word, and a list its length besides. A face line "3 0 1 2"
        // declares 1 + 3 = 4 words and holds 4; "4 0 1 2" declares 5 and is refused.
        ++declared;
        const std::string_view value = words.next();
        if (!property.countType || value.empty())
            continue;
        const double length = io::parseNumber<double>(value);
        // Written as a negation so that NaN is refused too.
        if (!(length >= 0))
            throw DamagedFile("A list has a negative length");
        declared += length;
        // Stops at the end of the line, so an enormous length costs no time. The sum is a double
        // for the same reason: it cannot wrap round to a number that happens to fit.
        for (double i = 0; i < length && !words.atEnd(); ++i)
            words.next();
    }
    if (declared != double(held))
        throw FileError(kElementLineError,
                        {QString::number(m_lineNumber), QString::fromStdString(element.name),
                         QString::number(index + 1), QString::number(held), QString::number(declared, 'f', 0)},
                        "A line of the PLY body does not hold what its header declares");
}

void Reader::readList(const Property& property, bool wanted) {
    const double length = readValue(*property.countType);
    if (!(length >= 0))
        throw DamagedFile("A list has a negative length");
    // Corners have to be below the vertex count, so with 8 vertices 0 to 7 are allowed. The second
    // bound keeps the later cast to 32 bits in range.
    const double limit = std::min<std::uint64_t>(m_vertexCount, std::numeric_limits<std::uint32_t>::max());
    if (wanted)
        m_corners.clear();
    // Unwanted values are read as well, since what follows the list can be reached only past them.
    for (std::uint64_t i = 0; i < length; ++i) {
        const double value = readValue(property.type);
        if (wanted && !(value >= 0 && value < limit))
            throw DamagedFile("A face names a vertex that does not exist");
        if (wanted)
            m_corners.push_back(std::uint32_t(value));
    }
}

void Reader::readElement(const Element& element, const VertexSink& takeVertex, const FaceSink& takeFace) {
    const bool isVertex = element.name == "vertex";
    // Lives across all elements of the loop: each one overwrites the same slots, and a slot that
    // the header does not name stays 0.
    Vertex values{};
    for (std::uint64_t index = 0; index < element.count; ++index) {
        if (m_encoding == Encoding::Text)
            startTextElement(element, index);
        // A face's colour may follow its corners.
        bool isFace = false;
        for (const Property& property : element.properties) {
            if (property.countType) {
                const bool wanted = property.holdsCorners && takeFace;
                readList(property, wanted);
                isFace |= wanted;
            } else {
                values[property.slot] = readValue(property.type);
            }
        }
        // Called once the whole element is read. The corners are passed as a view of `m_corners`,
        // which the next wanted list clears, so a sink has to copy what it keeps.
        if (isVertex)
            takeVertex(index, values);
        else if (isFace)
            takeFace(m_corners, values);
    }
}

// For vertices without lists, whose records all have the same size. Three floats and three uchars
// make 15 bytes, with red at byte 12.
void Reader::readFixedVertices(const Element& element, const VertexSink& takeVertex) {
    std::size_t recordBytes = 0;
    for (const Property& property : element.properties)
        recordBytes += sizeOf(property.type);
    m_input.takeRecords(element.count, recordBytes, [&](std::uint64_t index, const std::uint8_t* bytes) {
        // Local to the call, unlike in `readElement`, because records may be handled on several
        // threads at once.
        Vertex values{};
        for (const Property& property : element.properties) {
            values[property.slot] = valueAt(bytes, property.type);
            bytes += sizeOf(property.type);
        }
        takeVertex(index, values);
    });
}

void Reader::readBody(const VertexSink& takeVertex, const FaceSink& takeFace) {
    const auto isList = [](const Property& property) { return property.countType.has_value(); };
    // The body has no marks between elements, so each is read in the header's order, wanted or
    // not. Faces may come before the vertices, as their corners are checked against the header's
    // count.
    for (const Element& element : m_elements) {
        if (element.name == "vertex" && m_encoding == Encoding::LittleEndian &&
            std::ranges::none_of(element.properties, isList))
            readFixedVertices(element, takeVertex);
        else
            readElement(element, takeVertex, takeFace);
    }
}

} // namespace ply
