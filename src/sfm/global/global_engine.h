/// Orients all views at once: relative poses, then rotations, then centres, then landmarks, then bundle adjustment.
///
/// It needs triangles of matched views, so a single pair or a pure chain of pairs cannot be oriented. The result is in
/// an arbitrary frame and scale. `Process` resets its progress five times; it counts the pairs of the second stage, the
/// triplets and the averaging's iterations of the fourth, the steps of the fifth and the solver's iterations of the
/// last in the stages' parts of the progress.
#pragma once

#include "sfm/engine/reconstruction_engine.h"
#include "sfm/global/pass_clock.h"
#include "sfm/global/relative_poses.h"
#include "sfm/global/rotation_averaging.h"
#include "sfm/global/translation_averaging.h"

#include <array>
#include <atomic>
#include <functional>

namespace multiview::sfm {

class GlobalSfMReconstructionEngine_RelativeMotions final : public ReconstructionEngine {
public:
    /// Without a report file it writes no files at all.
    GlobalSfMReconstructionEngine_RelativeMotions(SfM_Data scene, std::string outputFolder,
                                                  std::string reportFile = {});

    void setRotationAveragingMethod(RotationAveragingMethod method) { m_rotationMethod = method; }
    void setTranslationAveragingMethod(TranslationAveragingMethod method) { m_translationMethod = method; }

    bool Process(C_Progress* progress) override;
    std::vector<double> stageWeights() const override;
    /// The parts of the adjustment's stage that its passes take, in the order in which they run: first the centres,
    /// then the poses, then the cameras, and after the outliers are removed all of them, on a block of so many
    /// `observations` of its landmarks. Their ratios matter.
    static std::array<double, 4> passWeights(std::size_t observations = 0);
    /// The share of a pass's part, from the second pass on, that moves by the time that the pass is foreseen to take
    /// (`PassClock`); its solver moves the rest, and the clock too once the pass outruns that time. The last pass,
    /// which first removes the outliers, is foreseen to take `kLastPassAllowance` times the seconds that the passes
    /// before it took for their weights: 1.11 to 1.22 times on three walks of the rendered flight of 168 photographs,
    /// where it takes most of a minute, and 1.19 to 1.21 on three more on another kind of machine, 0.99 to 1.19 on
    /// twelve more (its solve alone against the others'); on `ranch` and `beach` half as much, under a second. Its
    /// clock is lengthened by the removal of the outliers before the solve, as long as that took: 2.5 s on the rendered
    /// flight's 5 million residuals, which made its clock of 15.7 s run out before a solve of 15.2 s ended.
    static constexpr double kClockShare = 0.9;
    static constexpr double kLastPassAllowance = 1.16;
    /// How early or late against its clock a pass may end, as a share of its foreseen time: as much as the last pass
    /// with a clock before it missed its own, and at least the spread of the last pass's allowance above, about a
    /// twentieth. While that doubt exceeds a quarter of the adjustment's time left the clock tells `passOnTime` false:
    /// a last pass that ended 2.5 s before its clock left "5 s" shown with 2.6 s to go.
    static constexpr double kLeastPassDoubt = 0.06;
    /// The last pass is foreseen by its allowance, whose spread the miss of the pass before it does not tell: on nine
    /// walks of the rendered flight it took about 0.85 to 1.05 of its foreseen time, the shortest on a loaded machine,
    /// where the doubt of 3 % that the cameras' pass left "8 s" shown with 2.9 s to go. Its doubt is at least this
    /// share.
    static constexpr double kLeastLastPassDoubt = 0.146;

    /// Told the scene once its first structure is triangulated, before any pass of the adjustment: its poses are then
    /// those that the averaging found. The scene is the engine's own, to be read only. What it throws passes through.
    std::function<void(const SfM_Data& scene)> structureFound;

    /// Told false, from the thread of the pass's clock, once a pass outruns the time foreseen for it or the doubt of
    /// its end grows too large (`kLeastPassDoubt`), and true again as that pass ends: meanwhile the bar still moves,
    /// but its rate says nothing of the time left. After the last pass that succeeded it is not told true again: the
    /// caller's work after the adjustment takes seconds that the passes' rate does not tell, and its job's end shows
    /// the time left again. A failed pass or a failed adjustment tells true.
    std::function<void(bool onTime)> passOnTime;

    /// Told the scene after each pass of the adjustment that succeeded, and whether that pass refined the cameras, as
    /// the last two do: what comes of them is known from the first such pass on, long before the engine's end. The
    /// scene is the engine's own, to be read only. What it throws passes through.
    std::function<void(const SfM_Data& scene, bool camerasRefined)> passAdjusted;

private:
    RelativePoses computeRelativeRotations(Approximator::Proxy* stage);
    /// Empty on failure. Drops from `relatives` the pairs that disagree with the result.
    std::map<Index, Mat3> computeGlobalRotations(RelativePoses& relatives);
    /// Stores the poses, and returns the matches that they were found from; none on failure.
    PairWiseMatches computeGlobalTranslations(const RelativePoses& relatives, const std::map<Index, Mat3>& rotations,
                                              Approximator::Proxy* stage);
    /// `stage`, when given, follows its steps.
    bool computeInitialStructure(const PairWiseMatches& tripletMatches, Approximator::Proxy* stage);

    /// The adjustment's passes, in the order in which they run.
    enum Pass { kCentersPass, kPosesPass, kCamerasPass, kFinalPass, kPassCount };

    bool Adjust(Approximator::Proxy* stage);
    /// Gives the pass its part of the progress; `adjustPass` does when nothing did before.
    void beginPass(Pass pass);
    /// Ends the pass's clock, and completes its part.
    void endPass(Pass pass);
    /// What the pass is foreseen to take by the seconds that the passes before it took for their weights; none for
    /// the first.
    std::optional<PassClock::Seconds> foreseenPass(Pass pass) const;
    /// What the passes after `pass` that are to run are foreseen to take, by the same seconds as `foreseenPass`.
    PassClock::Seconds foreseenAfter(Pass pass) const;
    /// How far the pass, foreseen to take `foreseen`, may end from it: see `kLeastPassDoubt`.
    PassClock::Seconds passDoubt(Pass pass, PassClock::Seconds foreseen) const;
    bool adjustPass(int intrinsicMode, int extrinsicMode, Pass pass);
    void refineInSteps();
    void removeOutliers();

    enum class GraphUse { FileOnly, ShownInReport };
    void exportGraph(const std::string& name, const std::vector<Pair>& pairs, GraphUse use);
    void saveSnapshot(const std::string& name, unsigned parts) const;
    void saveStructureSnapshot(const std::string& name) const;
    void reportStatistics();

    RotationAveragingMethod m_rotationMethod = RotationAveragingMethod::L2;
    TranslationAveragingMethod m_translationMethod = TranslationAveragingMethod::L1;
    /// The passes' parts of the adjustment's stage while it runs, and which of them ran; null when nothing sees them.
    std::shared_ptr<Approximator::Main> m_passes;
    std::array<bool, kPassCount> m_passRan{};
    /// By the block's observations, once the adjustment begins.
    std::array<double, kPassCount> m_passWeights = passWeights();
    /// The time that each pass that ran worked, and the running pass's clock and its parts.
    std::array<double, kPassCount> m_passSeconds{};
    /// What each pass with a clock was foreseen to take; 0 for the others.
    std::array<double, kPassCount> m_passForeseen{};
    std::shared_ptr<Approximator::Main> m_passParts;
    std::shared_ptr<Approximator::Stepper> m_clockSteps;
    /// Declared after the steps that it moves, so that it goes first.
    std::optional<PassClock> m_passClock;
    /// Whether the running pass's clock told `passOnTime` that it outran its time. Set from the clock's thread.
    std::atomic<bool> m_passOutran = false;
};

} // namespace multiview::sfm
