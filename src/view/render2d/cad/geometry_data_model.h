/// The editing model through which the X-ray views show and edit the project's CAD lines and points in 2D.
///
/// It copies nothing of the CAD data. Beside it, it keeps a table that finds a stored line or point by its uid, the
/// selection (whole elements or single vertices of lines), and private edit copies of the elements that are being
/// dragged or drawn. Edits change only the copy and are announced; a commit writes a copy back, and every change of
/// the CAD data, whoever made it, resets the model: selection and edit copies go. Circles, texts and measurements are
/// never shown here.
///
/// Positions are world coordinates (doubles). Copies hold them as floats relative to the CAD data's origin, like the
/// CAD data. A uid passed in must be one that this model listed or started since its last `modelReset`; any other is a
/// caller's fault and throws `std::invalid_argument`. GUI thread only. The CAD data must outlive the model.
#pragma once

#include "project/cad/geometry_data.h"
#include "view/widgets/cad/element_style.h"

#include <QObject>
#include <QVector>

#include <map>
#include <set>
#include <variant>

namespace Render2d {

using Uid = std::int64_t;
enum class ElementKind { Line, Point };
using ElementKey = std::pair<ElementKind, Uid>;

/// Announces the edits of one element only, so that a view of many elements does not wake all of their items.
class ElementNotifier : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void changed();
};

class GeometryDataModel : public QObject {
    Q_OBJECT

public:
    using Line = MorvaneGeometryData::Line;
    using Point = MorvaneGeometryData::Point;

    explicit GeometryDataModel(MorvaneGeometryData& data, QObject* parent = nullptr);

    MorvaneGeometryData& data() const { return m_data; }

    /// Stored elements on existing, visible layers, in the CAD data's order.
    QVector<Uid> visibleLines() const;
    QVector<Uid> visiblePoints() const;

    int lineVertexCount(Uid uid) const;
    Eigen::Vector3d lineVertex(Uid uid, int index) const;
    bool isLineClosed(Uid uid) const;
    /// As the 2D views draw it on their dark background: its pen, not filled.
    CadElementStyle lineStyle(Uid uid) const;
    QRgb lineColor(Uid uid) const { return lineStyle(uid).pen.color().rgba(); }
    bool isLineLocked(Uid uid) const;
    bool isPointLocked(Uid uid) const;
    Eigen::Vector3d pointPosition(Uid uid) const;
    /// As stored, whatever the edit copy says.
    Eigen::Vector3d storedPointPosition(Uid uid) const;
    /// Emits `changed` with every edit signal of this element until the next reset, when it is deleted.
    ElementNotifier& notifier(ElementKind kind, Uid uid);
    bool isPointStored(Uid uid) const { return m_index.contains({ElementKind::Point, uid}); }

    bool isLineSelected(Uid uid) const { return isWholeSelected({ElementKind::Line, uid}); }
    bool isPointSelected(Uid uid) const { return isWholeSelected({ElementKind::Point, uid}); }
    bool isLineVertexSelected(Uid uid, int index) const;

    // Selection; each emits the element's edit signal, changed or not.

    void selectLine(Uid uid);
    void selectPoint(Uid uid);
    /// A whole-selected line keeps only this vertex selected.
    void selectLineVertex(Uid uid, int index);
    /// Leaves a vertex selection alone.
    void deselectLine(Uid uid);
    void deselectPoint(Uid uid);
    void deselectLineVertex(Uid uid, int index);
    /// Emits `selectionCleared` only when something was selected.
    void clearSelection();

    // Edits of the copies

    /// Ignores an index past the end.
    void setLineVertex(Uid uid, int index, const Eigen::Vector3d& world);
    /// Repeats the last vertex under a new vertex identity; an empty line gets one of NaN coordinates.
    void appendLineVertex(Uid uid);
    /// Keeps at least one vertex.
    void removeLastLineVertex(Uid uid);
    void setLineClosed(Uid uid, bool closed);
    void setPointPosition(Uid uid, const Eigen::Vector3d& world);

    // Drawing and committing

    /// A new line on the selected layer with one floating vertex of NaN coordinates; emits `drawLineAdded`.
    Uid startDrawLine();
    /// A new point of NaN coordinates on the selected layer; emits `drawPointAdded`.
    Uid startDrawPoint();
    /// Drops every edit copy, then emits `drawStopped`.
    void stopDraw();
    /// Writes the copy back. Vertices that are not finite (a floating vertex never placed) are left out, and a line
    /// of fewer than two vertices, or a point that was never placed, is dropped without touching the CAD data.
    void commitLine(Uid uid);
    void commitPoint(Uid uid);
    /// Deletes the selected stored elements and vertices; a line left with one vertex goes, one with two is opened.
    void removeSelected();

Q_SIGNALS:
    void modelReset();
    void selectionCleared();
    void editLineChanged(Uid uid);
    void editPointChanged(Uid uid);
    void drawLineAdded(Uid uid);
    void drawPointAdded(Uid uid);
    void drawStopped();

public Q_SLOTS:
    void reset();

private:
    const Line& line(Uid uid) const;
    const Point& point(Uid uid) const;
    Line& editLine(Uid uid);
    Point& editPoint(Uid uid);
    const Line* storedLine(Uid uid) const;
    const Point* storedPoint(Uid uid) const;
    MorvaneGeometryData::Layer layerOf(int layerId) const { return m_data.layer(layerId); }
    bool isWholeSelected(const ElementKey& key) const;
    Eigen::Vector3f relative(const Eigen::Vector3d& world);
    void announceLine(Uid uid);
    void announcePoint(Uid uid);
    Eigen::Vector3d absolute(const Eigen::Vector3f& stored) const;

    MorvaneGeometryData& m_data;
    std::map<ElementKey, int> m_index;
    std::map<ElementKey, std::set<int>> m_selection;
    std::map<Uid, Line> m_editLines;
    std::map<Uid, Point> m_editPoints;
    std::map<ElementKey, std::unique_ptr<ElementNotifier>> m_notifiers;
};

} // namespace Render2d
