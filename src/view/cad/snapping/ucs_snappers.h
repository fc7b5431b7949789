/// The tracking lines of the tool UCS: lines along the drawing plane's normal and axes through the positions that the
/// controller has cached while drawing, and the extrusion out of the plane from the previous vertex of the polyline
/// being drawn. Each offers at most one candidate per move: the point of such a line under the pointer.
///
/// Unlike the element snappers, a move that starts without a candidate sends a leave event, and the move that loses
/// one sends none; the controller's flows rely on this. There is no miss event.
#pragma once

#include "view/cad/snapping/polyline_snappers.h"
#include "view/cad/snapping/snapper_common.h"

#include <optional>

class AbstractUCSSnapper : public MouseEventHandler::Sink, public SnapperCommon {
public:
    /// Within this many pixels of a tracking line, inclusive.
    static constexpr double kReach = 10;

    virtual ~AbstractUCSSnapper() = default;

    /// Switching off drops the candidate.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    QList<QEvent*> mouseMoveEvent(QMouseEvent* event) override;
    QList<QEvent*> mouseClickEvent(QMouseEvent* event) override;

protected:
    struct Candidate {
        RenderUtility::SimplePoint base;
        RenderUtility::SimplePoint point;
        float depth = 0;
        std::uint64_t cachedIndex = ~std::uint64_t(0);
        bool onPlane = true;
    };

    AbstractUCSSnapper(const QvRenderAreaCamera& camera, ControllerHandle controller);

    virtual std::optional<Candidate> findCandidate(const QMouseEvent& event) const = 0;
    /// Of `candidate`, or the empty form without one.
    virtual QEvent* makeEvent(int type, const Candidate* candidate, int modifiers) const = 0;
    virtual const cad::SnapperTypes& types() const = 0;

    /// The point under the pointer of the line through `base` along `direction`, within `kReach`.
    std::optional<Candidate> trackingLine(const Eigen::Vector3f& base, const Eigen::Vector3d& direction,
                                          const QPointF& pointer) const;
    /// The plane as n · p + c = 0 in view-relative coordinates.
    std::pair<Eigen::Vector3d, double> planeTerms() const;

    ControllerHandle m_controller;

private:
    bool m_enabled = false;
    std::optional<Candidate> m_candidate;
    Origin m_candidateOrigin = Origin::Zero();
};

class GeomdataCachedItemSnapper : public AbstractUCSSnapper {
public:
    GeomdataCachedItemSnapper(const QvRenderAreaCamera& camera, ControllerHandle controller);

private:
    std::optional<Candidate> findCandidate(const QMouseEvent& event) const override;
    QEvent* makeEvent(int type, const Candidate* candidate, int modifiers) const override;
    const cad::SnapperTypes& types() const override { return cad::eventTypes().cachedItem; }
};

class GeomdataUCSExtrusionSnapper : public AbstractUCSSnapper {
public:
    GeomdataUCSExtrusionSnapper(const QvRenderAreaCamera& camera, ControllerHandle controller);

private:
    std::optional<Candidate> findCandidate(const QMouseEvent& event) const override;
    QEvent* makeEvent(int type, const Candidate* candidate, int modifiers) const override;
    const cad::SnapperTypes& types() const override { return cad::eventTypes().ucsExtrusion; }
};
