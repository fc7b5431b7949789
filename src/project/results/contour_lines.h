/// Lines of equal height.
#pragma once

#include "core/rendered_object.h"

#include <Eigen/Geometry>
#include <QObject>

#include <map>
#include <memory>
#include <vector>

/// The contours of one surface. The calculation or the reader fills it; then it is only read.
class MorvaneContourLines : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneContourLines>;
    using Vector = std::vector<Ptr>;
    using Polyline = std::vector<Eigen::Vector3f>;
    /// The polylines of each level, by its number.
    using Levels = std::map<int, std::vector<Polyline>>;

    MorvaneContourLines();
    /// Named after the interval: "Contour Lines_0.5".
    MorvaneContourLines(Levels lines, double equidistance, const Eigen::Vector3d& origin);

    Levels lines;            ///< Relative to `origin`.
    double equidistance = 0; ///< The contour interval, in metres.
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();

    /// Relative to `origin`; empty without points.
    Eigen::AlignedBox3d boundingBox() const;

    void notifyModelChanged() override { Q_EMIT contourLinesModelChanged(false); }
    void notifyRenderChanged() override { Q_EMIT contourLinesRenderChanged(false); }

Q_SIGNALS:
    void contourLinesRenderChanged(bool resetView = false);
    void contourLinesModelChanged(bool resetView = false);
};

Q_DECLARE_METATYPE(MorvaneContourLines::Ptr)
