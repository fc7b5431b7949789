#include "mesh/texturing/face_labelling.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "core/timing.h"
#include "mesh/texturing/face_projections.h"
#include "mesh/texturing/potts_labelling.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace {

/// The solver's labels are those of the views plus 1.
constexpr std::uint32_t kUnseen = 0;

/// The check of the photographs' colours and the problem's building count a step for each block of triangles.
constexpr std::size_t kFacesPerStep = 2048;

/// The seconds of each part of the labelling on eight cores, from its counts: the parts before the cuts measured on
/// `beach`, `ranch` and a rendered flight. The cuts' two cycles took 58.9 s on a rendered flight of 168 photographs and
/// 999,137 triangles seen by 13.4 photographs each, 17.5 s on `ranch` at Medium, 75 photographs and 583,501 triangles,
/// and 8.7 s on `beach`, 18 photographs and 658,406 triangles seen by 5.0 each: each triangle is seen by more
/// photographs where there are more, and each cut is larger, so that the cuts grow with the triangles times the
/// photographs to the power 0.63. The cuts run on one core. The views of the triangles are foreseen: counted once they
/// are seen, they would weigh the parts anew in the midst of the texture, which the job's time left would then count
/// anew too.
namespace cost {
constexpr double kPerPhotographPixel = 4.5e-9;    ///< Its decoding and gradient.
constexpr double kPerPhotographTriangle = 3.0e-8; ///< The visibility of a triangle and its corners in one photograph.
constexpr double kPerCheckedView = 6.0e-8;        ///< A foreseen view of a triangle in the check of their colours.
constexpr double kPerProblemView = 1.0e-8;
constexpr double kPerProblemTriangle = 2.0e-8;
/// In the first cycle, times the photographs to the power `kCutPhotographsPower`.
constexpr double kPerCutTriangle = 1.144e-6;
constexpr double kCutPhotographsPower = 0.63;
constexpr double kForeseenViewsPerTriangle = 8;
/// The parts before the cuts tell the pace of the steps on all cores where they are foreseen to take this long. On a
/// machine whose depth maps go twice as fast as on the one of these seconds, `beach`'s took 0.54 to 2.8 times their
/// seconds beside other work of one load or another, the steps after the cuts 0.62 to 1.7 times theirs in the same
/// runs, and the cuts 0.57 to 0.76 times theirs under any load: no pace of the machine tells the first.
constexpr double kLeastSecondsToMeasure = 0.25;
constexpr double kMostAllCoresPace = 4;
/// They first tell it once this share of the photographs' views is done, where those have run `kLeastSecondsToMeasure`
/// by then: weighed at the model's pace to their end, on a flight of 168 photographs at Medium the bar went 1.3 to 1.4
/// times as fast through them as through the texture as a whole for its first 8 s, and 1.3 to 1.45 times on `ranch`,
/// whose parts before the cuts took 0.48 and 0.72 of their seconds.
constexpr double kFirstMeasureAt = 0.25;
/// The cuts tell their own pace once this share of them is done: on a machine whose cuts took 0.84 of their seconds
/// where `ranch`'s texture weighed them at 0.735, the steps after them had 1.5 times their share of the time at the
/// cuts' rate, and the time left as the cuts ended read 1.3 to 1.6 times the truth.
constexpr double kCutsMeasuredAt = 0.5;
} // namespace cost

struct LabellingSeconds {
    double projections = 0;
    double photoconsistency = 0;
    double problem = 0;
    double cuts = 0;

    double beforeTheCuts() const { return projections + photoconsistency + problem; }
};

/// The parts before the cuts run on all cores, at `allCoresPace`; the cuts on one, at the scene's pace of those.
LabellingSeconds foreseenSeconds(const TexturingScene& scene, bool photoconsistencyCheck, double allCoresPace = 1) {
    const double triangles = double(scene.mesh.triangleCount());
    const double pixels = scene.pixelCount();
    const double views = triangles * std::min(cost::kForeseenViewsPerTriangle, double(scene.views.size()));
    LabellingSeconds seconds;
    seconds.projections = allCoresPace * (pixels * cost::kPerPhotographPixel +
                                          double(scene.views.size()) * triangles * cost::kPerPhotographTriangle);
    seconds.photoconsistency = photoconsistencyCheck ? allCoresPace * views * cost::kPerCheckedView : 0;
    seconds.problem = allCoresPace * (views * cost::kPerProblemView + triangles * cost::kPerProblemTriangle);
    seconds.cuts = scene.cutsPace * triangles * std::pow(double(scene.views.size()), cost::kCutPhotographsPower) *
                   cost::kPerCutTriangle * foreseenPottsCycles();
    return seconds;
}

/// The pace of the steps on all cores, as the parts before the cuts took `seconds` for what weighs `foreseen`: none
/// where those parts are too short to tell it, and at most `kMostAllCoresPace` either way.
std::optional<double> measuredAllCoresPace(double seconds, double foreseen) {
    if (foreseen < cost::kLeastSecondsToMeasure || !(seconds > 0))
        return std::nullopt;
    return std::clamp(seconds / foreseen, 1 / cost::kMostAllCoresPace, cost::kMostAllCoresPace);
}

/// Tells the pace of a part once, from the thread that reports it, while it lives: its seconds over those foreseen for
/// its share done, once `atShare` of it is done and it has run `kLeastSecondsToMeasure`, within `kMostAllCoresPace`
/// either way.
class PaceMeasure {
public:
    PaceMeasure(Approximator::Proxy& part, double foreseen, double atShare, std::function<double()> worked,
                std::function<void(double)> measured)
        : m_foreseen(foreseen), m_atShare(atShare), m_worked(std::move(worked)), m_measured(std::move(measured)) {
        m_connection = QObject::connect(
            &part, &Approximator::Base::progressChanged, &part,
            [this](double share, std::chrono::milliseconds, std::chrono::milliseconds) { measure(share); },
            Qt::DirectConnection);
    }
    PaceMeasure(const PaceMeasure&) = delete;
    PaceMeasure& operator=(const PaceMeasure&) = delete;
    ~PaceMeasure() { QObject::disconnect(m_connection); }

private:
    void measure(double share) {
        if (share < m_atShare || m_done || !(m_foreseen > 0))
            return;
        const double seconds = m_worked();
        if (seconds < cost::kLeastSecondsToMeasure || m_done.exchange(true))
            return;
        m_measured(std::clamp(seconds / (share * m_foreseen), 1 / cost::kMostAllCoresPace, cost::kMostAllCoresPace));
    }

    const double m_foreseen;
    const double m_atShare;
    const std::function<double()> m_worked;
    const std::function<void(double)> m_measured;
    std::atomic<bool> m_done = false;
    QMetaObject::Connection m_connection;
};

/// A part that costs nothing still has its end counted.
double weightOf(double seconds) {
    return std::max(seconds, 1e-9);
}

enum Part { Projections, Photoconsistency, Problem };

/// The parts before the cuts, weighed by what they are foreseen to cost.
class ObservationParts {
public:
    ObservationParts(const LabellingSeconds& seconds, Approximator::Proxy& progress) : m_parts(progress.main(3)) {
        m_parts->setPart(Projections, weightOf(seconds.projections));
        m_parts->setPart(Photoconsistency, weightOf(seconds.photoconsistency));
        m_parts->setPart(Problem, weightOf(seconds.problem));
    }

    Approximator::Proxy& part(Part part) const { return m_parts->part(part); }

private:
    std::shared_ptr<Approximator::Main> m_parts;
};

/// Calls `work` for each triangle on all cores, and counts a step for each block of them.
template <class Work>
void forEachBlockOfFaces(std::size_t faces, Approximator::Proxy& progress, const Work& work) {
    const std::size_t blocks = (faces + kFacesPerStep - 1) / kFacesPerStep;
    const auto stepper = progress.stepper(std::max<std::size_t>(blocks, 1));
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t block) {
        stepper->checkHalt();
        const std::size_t end = std::min(faces, (block + 1) * kFacesPerStep);
        for (std::size_t face = block * kFacesPerStep; face < end; ++face)
            work(face);
        stepper->advance();
    });
    stepper->complete();
}

void printHistogram(const std::vector<FaceProjectionInfos>& faces) {
    std::map<std::size_t, std::size_t> histogram;
    for (const FaceProjectionInfos& infos : faces)
        ++histogram[infos.size()];
    LogStream console(LogChannel::Out);
    console << "obervations per face histogram\n";
    for (const auto& [views, count] : histogram)
        console << views << " -> " << count << '\n';
}

std::vector<FaceProjectionInfos> observeFaces(const TexturingScene& scene, bool photoconsistencyCheck,
                                              const ObservationParts& parts) {
    std::vector<FaceProjectionInfos> faces = calculateFaceProjections(scene, parts.part(Projections));
    if (photoconsistencyCheck) {
        logOut() << "[labelling] checking the photoconsistency of " << faces.size() << " faces\n";
        forEachBlockOfFaces(faces.size(), parts.part(Photoconsistency),
                            [&](std::size_t face) { checkPhotoconsistency(faces[face]); });
    } else {
        parts.part(Photoconsistency).finish();
    }
    printHistogram(faces);
    return faces;
}

float highestQuality(const std::vector<FaceProjectionInfos>& faces) {
    float highest = 0;
    for (const FaceProjectionInfos& infos : faces)
        for (const FaceProjectionInfo& info : infos)
            highest = std::max(highest, info.quality);
    return highest;
}

PottsProblem labellingProblem(const std::vector<FaceProjectionInfos>& faces, std::span<const FacePair> adjacentFaces,
                              Approximator::Proxy& progress) {
    logOut() << "[labelling] building the problem\n";
    const float maxQuality = highestQuality(faces);
    PottsProblem problem;
    problem.choices.resize(faces.size());
    forEachBlockOfFaces(faces.size(), progress, [&](std::size_t face) {
        const FaceProjectionInfos& infos = faces[face];
        auto& choices = problem.choices[face];
        choices.reserve(std::max<std::size_t>(infos.size(), 1));
        for (const FaceProjectionInfo& info : infos)
            choices.push_back({info.label + 1, info.quality > 0 ? 1 - info.quality / maxQuality : 1});
        if (infos.empty())
            choices.push_back({kUnseen, 1});
    });
    std::ranges::copy_if(adjacentFaces, std::back_inserter(problem.edges), [&](const FacePair& pair) {
        return !faces[pair.first].empty() && !faces[pair.second].empty();
    });
    return problem;
}

} // namespace

double foreseenLabellingSeconds(const TexturingScene& scene, bool photoconsistencyCheck, double allCoresPace,
                                std::optional<double> cutsPace) {
    const LabellingSeconds seconds = foreseenSeconds(scene, photoconsistencyCheck, allCoresPace);
    const double cuts = cutsPace && scene.cutsPace > 0 ? seconds.cuts / scene.cutsPace * *cutsPace : seconds.cuts;
    return seconds.beforeTheCuts() + cuts;
}

std::vector<ViewLabel> calculateFaceLabels(const TexturingScene& scene, std::span<const FacePair> adjacentFaces,
                                           bool photoconsistencyCheck, Approximator::Proxy& progress,
                                           const std::function<void(double)>& allCoresPaceMeasured,
                                           const std::function<void(double)>& cutsPaceMeasured,
                                           const std::function<double()>& secondsWorked) {
    progress.checkHalt();
    const LabellingSeconds seconds = foreseenSeconds(scene, photoconsistencyCheck);
    const auto parts = progress.main(2);
    parts->setPart(0, weightOf(seconds.beforeTheCuts()));
    parts->setPart(1, weightOf(seconds.cuts));
    ObservationParts observation(seconds, parts->part(0));
    const std::int64_t start = timingNow();
    const std::function<double()> worked =
        secondsWorked ? secondsWorked : [start] { return timingElapsed(start, true); };
    const auto weighAt = [&](double pace) {
        parts->setPart(0, weightOf(pace * seconds.beforeTheCuts()));
        if (allCoresPaceMeasured)
            allCoresPaceMeasured(pace);
    };
    const PottsProblem problem = [&] {
        const PaceMeasure first(
            observation.part(Projections), seconds.projections, cost::kFirstMeasureAt, worked, [&](double pace) {
                logOut() << "[labelling] the steps on all cores take " << pace << " of their seconds so far\n";
                weighAt(pace);
            });
        return labellingProblem(observeFaces(scene, photoconsistencyCheck, observation), adjacentFaces,
                                observation.part(Problem));
    }();
    if (const auto pace = measuredAllCoresPace(worked(), seconds.beforeTheCuts())) {
        logOut() << "[labelling] the steps on all cores take " << *pace << " of their seconds\n";
        weighAt(*pace);
    }

    logOut() << "[labelling] cutting\n";
    const double cutsBegin = worked();
    const double cutsAtTheModelsPace = scene.cutsPace > 0 ? seconds.cuts / scene.cutsPace : seconds.cuts;
    const PaceMeasure cutsPace(
        parts->part(1), cutsAtTheModelsPace, cost::kCutsMeasuredAt, [&] { return worked() - cutsBegin; },
        [&](double pace) {
            logOut() << "[labelling] the cuts take " << pace << " of their seconds\n";
            parts->setPart(1, weightOf(pace * cutsAtTheModelsPace));
            if (cutsPaceMeasured)
                cutsPaceMeasured(pace);
        });
    std::vector<ViewLabel> labels = solvePottsProblem(
        problem,
        [start = timingNow()](double energy) {
            logOut() << "[labelling] " << timingElapsed(start) << " ms, Objective " << energy << '\n';
        },
        parts->part(1));

    logOut() << '\t' << std::ranges::count(labels, kUnseen) << " faces have not been seen\n";
    for (ViewLabel& label : labels)
        label = label == kUnseen ? noViewLabel : label - 1;
    return labels;
}
