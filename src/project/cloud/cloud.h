/// The point container under point clouds, meshes and surface models.
#pragma once

#include "core/rendered_object.h"
#include "project/cloud/point.h"
#include "project/cloud/point_filters.h"

#include <Eigen/Geometry>
#include <QObject>
#include <QPolygonF>
#include <QVector>

#include <memory>
#include <set>
#include <span>
#include <vector>

/// One flat array of points whose float positions are offsets from a double origin.
///
/// Deleting is undoable and copies nothing: deleted points move behind the others, and each history state *shows* a
/// leading range of the *stored* points. `size()`, `begin()`, `end()` and `shownPoints()` cover the shown points, which
/// is what nearly every algorithm wants. To fill a cloud, write `storedPoints()` and then call `resetHistory()`.
///
/// A cloud belongs to one thread at a time and takes no locks. An operation emits only where it says so.
class MorvaneCloud : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneCloud>;
    using Points = std::vector<PointXYZRGBL>;

    enum ChangeType { Labels = 1, Positions = 2, Colors = 4, Normals = 8, Everything = 15 };
    Q_DECLARE_FLAGS(ChangeTypes, ChangeType)

    /// A state shows `kept + removed` points, of which the next state still shows the first `kept`.
    struct HistoryEntry {
        std::int64_t kept = 0;
        std::int64_t removed = 0;
        bool operator==(const HistoryEntry&) const = default;
    };

    MorvaneCloud() = default;
    /// Copies everything, deleted points and history included.
    MorvaneCloud(const MorvaneCloud& other);
    /// Copies the listed points, in list order. The origin is zero.
    MorvaneCloud(const Points& source, std::span<const std::size_t> indices);

    // Points

    std::size_t size() const { return shownCount(m_history[m_historyCurrent]); }
    std::span<const PointXYZRGBL> shownPoints() const { return {m_points.data(), size()}; }
    std::span<PointXYZRGBL> shownPoints() { return {m_points.data(), size()}; }
    const PointXYZRGBL* begin() const { return m_points.data(); }
    const PointXYZRGBL* end() const { return begin() + size(); }
    PointXYZRGBL* begin() { return m_points.data(); }
    PointXYZRGBL* end() { return begin() + size(); }

    /// All points, deleted ones included. Whoever changes their number calls `resetHistory()` afterwards.
    const Points& storedPoints() const { return m_points; }
    Points& storedPoints() { return m_points; }
    std::size_t pointCount() const { return m_points.size(); }
    bool hasPoints() const { return !m_points.empty(); }

    const PointXYZRGBL& point(std::size_t index) const { return m_points[index]; }
    PointXYZRGBL& point(std::size_t index) { return m_points[index]; }
    Eigen::Vector3d worldPosition(std::size_t index) const { return m_origin + point(index).position().cast<double>(); }
    std::uint8_t pointClass(std::size_t index) const { return point(index).classCode(); }
    void setPointClass(std::size_t index, std::uint8_t code) { point(index).setClassCode(code); }

    /// Makes earlier deletions permanent. The point is shown from the next `resetHistory()` on, which `reset` runs at
    /// once; that visits every point, so pass false in loops.
    void addPoint(const PointXYZRGBL& point, bool reset = false);
    virtual void clear();

    bool hasNormals() const { return m_hasNormals; }
    void setHasNormals(bool hasNormals) { m_hasNormals = hasNormals; }

    /// The number within the project's list of clouds or of meshes; -1 until the project assigns it.
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    // Placement

    const Eigen::Vector3d& origin() const { return m_origin; }
    /// Replaces the origin and leaves the offsets alone, so the points move with it.
    void setOrigin(const Eigen::Vector3d& origin) { m_origin = origin; }
    /// Replaces the origin and leaves the points where they are in the world.
    void shiftOrigin(const Eigen::Vector3d& origin);
    /// Applies `transform` to world positions and normals, and expresses the result relative to `origin`. Emits.
    void setOrigin(const Eigen::Affine3d& transform, const Eigen::Vector3d& origin);
    /// Applies `transform` to the origin and all points. Emits.
    virtual void transform(const Eigen::Affine3d& transform);
    virtual bool isTransformable() const { return true; }

    /// Of the shown points, relative to the origin. Without any, both corners are zero.
    Eigen::AlignedBox3d boundingBox() const;
    /// Of the shown points of `classes`, relative to the origin. Empty without any.
    Eigen::AlignedBox3f boxOf(const PointClassFilter& classes) const;

    // Selection. Every change emits.

    /// The points that `clearSelection`, `deleteSelected` and the manipulations may touch.
    virtual PointClassFilter editableClasses() const { return {}; }
    bool isPointSelected(std::size_t index) const { return point(index).isSelected(); }
    void clearSelection();
    void setSelected(std::span<const std::size_t> indices, bool selected);
    /// Changes the shown points that lie, in plan, inside any of the polygons (world coordinates, odd-even rule).
    void selectInPolygons(const QVector<QPolygonF>& polygons, bool selected);
    /// Throws `std::out_of_range`, and changes nothing, when an index is not that of a stored point.
    void selectOnly(const std::set<std::size_t>& indices);

    // Deletion and history

    /// Deletes all shown points but the listed ones, which keep their order, as a new history state.
    /// Throws `std::out_of_range`, and changes nothing, when an index is not that of a shown point.
    virtual void keepPoints(std::span<const std::size_t> indices);
    /// Deletes the editable points whose selected bit equals `selected`. Emits if there were any.
    void deleteSelected(bool selected);

    bool canUndo() const { return m_historyCurrent > 0; }
    bool canRedo() const { return m_historyCurrent + 1 < m_history.size(); }
    /// These return whether anything changed.
    bool undo();
    bool redo();
    bool undoAndNotify();
    bool redoAndNotify();

    /// Leaves one state, which shows every stored point.
    void resetHistory();
    /// Frees the points that are not shown and forgets the history. Emits.
    virtual void commitHistory();

    const std::vector<HistoryEntry>& history() const { return m_history; }
    int historyCurrent() const { return static_cast<int>(m_historyCurrent); }
    /// Takes over a saved history. One that does not fit the stored points is replaced by a fresh one.
    void restoreHistory(std::vector<HistoryEntry> history, int current);

    /// Told after a change of the name, which leaves the points and what is drawn of them as they were.
    void notifyModelChanged() override { Q_EMIT cloudRenamed(); }
    void notifyRenderChanged() override { Q_EMIT cloudRenderChanged(false); }

Q_SIGNALS:
    void cloudModelChanged(MorvaneCloud::ChangeTypes change = MorvaneCloud::Everything);
    void cloudRenamed();
    void cloudRenderChanged(bool resetCamera);

protected:
    /// Moves those of the first `count` points whose history level differs from `level` to the front, in order.
    virtual void partitionByHistoryLevel(std::size_t count, int level);

    /// That partition, with `swap(from, to)` making each exchange.
    template <class Swap>
    void partitionWith(std::size_t count, int level, Swap swap) {
        for (std::size_t read = 0, write = 0; read < count; ++read)
            if (m_points[read].historyLevel() != level)
                swap(read, write++);
    }

    void checkShown(std::span<const std::size_t> indices) const;

private:
    static std::size_t shownCount(const HistoryEntry& state) {
        return static_cast<std::size_t>(state.kept + state.removed);
    }

    Points m_points;
    Eigen::Vector3d m_origin = Eigen::Vector3d::Zero();
    std::vector<HistoryEntry> m_history = std::vector<HistoryEntry>(1);
    std::size_t m_historyCurrent = 0;
    bool m_hasNormals = false;
    int m_id = -1;
};

/// The name of the merger of two objects: "A + B", or just the one that is not blank.
QString mergedName(const QString& first, const QString& second);

Q_DECLARE_OPERATORS_FOR_FLAGS(MorvaneCloud::ChangeTypes)
Q_DECLARE_METATYPE(MorvaneCloud::ChangeTypes)
Q_DECLARE_METATYPE(MorvaneCloud::Ptr)
