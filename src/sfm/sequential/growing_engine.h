#pragma once

#include "multiview/matching/tracks.h"
#include "sfm/engine/reconstruction_engine.h"

namespace multiview::sfm {

/// The shares of the views that a growing engine sets out to place, in its stage of adding views. The adjustments of
/// a round move one share on with their iterations, and the round closes one more for each further view it placed.
/// The end of this object closes the rest, unless the job was stopped or an exception ends the stage.
class PlacementSteps {
public:
    /// Counts nothing without a stage, which it casts otherwise.
    PlacementSteps(Approximator::Proxy* stage, std::size_t views);
    ~PlacementSteps();
    PlacementSteps(const PlacementSteps&) = delete;
    PlacementSteps& operator=(const PlacementSteps&) = delete;

    /// The steps for the solvers of the next round, which closes the last one's if it is open; null when nothing sees
    /// them or every share is closed.
    std::shared_ptr<Approximator::Stepper> beginRound();
    void endRound(std::size_t placed);

private:
    void closeRound();

    std::shared_ptr<Approximator::Main> m_views;
    std::size_t m_count;
    std::size_t m_next = 0;
    std::shared_ptr<Approximator::Stepper> m_round;
};

/// What the two engines share that add views to a scene by resection. They write their PLY snapshots whether there is
/// a report or not. A landmark has the id of its track.
class GrowingEngine : public ReconstructionEngine {
public:
    /// The kind of camera that is made for a view that has none.
    IntrinsicType unknownCameraType = IntrinsicType::RadialK3;

protected:
    GrowingEngine(SfM_Data scene, std::string outputFolder, std::string reportFile);

    /// Prints their statistics. False when there is no track.
    bool buildTracks();

    void adjustScene();
    void removeUnstableParts();
    void saveSnapshot(const SfM_Data& scene, const std::string& name) const;
    void saveResectionSnapshot(unsigned round) const;

    /// The lines that count the poses and the landmarks.
    std::string describeCounts(const char* lineEnd) const;
    void printStatistics(const std::string& title, const std::string& moreLines = {}) const;

    Tracks m_tracks;

private:
    PairWiseMatches verifiedMatches() const;
};

} // namespace multiview::sfm
