// Two quadrants of one tone touch at the centre of a target. The window is binarised at every grey level; outlines of
// that shape, or pairs of its halves, are compared with a template, and the centres of those that pass are averaged.
#include "orientation/targets/square_detector.h"

#include "orientation/targets/square/half_pairs.h"
#include "orientation/targets/square/target_verifier.h"

#include <opencv2/imgproc.hpp>

#include <functional>
#include <set>

using namespace square_target;

namespace {

// cv::medianBlur takes only odd widths above 1.
constexpr int kMedianKernel = 5;
// Limits for the shorter side of an outline's bounding box, in target sizes and both exclusive:
// for a target of 50 pixels, sides from 21 to 99 pass.
constexpr double kMinSideInSizes = 0.4;
constexpr double kMaxSideInSizes = 2;
constexpr double kMaxAreaDifference = 0.15;
constexpr double kMaxGapRatio = 0.5;
// A weight is this divided by the score, so a score of 0.5 weighs 200 and a score of 2 weighs 50.
// The smallest score keeps a perfect match from dividing by zero and caps the weight at 100000.
constexpr double kWeightOfUnitScore = 100;
constexpr double kSmallestScore = 1e-3;

struct Candidate {
    cv::Rect box;
    VerifiedTarget target;
};

struct WeightedCenter {
    QPointF center;
    double weight = 0;
};

// cv::Point has no order of its own, so std::set gets this one. Two outlines count as the same
// when they hold the same points in the same sequence.
struct ContourOrder {
    bool operator()(const Contour& a, const Contour& b) const {
        const auto key = [](cv::Point point) { return std::pair(point.x, point.y); };
        return std::ranges::lexicographical_compare(a, b, {}, key, key);
    }
};

/// Calls `visit` with the outlines of plausible size of each distinct binarisation, in both polarities.
void sweepThresholds(const cv::Mat1b& grey, double size,
                     const std::function<void(const std::vector<Contour>&)>& visit) {
    // A pixel is set when it is greater than the level, so the binarisation changes only at levels
    // that occur in the image. With the greys 10 and 200, just the levels 1, 10 and 200 are run;
    // level 1 always is, as the starting point.
    std::array<bool, 256> isUsed{};
    for (const uchar level : grey)
        isUsed[level] = true;

    std::vector<Contour> outlines;
    cv::Mat1b binary;
    for (const int polarity : {cv::THRESH_BINARY, cv::THRESH_BINARY_INV})
        for (int level = 1; level < 255; ++level) {
            if (level > 1 && !isUsed[level])
                continue;
            cv::threshold(grey, binary, level, 255, polarity);
            // Holes inside a shape are not reported, so a dark shape enclosed by a light one gets
            // its outline from the inverted polarity. Every border pixel is kept, not just the
            // corners.
            cv::findContours(binary, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
            std::erase_if(outlines, [size](const Contour& outline) {
                const cv::Rect box = cv::boundingRect(outline);
                const int side = std::min(box.width, box.height);
                return side <= kMinSideInSizes * size || side >= kMaxSideInSizes * size;
            });
            visit(outlines);
        }
}

// Collects candidates over a whole sweep: one call of `addBinarisation` for each level, then a
// single `finish`. Outlines and halves are remembered between the calls.
class CandidateSearch {
public:
    explicit CandidateSearch(const cv::Mat3b& image) : m_verifier(image) {}

    void addBinarisation(const std::vector<Contour>& outlines) {
        // Neighbouring levels often give identical outlines. The insertion fails for one that is
        // already known, which spares the costly evaluation.
        for (const Contour& outline : outlines)
            if (m_known.insert(outline).second && evaluateContour(outline) == ObjectKind::HalfTarget)
                m_halves.push_back(outline);
        // A lone quadrant has no long axis, so it is seldom turned onto its corner and recognised as a half.
        evaluatePairs(outlines);
    }

    // Pairs the halves of all levels, since the two quadrants of one target may separate cleanly
    // at different levels. The candidates are moved out, so the search is spent afterwards.
    std::vector<Candidate> finish() {
        evaluatePairs(m_halves);
        return std::move(m_candidates);
    }

private:
    void evaluatePairs(const std::vector<Contour>& halves) {
        for (const HalfPair& pair : pairHalves(halves)) {
            // Written as a negation so that a ratio that is not a number is rejected too.
            if (!(pair.areaDifference < kMaxAreaDifference && pair.gapRatio > 0 && pair.gapRatio < kMaxGapRatio))
                continue;
            // The merged outline is simply the points of one half followed by those of the other.
            // The result is ignored because a pair matters only if it was added as a candidate.
            Contour merged = halves[pair.first];
            merged.insert(merged.end(), halves[pair.second].begin(), halves[pair.second].end());
            evaluateContour(merged);
        }
    }

    /// Smooths the outline more and more until it is a half or a verified target. The latter becomes a candidate.
    ObjectKind evaluateContour(const Contour& contour) {
        const OutlineProfile profile(contour);
        for (const double smoothing : kSmoothingFractions) {
            const ProfileExtrema extrema = profile.extremaAt(smoothing);
            // Further smoothing would not bring back extrema, so the remaining fractions are
            // skipped.
            if (extrema.maxima.size() + extrema.minima.size() < kFewestExtrema)
                break;
            // A half ends the search at once, whereas a full target that fails verification gets
            // another try with more smoothing.
            const ObjectKind kind = classifyExtrema(extrema);
            if (kind == ObjectKind::HalfTarget ||
                (kind == ObjectKind::FullTarget && addIfVerified(cv::boundingRect(contour), profile, extrema)))
                return kind;
        }
        return ObjectKind::None;
    }

    // True also for a target whose centre is already known, so that smoothing stops there; the
    // first candidate with that exact centre is kept.
    bool addIfVerified(const cv::Rect& box, const OutlineProfile& profile, const ProfileExtrema& extrema) {
        const auto target = m_verifier.verifyFullTarget({box, profile.degrees(), profile.sideCorners(extrema)});
        if (target && m_centers.emplace(target->center.x, target->center.y).second)
            m_candidates.push_back({box, *target});
        return target.has_value();
    }

    TargetVerifier m_verifier;
    std::set<Contour, ContourOrder> m_known;
    std::vector<Contour> m_halves;
    std::vector<Candidate> m_candidates;
    std::set<std::pair<float, float>> m_centers;
};

// Besides overlapping boxes, this accepts some that merely touch: `br()` lies one past the last
// pixel, so a 10 by 10 box at (0, 0) is related to a box that starts at (10, 10).
bool areRelated(const cv::Rect& a, const cv::Rect& b) {
    return !(a & b).empty() || a.contains(b.br()) || b.contains(a.br());
}

/// One entry for each group of overlapping candidates, of which the closer matches weigh more.
std::vector<WeightedCenter> groupCandidates(const std::vector<Candidate>& candidates) {
    std::vector<WeightedCenter> groups;
    std::vector<bool> isGrouped(candidates.size());
    for (std::size_t seed = 0; seed < candidates.size(); ++seed) {
        if (isGrouped[seed])
            continue;
        WeightedCenter& group = groups.emplace_back();
        // Members are compared with the seed alone, and those grouped before are not left out. If
        // B overlaps both A and C, which are apart, then seed A takes A and B, and seed C takes B
        // and C.
        for (std::size_t member = 0; member < candidates.size(); ++member) {
            const auto& [box, target] = candidates[member];
            if (!areRelated(candidates[seed].box, box))
                continue;
            isGrouped[member] = true;
            const double weight = kWeightOfUnitScore / std::max(target.score, kSmallestScore);
            group.center += weight * QPointF(target.center.x, target.center.y);
            group.weight += weight;
        }
        // For centres at x = 10 with weight 200 and x = 15 with weight 50, this gives 2750 / 250 =
        // 11. The seed is its own member, so the weight is above zero.
        group.center /= group.weight;
    }
    return groups;
}

std::vector<WeightedCenter> findTargets(const cv::Mat& window, double size) {
    cv::Mat3b blurred;
    cv::Mat1b grey;
    cv::medianBlur(window, blurred, kMedianKernel);
    cv::cvtColor(blurred, grey, cv::COLOR_BGR2GRAY);
    CandidateSearch search(blurred);
    sweepThresholds(grey, size, [&](const std::vector<Contour>& outlines) { search.addBinarisation(outlines); });
    return groupCandidates(search.finish());
}

} // namespace

namespace TargetDetectors {

double SqaureDetector::targetSize(const AbstractGCPParameters& parameters) const {
    const auto* square = dynamic_cast<const SquareTagGCPParameters*>(&parameters);
    return square ? square->size : 0;
}

TargetHit SqaureDetector::detect(const cv::Mat& window, double size) const {
    // The negated comparison also turns away a size that is not a number.
    if (window.empty() || !(size >= kSmallestTargetPixels))
        return {};
    const std::vector<WeightedCenter> targets = findTargets(window, size);
    if (targets.empty())
        return {};
    // With several groups the heaviest one's centre is returned but not marked as found, because
    // the choice is ambiguous.
    return {std::ranges::max(targets, {}, &WeightedCenter::weight).center, targets.size() == 1};
}

} // namespace TargetDetectors
