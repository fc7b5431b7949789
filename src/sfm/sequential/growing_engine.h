#pragma once

#include "multiview/matching/tracks.h"
#include "sfm/engine/reconstruction_engine.h"

namespace multiview::sfm {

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
