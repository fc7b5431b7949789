/*
 * Runs three reconstruction engines over synthetic blocks whose true poses are known, and checks
 * the poses, cameras, messages, files and progress that result. A test builds a SyntheticBlock,
 * may alter its matches or scene, gets an engine from `make`, passes it to `block.orient` and
 * compares the engine's scene with `block.truth`. Engine settings must come after `make`, which
 * applies its own, and before `orient`. Copies of a scene share their views and cameras, so a test
 * can read changes back through the scene that it passed in.
 */
#include "sfm/global/global_engine.h"
#include "sfm/scene/statistics.h"
#include "sfm/sequential/seeded_engine.h"
#include "sfm/sequential/sequential_engine.h"
#include "support/common/environment.h"
#include "support/sfm/synthetic_block.h"

#include <QDir>
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace multiview::sfm {
namespace {

using support::BlockOptions;
using support::SyntheticBlock;
using testing::HasSubstr;
using GlobalEngine = GlobalSfMReconstructionEngine_RelativeMotions;

enum class Kind { Global, Sequential, Seeded };

struct CountingProgress : C_Progress {
    void reset(std::uint32_t, const std::string&) override { ++stages; }
    int stages = 0;
};

// An engine from `make` must not outlive the test: it works in `m_folder`, and the seeded one
// points at `m_initializer`.
class Engines : public testing::Test {
protected:
    /// The seeded engine starts from the true poses of the first half of the views.
    std::unique_ptr<ReconstructionEngine> make(Kind kind, const SyntheticBlock& block, SfM_Data scene) {
        const std::string folder = m_folder.path().toStdString(), report = folder + "/Reconstruction_Report.html";
        std::unique_ptr<ReconstructionEngine> engine;
        if (kind == Kind::Global) {
            auto global = std::make_unique<GlobalEngine>(scene, folder, report);
            global->setTranslationAveragingMethod(TranslationAveragingMethod::SoftL1);
            engine = std::move(global);
        } else if (kind == Kind::Sequential) {
            engine = std::make_unique<SequentialSfMReconstructionEngine>(scene, folder, report);
        } else {
            // The range ends before the view whose number is half the count, so 8 views give poses
            // 0 to 3. The assignment replaces the poses of an earlier call, which lets one test
            // make seeded engines for several blocks in turn.
            m_seed.poses = {block.truth.poses.begin(), block.truth.poses.find(Index(scene.views.size() / 2))};
            engine = std::make_unique<SequentialSfMReconstructionEngine2>(&m_initializer, scene, folder, report);
        }
        // Cameras are held fixed unless a test overrides this after `make`, as
        // GlobalCalibratesARoughlyKnownCamera does.
        engine->intrinsicsRefinement = kIntrinsicsFixed;
        return engine;
    }

    std::unique_ptr<ReconstructionEngine> make(Kind kind, const SyntheticBlock& block) {
        return make(kind, block, block.unoriented());
    }

    // QDir sorts by name and ignores case by default, which puts Reconstruction_Report.html
    // between initial_structure.ply and structure_00 in the list that a test below compares.
    QStringList files() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }
    std::string report() const { return support::fileBytes(m_folder.filePath("Reconstruction_Report.html")).data(); }

    support::CapturedConsole m_console;
    QTemporaryDir m_folder;
    // Must stay above `m_initializer`, which is constructed from it: members are built in order of
    // declaration.
    SfM_Data m_seed;
    SfMSceneInitializer m_initializer{m_seed};
};

constexpr auto kAllKinds = {Kind::Global, Kind::Sequential, Kind::Seeded};
/// Keeps every share of the bar that `job` reports in `shares`, which must outlive it.
void recordShares(Approximator::Root& job, std::vector<double>& shares) {
    QObject::connect(&job, &Approximator::Base::progressChanged,
                     [&shares](double share, auto, auto) { shares.push_back(share); });
}

// Two strips of four give views 0 to 7. Tests below write these numbers out, so a change here must
// be carried to them.
const BlockOptions kSmallBlock = {.strips = 2, .viewsPerStrip = 4, .points = 900, .relief = 10};

// The count is compared with the true views, because small errors over the poses that were found
// would not reveal a view left out. Callers loosen `metres` where needed: the single strip is
// allowed 0.15.
void expectOriented(const SfM_Data& scene, const SyntheticBlock& block, double metres = 0.05) {
    EXPECT_EQ(scene.poses.size(), block.truth.views.size());
    const support::PoseErrors errors = support::comparePoses(scene, block.truth);
    EXPECT_LT(errors.metres, metres);
    EXPECT_LT(errors.degrees, 0.05);
    EXPECT_LT(sumReprojectionErrors(scene).stats().rms, 0.8);
}

TEST_F(Engines, PoseEveryViewDespiteFalseMatches) {
    const std::tuple<const char*, BlockOptions, double> flights[] = {
        {"flat", {.falseShare = 0.2}, 0.05},
        {"hilly", {.relief = 15, .falseShare = 0.2}, 0.05},
        {"strip", {.strips = 1, .viewsPerStrip = 12, .points = 1500, .falseShare = 0.2}, 0.15},
    };
    for (const auto& [name, options, metres] : flights)
        for (const Kind kind : kAllKinds) {
            SCOPED_TRACE(testing::Message() << name << ", engine " << int(kind));
            SyntheticBlock block(options);
            const auto engine = make(kind, block);
            ASSERT_TRUE(block.orient(*engine));
            expectOriented(engine->scene(), block, metres);
        }
}

// It tells its first structure, with the averaged poses, before any pass, then each pass as it ends, and whether that
// pass refined the camera: the focal length stays as it was through the first two, and the cameras' pass brings it to
// where it ends, which the last pass, after the outliers are gone, only refines.
TEST_F(Engines, GlobalCalibratesARoughlyKnownCamera) {
    SyntheticBlock block({.relief = 15, .tilt = 0.08, .falseShare = 0.2, .k1 = -0.05});
    SfM_Data scene = block.unoriented();
    // The focal length starts 10 % above the 3000 expected below. The three values not listed are
    // zero, so parameter 3, the distortion, has to move from 0 to about -0.05.
    scene.intrinsics[0]->setParameters(std::array<double, 6>{3300, 2020, 1490});
    const auto engine = make(Kind::Global, block, scene);
    engine->intrinsicsRefinement = kAdjustAllIntrinsics;
    std::vector<bool> refined;
    std::vector<double> focalLengths;
    std::vector<std::size_t> structures;
    auto& global = static_cast<GlobalEngine&>(*engine);
    // Each pass adds an entry to `refined`, so finding it empty here shows that no pass has ended
    // yet.
    global.structureFound = [&](const SfM_Data& found) {
        EXPECT_TRUE(refined.empty()) << "after a pass";
        EXPECT_EQ(found.poses.size(), found.views.size());
        EXPECT_EQ(found.intrinsics.at(0)->parameters()[0], 3300);
        structures.push_back(found.structure.size());
    };
    // Keeps the number itself, since the camera goes on changing in later passes.
    global.passAdjusted = [&](const SfM_Data& adjusted, bool camerasRefined) {
        refined.push_back(camerasRefined);
        focalLengths.push_back(adjusted.intrinsics.at(0)->parameters()[0]);
    };
    ASSERT_TRUE(block.orient(*engine));
    ASSERT_EQ(structures.size(), 1u);
    EXPECT_GT(structures[0], 0u);
    expectOriented(engine->scene(), block);
    // `make` took a copy of the scene, but the copy points at the same camera, so the refined
    // values can be read here.
    const double focalLength = scene.intrinsics[0]->parameters()[0];
    EXPECT_NEAR(focalLength, 3000, 9);
    EXPECT_NEAR(scene.intrinsics[0]->parameters()[3], -0.05, 0.003);
    EXPECT_THAT(refined, testing::ElementsAre(false, false, true, true));
    ASSERT_EQ(focalLengths.size(), 4u);
    // The first two passes must not touch the value, hence exact equality. After the third it may
    // differ from the final one by a thousandth, about 3 in 3000; after the fourth nothing may
    // move it.
    EXPECT_EQ(focalLengths[0], 3300);
    EXPECT_EQ(focalLengths[1], 3300);
    EXPECT_NEAR(focalLengths[2], focalLength, 1e-3 * focalLength) << "moved far after the cameras' pass";
    EXPECT_EQ(focalLengths[3], focalLength);
}

TEST_F(Engines, GlobalWorksWithEveryMethodAndAnyNumbering) {
    for (const auto& [rotation, translation] : {std::pair(1, 1), std::pair(2, 2)}) {
        SyntheticBlock block(kSmallBlock);
        PairWiseMatches& matches = block.matches.pairwiseMatches;
        // Turns round the pairs whose first view is odd: (1, 2) becomes (2, 1) with the features
        // of each match swapped, while (0, 1) stays. The old entry is erased after the loop that
        // reads it.
        for (const auto& [first, second] : block.matches.pairs())
            if (first % 2) {
                for (const IndexMatch& match : matches.at({first, second}))
                    matches[{second, first}].push_back({match.second, match.first});
                matches.erase({first, second});
            }
        SfM_Data scene = block.unoriented();
        // Views 0 to 7 get poses 100 down to 93, so a view's number used in place of its pose's
        // finds nothing.
        for (const auto& [id, view] : scene.views)
            view->id_pose = 100 - id;

        GlobalEngine engine(scene, m_folder.path().toStdString());
        engine.intrinsicsRefinement = kIntrinsicsFixed;
        engine.setRotationAveragingMethod(RotationAveragingMethod(rotation));
        engine.setTranslationAveragingMethod(TranslationAveragingMethod(translation));
        ASSERT_TRUE(block.orient(engine));

        // Renumbers the truth like the views. `exchange` empties the map and hands the old poses
        // to the loop, so inserting does not disturb the walk.
        for (const auto& [id, pose] : std::exchange(block.truth.poses, {}))
            block.truth.poses[100 - id] = pose;
        expectOriented(engine.scene(), block);
    }
    EXPECT_TRUE(files().empty());
}

// The false pair (0, 23) repeats the measurements of the true pair (0, 1), so taken alone it fits
// a relative pose equally well; it is in conflict only with what the other pairs say about view
// 23.
TEST_F(Engines, GlobalIgnoresAPairThatWasMatchedAsAnother) {
    SyntheticBlock block({.strips = 3, .viewsPerStrip = 8});
    // Like repeated texture: the last view has a patch that looks just as view 1 sees view 0.
    const Index last = 23;
    std::vector<PointFeature>& features = block.features.featuresPerView[last];
    for (const IndexMatch& match : block.matches.pairwiseMatches.at({0, 1})) {
        // The size is read before the push: if view 23 has 150 features, the first match names
        // number 150, which the next line then fills.
        block.matches.pairwiseMatches[{0, last}].push_back({match.first, Index(features.size())});
        features.push_back(block.features.feature(1, match.second));
    }
    const auto engine = make(Kind::Global, block);
    ASSERT_TRUE(block.orient(*engine));
    expectOriented(engine->scene(), block);
}

TEST_F(Engines, SeededGivesTheSameAtMapCoordinates) {
    std::vector<Poses> results;
    for (const Vec3& origin : {Vec3(0, 0, 0), support::kMapOrigin}) {
        BlockOptions options = kSmallBlock;
        options.origin = origin;
        SyntheticBlock block(options);
        const auto engine = make(Kind::Seeded, block);
        ASSERT_TRUE(block.orient(*engine));
        results.push_back(engine->scene().poses);
    }
    // An empty first result would let the loop below pass with nothing compared. In the loop, `at`
    // throws if the second run lacks a pose of the first.
    ASSERT_EQ(results[0].size(), 8);
    for (const auto& [id, pose] : results[0])
        EXPECT_LT((results[1].at(id).center() - support::kMapOrigin - pose.center()).norm(), 1e-3);
}

TEST_F(Engines, ViewsWithoutACameraGetOneEach) {
    for (const Kind kind : {Kind::Sequential, Kind::Seeded}) {
        SyntheticBlock block({.strips = 2, .viewsPerStrip = 4, .points = 1200, .relief = 25, .noise = 0.1});
        SfM_Data scene = block.unoriented();
        // Both views are in the second half, so the seeded engine is not given their poses either.
        scene.views[5]->id_intrinsic = scene.views[6]->id_intrinsic = kUndefinedIndex;
        const auto engine = make(kind, block, scene);
        ASSERT_TRUE(block.orient(*engine));
        EXPECT_EQ(viewsWithPoseAndIntrinsic(engine->scene()).size(), 8);
        // Camera 0 exists already, so the new ones are 1 and 2. The set ignores which view got
        // which, but a camera shared by both would leave one element and fail. The cameras
        // themselves are looked up in the engine's own scene.
        EXPECT_EQ(std::set({scene.views[5]->id_intrinsic, scene.views[6]->id_intrinsic}), std::set<Index>({1, 2}));
        EXPECT_EQ(engine->scene().intrinsics.at(1)->typeId(), IntrinsicType::RadialK3);
        EXPECT_NEAR(engine->scene().intrinsics.at(2)->parameters()[0], 3000, 30);
    }
}

TEST_F(Engines, SayWhyTheyCannotOrient) {
    const auto nothing = [](PairWiseMatches& matches) { matches.clear(); };
    // Keeps pairs such as (2, 3) and drops (2, 4), so no three views are all matched with one
    // another.
    const auto chain = [](PairWiseMatches& matches) {
        std::erase_if(matches, [](const auto& entry) { return entry.first.second != entry.first.first + 1; });
    };
    // In pair (2, 5), feature 10 becomes (310 + 14) % 150 = 24. As 31 and 150 share no factor,
    // numbers below 150 stay distinct within a pair. Results run from 0 to 149, so each view needs
    // at least 150 features.
    const auto noise = [](PairWiseMatches& matches) {
        for (auto& [views, list] : matches)
            for (IndexMatch& match : list)
                match.second = (match.second * 31 + views.first * 7) % 150;
    };
    const auto thin = [](PairWiseMatches& matches) {
        for (auto& [views, list] : matches)
            list.resize(15);
    };
    // The reason is what the caller is given; where the engine names none, the console shows what went wrong.
    const std::tuple<Kind, std::function<void(PairWiseMatches&)>, const char*, const char*> cases[] = {
        {Kind::Global, nothing, "Invalid input image graph for global SfM", "Invalid input image graph for global SfM"},
        {Kind::Global, chain, "GlobalSfM:: Rotation Averaging failure!", "GlobalSfM:: Rotation Averaging failure!"},
        {Kind::Global, noise, "GlobalSfM:: Rotation Averaging failure!", "GlobalSfM:: Rotation Averaging failure!"},
        {Kind::Sequential, nothing, "Invalid input image graph for global SfM",
         "Invalid input image graph for global SfM"},
        {Kind::Sequential, chain, " Tracks number: 0\n", ""},
        {Kind::Sequential, noise, " Tracks number: 0\n", ""},
        {Kind::Sequential, thin, "\t\t15 matches\nNo pair of images is fit",
         "No pair of images is fit to start the reconstruction from."},
        {Kind::Seeded, noise, " Tracks number: 0\n", ""},
    };
    for (const auto& [kind, spoil, message, reason] : cases) {
        // Both are made afresh for each case, so text from an earlier one cannot satisfy the
        // checks.
        const support::CapturedConsole console;
        const StepErrors errors;
        SyntheticBlock block(kSmallBlock);
        spoil(block.matches.pairwiseMatches);
        EXPECT_FALSE(block.orient(*make(kind, block))) << message;
        EXPECT_THAT(console.text(), HasSubstr(message));
        EXPECT_THAT(errors.text(), HasSubstr(reason)) << message;
    }
}

TEST_F(Engines, SeededFailsWhenTheCleaningLeavesNothing) {
    // Through a ten times longer lens the same pixels are rays that all but coincide.
    SyntheticBlock block({.strips = 1, .viewsPerStrip = 4, .points = 300, .tilt = 0});
    SfM_Data scene = block.unoriented();
    // A pixel 300 from the centre now has a slope of 0.01 instead of 0.1.
    scene.intrinsics[0]->setParameters(std::array<double, 6>{30000, 2000, 1500});
    EXPECT_FALSE(block.orient(*make(Kind::Seeded, block, scene)));
    EXPECT_THAT(m_console.text(), HasSubstr("-- #Tracks, #3D points: 0\n-- #Poses loop used: 0"));
}

TEST_F(Engines, SequentialStartsFromAGivenPairOfDistinctViews) {
    // (3, 1) is given in reverse and must be reported as 1 and 3; (2, 2) repeats a view, and 99 is
    // not in the block. The runs share one report path and the usable pair goes first, so its
    // report, if left in place, would fail the later checks.
    for (const auto& [pair, usable] : {std::pair(Pair(3, 1), true), {{2, 2}, false}, {{1, 99}, false}}) {
        SyntheticBlock block(kSmallBlock);
        auto engine = make(Kind::Sequential, block);
        static_cast<SequentialSfMReconstructionEngine&>(*engine).initialPair = pair;
        EXPECT_EQ(block.orient(*engine), usable);
        // The engine is destroyed before its report is read; in other tests it is a temporary,
        // with the same effect.
        engine.reset();
        EXPECT_EQ(report().find("Robust Essential matrix: <1,3>") != std::string::npos, usable);
    }
}

TEST_F(Engines, GlobalLeavesItsFilesAndCountsFiveStages) {
    SyntheticBlock block(kSmallBlock);
    CountingProgress progress;
    ASSERT_TRUE(block.orient(*make(Kind::Global, block), &progress));
    EXPECT_EQ(progress.stages, 5);
    // The whole list is compared, so an extra file fails too. It applies to cameras held fixed, as
    // `make` leaves them.
    EXPECT_EQ(files().join(' '),
              "cameraPath_translation_averaging.ply global_relative_rotation_pose_graph "
              "global_relative_rotation_pose_graph_final global_relative_rotation_view_graph initial_structure.ply "
              "Reconstruction_Report.html structure_00_refine_T_Xi.ply structure_01_refine_RT_Xi.ply "
              "structure_03_outlier_removed.ply structure_04_outlier_removed.ply");
    EXPECT_THAT(report(), HasSubstr("-- Pose count: 8<br>"));
}

TEST_F(Engines, TheStagesOfAJobAdvanceItAndStopWithIt) {
    Approximator::Root job;
    std::vector<double> shares;
    recordShares(job, shares);
    {
        SyntheticBlock block(kSmallBlock);
        const auto engine = make(Kind::Global, block);
        C_Progress stages(job, engine->stageWeights());
        ASSERT_TRUE(block.orient(*engine, &stages));
        EXPECT_FALSE(stages.isCanceled());
    }
    ASSERT_THAT(shares, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(shares.back(), 1.0);

    Approximator::Root stoppedJob;
    // The job is stopped before any work, and `orient` must then throw, not return false as it
    // does for a block that it cannot solve.
    stoppedJob.keys().halter().stop();
    SyntheticBlock block(kSmallBlock);
    C_Progress stopping(stoppedJob, {1, 1});
    EXPECT_TRUE(stopping.isCanceled());
    EXPECT_THROW(block.orient(*make(Kind::Global, block), &stopping), StopError);
}

// Each engine moves the bar within its stages too, as its solvers and the views that it places get on, so that a long
// stage is seen to work; the bar never goes back, and it ends full.
TEST_F(Engines, EveryEngineMovesItsJobOnWithinItsStages) {
    for (const Kind kind : kAllKinds) {
        SCOPED_TRACE(int(kind));
        Approximator::Root job;
        std::vector<double> shares;
        recordShares(job, shares);
        SyntheticBlock block(kSmallBlock);
        const auto engine = make(kind, block);
        const std::size_t stageCount = engine->stageWeights().size();
        {
            C_Progress stages(job, engine->stageWeights());
            ASSERT_TRUE(block.orient(*engine, &stages));
        }
        ASSERT_THAT(shares, testing::Not(testing::IsEmpty()));
        EXPECT_TRUE(std::ranges::is_sorted(shares));
        EXPECT_EQ(shares.back(), 1.0);
        // Counts 0.2, 0.2, 0.5 as two values; `unique` drops only neighbouring repeats, which is
        // enough for sorted shares.
        shares.erase(std::ranges::unique(shares).begin(), shares.end());
        // With five stages, a zero and the stage ends would make six values; the check asks for at
        // least eight.
        EXPECT_GT(shares.size(), stageCount + 2) << "only the ends of the stages move the bar";
    }
}

// Between the triplets and the adjustment the global engine averages the centres, in two solves, and builds its
// structure, for seconds together on a block of a few hundred photographs: the first solve's end moves the bar before
// the stage's end.
TEST_F(Engines, GlobalMovesTheBarWhileItAveragesTheCentres) {
    Approximator::Root job;
    std::vector<double> shares;
    recordShares(job, shares);
    SyntheticBlock block(kSmallBlock);
    const auto engine = make(Kind::Global, block);
    const std::vector<double> weights = engine->stageWeights();
    {
        C_Progress stages(job, weights);
        ASSERT_TRUE(block.orient(*engine, &stages));
    }
    constexpr std::size_t kTranslationStage = 3;
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    // With five equal weights the stage would end at 4/5 = 0.8. The triplets are taken to fill
    // three quarters of it, up to 0.8 - 0.05 = 0.75, so some share must fall between 0.75 and 0.8.
    // The 1e-9 keeps rounding from letting either end count.
    const double stageEnd = std::accumulate(weights.begin(), weights.begin() + kTranslationStage + 1, 0.0) / sum;
    const double trianglesEnd = stageEnd - weights[kTranslationStage] / 4 / sum;
    EXPECT_TRUE(std::ranges::any_of(shares, [&](double share) {
        return share > trianglesEnd + 1e-9 && share < stageEnd - 1e-9;
    })) << "the bar stood from the triplets' end to the stage's";
}

TEST_F(Engines, SequentialReportsEscapedNamesAndCountsFourStages) {
    SyntheticBlock block(kSmallBlock);
    SfM_Data scene = block.unoriented();
    for (const auto& [id, view] : scene.views)
        view->image_path = "<b>&.jpg";
    CountingProgress progress;
    ASSERT_TRUE(block.orient(*make(Kind::Sequential, block, scene), &progress));
    EXPECT_EQ(progress.stages, 4);
    EXPECT_THAT(files(), testing::IsSupersetOf({"initialPair.ply", "00000000_Resection.ply"}));
    // The raw tag is searched for in the whole report, so the report's own markup may not use it
    // either.
    EXPECT_THAT(report(), testing::AllOf(HasSubstr("image: &lt;b&gt;&amp;.jpg"), testing::Not(HasSubstr("<b>")),
                                         HasSubstr("-- #Camera calibrated: 8 from 8 input images."),
                                         HasSubstr("initBoard('3DtoImageResiduals'")));
}

TEST_F(Engines, ExceptionsOfParallelLoopsReachTheCaller) {
    for (const Kind kind : kAllKinds) {
        SyntheticBlock block(kSmallBlock);
        const auto stopped = make(kind, block);
        Approximator::Root job;
        job.keys().halter().stop();
        // No C_Progress is passed here, so the stop has to come from the engine's own check.
        stopped->haltCheck = HaltCheck(job);
        EXPECT_THROW(block.orient(*stopped), StopError);

        // The matches still name view 7, so looking up its features throws, and the exception must
        // arrive with its type intact. The erase follows the first run, which thus has the full
        // block; a new engine is made because the first one is halted.
        block.features.featuresPerView.erase(7);
        EXPECT_THROW(block.orient(*make(kind, block)), std::out_of_range);
    }
}

} // namespace
} // namespace multiview::sfm
