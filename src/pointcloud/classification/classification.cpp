/*
 * Separates ground from the rest by way of a labelled height grid. The first step computes the DSM
 * and splits its cells into components, the user's picks collect in m_groundLabels, and the second
 * step stretches a terrain between those and adds the components that lie low over it. The labels
 * number components of one particular DSM, so m_dsm, m_labels and m_groundLabels belong together.
 * Picks and smoothing act on the selection of the points, which is turned into classes at the end.
 */
#include "pointcloud/classification/classification.h"

#include "core/progress/blocks.h"
#include "geometry/grid/interpolation.h"
#include "pointcloud/classification/components.h"
#include "project/cloud/for_each_point.h"

#include <QCoreApplication>

namespace {

using Eigen::Index;

constexpr double kNoData = MorvaneMeshCloud::kNoData;
/// Ground may lie this many times farther below the terrain than above it.
constexpr double kDepthFactor = 50;

std::set<std::uint8_t> visibleClasses(const MorvanePointCloud& cloud) {
    std::set<std::uint8_t> codes;
    for (const auto& [code, pointClass] : cloud.pointClasses())
        if (pointClass.visible)
            codes.insert(code);
    return codes;
}

/// The heights of the ground cells, and a membrane between them.
Eigen::MatrixXd interpolateTerrain(const Eigen::MatrixXd& heights, const Eigen::MatrixXi& labels,
                                   const std::set<int>& groundLabels, Approximator::Proxy& progress) {
    progress.setStatus(QCoreApplication::translate("MorClassification", "labeling_holes"));
    Eigen::MatrixXd terrain = heights;
    // Label 0 may be among the ground labels after an earlier second step; its cells hold kNoData
    // already, so they are filled all the same.
    for (Index cell = 0; cell < terrain.size(); ++cell)
        if (!groundLabels.contains(labels(cell)))
            terrain(cell) = kNoData;
    Eigen::MatrixXi holeLabels;
    std::vector<HoleRegion> holes;
    labelRegions(terrain, kNoData, holeLabels, holes);

    progress.setStatus(QCoreApplication::translate("MorClassification", "interpolating"));
    const auto stepper = progress.stepper((terrain.array() == kNoData).count());
    for (const HoleRegion& hole : holes) {
        stepper->checkHalt();
        Interpolation::interpolateRegion(terrain, holeLabels, hole, kNoData, Interpolation::ALL, true,
                                         &progress.keys().halter());
        stepper->advance(hole.cellCount);
    }
    return terrain;
}

/// By label. The cells without points are infinitely low; a label without cells has no mean.
Eigen::ArrayXd meanHeightsAbove(const Eigen::MatrixXd& terrain, const Eigen::MatrixXd& heights,
                                const Eigen::MatrixXi& labels) {
    Eigen::ArrayXd sums = Eigen::ArrayXd::Zero(labels.maxCoeff() + 1), counts = sums;
    for (Index cell = 0; cell < labels.size(); ++cell) {
        // A ground component coincides with the terrain, so its mean is 0. Two cells at 0.2 m and
        // 0.6 m above the terrain give 0.4 m, which passes the default threshold of 0.5 m.
        sums[labels(cell)] += heights(cell) - terrain(cell);
        ++counts[labels(cell)];
    }
    return sums / counts;
}

/// Between the nodes of a grid; beside it, as at its edge.
double bilinear(const Eigen::MatrixXd& grid, double column, double row) {
    // The clamping keeps the nodes on both sides within the grid. At column 2.25 the result is
    // three quarters of node 2 and one quarter of node 3; on a whole number both nodes are the
    // same.
    const double u = std::clamp<double>(column, 0, grid.cols() - 1), v = std::clamp<double>(row, 0, grid.rows() - 1);
    const auto alongRow = [&](double at) {
        const auto height = [&](double x) { return grid(static_cast<Index>(at), static_cast<Index>(x)); };
        return std::lerp(height(std::floor(u)), height(std::ceil(u)), u - std::floor(u));
    };
    return std::lerp(alongRow(std::floor(v)), alongRow(std::ceil(v)), v - std::floor(v));
}

} // namespace

std::set<int> Classification::classifyFirst(Approximator::Proxy& progress) {
    const auto parts = progress.main({3, 2, 1});
    m_options->dsmOptions->cloud = m_cloud;
    const std::set<std::uint8_t> visible = visibleClasses(*m_cloud);
    if (std::ranges::none_of(*m_cloud, [&](const PointXYZRGBL& point) { return visible.contains(point.classCode()); }))
        throw std::runtime_error(QCoreApplication::translate("MorClassification", "no_visible_points").toStdString());
    m_options->dsmOptions->selectedClasses = visible;
    const MorvaneMeshCloud::Ptr dsm = MorDsmCalculation(m_options->dsmOptions).run(parts->part(0));

    // The members are assigned only after every step that can be halted, so a stopped run leaves
    // the former labels and DSM as a matching pair.
    m_labels = connectComponents(*dsm, createPlanes(*dsm, *m_options, parts->part(1)), *m_options, parts->part(2));
    m_dsm = dsm;
    m_defaultComponent = largestComponent(m_labels);
    // Each run numbers the components afresh, so earlier picks would mean other components.
    m_groundLabels.clear();
    return m_groundLabels;
}

std::set<int> Classification::classifySecond(Approximator::Proxy& progress) {
    if (m_groundLabels.empty() || !m_dsm)
        return m_groundLabels;
    const auto parts = progress.main({10, 1});
    const Eigen::MatrixXd terrain = interpolateTerrain(m_dsm->grid(), m_labels, m_groundLabels, parts->part(0));

    progress.setStatus(QCoreApplication::translate("MorClassification", "computing_average_heights"));
    const Eigen::ArrayXd means = meanHeightsAbove(terrain, m_dsm->grid(), m_labels);
    // This check comes before m_groundLabels changes, so a stop here leaves the picks as they
    // were.
    progress.checkHalt();

    progress.setStatus(QCoreApplication::translate("MorClassification", "updating_labels"));
    // Label 0, with its infinitely low cells, passes the threshold and joins the set. A label
    // without cells has the mean 0 / 0, a NaN, which fails the comparison.
    for (int label = 0; label < means.size(); ++label)
        if (means[label] < m_options->terrainDistThreshold)
            m_groundLabels.insert(label);

    // Smoothing decides the selection of visible points by height alone, whatever their component.
    // Without it the selection stays as it was and only the set of labels grows.
    if (m_options->smoothing) {
        progress.setStatus(QCoreApplication::translate("MorClassification", "smoothing"));
        selectNearTerrain(terrain);
    }
    parts->part(1).stepper(1)->advance();
    Q_EMIT m_cloud->cloudModelChanged(MorvaneCloud::Labels);
    return m_groundLabels;
}

void Classification::selectNearTerrain(const Eigen::MatrixXd& terrain) {
    const PointClassFilter visible = m_cloud->editableClasses();
    // Point positions count from the cloud's origin and the terrain's nodes from the DSM's.
    const Eigen::Vector3d shift = m_cloud->origin() - m_dsm->origin();
    const double cellSize = m_dsm->cellSize(), reach = m_options->smoothingMaxDistance;
    forEachPoint(m_cloud->shownPoints(), [&](PointXYZRGBL& point) {
        const Eigen::Vector3d place = point.position().cast<double>() + shift;
        // A NaN would pass through the clamping in bilinear and then be cast to an index, which is
        // undefined.
        if (!visible.accepts(point) || !place.allFinite())
            return;
        const double height = place.z() - bilinear(terrain, place.x() / cellSize, place.y() / cellSize);
        // With the default reach of 0.05 m, heights between -2.5 m and 0.05 m are selected and
        // others are deselected.
        point.setSelected(-kDepthFactor * reach < height && height < reach);
    });
}

std::optional<int> Classification::labelAt(const Eigen::Vector2d& world) const {
    if (!m_dsm)
        return std::nullopt;
    const std::size_t row = m_dsm->rowOf(world.y()), column = m_dsm->columnOf(world.x());
    // A cell without points still answers, with label 0, so an empty result means that there is no
    // DSM or that the place is beside it.
    if (std::cmp_greater_equal(row, m_labels.rows()) || std::cmp_greater_equal(column, m_labels.cols()))
        return std::nullopt;
    return m_labels(static_cast<Index>(row), static_cast<Index>(column));
}

void Classification::setSelected(const std::set<int>& labels, bool selected) {
    const PointClassFilter visible = m_cloud->editableClasses();
    const Eigen::Vector2d origin = m_cloud->origin().head<2>();
    forEachPoint(m_cloud->shownPoints(), [&](PointXYZRGBL& point) {
        const auto label = labelAt(origin + Eigen::Vector2d(point.x, point.y));
        if (label && visible.accepts(point) && labels.contains(*label))
            point.setSelected(selected);
    });
    Q_EMIT m_cloud->cloudModelChanged(MorvaneCloud::Labels);
}

void Classification::toggleComponent(int label) {
    // Nothing erased means that the label was not ground, so the toggle adds it.
    const bool becomesGround = m_groundLabels.erase(label) == 0;
    if (becomesGround)
        m_groundLabels.insert(label);
    setSelected({label}, becomesGround);
}

void Classification::toggleComponentAt(const Eigen::Vector3d& point, const Eigen::Vector2d& offset) {
    if (const auto label = labelAt(point.head<2>() + offset))
        toggleComponent(*label);
}

void Classification::selectComponents(const std::set<int>& labels, bool selected) {
    m_groundLabels.insert(labels.begin(), labels.end());
    setSelected(labels, selected);
}

void Classification::reset() {
    if (m_cloud)
        m_cloud->clearSelection();
    // The DSM and its labels stay, so components can be picked again without another first step.
    m_groundLabels.clear();
}

void Classification::apply() {
    if (!m_cloud)
        return;
    m_cloud->addPointClass(MorvanePointCloud::UNASSIGNED, {});
    m_cloud->addPointClass(MorvanePointCloud::GROUND, {});
    // The filter is taken after both classes are added and serves both passes. Points that the
    // first pass turns into ground are still selected, so the second passes over them.
    const PointClassFilter visible = m_cloud->editableClasses();
    for (const bool selected : {true, false}) {
        const auto belongs = [&](std::size_t index) {
            return visible.accepts(m_cloud->point(index)) && m_cloud->isPointSelected(index) == selected;
        };
        const Approximator::OptionalStepper unobserved(nullptr, m_cloud->size());
        m_cloud->setClassOfPoints(indicesWhere(m_cloud->size(), *unobserved, belongs),
                                  selected ? MorvanePointCloud::GROUND : MorvanePointCloud::UNASSIGNED);
    }
}
