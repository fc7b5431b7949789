/// What the three structure-from-motion engines have in common.
///
/// Construct one, set both providers and any options, call `Process` once and read `scene()`. The engines tell what
/// they do in English on standard output, and of failures on standard error.
#pragma once

#include "multiview/features/regions.h"
#include "multiview/matching/matches.h"
#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/report/html_document.h"
#include "sfm/report/progress.h"
#include "sfm/scene/sfm_data.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace multiview::sfm {

/// Keeps the pairs both of whose views are in `views`.
void keepMatchesOfViews(const std::set<Index>& views, PairWiseMatches& matches);

class ReconstructionEngine {
public:
    /// Writes the report.
    virtual ~ReconstructionEngine();
    ReconstructionEngine(const ReconstructionEngine&) = delete;
    ReconstructionEngine& operator=(const ReconstructionEngine&) = delete;

    /// Neither is owned. The engine removes from the matches the pairs of views that it cannot use.
    void setFeaturesProvider(const Features_Provider* provider) { m_features = provider; }
    void setMatchesProvider(Matches_Provider* provider) { m_matches = provider; }

    /// True when the scene has poses and landmarks afterwards; some views may be left without a pose. `progress` may be
    /// null, and is reset after each stage. What it or `haltCheck` throws passes through.
    virtual bool Process(C_Progress* progress) = 0;
    /// The relative weights of the stages that `Process` passes through, one for each reset and one for the last:
    /// what a progress over a job's proxy is made with.
    virtual std::vector<double> stageWeights() const = 0;

    /// The engine's copy. It shares the views and the cameras with the caller's, who sees the cameras being refined.
    SfM_Data& scene() { return m_scene; }

    int intrinsicsRefinement = kAdjustAllIntrinsics; ///< Bits of `IntrinsicMode`.
    bool useMotionPrior = false;                     ///< Whether the adjustments use the views' centre priors.
    HaltCheck haltCheck;                             ///< Called within the stages, from any thread.

protected:
    /// Snapshots and graphs go to `outputFolder`. An empty `reportFile` means no HTML report.
    ReconstructionEngine(SfM_Data scene, std::string outputFolder, std::string reportFile,
                         const std::string& reportTitle, const std::string& reportHeading);

    static void finishStage(C_Progress* progress);
    /// The current stage's part of `progress`, for the engine to count its work in; null when nothing sees it.
    static Approximator::Proxy* stageOf(C_Progress* progress) { return progress ? progress->stage() : nullptr; }

    /// Drops the matches of views that hang on to the rest by one pair or not at all. False when there are no pairs.
    bool keepWellConnectedViews();

    bool isReconstructed() const { return !m_scene.poses.empty() && !m_scene.structure.empty(); }
    /// Its solver moves `m_solverSteps` on with its iterations.
    CeresSolverSettings solverSettings() const;
    RefinementOptions refinementOptions(int intrinsicMode, int extrinsicMode) const;
    void writeReport(const std::string& path) const;

    SfM_Data m_scene;
    std::string m_outputFolder;
    std::string m_reportFile;
    std::optional<htmlDocument::htmlDocumentStream> m_report; ///< Present when there is a report file.
    const Features_Provider* m_features = nullptr;
    Matches_Provider* m_matches = nullptr;
    /// Where the adjustments of the current stage count their iterations; null when nothing sees them.
    std::shared_ptr<Approximator::Stepper> m_solverSteps;
};

/// An observation this many pixels off, and a landmark whose rays span fewer degrees than this, are outliers.
inline constexpr double kLargestResidual = 4;
inline constexpr double kSmallestRayAngle = 2;

/// The line that frames the blocks of the console and the report.
inline constexpr const char* kRule = "-------------------------------";

} // namespace multiview::sfm
