#include "mesh/texturing/face_labelling.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "core/timing.h"
#include "mesh/texturing/face_projections.h"
#include "mesh/texturing/potts_labelling.h"

#include <tbb/parallel_for_each.h>

namespace {

/// The solver's labels are those of the views plus 1.
constexpr std::uint32_t kUnseen = 0;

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
                                              Approximator::Proxy& progress) {
    std::vector<FaceProjectionInfos> faces = calculateFaceProjections(scene, progress);
    if (photoconsistencyCheck) {
        tbb::parallel_for_each(faces, [&](FaceProjectionInfos& infos) {
            progress.checkHalt();
            checkPhotoconsistency(infos);
        });
    }
    printHistogram(faces);
    return faces;
}

PottsProblem labellingProblem(const std::vector<FaceProjectionInfos>& faces, std::span<const FacePair> adjacentFaces) {
    float maxQuality = 0;
    for (const FaceProjectionInfos& infos : faces)
        for (const FaceProjectionInfo& info : infos)
            maxQuality = std::max(maxQuality, info.quality);

    PottsProblem problem;
    for (const FaceProjectionInfos& infos : faces) {
        auto& choices = problem.choices.emplace_back();
        choices.reserve(infos.size());
        for (const FaceProjectionInfo& info : infos)
            choices.push_back({info.label + 1, info.quality > 0 ? 1 - info.quality / maxQuality : 1});
        if (infos.empty())
            choices.push_back({kUnseen, 1});
    }
    std::ranges::copy_if(adjacentFaces, std::back_inserter(problem.edges), [&](const FacePair& pair) {
        return !faces[pair.first].empty() && !faces[pair.second].empty();
    });
    return problem;
}

} // namespace

std::vector<ViewLabel> calculateFaceLabels(const TexturingScene& scene, std::span<const FacePair> adjacentFaces,
                                           bool photoconsistencyCheck, Approximator::Proxy& progress) {
    progress.checkHalt();
    const auto parts = progress.main({0.7, 0.3});
    const PottsProblem problem =
        labellingProblem(observeFaces(scene, photoconsistencyCheck, parts->part(0)), adjacentFaces);

    // A cycle that gains little ends the cuts early, and the rest of their steps is counted at the end.
    const auto cuts = parts->part(1).stepper(std::max<std::uint64_t>(mostPottsCuts(problem), 1));
    std::vector<ViewLabel> labels = solvePottsProblem(problem, [&, start = timingNow()](double energy) {
        logOut() << "[labelling] " << timingElapsed(start) << " ms, Objective " << energy << '\n';
        cuts->checkHalt();
        cuts->advance();
    });
    cuts->complete();

    logOut() << '\t' << std::ranges::count(labels, kUnseen) << " faces have not been seen\n";
    for (ViewLabel& label : labels)
        label = label == kUnseen ? noViewLabel : label - 1;
    return labels;
}
