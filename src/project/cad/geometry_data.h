/// The CAD drawing of a project.
#pragma once

#include "core/rendered_object.h"
#include "project/cad/elements.h"

#include <Eigen/Geometry>
#include <QHash>
#include <QMap>
#include <QObject>

#include <memory>
#include <set>

/// Layers, and the points, polylines, circles, texts and measurements on them.
///
/// Stored coordinates are offsets from `origin()`. An element is handed over in the caller's own frame, together with
/// that frame's origin. Every edit emits `geomDataModelChanged` once it is complete, unless it says otherwise.
/// No edit throws: an index outside its list changes nothing. One thread at a time; no locks.
class MorvaneGeometryData : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneGeometryData>;
    using ElementUid = drawing::ElementUid;
    using ElementLayerId = drawing::ElementLayerId;
    using ElementColor = drawing::ElementColor;
    using ElementLineWeight = drawing::ElementLineWeight;
    using ElementFontSize = drawing::ElementFontSize;
    using Vertex = drawing::Vertex;
    using AbstractPolyline = drawing::AbstractPolyline;
    using Line = drawing::Line;
    using Measurement = drawing::Measurement;
    using Circle = drawing::Circle;
    using Point = drawing::Point;
    using Text = drawing::Text;
    using Layer = drawing::Layer;

    static constexpr int kDefaultLayer = 0;
    static constexpr int kNoLayer = -1;

    /// What a file holds of a drawing.
    struct Contents {
        Eigen::Vector3d origin = Eigen::Vector3d::Zero();
        int selectedLayer = kDefaultLayer;
        QMap<int, Layer> layers;
        std::vector<Line> lines;
        std::vector<Circle> circles;
        std::vector<Point> points;
        std::vector<Measurement> measurements;
        std::vector<Text> texts;
    };

    MorvaneGeometryData();

    // Reading

    const Eigen::Vector3d& origin() const { return m_origin; }
    const ElementList<Line>& lines() const { return m_lines; }
    const ElementList<Circle>& circles() const { return m_circles; }
    const ElementList<Point>& points() const { return m_points; }
    const ElementList<Measurement>& measurements() const { return m_measurements; }
    const ElementList<Text>& texts() const { return m_texts; }
    /// Whether there are no elements; layers do not count.
    bool isEmpty() const;
    /// Of the elements on visible layers, texts excepted, relative to the origin. Empty when nothing is visible.
    Eigen::AlignedBox3d boundingBox() const;

    // Layers

    const QMap<int, Layer>& layers() const { return m_layers; }
    /// A missing layer reads as an invisible one without a name.
    Layer layer(int key) const { return m_layers.value(key); }
    /// The smallest key, other than `excludedKey`, of a layer with exactly this name; else `kNoLayer`.
    int findLayerByName(const QString& name, int excludedKey = kNoLayer) const;
    /// `layer`, with " #1", " #2", ... added to its name if another layer than `excludedKey` has that name.
    Layer withUniqueName(const Layer& layer, int excludedKey = kNoLayer) const;

    /// Where added elements land when their own layer does not exist.
    int selectedLayer() const { return m_selectedLayer; }
    /// Ignores a key that names no layer. Emits nothing.
    void setSelectedLayer(int key);

    /// These two make the name unique. The first returns the new key.
    int addLayer(const Layer& layer, bool select = false);
    void setLayer(int key, const Layer& layer);
    /// Removes its elements too. The default layer comes back at once, with its initial properties.
    void removeLayer(int key);
    void removeUnusedLayers();

    // Point names

    /// The name that a point added without one would get: the one set below, or else the last point's, counted up
    /// until it is free.
    QString nextPointName() const;
    /// Holds for the next addition of points only. Emits nothing.
    void setNextPointName(const QString& name) { m_nextPointName = name; }
    /// Whether the next name was set rather than counted on from the last point.
    bool hasChosenNextPointName() const { return !m_nextPointName.isEmpty(); }

    // Elements

    /// A default element whose uid is reserved. Nothing is stored.
    Line createLine();
    Circle createCircle();
    Point createPoint();
    Measurement createMeasurement();

    /// What must be added to coordinates relative to `callerOrigin` to make them relative to `origin()`.
    /// An empty drawing takes its origin from the caller.
    Eigen::Vector3d offsetFromOrigin(const Eigen::Vector3d& callerOrigin);

    /// The element as it would be stored: in this drawing's frame and on the given layer. A polyline of fewer than
    /// three vertices is open, and a point has a name.
    Line makeLine(Line line, const Eigen::Vector3d& origin, int layerKey);
    Circle makeCircle(Circle circle, const Eigen::Vector3d& origin, int layerKey);
    Point makePoint(Point point, const Eigen::Vector3d& origin, int layerKey);
    Measurement makeMeasurement(Measurement measurement, const Eigen::Vector3d& origin, int layerKey);
    /// Store what `makeLine` and `makePoint` returned. They emit nothing.
    void appendLine(Line line);
    void insertPoint(int index, Point point);

    void addLines(std::vector<Line> lines, const Eigen::Vector3d& origin, bool notify = true);
    void addCircles(std::vector<Circle> circles, const Eigen::Vector3d& origin, bool notify = true);
    void addPoints(std::vector<Point> points, const Eigen::Vector3d& origin, bool notify = true);
    void addMeasurements(std::vector<Measurement> measurements, const Eigen::Vector3d& origin, bool notify = true);

    void addLine(const Line& line, const Eigen::Vector3d& origin) { addLines({line}, origin); }
    void addCircle(const Circle& circle, const Eigen::Vector3d& origin) { addCircles({circle}, origin); }
    void addPoint(const Point& point, const Eigen::Vector3d& origin) { addPoints({point}, origin); }
    void addMeasurement(const Measurement& measurement, const Eigen::Vector3d& origin) {
        addMeasurements({measurement}, origin);
    }
    void addText(const Text& text, const Eigen::Vector3d& origin);

    /// An element that carries the uid of the stored one keeps it; any other becomes a new element.
    /// One whose layer does not exist stays on the stored one's.
    void updateLine(int index, const Line& line, const Eigen::Vector3d& origin, bool notify = true);
    void updateCircle(int index, const Circle& circle, const Eigen::Vector3d& origin, bool notify = true);
    void updatePoint(int index, const Point& point, const Eigen::Vector3d& origin, bool notify = true);
    void updateMeasurement(int index, const Measurement& measurement, const Eigen::Vector3d& origin,
                           bool notify = true);

    /// The indices refer to the list as it is before the call.
    void removeLines(const std::set<int>& indices);
    void removeCircles(const std::set<int>& indices);
    void removePoints(const std::set<int>& indices);
    void removeMeasurements(const std::set<int>& indices);

    void removeLine(int index) { removeLines({index}); }
    void removeCircle(int index) { removeCircles({index}); }
    void removePoint(int index) { removePoints({index}); }
    void removeMeasurement(int index) { removeMeasurements({index}); }

    // The whole drawing

    /// Back to the initial state, but for the origin, the next point name and the uid counters.
    void clear();
    /// Applies a similarity to the world positions, and its scale to the radii.
    void transform(const Eigen::Affine3d& transform);
    /// Replaces everything by saved contents, taken as they are. Emits nothing.
    void restore(Contents contents);

    void notifyModelChanged() override {}
    void notifyRenderChanged() override { Q_EMIT geomDataRenderedChanged(false); }

Q_SIGNALS:
    void geomDataModelChanged(bool resetView = false);
    void geomDataRenderedChanged(bool resetCamera);

private:
    template <class T>
    T placed(T element, const Eigen::Vector3d& origin, int layerKey);
    template <class T>
    std::vector<T> placedForAdding(std::vector<T> elements, const Eigen::Vector3d& origin);
    template <class T>
    void update(ElementList<T>& list, int index, const T& element, const Eigen::Vector3d& origin);
    template <class Visit>
    void forEachList(Visit visit);

    /// Elements added this far from the origin lose the millimetre in their float offsets: the origin moves to the
    /// middle of the whole drawing where all of it then keeps the millimetre. World positions stay; emits nothing.
    void keepMillimetresFor(const Eigen::AlignedBox3d& added);
    void moveOrigin(const Eigen::Vector3d& origin);
    int existingLayerOr(int key, int fallback) const { return m_layers.contains(key) ? key : fallback; }
    void ensureDefaultLayer();
    void fixSelectedLayer(int removedKey);
    QString freePointNameAfter(QString name) const;
    void countPointNames();
    void announce(bool notify = true);

    Eigen::Vector3d m_origin = Eigen::Vector3d::Zero();
    int m_selectedLayer = kDefaultLayer;
    QMap<int, Layer> m_layers;
    ElementList<Text> m_texts;
    ElementList<Line> m_lines;
    ElementList<Circle> m_circles;
    ElementList<Point> m_points;
    ElementList<Measurement> m_measurements;
    QString m_nextPointName;
    QHash<QString, int> m_pointsByName; ///< How many points have each name.
};

Q_DECLARE_METATYPE(MorvaneGeometryData::Ptr)
