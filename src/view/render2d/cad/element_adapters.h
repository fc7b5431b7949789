/// What one 2D view shows of one CAD line or point of the `GeometryDataModel`: everything in the view's scene
/// coordinates, projected through its `RenderAreaView`, and scene positions mapped back before they are written.
///
/// An adapter is live until the model's next `modelReset`; then it stops hearing the model and emits `defunct` once,
/// because its uid may be gone. Neither the model nor the view mapping is owned. GUI thread only.
#pragma once

#include "view/render2d/cad/geometry_data_model.h"
#include "view/render2d/render_area_view.h"

namespace Render2d {

struct ProjectedSegment {
    ProjectedPoint first;
    ProjectedPoint second;
};

class GeometryDataElementAdapter : public QObject {
    Q_OBJECT

public:
    GeometryDataElementAdapter(Uid uid, GeometryDataModel& model, const RenderAreaView& view, QObject* parent);

    Uid uid() const { return m_uid; }
    virtual ElementKind kind() const = 0;
    virtual bool isLocked() const = 0;
    bool isDefunct() const { return m_defunct; }

    void clearSelection() { m_model.clearSelection(); }
    void stopDrawing() { m_model.stopDraw(); }
    /// Commits from the event loop, once the event being handled is done with: the commit resets the model, and the
    /// view then deletes the item whose handler called this. A queued call dies with a deleted adapter.
    void deferCommit();

Q_SIGNALS:
    void defunct();

public Q_SLOTS:
    void commitDefer() { commit(); }

protected:
    virtual void commit() = 0;
    ProjectedPoint project(const Eigen::Vector3d& world) const { return m_view.project(world); }
    /// Clamped into the view; returns the clamped scene position and its world position on the view's plane.
    std::pair<QPointF, Eigen::Vector3d> placed(const QPointF& scene) const;

    Uid m_uid;
    GeometryDataModel& m_model;
    const RenderAreaView& m_view;

private:
    bool m_defunct = false;
};

class GeometryDataLineAdapter : public GeometryDataElementAdapter {
    Q_OBJECT

public:
    GeometryDataLineAdapter(Uid uid, GeometryDataModel& model, const RenderAreaView& view, QObject* parent);

    ElementKind kind() const override { return ElementKind::Line; }
    int vertexCount() const { return m_model.lineVertexCount(m_uid); }
    ProjectedPoint vertex(int index) const { return project(m_model.lineVertex(m_uid, index)); }
    /// Clipped to the view's box; two NaN ends, not in view, when nothing of it is inside.
    ProjectedSegment segment(int a, int b) const;
    /// Of the whole segment, not clipped.
    ProjectedPoint segmentMidpoint(int a, int b) const;
    bool isClosed() const { return m_model.isLineClosed(m_uid); }
    CadElementStyle style() const { return m_model.lineStyle(m_uid); }
    bool isSelected() const { return m_model.isLineSelected(m_uid); }
    bool isLocked() const override { return m_model.isLineLocked(m_uid); }
    bool isVertexSelected(int index) const { return m_model.isLineVertexSelected(m_uid, index); }

    void select() { m_model.selectLine(m_uid); }
    void deselect() { m_model.deselectLine(m_uid); }
    void selectVertex(int index) { m_model.selectLineVertex(m_uid, index); }
    void deselectVertex(int index) { m_model.deselectLineVertex(m_uid, index); }
    QPointF setVertex(int index, const QPointF& scene);
    void appendVertex() { m_model.appendLineVertex(m_uid); }
    void removeLastVertex() { m_model.removeLastLineVertex(m_uid); }
    void setClosed(bool closed) { m_model.setLineClosed(m_uid, closed); }

Q_SIGNALS:
    void changed();

protected:
    void commit() override { m_model.commitLine(m_uid); }
};

class GeometryDataPointAdapter : public GeometryDataElementAdapter {
    Q_OBJECT

public:
    GeometryDataPointAdapter(Uid uid, GeometryDataModel& model, const RenderAreaView& view, QObject* parent);

    ElementKind kind() const override { return ElementKind::Point; }
    ProjectedPoint position() const { return project(m_model.pointPosition(m_uid)); }
    bool isSelected() const { return m_model.isPointSelected(m_uid); }
    bool isLocked() const override { return m_model.isPointLocked(m_uid); }
    /// Whether it is in the CAD data, not only being drawn.
    bool isStored() const { return m_model.isPointStored(m_uid); }
    ProjectedPoint storedPosition() const { return project(m_model.storedPointPosition(m_uid)); }

    void select() { m_model.selectPoint(m_uid); }
    void deselect() { m_model.deselectPoint(m_uid); }
    QPointF setPosition(const QPointF& scene);

Q_SIGNALS:
    void changed();

protected:
    void commit() override { m_model.commitPoint(m_uid); }
};

} // namespace Render2d
