/// Positions in the oriented scene with the same positions in project coordinates, from which the scene is placed.
#pragma once

#include "multiview/camera/similarity3.h"
#include "orientation/georeferencing/gcp_records.h"

#include <optional>

struct PointPairs {
    static constexpr std::size_t kFewestForFit = 3;

    std::vector<Eigen::Vector3d> scene;
    std::vector<Eigen::Vector3d> project;

    std::size_t size() const { return scene.size(); }
    void add(const Eigen::Vector3d& inScene, const Eigen::Vector3d& inProject);
    /// Adds the located points. Throws `std::out_of_range` for a record without a prior.
    void addGcps(const GcpRecords& records, const GcpPriors& priors, bool includeValidation);
    /// Adds the view's camera centre, when it has both a pose and telemetry.
    void addTelemetry(const Bundle& bundle, const View& view);

    /// From the scene to the project, by least squares. Nothing for too few pairs, or for points on one line.
    std::optional<multiview::Similarity3> fit() const;
    /// The root mean square error that `similarity` leaves, as a share of the points' distance from their centroid.
    double relativeMisfit(const multiview::Similarity3& similarity) const;
};

/// The mean of `checked.project` minus `checked.scene`, once the scene is placed by the pairs `placing`.
Eigen::Vector3d meanOffset(const PointPairs& placing, const PointPairs& checked);
