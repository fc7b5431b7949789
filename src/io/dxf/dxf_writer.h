/// Writes drawings as DXF text. Coordinates go to the file as they are given. Names and texts are written in the code
/// page of release AC1015 that holds all of them, or, where no one does, as release AC1021 in UTF-8: either way
/// without escapes, which strict readers refuse in names.
#pragma once

#include "io/dxf/dxf_units.h"
#include "io/formats/format_kit.h"

#include <QRgb>
#include <QSize>

#include <optional>
#include <span>
#include <vector>

class QTextCodec;

struct DxfLayer {
    QString name; ///< A layer without one is not written.
    std::optional<std::uint8_t> colorIndex = {};
    std::optional<QRgb> trueColor = {}; ///< Holds over the index.
    std::optional<float> width = {};    ///< On the scale of the CAD line weights, which ends at 10.
    bool on = true;
    bool locked = false;
};

/// Where an entity lies and how it looks. What is not set is that of the layer.
struct DxfStyle {
    QString layer;
    std::optional<QRgb> color = {};
    std::optional<float> weight = {};
};

/// Of a text, as the groups 72 and 73 number them, and the point to which they refer; left and baseline need none.
struct DxfJustification {
    int horizontal = 0;
    int vertical = 0;
    Eigen::Vector3d alignmentPoint = Eigen::Vector3d::Zero();
};

/// Call `writeHeader` or `writeLayers`, then write the entities, then call `writeObjects`. Only that puts the file in
/// place. Throws `FileError` as `io::OutputFile` does. No name or text can break the file: it is cut at a NUL, and
/// other control characters become blanks.
class DxfWriter {
public:
    using Vector = Eigen::Vector3d;

    /// The point of a text that lies at its position.
    struct Alignment {
        enum Horizontal { Left, Centre, Right } horizontal;
        enum Vertical { Baseline, Bottom, Middle, Top } vertical;
    };

    struct Image {
        QString name;
        QString path;
        QSize size;
        Vector lowerLeft;
        Vector u; ///< One pixel to the right.
        Vector v; ///< One pixel up.
    };

    explicit DxfWriter(const QString& path) : m_file(path) {}

    /// Names the unit of the coordinates that follow in the header ("$INSUNITS" and "$MEASUREMENT"), so that other
    /// programs place the drawing at its scale; call it before `writeHeader`. Without it, or where DXF has no such
    /// unit, the drawing declares none.
    void declareUnit(const io::FileUnits& units);
    /// The layer "0" is added unless it is listed. The code page is chosen for the layers' names and `texts`, which
    /// should hold the names and texts that follow.
    void writeHeader(const std::vector<DxfLayer>& layers, std::vector<QString> texts = {});
    /// The header with the layers of contours and profiles.
    void writeLayers(std::vector<QString> texts = {});
    void writeObjects();

    void writePoint(const DxfStyle& style, const Vector& position);
    void writeLabel(const DxfStyle& style, const Vector& position, const QString& text, float height);
    /// These three write nothing without a layer name, and neither an empty text nor a polyline of one point. All
    /// positions are in the world's coordinates.
    void writeStyledPolyline(const DxfStyle& style, std::span<const Vector> points, bool closed);
    void writeStyledCircle(const DxfStyle& style, const Vector& centre, float radius, const Vector& extrusion);
    void writeStyledText(const DxfStyle& style, const Vector& position, const QString& text, float height,
                         float rotation, const DxfJustification& justification = {});

    void writeLine(const QString& layer, const Vector& start, const Vector& end, bool dashed = false);
    void writeCircle(const QString& layer, const Vector& centre, float radius, int colorIndex);
    void writeText(const QString& layer, const Vector& position, const QString& text, float height,
                   Alignment alignment);
    /// These two write nothing without points. The second is open, and ignores the points' own heights: each vertex
    /// lies at `elevation`, which it also carries, since readers such as GDAL take a vertex's height from the vertex.
    void writePolyline(const QString& layer, std::span<const Vector> points, bool closed = false);
    void write2dPolyline(const QString& layer, std::span<const Vector> points, double elevation);

    void writeImage(const QString& layer, const Image& image);

private:
    struct Handle {
        std::uint64_t number;
    };

    struct ImageRecord {
        Image image;
        Handle entity;
        Handle definition;
        Handle reactor;
    };

    void writeGroup(int code, const char* keyword);
    void writeGroup(int code, const QString& text);
    void writeGroup(int code, int number);
    void writeGroup(int code, double number);
    void writeGroup(int code, Handle handle);
    /// x under `code`, and y and z under the codes 10 and 20 above it.
    void writeGroup(int code, const Vector& point);
    /// Codes and values in turn.
    void writeGroups(int code, const auto& value, const auto&... more);
    void writeColor(std::optional<QRgb> color);
    void writeLineweight(std::optional<float> weight);

    Handle nextHandle() { return {++m_lastHandle}; }
    void beginRecord(const char* type);
    void beginEntity(const char* type, const QString& layer, const char* subclass);
    void beginTable(const char* name);
    void beginTableEntry(const char* type, const char* subclass);

    void writeTables(const std::vector<DxfLayer>& layers);
    void writeLineTypes();
    void writeLayerTable(const std::vector<DxfLayer>& layers);
    void writeLayer(const DxfLayer& layer);
    void writeEmptyTable(const char* name);
    void writeBlock(const char* name, bool paperSpace);
    void writeVertices(const QString& layer, std::span<const Vector> points, std::optional<double> elevation);
    void writeDictionary(Handle handle, Handle owner);
    void writeImageObjects(Handle dictionary, Handle root);

    io::OutputFile m_file;
    const QTextCodec* m_codec = nullptr; ///< UTF-8 where null.
    const Dxf::DrawingUnit* m_unit = nullptr;
    std::string m_pending;
    std::uint64_t m_lastHandle = 0;
    std::vector<ImageRecord> m_images;
};

/// Hands `draw` a writer for `path` and finishes the file. False when it could not be created or written.
bool writeDxfFile(const QString& path, const std::function<void(DxfWriter&)>& draw);
