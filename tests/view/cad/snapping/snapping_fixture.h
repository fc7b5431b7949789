/// A hand-set camera over a survey site, the two CAD render caches of a view, and the textbook projection in double
/// to judge the snappers by.
#pragma once

#include "support/shapes/shapes.h"
#include "view/cad/snapping/render_cache.h"
#include "view/camera/camera_rig.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

#include <memory>

namespace snaptest {

const Eigen::Vector3d kSite(500000, 5000000, 300);

using RenderUtility::ColoredVertex;
using RenderUtility::GeometryDataBatch;
using RenderUtility::GeometryDataRenderCache;

struct Element {
    int index = 0;
    bool locked = false;
    float width = 1;
};

void addPolyline(RenderUtility::ElementVertices& part, std::vector<RenderUtility::VertexRange>& ranges,
                 std::vector<float>& widths, const std::vector<Eigen::Vector3f>& vertices, const Element& element);
void addLine(GeometryDataBatch& batch, const std::vector<Eigen::Vector3f>& vertices, const Element& element = {});
void addMeasurement(GeometryDataBatch& batch, const std::vector<Eigen::Vector3f>& vertices,
                    const Element& element = {});
void addPoint(GeometryDataBatch& batch, const Eigen::Vector3f& position, const Element& element = {});
/// A circle in the plane of `normal`, drawn as a closed chain of `segments` segments.
void addCircle(GeometryDataBatch& batch, const Eigen::Vector3f& centre, float radius, const Eigen::Vector3f& normal,
               const Element& element = {}, int segments = 72);

QMouseEvent move(const QPointF& position);
QMouseEvent click(const QPointF& position, Qt::MouseButton button = Qt::LeftButton);
QMouseEvent doubleClick(const QPointF& position);

/// Deletes the events when it goes.
struct Events {
    explicit Events(QList<QEvent*> list) : list(std::move(list)) {}
    ~Events() { qDeleteAll(list); }
    Events(const Events&) = delete;

    int size() const { return int(list.size()); }
    template <class T>
    const T& at(int i) const {
        const auto* event = dynamic_cast<const T*>(list.at(i));
        EXPECT_TRUE(event) << "event " << i << " of type " << list.at(i)->type();
        return *event;
    }
    int type(int i) const { return list.at(i)->type(); }

    QList<QEvent*> list;
};

/// An 800 x 600 view whose world centre is the site.
class SnapView {
public:
    explicit SnapView(bool orthographic = false);

    /// From `distance` along the third column of `orientation` (right, up, backward).
    void lookFrom(const Eigen::Matrix3d& orientation, double distance);
    void lookFromAnywhere(support::Dice& dice, double distance);

    /// Window x and y, and the distance in front of the camera, in double from the pose alone.
    Eigen::Vector3d truePlace(const Eigen::Vector3d& local) const;
    bool isSeen(const Eigen::Vector3d& local) const;
    /// The absolute ray through a window position: origin at the eye (perspective) and unit direction.
    std::pair<Eigen::Vector3d, Eigen::Vector3d> trueRay(const QPointF& position) const;

    QPointF placed(const Eigen::Vector3f& local) const;

    bool orthographic;
    CameraRig rig;
    const QvRenderAreaCamera& camera = rig.camera();
    WorldPose pose;
    GeometryDataRenderCache project;
    GeometryDataRenderCache currentItem;
};

Eigen::Matrix3d lookingDown(double tilt, double heading);

} // namespace snaptest
