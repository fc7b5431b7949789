#include "orientation/pipeline/landmark_colours.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "image/scene/bundle.h"
#include "multiview/image/image_io.h"
#include "multiview/image/sampling.h"

#include <QDir>

#include <tbb/parallel_for.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

/// The landmarks that wait for a colour, by the views that see them.
class Waiting {
public:
    /// Of `landmarks`, by the views that see them, but for those whose photographs did not load.
    Waiting(const std::vector<BundleLandmark*>& landmarks, const std::set<std::uint64_t>& unloaded) {
        for (BundleLandmark* landmark : landmarks) {
            for (const auto& [viewId, observation] : landmark->observations) {
                if (unloaded.contains(viewId))
                    continue;
                m_seenBy[viewId].push_back(m_landmarks.size());
                ++m_counts[viewId];
            }
            m_landmarks.push_back(landmark);
        }
    }

    /// Those that no view took.
    std::vector<BundleLandmark*> left() const {
        std::vector<BundleLandmark*> left;
        std::ranges::copy_if(m_landmarks, std::back_inserter(left),
                             [](const BundleLandmark* landmark) { return landmark; });
        return left;
    }

    /// The view that sees the most of them, the smallest id among equals. It is not offered again.
    std::optional<std::uint64_t> takeBestView() {
        const auto best = std::ranges::max_element(m_counts, {}, [](const auto& entry) { return entry.second; });
        if (best == m_counts.end() || best->second <= 0)
            return std::nullopt;
        best->second = 0;
        return best->first;
    }

    std::vector<BundleLandmark*> takeSeenBy(std::uint64_t viewId) {
        std::vector<BundleLandmark*> seen;
        for (const std::size_t index : m_seenBy.at(viewId)) {
            if (BundleLandmark* landmark = std::exchange(m_landmarks[index], nullptr)) {
                seen.push_back(landmark);
                for (const auto& [other, observation] : landmark->observations)
                    --m_counts[other];
            }
        }
        return seen;
    }

private:
    std::vector<BundleLandmark*> m_landmarks; ///< Null once taken.
    std::map<std::uint64_t, std::vector<std::size_t>> m_seenBy;
    std::map<std::uint64_t, std::int64_t> m_counts; ///< Not above 0 for a view that was taken.
};

std::optional<multiview::RgbImage> loadPhotograph(const Bundle& bundle, std::uint64_t viewId, const QDir& baseFolder) {
    const auto view = bundle.views.find(viewId);
    if (view == bundle.views.end())
        return std::nullopt;
    return multiview::loadImage<multiview::RGBColor>(baseFolder.filePath(view->second.image_path));
}

/// The photographs to open, in the order in which they are taken, and the landmarks that each colours.
struct Opening {
    std::uint64_t viewId;
    std::vector<BundleLandmark*> landmarks;
};

} // namespace

bool colorizeLandmarks(Approximator::Proxy& progress, Bundle& bundle, const QDir& baseFolder) {
    std::vector<BundleLandmark*> black;
    for (auto& [id, landmark] : bundle.landmarks)
        if (landmark.color == decltype(landmark.color){})
            black.push_back(&landmark);
    // Which photograph colours which landmarks follows from the observations alone, so the photographs to open are
    // known before any is decoded: the bar moves by them, as their decoding takes the time, and they are decoded on
    // all cores, each landmark still from the photograph that the order chose. Those of a photograph that did not load
    // are taken again by the others.
    std::set<std::uint64_t> unloaded;
    std::shared_ptr<Approximator::Stepper> stepper;
    while (true) {
        Waiting waiting(black, unloaded);
        std::vector<Opening> openings;
        while (const auto viewId = waiting.takeBestView())
            openings.push_back({*viewId, waiting.takeSeenBy(*viewId)});
        black = waiting.left();
        // Only the first photographs move the bar: others are opened only where one did not load.
        const bool moves = !stepper;
        if (moves) {
            stepper = progress.toStepper(openings.size());
            logNote() << "Colouring"
                      << black.size() +
                             [&] {
                                 std::size_t count = 0;
                                 for (const Opening& opening : openings)
                                     count += opening.landmarks.size();
                                 return count;
                             }()
                      << "landmarks from" << openings.size() << "photographs";
        }
        std::vector<char> loaded(openings.size(), 0);
        tbb::parallel_for(std::size_t(0), openings.size(), std::size_t(1), [&](std::size_t index) {
            stepper->checkHalt();
            const Opening& opening = openings[index];
            if (const auto photograph = loadPhotograph(bundle, opening.viewId, baseFolder)) {
                for (BundleLandmark* landmark : opening.landmarks) {
                    const auto colour =
                        multiview::sampleNearest(*photograph, landmark->observations.at(opening.viewId).position);
                    landmark->color = {colour.r, colour.g, colour.b};
                }
                loaded[index] = 1;
            }
            if (moves)
                stepper->advance();
        });
        const std::size_t before = unloaded.size();
        for (std::size_t index = 0; index < openings.size(); ++index) {
            if (loaded[index])
                continue;
            unloaded.insert(openings[index].viewId);
            black.insert(black.end(), openings[index].landmarks.begin(), openings[index].landmarks.end());
        }
        if (unloaded.size() == before)
            return unloaded.empty() && black.empty();
    }
}
