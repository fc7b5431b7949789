/// Grows a scene from poses that it is given, such as those of the global engine: triangulates every track, resects all
/// views that still lack a pose, adjusts, and repeats while that adds poses. `Process` resets its progress twice: after
/// the starting scene, and after growing it, whose adjustments move the stages' parts on with their iterations, as the
/// final adjustment does.
#pragma once

#include "sfm/sequential/growing_engine.h"

#include <optional>

namespace multiview::sfm {

class Resection;

/// Supplies the poses to start from. This one offers those that its scene already has. The scene must outlive it.
class SfMSceneInitializer {
public:
    explicit SfMSceneInitializer(const SfM_Data& scene) : m_scene(scene) {}
    virtual ~SfMSceneInitializer() = default;

    virtual bool Process() { return true; }
    const SfM_Data& scene() const { return m_scene; }

private:
    const SfM_Data& m_scene;
};

class SequentialSfMReconstructionEngine2 final : public GrowingEngine {
public:
    /// `initializer` is not owned.
    SequentialSfMReconstructionEngine2(SfMSceneInitializer* initializer, SfM_Data scene, std::string outputFolder,
                                       std::string reportFile = {});

    bool Process(C_Progress* progress) override;
    std::vector<double> stageWeights() const override;

private:
    bool triangulateStartingScene();
    void triangulateLandmarks();
    void growWhilePosesAreAdded(float leastCoverage, PlacementSteps& placement);

    /// Tries the views without a pose more than `leastCoverage` of whose tracks are landmarks. True when one got one.
    bool resectMissingViews(float leastCoverage);
    std::optional<Resection> tryResection(Index viewId, float leastCoverage, std::ostream& log) const;

    SfMSceneInitializer* m_initializer;
    unsigned m_rounds = 0;
};

} // namespace multiview::sfm
