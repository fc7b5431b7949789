/*
 * Copies a mesh into the simplifier's own vertex and triangle arrays, lets it reduce them in
 * place, and builds a new mesh from what remains. Colour and scale travel as four float attributes
 * of each vertex. One stepper covers copying in, simplifying and copying out, and a halt is
 * checked between these stages and at each report of the simplifier.
 */
#include "mesh/mesh_simplification.h"

#include "core/progress/approximator.h"
#include "core/timing.h"
#include "core/tr_exception.h"
#include "geometry/mesh/mesh_simplifier.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

/// The simplifier's part of the job's steps; copying the mesh in and out takes one step each.
constexpr std::uint64_t kSimplifierSteps = 1000;

// Limits the target to the 32-bit signed range: 5,000,000,000 becomes 2,147,483,647.
std::int64_t clampedTarget(std::uint64_t count) {
    return std::int64_t(std::min<std::uint64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

SimplifierColorVertex toSimplifierVertex(const PointXYZRGBL& point) {
    return {point.position(), true, {float(point.red()), float(point.green()), float(point.blue()), point.scale}};
}

PointXYZRGBL toPoint(const SimplifierColorVertex& vertex) {
    const auto& [red, green, blue, scale] = vertex.attributes;
    PointXYZRGBL point;
    point.setPosition(vertex.position);
    // The conversion drops the fraction, so a blended red of 127.9 is stored as 127.
    point.setRgb(int(red), int(green), int(blue));
    point.scale = scale;
    return point;
}

} // namespace

MorvaneMesh::Ptr MeshSimplification::run(Approximator::Proxy& progress) const {
    if (!m_mesh)
        throw std::logic_error("Mesh is not set");
    if (m_maxTriangles == 0)
        throw tr_exception("MeshSimplification", "no_triangles_wanted");
    progress.checkHalt();
    progress.setStatus(QCoreApplication::translate("MeshSimplification", "simplification"));
    const auto stepper = progress.toStepper(kSimplifierSteps + 2);
    QvUtils::TimingList marks;
    const auto completeStep = [&](const char* mark) {
        QvUtils::addTimingMark(marks, mark);
        stepper->checkHalt();
        stepper->advance();
    };
    QvUtils::addTimingMark(marks, "MeshSimplification::run");

    MeshSimplifier<SimplifierColorVertex> simplifier;
    simplifier.vertices.resize(m_mesh->size());
    std::ranges::transform(m_mesh->shownPoints(), simplifier.vertices.begin(), toSimplifierVertex);
    simplifier.triangles = m_mesh->triangles();
    completeStep("MeshSimplification::simplify_mesh");

    std::uint64_t simplifierSteps = 0;
    // Turns a fraction into whole steps and advances by the difference only. With 240 steps
    // counted, a report of 0.25 gives 250 and advances by 10. A report that is not higher than the
    // last changes nothing, so progress never runs backwards.
    const auto advanceTo = [&](double done) {
        const auto steps = std::uint64_t(std::clamp(done, 0.0, 1.0) * double(kSimplifierSteps));
        if (steps > simplifierSteps)
            stepper->advance(steps - std::exchange(simplifierSteps, steps));
    };
    simplifier.report = [&](double done) {
        stepper->checkHalt();
        advanceTo(done);
    };
    simplifier.simplify(clampedTarget(m_maxTriangles), false);
    QvUtils::addTimingMark(marks, "MeshSimplification::simplify_mesh_done");
    stepper->checkHalt();
    // Counts the steps that are left if the simplifier's last report was below 1.
    advanceTo(1);

    auto result = std::make_shared<MorvaneMesh>();
    result->setName(m_mesh->name());
    result->setOrigin(m_mesh->origin());
    result->storedPoints().resize(simplifier.vertices.size());
    std::ranges::transform(simplifier.vertices, result->storedPoints().begin(), toPoint);
    // The simplifier is not used after this, so its triangles are moved instead of copied.
    result->triangles() = std::move(simplifier.triangles);
    result->resetHistory();
    completeStep("MeshSimplification::mesh_done");
    QvUtils::logTimings(marks);
    return result;
}
