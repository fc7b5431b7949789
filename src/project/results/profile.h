/// Sections through a point cloud.
#pragma once

#include "project/cloud/point_cloud.h"

/// A section along a line. Its 2D frame has the distance along the line as x and the height as y.
/// Whoever edits the fields calls `notifyModelChanged()`.
class MorvaneProfile : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneProfile>;
    using Vector = std::vector<Ptr>;

    struct Annotation {
        QString name;
        QPointF position2d;
        Eigen::Vector3d position3d = Eigen::Vector3d::Zero();
    };

    MorvaneProfile();

    MorvanePointCloud::Ptr points3d; ///< The cloud points of the section; may be null.
    QPolygonF definitionLine;        ///< In plan.
    QPolygonF line2d;
    QVector<QPointF> points2d;
    std::vector<Eigen::Vector3d> line3d;
    std::vector<Annotation> annotations;
    int id = 0;                    ///< Shared by the profiles that one calculation cut from one cloud.
    int groupId = 0;               ///< Shared by the profiles that one calculation cut at the same place.
    int cloudId = 0;               ///< The id that the source cloud had.
    float transverseDistance = -1; ///< -1 when not set.
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();

    virtual bool isTransverse() const { return false; }
    /// Returns false for an empty set. Emits nothing.
    bool removeAnnotations(const std::set<int>& indices);

    void notifyModelChanged() override { Q_EMIT profileModelChanged(false); }
    void notifyRenderChanged() override { Q_EMIT profileRenderChanged(false); }

Q_SIGNALS:
    void profileRenderChanged(bool resetView = false);
    void profileModelChanged(bool resetView = false);
};

/// A section across the line of another profile.
class MorvaneTransverseProfile : public MorvaneProfile {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneTransverseProfile>;

    float transverseDistanceLeft = 0;
    float transverseDistanceRight = 0;
    float transverseDistanceStart = 0;

    bool isTransverse() const override { return true; }
};

Q_DECLARE_METATYPE(MorvaneProfile::Ptr)
Q_DECLARE_METATYPE(MorvaneProfile::Annotation)
