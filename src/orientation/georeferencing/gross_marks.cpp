#include "orientation/georeferencing/gross_marks.h"

#include "multiview/robust/random_sampler.h"
#include "multiview/solvers/triangulation.h"
#include "orientation/georeferencing/oriented_view.h"
#include "sfm/bundle/bundle_operations.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

using multiview::Pose3;
using multiview::Similarity3;
using multiview::Vec2;
using multiview::Vec3;

namespace {

/// A GCP marked this often can tell its wrong marks itself.
constexpr std::size_t kFewestToJudgeMarks = 3;
/// Of two marks on one target, the one farther from where its coordinates fall is wrong when it is at least this many
/// times as far as the other: surveyed positions a few metres off move both a little. Likewise of two sets of a point's
/// marks that agree alike, the one that places the point this many times nearer to its coordinates than any other.
constexpr double kClearlyFarther = 2;
/// Of more marks than make this many pairs, this many pairs are drawn.
constexpr std::size_t kMostPairs = 300;
/// Marks that all lie this close to where they meet agree as careful clicks do; marks placed right meet so closely.
constexpr double kCarefulClickPixels = 2;

struct Sight {
    std::uint64_t viewId;
    Vec2 pixel;
    Pose3 pose; ///< At the instant of the pixel's exposure.
    Vec3 bearing;
};

std::vector<Sight> sightsOf(const Bundle& scene, const BundleGroundControlPoint& point) {
    std::vector<Sight> sights;
    for (const std::uint64_t viewId : usableViews(scene, point)) {
        const OrientedView view(scene, viewId);
        const Vec2& pixel = point.observations.at(viewId).position;
        sights.push_back({viewId, pixel, view.poseAtPixel(pixel), view.camera.bearing(pixel)});
    }
    return sights;
}

/// How far `pixel` lies from where the photograph shows `position`, within its frame or beside it.
struct MarkDistance {
    double pixels = std::numeric_limits<double>::infinity();
    PointSight sight = PointSight::BehindCamera;
};

MarkDistance distanceFrom(const Bundle& scene, std::uint64_t viewId, const Vec2& pixel, const Vec3& position) {
    const OrientedView view(scene, viewId);
    const Sighting sighting = sightPoint(view.camera, view.pose, position);
    if (sighting.sight == PointSight::BehindCamera)
        return {};
    return {(sighting.pixel - pixel).norm(), sighting.sight};
}

double pixelsFrom(const Bundle& scene, std::uint64_t viewId, const Vec2& pixel, const Vec3& position) {
    return distanceFrom(scene, viewId, pixel, position).pixels;
}

std::vector<double> distancesFrom(const Bundle& scene, const std::vector<Sight>& sights, const Vec3& position) {
    std::vector<double> distances;
    for (const Sight& sight : sights)
        distances.push_back(pixelsFrom(scene, sight.viewId, sight.pixel, position));
    return distances;
}

struct Agreement {
    std::size_t count = 0;
    double squares = std::numeric_limits<double>::infinity();
    double farthest = std::numeric_limits<double>::infinity(); ///< Of the agreeing marks.
    std::vector<bool> agreeing;

    bool meetsClosely() const { return farthest <= kCarefulClickPixels; }
};

Agreement agreementWith(const std::vector<double>& distances) {
    Agreement agreement{.squares = 0, .farthest = 0};
    for (const double distance : distances) {
        const bool agrees = distance <= kGrossMarkPixels;
        agreement.agreeing.push_back(agrees);
        if (agrees) {
            ++agreement.count;
            agreement.squares += distance * distance;
            agreement.farthest = std::max(agreement.farthest, distance);
        }
    }
    return agreement;
}

/// Every pair of marks, or as many drawn from them where they are many: enough for one pair of sound marks among them
/// almost surely, while as few as half of them are sound.
std::vector<std::pair<std::size_t, std::size_t>> pairsToTry(std::size_t count) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (count * (count - 1) / 2 <= kMostPairs) {
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = i + 1; j < count; ++j)
                pairs.emplace_back(i, j);
        return pairs;
    }
    multiview::RandomSampler sampler(count);
    for (std::size_t drawn = 0; drawn < kMostPairs; ++drawn) {
        const auto pair = sampler.draw(2);
        pairs.emplace_back(std::min(pair[0], pair[1]), std::max(pair[0], pair[1]));
    }
    return pairs;
}

/// The sets of marks of a GCP on which most of its rays meet, as the rays of each pair of its marks place the point in
/// front of both: one where the marks tell, several where two different sets of no more than about half of the marks
/// agree as well, and none where no two marks agree. A set whose marks meet as careful clicks do agrees better than one
/// whose marks only come near.
std::vector<std::vector<bool>> agreeingMarks(const Bundle& scene, const std::vector<Sight>& sights) {
    std::vector<Agreement> leading;
    for (const auto& [i, j] : pairsToTry(sights.size())) {
        const Sight &first = sights[i], &second = sights[j];
        const auto point = multiview::triangulateTwoViews(first.pose, first.bearing, second.pose, second.bearing);
        if (!point || !multiview::pointInFront(first.bearing, first.pose, *point) ||
            !multiview::pointInFront(second.bearing, second.pose, *point))
            continue;
        Agreement agreement = agreementWith(distancesFrom(scene, sights, *point));
        if (!leading.empty() &&
            (agreement.count < leading.front().count ||
             (agreement.count == leading.front().count && !agreement.meetsClosely() && leading.front().meetsClosely())))
            continue;
        if (leading.empty() || agreement.count > leading.front().count ||
            (agreement.meetsClosely() && !leading.front().meetsClosely())) {
            leading = {std::move(agreement)};
            continue;
        }
        const auto same = std::ranges::find(leading, agreement.agreeing, &Agreement::agreeing);
        if (same == leading.end())
            leading.push_back(std::move(agreement));
        else if (agreement.squares < same->squares)
            *same = std::move(agreement);
    }
    if (leading.empty() || leading.front().count < 2)
        return {};
    // Where most of the marks agree, the sets differ in a mark at the edge, and the closer meeting holds.
    if (2 * leading.front().count > sights.size() + 1)
        return {std::ranges::min(leading, {}, &Agreement::squares).agreeing};
    std::vector<std::vector<bool>> sets;
    for (const Agreement& agreement : leading)
        sets.push_back(agreement.agreeing);
    return sets;
}

/// `point` with only the marks that `used` keeps.
BundleGroundControlPoint withMarks(const BundleGroundControlPoint& point, const std::vector<Sight>& sights,
                                   const std::vector<bool>& used) {
    BundleGroundControlPoint kept = point;
    for (std::size_t i = 0; i < sights.size(); ++i)
        kept.observations.at(sights[i].viewId).enabled = used[i];
    return kept;
}

/// Where the agreeing marks but one place their point: how far that one lies from it, and how far the farthest of the
/// others.
struct OthersMeeting {
    std::size_t left = 0;
    double pixels = 0;
    double othersFarthest = 0;
};

std::optional<OthersMeeting> meetingWithout(const Bundle& scene, const BundleGroundControlPoint& point,
                                            const std::vector<Sight>& sights, std::vector<bool> agreeing,
                                            std::size_t left) {
    agreeing[left] = false;
    BundleGroundControlPoint others = withMarks(point, sights, agreeing);
    if (!triangulateGcp(scene, others))
        return std::nullopt;
    OthersMeeting meeting{.left = left,
                          .pixels = pixelsFrom(scene, sights[left].viewId, sights[left].pixel, others.position)};
    for (std::size_t i = 0; i < sights.size(); ++i)
        if (agreeing[i])
            meeting.othersFarthest =
                std::max(meeting.othersFarthest, pixelsFrom(scene, sights[i].viewId, sights[i].pixel, others.position));
    return meeting;
}

/// Of the marks that lie beyond the limit from where the others place their point, the one whose others meet as careful
/// clicks do, or meet most closely, and of those the nearest: the smaller error is the likelier where the others
/// cannot tell, as where two of three photographs lie close together and place the point poorly in depth.
std::optional<std::size_t> likeliestWrong(const std::vector<OthersMeeting>& meetings) {
    const OthersMeeting* likeliest = nullptr;
    const auto closeness = [](const OthersMeeting& meeting) {
        return std::max(meeting.othersFarthest, kCarefulClickPixels);
    };
    for (const OthersMeeting& meeting : meetings) {
        if (!(meeting.pixels > kGrossMarkPixels))
            continue;
        if (!likeliest || closeness(meeting) < closeness(*likeliest) ||
            (closeness(meeting) == closeness(*likeliest) && meeting.pixels < likeliest->pixels))
            likeliest = &meeting;
    }
    return likeliest ? std::optional(likeliest->left) : std::nullopt;
}

/// Drops from `agreeing` each mark that lies beyond the limit from where the others place its point. The rays of a pair
/// meet close to both of its marks whatever either is worth, so a wrong mark and a sound one can place a point near
/// enough to a third for all three to seem to agree, and a point fitted to all of its marks is drawn towards the wrong
/// one: only the others tell how far off a mark is.
void dropMarksThatTheOthersDoNotPlace(const Bundle& scene, const BundleGroundControlPoint& point,
                                      const std::vector<Sight>& sights, std::vector<bool>& agreeing) {
    while (std::size_t(std::ranges::count(agreeing, true)) >= kFewestToJudgeMarks) {
        std::vector<OthersMeeting> meetings;
        for (std::size_t i = 0; i < sights.size(); ++i)
            if (agreeing[i])
                if (const auto meeting = meetingWithout(scene, point, sights, agreeing, i))
                    meetings.push_back(*meeting);
        const auto wrong = likeliestWrong(meetings);
        if (!wrong)
            return;
        agreeing[*wrong] = false;
    }
}

/// Where a GCP was surveyed, in the scene's frame, and how far the located GCPs lie from where they were surveyed
/// there, as a median: how much the coordinates can tell.
struct SurveyedPosition {
    Vec3 position;
    double usualMisfit = 0;
};

/// Of sets of marks that agree as well, the one that places the point clearly nearest to where it was surveyed: every
/// other places it farther by far than that one does and than the located points usually lie from their coordinates,
/// so that coordinates metres off, which cannot tell, pick none.
std::optional<std::vector<bool>> nearestToSurveyed(const Bundle& scene, const BundleGroundControlPoint& point,
                                                   const std::vector<Sight>& sights,
                                                   const std::vector<std::vector<bool>>& sets,
                                                   const SurveyedPosition& surveyed) {
    std::vector<double> distances;
    for (const std::vector<bool>& set : sets) {
        BundleGroundControlPoint placed = withMarks(point, sights, set);
        if (!triangulateGcp(scene, placed))
            return std::nullopt;
        distances.push_back((placed.position - surveyed.position).norm());
    }
    const auto nearest = std::ranges::min_element(distances);
    const double bound = kClearlyFarther * std::max(*nearest, surveyed.usualMisfit);
    for (auto other = distances.begin(); other != distances.end(); ++other)
        if (other != nearest && !(*other > bound))
            return std::nullopt;
    return sets[std::size_t(nearest - distances.begin())];
}

/// By view id, how far each mark of the GCP lies from where its agreeing marks place it; empty where they cannot tell.
/// Where the marks agree in sets alike, as those of three photographs in one line do with one mark off along it, the
/// surveyed position, in the scene's frame, picks the set where it can.
std::map<std::uint64_t, MarkDistance> judgeOwnMarks(const Bundle& scene, const BundleGroundControlPoint& point,
                                                    const std::optional<SurveyedPosition>& surveyed) {
    const std::vector<Sight> sights = sightsOf(scene, point);
    if (sights.size() < kFewestToJudgeMarks)
        return {};
    const std::vector<std::vector<bool>> sets = agreeingMarks(scene, sights);
    std::optional<std::vector<bool>> agreeing;
    if (sets.size() == 1)
        agreeing = sets.front();
    else if (sets.size() > 1 && surveyed)
        agreeing = nearestToSurveyed(scene, point, sights, sets, *surveyed);
    if (!agreeing)
        return {};
    dropMarksThatTheOthersDoNotPlace(scene, point, sights, *agreeing);
    BundleGroundControlPoint agreed = withMarks(point, sights, *agreeing);
    if (!triangulateGcp(scene, agreed))
        return {};
    std::map<std::uint64_t, MarkDistance> judged;
    for (const Sight& sight : sights)
        judged[sight.viewId] = distanceFrom(scene, sight.viewId, sight.pixel, agreed.position);
    return judged;
}

using MarkKey = std::pair<std::uint64_t, std::uint64_t>; ///< GCP and view id.

class MarkJudge {
public:
    MarkJudge(const Bundle& scene, const GcpRecords& records, const GcpPriors& priors,
              const std::optional<Similarity3>& sceneToProject)
        : m_scene(scene), m_records(records), m_priors(priors) {
        if (sceneToProject)
            m_projectToScene = sceneToProject->inverse();
    }

    void judgeEachPoint() {
        for (const auto& [gcpId, point] : m_records)
            for (const auto& [viewId, distance] : judgeOwnMarks(m_scene, point, surveyedInScene(gcpId))) {
                m_judged[{gcpId, viewId}] = distance.pixels;
                if (distance.pixels > kGrossMarkPixels)
                    m_gross[{gcpId, viewId}] = {
                        .gcpId = gcpId, .viewId = viewId, .pixels = distance.pixels, .sight = distance.sight};
            }
    }

    void judgeSharedTargets() {
        std::map<std::uint64_t, std::vector<std::uint64_t>> gcpsByView;
        for (const auto& [gcpId, point] : m_records)
            for (const std::uint64_t viewId : usableViews(m_scene, point))
                gcpsByView[viewId].push_back(gcpId);
        for (const auto& [viewId, gcpIds] : gcpsByView)
            for (std::size_t i = 0; i < gcpIds.size(); ++i)
                for (std::size_t j = i + 1; j < gcpIds.size(); ++j)
                    judgeSharedTarget(viewId, gcpIds[i], gcpIds[j]);
    }

    std::vector<GrossMark> found() const {
        std::vector<GrossMark> marks;
        for (const auto& [key, mark] : m_gross)
            marks.push_back(mark);
        return marks;
    }

private:
    const Vec2& pixelOf(std::uint64_t gcpId, std::uint64_t viewId) const {
        return m_records.at(gcpId).observations.at(viewId).position;
    }

    std::optional<SurveyedPosition> surveyedInScene(std::uint64_t gcpId) const {
        const auto prior = m_priors.find(gcpId);
        if (!m_projectToScene || prior == m_priors.end())
            return std::nullopt;
        return SurveyedPosition{m_projectToScene->apply(prior->second.position), usualMisfit()};
    }

    double usualMisfit() const {
        std::vector<double> misfits;
        for (const auto& [gcpId, point] : m_records)
            if (const auto prior = m_priors.find(gcpId); prior != m_priors.end() && isLocated(point))
                misfits.push_back((m_projectToScene->apply(prior->second.position) - point.position).norm());
        if (misfits.empty())
            return std::numeric_limits<double>::infinity();
        const auto middle = misfits.begin() + std::ptrdiff_t(misfits.size() / 2);
        std::ranges::nth_element(misfits, middle);
        return *middle;
    }

    /// Where the GCP's surveyed position falls in the photograph.
    std::optional<Vec2> surveyedPixel(std::uint64_t gcpId, std::uint64_t viewId) const {
        return OrientedView(m_scene, viewId).pixelOf(m_projectToScene->apply(m_priors.at(gcpId).position));
    }

    MarkDistance distanceFromSurveyed(std::uint64_t gcpId, std::uint64_t viewId) const {
        return distanceFrom(m_scene, viewId, pixelOf(gcpId, viewId),
                            m_projectToScene->apply(m_priors.at(gcpId).position));
    }

    /// Whether the surveyed positions of the two GCPs fall so close in the photograph that they may share a target.
    bool surveyedTogether(std::uint64_t first, std::uint64_t second, std::uint64_t viewId) const {
        const auto a = surveyedPixel(first, viewId), b = surveyedPixel(second, viewId);
        return a && b && (*a - *b).norm() <= kGrossMarkPixels;
    }

    bool isJudgedSound(const MarkKey& key) const {
        const auto judged = m_judged.find(key);
        return judged != m_judged.end() && judged->second <= kGrossMarkPixels;
    }

    void judgeSharedTarget(std::uint64_t viewId, std::uint64_t first, std::uint64_t second) {
        const double apart = (pixelOf(first, viewId) - pixelOf(second, viewId)).norm();
        if (apart > kSameTargetPixels)
            return;
        const MarkKey keys[] = {{first, viewId}, {second, viewId}};
        for (int i = 0; i < 2; ++i)
            if (const auto gross = m_gross.find(keys[i]); gross != m_gross.end()) {
                gross->second.nearGcpId = keys[1 - i].first;
                gross->second.nearPixels = apart;
                return;
            }
        if (!m_projectToScene || (isJudgedSound(keys[0]) && isJudgedSound(keys[1])))
            return;
        if (surveyedTogether(first, second, viewId))
            return;
        const MarkDistance fromSurveyed[] = {distanceFromSurveyed(first, viewId), distanceFromSurveyed(second, viewId)};
        for (int i = 0; i < 2; ++i) {
            const double own = fromSurveyed[i].pixels;
            const double other = isJudgedSound(keys[1 - i]) ? 0 : fromSurveyed[1 - i].pixels;
            if (isJudgedSound(keys[i]) || !(own > kGrossMarkPixels) || !(own > kClearlyFarther * other))
                continue;
            m_gross[keys[i]] = {.gcpId = keys[i].first,
                                .viewId = viewId,
                                .pixels = own,
                                .sight = fromSurveyed[i].sight,
                                .nearGcpId = keys[1 - i].first,
                                .nearPixels = apart};
            return;
        }
    }

    const Bundle& m_scene;
    const GcpRecords& m_records;
    const GcpPriors& m_priors;
    std::optional<Similarity3> m_projectToScene;
    std::map<MarkKey, double> m_judged;
    std::map<MarkKey, GrossMark> m_gross;
};

} // namespace

std::vector<GrossMark> findGrossMarks(const Bundle& scene, const GcpRecords& records, const GcpPriors& priors,
                                      const std::optional<Similarity3>& sceneToProject) {
    MarkJudge judge(scene, records, priors, sceneToProject);
    judge.judgeEachPoint();
    judge.judgeSharedTargets();
    return judge.found();
}

GcpRecords withoutMarks(const Bundle& scene, GcpRecords records, const std::vector<GrossMark>& marks) {
    std::set<std::uint64_t> changed;
    for (const GrossMark& mark : marks) {
        records.at(mark.gcpId).observations.at(mark.viewId).enabled = false;
        changed.insert(mark.gcpId);
    }
    for (const std::uint64_t gcpId : changed)
        triangulateGcp(scene, records.at(gcpId));
    return records;
}

std::vector<GrossMark> measuredIn(const Bundle& adjusted, std::vector<GrossMark> marks) {
    const std::vector<MarkResidual> residuals = markResiduals(adjusted);
    for (GrossMark& mark : marks) {
        const auto point = adjusted.ground_control_points.find(mark.gcpId);
        if (point == adjusted.ground_control_points.end() || !isLocated(point->second))
            continue;
        const auto listed = std::ranges::find_if(residuals, [&](const MarkResidual& residual) {
            return residual.gcpId == mark.gcpId && residual.viewId == mark.viewId;
        });
        if (listed != residuals.end()) {
            mark.pixels = listed->pixels;
            mark.sight = listed->sight;
        } else if (const auto observation = point->second.observations.find(mark.viewId);
                   observation != point->second.observations.end() && adjusted.isViewOriented(mark.viewId)) {
            const MarkDistance distance =
                distanceFrom(adjusted, mark.viewId, observation->second.position, point->second.position);
            mark.pixels = distance.pixels;
            mark.sight = distance.sight;
        }
    }
    return marks;
}

std::vector<BundleLeftOutMark> storedMarks(const std::vector<GrossMark>& marks) {
    std::vector<BundleLeftOutMark> stored;
    for (const GrossMark& mark : marks)
        stored.push_back({.gcp_id = mark.gcpId,
                          .view_id = mark.viewId,
                          .pixels = mark.pixels,
                          .sight = mark.sight,
                          .near_gcp_id = mark.nearGcpId ? std::int64_t(*mark.nearGcpId) : -1,
                          .near_pixels = mark.nearPixels});
    return stored;
}
