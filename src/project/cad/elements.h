/// The layers and elements of a CAD drawing, as plain values. `MorvaneGeometryData` offers them under its own name too.
///
/// Coordinates are float offsets from an origin that is kept elsewhere: the drawing's for a stored element, the
/// caller's for one that is being handed over. An unset colour, line weight or font size means "that of the layer".
#pragma once

#include "project/cad/element_list.h"

#include <Eigen/Core>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <optional>

class MorvaneGeometryData;

namespace drawing {

/// Polymorphic, so that code over mixed elements can ask with `dynamic_cast` which properties one has.
struct ElementUid {
    std::int64_t uid = kNoUid; ///< Unique within one list. Not saved.

    ElementUid() = default;
    ElementUid(const ElementUid&) = default;
    ElementUid& operator=(const ElementUid&) = default;
    virtual ~ElementUid() = default;
};

struct ElementLayerId {
    int layerId = 0;
};

struct ElementColor {
    std::optional<QRgb> color; ///< The alpha is ignored.
};

struct ElementLineWeight {
    std::optional<float> lineWeight;
};

struct ElementFontSize {
    std::optional<int> fontSize;
};

struct Vertex : ElementUid, ElementColor {
    Eigen::Vector3f position = Eigen::Vector3f::Zero();

    Vertex() = default;
    explicit Vertex(const Eigen::Vector3f& position) : position(position) {}
};

struct AbstractPolyline : ElementUid, ElementLayerId, ElementColor, ElementLineWeight {
    ElementList<Vertex> vertices;
    bool closed = false; ///< The first vertex is not repeated.

    void appendVertex(const Eigen::Vector3f& position) { vertices.append(Vertex(position)); }
    void insertVertex(int index, const Vertex& vertex) { vertices.insert(index, vertex); }
    std::vector<Eigen::Vector3f> positions() const;
    /// Whether `position`, on the segment that starts at vertex `segment`, lies in the second half of the length.
    bool isPastHalfLength(const Eigen::Vector3f& position, int segment) const;
};

struct Line : AbstractPolyline {};

struct Measurement : AbstractPolyline, ElementFontSize {
    float offset = 0;
    bool displayAzimuth = false;
    bool displayDist2d = false;
    bool displayDist3d = true;
    bool displayArea2d = false;
    bool displayArea3d = false;
    bool displaySlope = false;
    bool displayDeltaHeight = false;
    bool displayAngle2d = false;
    bool displayTotalDistance2d = true;
    bool displayTotalDistance3d = true;
};

struct Circle : ElementUid, ElementLayerId, ElementColor, ElementLineWeight {
    Eigen::Vector3f center = Eigen::Vector3f::Zero();
    float radius = 0;
    Eigen::Vector3f extrusionDirection = Eigen::Vector3f::UnitZ();
};

struct Point : ElementUid, ElementLayerId, ElementColor, ElementFontSize {
    Eigen::Vector3f location = Eigen::Vector3f::Zero();
    QString name;
    QString code;
    bool displayName = true;
    bool displayHeight = true;
    bool displayCode = true;
};

/// Which point of a text's line lies at its alignment point, as CAD drawings number them. `Aligned` and `Fit` stretch
/// the line from its position to its alignment point; `Middle` is the middle of the line both ways.
enum class TextHorizontal : std::uint8_t { Left, Centre, Right, Aligned, Middle, Fit };
enum class TextVertical : std::uint8_t { Baseline, Bottom, Middle, Top };

/// Comes from imported drawings. A text of left and baseline justification lies at its position; any other at its
/// alignment point, and its position is only where a CAD program last found its left end.
struct Text : ElementUid, ElementLayerId, ElementColor, ElementLineWeight {
    QString text;
    Eigen::Vector3f position = Eigen::Vector3f::Zero();
    Eigen::Vector3f alignmentPoint = Eigen::Vector3f::Zero();
    float height = 0;
    float rotation = 0; ///< In degrees, counter-clockwise as seen from above.
    TextHorizontal horizontal = TextHorizontal::Left;
    TextVertical vertical = TextVertical::Baseline;

    bool isJustified() const { return horizontal != TextHorizontal::Left || vertical != TextVertical::Baseline; }
    /// The point by which the text is placed.
    const Eigen::Vector3f& anchor() const { return isJustified() ? alignmentPoint : position; }
};

/// The flags are for the views and tools; the drawing's edits enforce neither.
class Layer : public ElementColor, public ElementLineWeight {
public:
    bool visible = false;
    bool locked = false;

    const QString& name() const { return m_name; }
    /// Trims the name and replaces the characters that CAD programs forbid by "_".
    void setName(const QString& name);
    /// Takes a saved name as it is.
    void restoreName(const QString& name) { m_name = name; }

    /// The key of the first layer of `data` with this name; when there is none, this layer is added.
    int findOrAdd(MorvaneGeometryData& data) const;

private:
    QString m_name;
};

} // namespace drawing
