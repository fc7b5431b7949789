/// The digital surface model (DSM, "regular grid mesh") of a point cloud.
#pragma once

#include "core/settings/fields.h"
#include "project/mesh/mesh_cloud.h"

#include <optional>
#include <set>

namespace Approximator {
class Proxy;
}

/// Bins the points into square cells around the nodes, fills holes, smooths the heights and connects the grid.
/// Nodes lie on world multiples of `double(cellSize)`.
class MorDsmCalculation : public QObject {
    Q_OBJECT

public:
    /// INNER fills within the concave hull of the data. OUTER and ALL both fill the whole grid, in grey where a hole
    /// touches its edge.
    enum FillHoleMode { NONE = 0, INNER = 1, OUTER = 2, ALL = 3 };
    Q_ENUM(FillHoleMode)

    /// What a cell keeps of the heights of its points.
    enum HeightRule : std::uint8_t { LOWEST = 0, MEAN = 1, HIGHEST = 2 };

    struct Options {
        using Ptr = std::shared_ptr<Options>;

        double cellSize = 1;
        int fillMode = INNER; ///< A `FillHoleMode`.
        int smoothing = 1;    ///< Half the width of the median filter, in cells; 0 for none.
        HeightRule heightRule = MEAN;
        MorvaneCloud::Ptr cloud;
        std::optional<std::set<std::uint8_t>> selectedClasses; ///< Without a set, all points are used.
    };

    explicit MorDsmCalculation(Options::Ptr options) : m_options(std::move(options)) {}

    /// Reads the cloud's shown points, which must not change meanwhile. The result has no name, belongs to the calling
    /// thread, and has at least one cell. Throws `FieldRangeError` for an option outside its limits (`visitFields`),
    /// `std::runtime_error` for a cell size that needs too much memory, and for a result without cells: no chosen
    /// points, a cell size larger than the cloud, or points too far apart for the cell size; and `StopError`.
    MorvaneMeshCloud::Ptr run(Approximator::Proxy& progress) const;

private:
    Options::Ptr m_options;
};

template <class Record, class Visit>
requires IsRecord<Record, MorDsmCalculation::Options>
void visitFields(Record& record, Visit&& visit) {
    static const MorDsmCalculation::Options defaults;
    visit("cellSize", record.cellSize, defaults.cellSize, FieldLimits{FieldUnit::Length, 0.01, 100});
    visit("smoothing", record.smoothing, defaults.smoothing, FieldLimits{.least = 0, .most = 10});
    visit("fill", record.fillMode, defaults.fillMode, FieldLimits{});
}

/// The median filter over windows of 2 · `halfWidth` + 1 nodes a side. Nodes without data, and those whose window would
/// leave the grid, keep their value.
void smoothGrid(Eigen::MatrixXd& grid, int halfWidth, double noData);

Q_DECLARE_METATYPE(MorDsmCalculation::Options::Ptr)
