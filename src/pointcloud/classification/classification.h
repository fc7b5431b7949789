/// Ground classification. The cells of the cloud's DSM are joined into smooth components, of which the user picks
/// those that are ground; the second step adds what lies low enough. Until `apply`, the result is only the selection.
#pragma once

#include "core/progress/approximator.h"
#include "ortho/dsm/dsm_calculation.h"
#include "project/cloud/point_cloud.h"

#include <numbers>

/// Points of hidden classes take no part and are never changed. The two steps may run on a worker, and throw
/// `StopError`; nothing else may be called meanwhile.
class Classification : public QObject {
    Q_OBJECT

public:
    /// Lengths are in metres.
    struct Options {
        using Ptr = std::shared_ptr<Options>;

        /// The first step fills in the cloud and the classes.
        MorDsmCalculation::Options::Ptr dsmOptions = std::make_shared<MorDsmCalculation::Options>(
            MorDsmCalculation::Options{.cellSize = 0.5f, .fillMode = MorDsmCalculation::NONE});
        int neighbourhoodRadius = 1;                ///< A cell's plane is fitted within this many cells,
        int neighbourCount = 9;                     ///< to at most this many of the nearest.
        double pointPlaneDist = 0.05;               ///< Cells join when one is this near to the other's plane,
        double normalAngle = std::numbers::pi / 10; ///< and their normals differ by less than this, in radians.
        double terrainDistThreshold = 0.5;          ///< Components that are lower above the terrain become ground.
        bool smoothing = true;                      ///< Whether the second step selects by height above the terrain.
        double smoothingFactor = 1;                 ///< Kept for the wizard; it has no effect.
        double smoothingMaxDistance = 0.05; ///< How far above the terrain ground may lie; below it, 50 times as far.
    };

    void setCloud(const MorvanePointCloud::Ptr& cloud) { m_cloud = cloud; }
    /// They stay shared, so that they can be edited between the steps.
    void setOptions(const Options::Ptr& options) { m_options = options; }

    /// Finds the components, of which none is ground yet: the returned set of ground labels is empty.
    /// Throws `std::runtime_error` when no point is visible, and what the DSM calculation throws.
    std::set<int> classifyFirst(Approximator::Proxy& progress);
    /// Interpolates the terrain from the ground components, adds the low ones, and returns all ground labels.
    /// Does nothing while there are none.
    std::set<int> classifySecond(Approximator::Proxy& progress);

    /// The label of the largest component. Label 0 stands for the cells without points.
    int defaultComponent() const { return m_defaultComponent; }

    /// Adds a component to the ground and selects its points, or takes it out and deselects them.
    void toggleComponent(int label);
    /// The same for the component at `point` + `offset`, in the world. Does nothing beside the DSM.
    void toggleComponentAt(const Eigen::Vector3d& point, const Eigen::Vector2d& offset = Eigen::Vector2d::Zero());
    /// Adds the components to the ground, whatever `selected` makes of their points.
    void selectComponents(const std::set<int>& labels, bool selected);
    /// Nothing is ground or selected any more.
    void reset();

    /// Selected points become GROUND and the others UNASSIGNED. The selection stays.
    void apply();

private:
    std::optional<int> labelAt(const Eigen::Vector2d& world) const;
    void setSelected(const std::set<int>& labels, bool selected);
    void selectNearTerrain(const Eigen::MatrixXd& terrain);

    MorvanePointCloud::Ptr m_cloud;
    Options::Ptr m_options = std::make_shared<Options>();
    MorvaneMeshCloud::Ptr m_dsm;
    Eigen::MatrixXi m_labels; ///< Of the DSM's cells.
    std::set<int> m_groundLabels;
    int m_defaultComponent = 0;
};
