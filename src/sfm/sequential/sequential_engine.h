/// Orients two views, and then adds the others group by group, with a bundle adjustment after each.
///
/// Slower than the global engine and more forgiving. The result is in an arbitrary frame and scale. `Process` resets
/// its progress four times, and never reads standard input. The adjustments of the initial pair and of every group
/// added move the stages' parts of the progress on with their iterations.
#pragma once

#include "sfm/report/histogram.h"
#include "sfm/sequential/growing_engine.h"

#include <optional>

namespace multiview::sfm {

class SequentialSfMReconstructionEngine final : public GrowingEngine {
public:
    SequentialSfMReconstructionEngine(SfM_Data scene, std::string outputFolder, std::string reportFile = {});

    bool Process(C_Progress* progress) override;
    std::vector<double> stageWeights() const override;

    /// The views to start from. (0, 0) leaves the choice to the engine, which writes it here.
    Pair initialPair = {0, 0};

private:
    // In initial_pair.cpp.
    bool chooseInitialPair();
    std::optional<Pair> selectInitialPair() const;
    std::optional<double> medianRayAngle(Pair views) const;
    void listBestMatchedPairs() const;
    IndexMatches commonFeatures(Pair views) const;
    bool reconstructInitialPair(Pair views);
    SfM_Data twoViewScene(Pair views, const Pose3& secondPose) const;
    void reportInitialPair(Pair views, std::size_t trackCount, const Histogram& residuals);

    void addAllViews(Approximator::Proxy* stage);
    /// False when no view is left to try.
    bool addNextViews(PlacementSteps& placement);
    std::vector<Index> findNextViews() const;
    bool resectView(Index viewId);
    void extendLandmarks(Index viewId);
    std::optional<Vec3> triangulateTrack(Index track, Index viewId, Index otherId) const;
    bool fitsView(const Vec3& point, Index track, Index viewId) const;
    Observation observationIn(Index track, Index viewId) const;
    std::size_t removeOutliers();

    /// Prints the statistics of the residuals' components, and gives their histogram.
    Histogram ComputeResidualsMSE() const;
    void reportChart(const std::string& name, const Histogram& residuals, std::optional<double> threshold);
    void reportResult(const Histogram& residuals);

    std::map<Index, double> m_viewThresholds; ///< Pixels, as found when each view was oriented.
    std::set<Index> m_remainingViews;         ///< Each view is tried once.
    unsigned m_rounds = 0;                    ///< Of adding views, whether any was added or not.
};

/// Whether `point` lies ahead along the measured `pixel`, and projects to less than `threshold` pixels from it.
bool isSeenAt(const PosedCamera& view, const Vec3& point, const Vec2& pixel, double threshold);

} // namespace multiview::sfm
