/*
 * Supplies the steps that the engines share around their own `Process`. The constructor opens the
 * report if it gets a path, later stages can append to it, and the destructor writes it out.
 * `keepWellConnectedViews` narrows the provider's matches in place, so later stages see just the
 * pairs that are left.
 */
#include "sfm/engine/reconstruction_engine.h"

#include "core/log.h"
#include "sfm/export/output_file.h"
#include "sfm/graph/view_graph.h"

namespace multiview::sfm {

void keepMatchesOfViews(const std::set<Index>& views, PairWiseMatches& matches) {
    std::erase_if(matches, [&](const auto& entry) {
        return !views.contains(entry.first.first) || !views.contains(entry.first.second);
    });
}

ReconstructionEngine::ReconstructionEngine(SfM_Data scene, std::string outputFolder, std::string reportFile,
                                           const std::string& reportTitle, const std::string& reportHeading)
    : m_scene(std::move(scene)), m_outputFolder(std::move(outputFolder)), m_reportFile(std::move(reportFile)) {
    // `m_report` stays empty without a path, and that alone makes `writeReport` do nothing. The
    // count comes from `m_scene` because `scene` has been moved from.
    if (!m_reportFile.empty())
        m_report.emplace(reportTitle)
            .pushInfo(htmlDocument::htmlMarkup("h1", reportHeading),
                      "<hr>Dataset info:Views count: ", m_scene.views.size(), "<br>");
}

ReconstructionEngine::~ReconstructionEngine() {
    // A destructor is `noexcept` by default, so an exception that left it would end the program.
    try {
        writeReport(m_reportFile);
    } catch (const std::exception&) {
        // The report is only a by-product.
    }
}

void ReconstructionEngine::finishStage(C_Progress* progress) {
    if (progress)
        progress->reset(0, {});
}

bool ReconstructionEngine::keepWellConnectedViews() {
    const std::set<Index> views = CleanGraph_KeepLargestBiEdge_Nodes(m_matches->pairs());
    // On this failure the matches stay as they were.
    if (views.empty()) {
        logOut(LogKind::Failure) << "Invalid input image graph for global SfM\n";
        return false;
    }
    keepMatchesOfViews(views, m_matches->pairwiseMatches);
    return true;
}

// The settings take the `m_solverSteps` of this moment, so a stepper has to be set before they are
// asked for.
CeresSolverSettings ReconstructionEngine::solverSettings() const {
    CeresSolverSettings settings;
    settings.haltCheck = haltCheck;
    settings.progress = m_solverSteps;
    return settings;
}

RefinementOptions ReconstructionEngine::refinementOptions(int intrinsicMode, int extrinsicMode) const {
    return {.intrinsicMode = intrinsicMode, .extrinsicMode = extrinsicMode, .usePosePriors = useMotionPrior};
}

void ReconstructionEngine::writeReport(const std::string& path) const {
    if (m_report)
        writeOutputFile(path, [&](std::ostream& stream) { stream << m_report->getDoc(); });
}

} // namespace multiview::sfm
