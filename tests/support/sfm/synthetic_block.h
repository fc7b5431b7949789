/// A drone flight made of numbers only: true cameras and points, and the features and matches that they would give.
#pragma once

#include "core/log.h"
#include "multiview/features/regions.h"
#include "multiview/matching/matches.h"
#include "sfm/engine/reconstruction_engine.h"

#include <iostream>

namespace support {

inline const multiview::Vec3 kMapOrigin(500000, 5100000, 300);

/// 4000 x 3000 pixels with a focal length of 3000, looking down from 80 m, with 80 % and 70 % overlap.
struct BlockOptions {
    int strips = 4;
    int viewsPerStrip = 6;
    int points = 2500;
    double relief = 0;      ///< Metres, of the hills.
    double tilt = 0.02;     ///< Radians by which the cameras scatter about the vertical.
    double detection = 0.7; ///< The chance that a view finds a point that it shows.
    double noise = 0.5;     ///< Pixels.
    double falseShare = 0;  ///< Of each pair's matches: these join features at random.
    double k1 = 0;
    multiview::Vec3 origin = multiview::Vec3::Zero();
};

struct SyntheticBlock {
    explicit SyntheticBlock(const BlockOptions& options);

    /// The views and a copy of the camera, and nothing else.
    multiview::sfm::SfM_Data unoriented() const;

    /// Gives the engine the features and the matches, and runs it.
    bool orient(multiview::sfm::ReconstructionEngine& engine, C_Progress* progress = nullptr);

    multiview::sfm::SfM_Data truth; ///< Its observations are the noisy ones. View, pose and camera ids start at 0.
    multiview::Features_Provider features;
    multiview::Matches_Provider matches;
};

/// Root mean squares over the poses of `scene`, after the similarity that fits its centres and axes to the truth.
struct PoseErrors {
    double metres = 0;
    double degrees = 0;
};
PoseErrors comparePoses(const multiview::sfm::SfM_Data& scene, const multiview::sfm::SfM_Data& truth);

/// Keeps what the log writes to standard output and standard error while it lives, and keeps it off the console.
class CapturedConsole {
public:
    CapturedConsole() {
        std::cout.setstate(std::ios::failbit);
        std::cerr.setstate(std::ios::failbit);
    }
    CapturedConsole(const CapturedConsole&) = delete;
    ~CapturedConsole() {
        std::cout.clear();
        std::cerr.clear();
    }

    std::string text() const { return m_capture.text(); }

private:
    LogCapture m_capture;
};

} // namespace support
