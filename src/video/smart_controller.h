#pragma once

#include "video/frame_measures.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ImageExtraction::SmartAlgorithm {

/// Takes the decisions of the automatic selection. The first frame with features is chosen and becomes the reference.
/// Those after it are scored in turn, and once the scores have fallen clearly behind the best one, a frame has moved
/// clearly past the wanted overlap, or a frame cannot be scored, the best is chosen and the frames after it are scored
/// anew.
///
/// To that end the frames since the best one are kept, as far as memory allows; the others are asked for again.
/// The choice depends on the scores alone. Serves one thread at a time.
class Controller {
public:
    using FramePtr = std::shared_ptr<const AnalysedFrame>;
    struct Score {
        double value = 0;
        /// The candidate shares clearly less with the reference than wanted. A camera that cuts from one view to the
        /// next gets there at once, with a score that need not fall behind those of the frames that still show the
        /// reference's view, and a later view that happens to overlap the reference more would otherwise be chosen
        /// over it.
        bool pastWanted = false;
    };
    /// Nothing for a candidate that has too little in common with the reference.
    using Scorer = std::function<std::optional<Score>(const AnalysedFrame& reference, const AnalysedFrame& candidate)>;

    /// About 500 MB.
    static constexpr std::size_t kDefaultFeatureCapacity = 1'500'000;

    /// `dropThreshold` is the fall, relative to the best score, that must be exceeded.
    Controller(Scorer scorer, double dropThreshold, std::size_t featureCapacity = kDefaultFeatureCapacity)
        : m_scorer(std::move(scorer)), m_dropThreshold(dropThreshold), m_featureCapacity(featureCapacity) {}

    /// The frame that it waits for, which can lie before those that it has seen.
    std::uint64_t nextFrame() const { return m_next; }
    /// Ignores any frame but the one that it waits for.
    void process(const FramePtr& frame);

    /// Tells that the frame it waits for lies past the end of the video. True when the selection is complete, and
    /// false when a last choice makes it wait for earlier frames again.
    bool finish();

    const std::vector<std::uint64_t>& selected() const { return m_selected; }

private:
    struct Best {
        FramePtr frame;
        double score;
    };

    void judgeKeptFrames();
    void judge(const FramePtr& frame);
    void choose(FramePtr frame);
    void keep(const FramePtr& frame);
    void forgetUpTo(std::uint64_t index);

    Scorer m_scorer;
    double m_dropThreshold;
    std::size_t m_featureCapacity;

    std::uint64_t m_next = 0;
    FramePtr m_reference;
    std::optional<Best> m_best;
    std::map<std::uint64_t, FramePtr> m_kept;
    std::size_t m_keptFeatures = 0;
    std::vector<std::uint64_t> m_selected;
};

} // namespace ImageExtraction::SmartAlgorithm
