#include "orientation/pipeline/landmark_colours.h"

#include "core/progress/approximator.h"
#include "image/scene/bundle.h"
#include "multiview/image/image_io.h"
#include "multiview/image/sampling.h"

#include <QDir>

#include <algorithm>

namespace {

/// The landmarks that wait for a colour, by the views that see them.
class Waiting {
public:
    explicit Waiting(Bundle& bundle) {
        for (auto& [id, landmark] : bundle.landmarks) {
            if (landmark.color != decltype(landmark.color){})
                continue;
            for (const auto& [viewId, observation] : landmark.observations) {
                m_seenBy[viewId].push_back(m_landmarks.size());
                ++m_counts[viewId];
            }
            m_landmarks.push_back(&landmark);
        }
    }

    bool empty() const { return std::ranges::count(m_landmarks, nullptr) == std::ssize(m_landmarks); }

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

} // namespace

bool colorizeLandmarks(Approximator::Proxy& progress, Bundle& bundle, const QDir& baseFolder) {
    const auto stepper = progress.toStepper(bundle.landmarks.size());
    Waiting waiting(bundle);
    bool allLoaded = true;
    while (const auto viewId = waiting.takeBestView()) {
        stepper->checkHalt();
        const auto photograph = loadPhotograph(bundle, *viewId, baseFolder);
        if (!photograph) {
            allLoaded = false;
            continue;
        }
        for (BundleLandmark* landmark : waiting.takeSeenBy(*viewId)) {
            const auto colour = multiview::sampleNearest(*photograph, landmark->observations.at(*viewId).position);
            landmark->color = {colour.r, colour.g, colour.b};
            stepper->advance();
        }
    }
    return allLoaded && waiting.empty();
}
