#pragma once

#include "io/formats/input_stream.h"
#include "io/formats/number_text.h"

#include <array>
#include <functional>
#include <span>

namespace ply {

/// The properties of a vertex that are read, and of a face its colour. One that the file lacks is 0.
enum Slot { kX, kY, kZ, kRed, kGreen, kBlue, kNormalX, kNormalY, kNormalZ, kConfidence, kValue, kIgnored };
using Vertex = std::array<double, kIgnored + 1>;

/// Which properties an element declares, and which of them are of a real type (float or double) or of a whole type
/// wider than a byte.
struct Slots {
    std::array<bool, kIgnored + 1> present{};
    std::array<bool, kIgnored + 1> real{};
    /// Of a whole type wider than a byte.
    std::array<bool, kIgnored + 1> wide{};

    bool hasColor() const { return present[kRed] || present[kGreen] || present[kBlue]; }
};

/// Streams the vertices and faces of a text, little-endian or big-endian PLY file, and skips everything else.
class Reader {
public:
    /// Vertex 0 comes first; the others may come in any order and from many threads at once.
    using VertexSink = std::function<void(std::uint64_t index, const Vertex&)>;
    /// The corners have been checked against the number of vertices. `values` holds the face's colour, where it has
    /// one.
    using FaceSink = std::function<void(std::span<const std::uint32_t> corners, const Vertex& values)>;

    /// Reads the header. Throws `UnreadableFile` when that is not PLY, and `DamagedFile` when it counts more
    /// than the file can hold.
    Reader(const QString& path, Approximator::Proxy& progress);

    std::uint64_t vertexCount() const { return m_vertexCount; }
    bool has(Slot slot) const { return m_vertexSlots.present[slot]; }
    const Slots& vertexSlots() const { return m_vertexSlots; }
    /// Only colours are read of a face.
    const Slots& faceSlots() const { return m_faceSlots; }
    /// The names of the vertices' properties that are not read, such as an intensity, in the header's order.
    const std::vector<std::string>& unreadVertexProperties() const { return m_unreadVertexProperties; }
    /// The names of the faces' properties other than their corners and colours, such as texture coordinates, in the
    /// header's order.
    const std::vector<std::string>& unreadFaceProperties() const { return m_unreadFaceProperties; }

    /// Throws `DamagedFile`, and in a text file, where each line holds one element, a `FileError` that names the line
    /// whose values do not fit the header. `takeFace` may be empty.
    void readBody(const VertexSink& takeVertex, const FaceSink& takeFace = {});

private:
    enum class Encoding { Text, LittleEndian, BigEndian };
    enum class Type { Int8, UInt8, Int16, UInt16, Int32, UInt32, Float32, Float64 };

    struct Property {
        Type type;
        /// Of a list's length.
        std::optional<Type> countType;
        Slot slot = kIgnored;
        bool holdsCorners = false;
    };

    struct Element {
        std::string name;
        std::uint64_t count;
        std::vector<Property> properties;
    };

    static Type typeNamed(std::string_view name);
    static std::size_t sizeOf(Type type);
    static double valueAt(const std::uint8_t* bytes, Type type);

    void readHeader();
    void readFormat(io::Words words);
    void readProperty(io::Words words);
    void checkCounts() const;
    /// In a text file: takes the line of the next element, and checks that it holds what the header declares.
    void startTextElement(const Element& element, std::uint64_t index);
    double readValue(Type type);
    void readElement(const Element& element, const VertexSink& takeVertex, const FaceSink& takeFace);
    void readFixedVertices(const Element& element, const VertexSink& takeVertex);
    /// Keeps the values in `m_corners` where `wanted`.
    void readList(const Property& property, bool wanted);

    io::InputStream m_input;
    Encoding m_encoding = Encoding::Text;
    std::vector<Element> m_elements;
    std::uint64_t m_vertexCount = 0;
    Slots m_vertexSlots;
    Slots m_faceSlots;
    std::vector<std::string> m_unreadVertexProperties;
    std::vector<std::string> m_unreadFaceProperties;
    io::Words m_words;
    std::int64_t m_lineNumber = 0; ///< Of the line last taken, from 1.
    std::vector<std::uint32_t> m_corners;
};

} // namespace ply
