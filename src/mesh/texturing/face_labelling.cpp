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

// On `ranch` (75 photographs of 3 megapixels) the projections of 8,200 triangles took 5.3 s on seven cores at a load
// of 26, their labelling 0.24 s for 112,000 choices; at Medium the labelling of 357,000 triangles took 25.8 s for 4.9
// million choices in the window's walk, and on `beach` (18 of 9 megapixels) that of 658,000 triangles 15.4 s for 3.0
// million, its projections 8.7 s, on a machine so full that the texture had a core to itself.
constexpr double kProjectionSecondsPerMegapixel = 0.024;
constexpr double kProjectionSecondsPerMillionTrianglesInAView = 0.4;
constexpr double kLabellingSecondsPerMillionChoices = 5;
/// Of the views, those that show a triangle: 13.7 of 75 on `ranch`, 4.6 of 18 on `beach`.
constexpr double kForeseenShareOfViews = 0.2;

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

double faceProjectionSeconds(const TexturingScene& scene) {
    double megapixels = 0;
    for (const CameraView& view : scene.views)
        megapixels += double(view.camera->width()) * double(view.camera->height()) / 1e6;
    return kProjectionSecondsPerMegapixel * megapixels + kProjectionSecondsPerMillionTrianglesInAView *
                                                             double(scene.views.size()) *
                                                             double(scene.mesh.triangleCount()) / 1e6;
}

double faceChoiceSeconds(double choices) {
    return kLabellingSecondsPerMillionChoices * choices / 1e6;
}

} // namespace

double faceLabellingSeconds(const TexturingScene& scene) {
    return faceProjectionSeconds(scene) +
           faceChoiceSeconds(kForeseenShareOfViews * double(scene.views.size()) * double(scene.mesh.triangleCount()));
}

std::vector<ViewLabel> calculateFaceLabels(const TexturingScene& scene, std::span<const FacePair> adjacentFaces,
                                           bool photoconsistencyCheck, Approximator::Proxy& progress) {
    progress.checkHalt();
    // The choices are foreseen until the projections have counted them.
    const auto parts = progress.main(2);
    parts->setPart(0, faceProjectionSeconds(scene));
    parts->setPart(
        1, faceChoiceSeconds(kForeseenShareOfViews * double(scene.views.size()) * double(scene.mesh.triangleCount())));
    const PottsProblem problem =
        labellingProblem(observeFaces(scene, photoconsistencyCheck, parts->part(0)), adjacentFaces);
    double choices = 0;
    for (const auto& faceChoices : problem.choices)
        choices += double(faceChoices.size());
    parts->setPart(1, faceChoiceSeconds(choices));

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
