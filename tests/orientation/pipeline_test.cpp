/*
 * Orients small blocks whose cameras are known, plus one real set, and checks the resulting poses,
 * the files left on disk, the bar and the error texts. The fixture holds one image set and one set
 * of options; a run writes its result into the bundle of that set, where the assertions read it,
 * so several runs in one test build on each other unless the set is loaded anew. The tests without
 * the fixture drive the focal length guard, its probe and the structure from motion stage directly
 * on synthetic scenes with exact features and matches.
 */
#include "core/progress/approximator.h"
#include "core/settings/application_settings.h"
#include "core/settings/languages.h"
#include "core/tr_exception.h"
#include "image/camera/pinhole.h"
#include "orientation/features/feature_extraction_engine.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/sequential_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/adjusting_again_probe.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "orientation/pipeline/focal_length_guard.h"
#include "orientation/pipeline/sfm_stage.h"
#include "orientation/pipeline/telemetry_orientation.h"
#include "sfm/bundle/bundle_operations.h"
#include "sfm/global/global_engine.h"
#include "support/common/environment.h"
#include "support/photo_set/photo_set.h"
#include "support/sfm/synthetic_block.h"

#include <Eigen/Geometry>
#include <gmock/gmock.h>
#include <tbb/task_arena.h>

#include <QDirIterator>

#include <future>
#include <numeric>
#include <optional>
#include <thread>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Telemetry = MorBundleAdjustmentOptions::OrientateWithTelemetryData;

/// Eight small photographs in two folders, whose file names repeat.
class Orientation : public testing::Test {
protected:
    Orientation() {
        QStringList files;
        for (const QString& photograph : flight.copyPhotographsTo(folder.path())) {
            // The size counts the photographs moved so far: the fifth sees 4, so it goes to the
            // second folder, and 4 % 4 names it 0.jpg again. The folder has to exist before the
            // rename below.
            const QDir strip(folder.filePath(files.size() < 4 ? "." : "second"));
            strip.mkpath(".");
            files << strip.filePath(QString("%1.jpg").arg(files.size() % 4));
            QFile::rename(photograph, files.back());
        }
        images = support::loadPhotoSet(files, support::site::kEpsgCode);
        options.pairSelector = std::make_shared<TelemetryPairSelector>();
    }

    // Both the images and the options are read afresh on each call, so a test changes the members
    // between calls and needs no further setup.
    void orient() {
        Approximator::Root progress;
        BundleAdjustment(images).run(options, progress);
    }

    // The constructor of BundleAdjustment can throw as well as its run. Both happen inside the
    // lambda, so a message from either one counts.
    void expectFailure(const char* text) {
        EXPECT_THAT([&] { orient(); }, ThrowsMessage<std::runtime_error>(HasSubstr(text)));
    }

    // Follows the pointer on each call. A reference taken from it must not be kept across an
    // assignment to images, which may free the old bundle.
    Bundle& bundle() const { return *images->bundle(); }
    // Counts in the iteration order of the views, and the index must be below their number. Tests
    // rely on index 0 being 0.jpg of the first folder.
    std::uint64_t viewId(int index) const { return std::next(bundle().views.begin(), index)->first; }

    const support::Flight flight{{.width = 800, .height = 600, .strips = 2, .photosPerStrip = 4}};
    // Declared before the images, so that it is destroyed after them and the photographs stay on
    // disk as long as the set exists.
    const QTemporaryDir folder;
    MorvaneImageSet::Ptr images;
    MorBundleAdjustmentOptions options;
};

/// How the report's own pictures of graphs begin.
constexpr char kGraphPicture[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600.0\"";

TEST_F(Orientation, EachModeFindsTheTrueCameras) {
    // The selector of the fixture is copied in here before the loop overwrites the option.
    const std::tuple<bool, bool, std::shared_ptr<AbstractPairSelector>> runs[] = {
        {true, false, options.pairSelector},
        {false, true, std::make_shared<PreemptivePairSelector>()},
        {true, true, std::make_shared<SequentialPairSelector>()}};
    // All three runs work on the same set, so the second and third start from a scene that is
    // already oriented and must replace its result.
    for (const auto& run : runs) {
        std::tie(options.useGlobal, options.useIncremental, options.pairSelector) = run;
        SCOPED_TRACE(testing::Message() << "global " << options.useGlobal << ", incremental "
                                        << options.useIncremental);
        // Magenta marks what the previous run left. Its green is 0, as is that of black, so one
        // test below finds both a stale landmark and one that never got a colour.
        for (auto& [id, landmark] : bundle().landmarks)
            landmark.color = {255, 0, 255};
        orient();

        ASSERT_EQ(bundle().orientedViewCount(), 8u);
        EXPECT_LT(meanReprojectionError(bundle()).mean, 0.7);
        EXPECT_LT(support::rmsFromTruth(bundle(), flight), flight.groundPixel());
        EXPECT_LT(support::rmsFromPriors(bundle()), 0.1);
        const auto isUncoloured = [](const auto& entry) { return entry.second.color[1] == 0; };
        // Allows just under 2 %. The division is between integers, so with fewer than 50 landmarks
        // the limit is 0 and the check fails: an empty block cannot pass.
        EXPECT_LT(std::ranges::count_if(bundle().landmarks, isUncoloured), std::ssize(bundle().landmarks) / 50)
            << "black, or coloured by the run before";
        // Of the working folder only the report stays, with its pictures inside it.
        EXPECT_EQ(orientationFolder(*images).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Reconstruction_Report.html"});
        const QByteArray report = support::fileBytes(orientationReport(*images));
        EXPECT_FALSE(report.contains("<img")) << "no picture that refers to a file";
        // The report of the last engine stays, and only the global engine draws graphs.
        if (options.useGlobal && !options.useIncremental) {
            EXPECT_EQ(report.count(kGraphPicture), 2) << "the pose graphs";
        }
    }
    const Bundle& backup = *images->bundleBackup();
    EXPECT_EQ(backup.poses, bundle().poses);
    // The camera is a shared pointer, so this compares addresses: the backup must own a camera of
    // its own, or a later change to the project's camera would alter the backup too.
    EXPECT_NE(backup.intrinsics.begin()->second.camera, bundle().intrinsics.begin()->second.camera);
}

TEST_F(Orientation, TheWindowTakesTheLimitsOfTheSettingsDialogAndTheThreadCountChangesNothing) {
    QStringList photographs;
    // The paths are collected now because the lambda below replaces the set they come from.
    for (int i = 0; i < 8; ++i)
        photographs << images->imagePath(viewId(i));
    ApplicationSettings settings;
    settings.bundleAdjustmentMaxFeatures = 4000;
    settings.bundleAdjustmentDetectLevel = 2;
    // Loads the photographs anew for each thread count, since a second run on the same set would
    // start from the poses of the first. The poses are returned by value and so outlive the set.
    const auto posesWith = [&](int threads) {
        settings.bundleAdjustmentMaxThreads = threads;
        applyApplicationLimits(options, settings);
        images = support::loadPhotoSet(photographs, support::site::kEpsgCode);
        orient();
        return bundle().poses;
    };
    // A setting of 0 threads reaches the options as 1, as the next check shows.
    const auto onOneThread = posesWith(0);
    EXPECT_EQ(options.maxThreads, 1u);
    EXPECT_EQ(options.maxFeatures, 4000);
    EXPECT_EQ(options.featuresLevel, 2);
    EXPECT_EQ(bundle().orientedViewCount(), 8u);
    // Compared exactly, without a tolerance: the order in which threads finish must not reach the
    // result, not even as rounding.
    EXPECT_EQ(posesWith(6), onOneThread);
}

TEST_F(Orientation, AWrongFocalLengthIsCorrectedWhereThePhotographsDetermineIt) {
    const double truth = flight.cameras()[0].focal;
    // The error goes into the prior camera, from which the run starts, while the result is read
    // from the other list of intrinsics. The cast to a reference throws if the camera is no
    // pinhole.
    dynamic_cast<Pinhole&>(*bundle().intrinsics_prior.begin()->second.camera).setFocal(1.1 * truth);
    orient();
    EXPECT_NEAR(bundle().intrinsics.begin()->second.camera->parameters()[0], truth, 0.01 * truth);
}

// Whether the cameras are adjusted again from their remembered focal lengths is told from the first pass that refines
// them, where the focal length lies clear of the limit of 5 %, or at once where the views do not look one way.
TEST(FocalLengthGuard, ForeseesWhetherItAdjustsAgainFromTheFirstPassThatRefinesTheCameras) {
    using multiview::sfm::SfM_Data;
    const support::SyntheticBlock block({});
    struct Case {
        const char* name;
        double drift;
        bool camerasRefined;
        bool oblique;
        // Empty where the guard cannot tell yet, which is a different answer from false.
        std::optional<bool> foreseen;
    };
    // The cases close in on the limit of 0.05 from both sides: 0.039 lies below four fifths of it,
    // 0.04, and is settled, while 0.045 and 0.055 stay open because later passes could still carry
    // them across. Views that look every way give false whatever the drift, even before the
    // cameras are refined.
    const Case cases[] = {
        {"before the cameras are refined", 0.24, false, false, std::nullopt},
        {"a little", 0.01, true, false, false},
        {"less, by a fifth of the limit", 0.039, true, false, false},
        {"near the limit below", 0.045, true, false, std::nullopt},
        {"near the limit above", 0.055, true, false, std::nullopt},
        {"far beyond", 0.24, true, false, true},
        {"far beyond, looking every way", 0.24, true, true, false},
        {"looking every way, before the cameras are refined", 0.24, false, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SfM_Data scene = block.truth;
        // Has to be built before the focal length is changed below, because it remembers the
        // values it finds here and measures the drift from them.
        const FocalLengthGuard guard(scene);
        auto& camera = scene.intrinsics.at(0);
        // Copying the scene copies only the pointer to the camera. Without the clone the change
        // would reach the true block and add up from case to case.
        camera = camera->clone();
        std::vector<double> parameters = camera->parameters();
        parameters[0] *= 1 + test.drift;
        camera->setParameters(parameters);
        if (test.oblique) {
            int turn = 0;
            for (auto& [id, pose] : scene.poses) {
                // Tilts the views in turn by -0.6 and 0.6 radians, about 34 degrees each way, so
                // neighbours look some 69 degrees apart. The centres stay where they are.
                const Eigen::AngleAxisd tilt(turn++ % 2 ? 0.6 : -0.6, Eigen::Vector3d::UnitX());
                pose = multiview::Pose3(tilt.toRotationMatrix() * pose.rotation(), pose.center());
            }
        }
        EXPECT_EQ(guard.foreseeAdjustingAgain(scene, test.camerasRefined), test.foreseen);
        // Asks whether there is an answer, not whether it is true, so a foreseen false is also
        // held against the final verdict. Only cases with refined cameras are compared, since that
        // verdict is about their final focal lengths.
        if (test.foreseen && test.camerasRefined) {
            EXPECT_EQ(guard.wouldAdjustAgain(scene), *test.foreseen);
        }
    }
}

// A sample of the landmarks, refined by the global engine's passes on a thread of its own, tells what the guard will
// say of the whole block after its cameras' pass: over hills, which determine the focal length, one remembered 12 %
// long drifts back to the truth and is adjusted again, one that is right is not. The scene it started from is left as
// it was, and a block too small for a sample gets none. The verdict is told as soon as the sample's passes end.
TEST(AdjustingAgainProbe, TellsFromASampleWhatTheGuardWillSayOfTheWholeBlock) {
    using namespace multiview;
    using namespace multiview::sfm;
    const support::SyntheticBlock block({.points = 3000, .relief = 20});
    for (const auto& [name, focalShare, adjustsAgain] :
         {std::tuple("a focal length 12 % long", 1.12, true), std::tuple("the true focal length", 1.0, false)}) {
        SCOPED_TRACE(name);
        support::CapturedConsole console;
        SfM_Data scene = block.truth;
        auto& camera = scene.intrinsics.at(0);
        // The clone keeps the true block intact for the second round and for the small check at
        // the end.
        camera = camera->clone();
        std::vector<double> parameters = camera->parameters();
        parameters[0] *= focalShare;
        camera->setParameters(parameters);
        // Built after the change, so it remembers the long focal length as the starting value.
        // From 1.12 back to 1 is a drift of more than 10 %, well past the limit of 5 %.
        const FocalLengthGuard guard(scene);
        const SfM_Data before = scene;

        // Declared before the probe, whose thread fills it through a reference. A second call of
        // the callback would throw, as a promise takes one value.
        std::promise<std::optional<bool>> told;
        const auto probe =
            AdjustingAgainProbe::start(scene, guard, kAdjustAllIntrinsics, {}, 4,
                                       [&told](std::optional<bool> verdict) { told.set_value(verdict); });
        ASSERT_TRUE(probe);
        // The 4 passed above is the divisor of the sample: one landmark in four, give or take one
        // for rounding.
        EXPECT_NEAR(double(probe->landmarks()), double(scene.structure.size()) / 4, 1);
        EXPECT_EQ(told.get_future().get(), adjustsAgain) << "told as it ended";
        // The callback may come a moment before the probe has its time to show, so this waits for
        // it before the results are read.
        while (!probe->seconds())
            std::this_thread::yield();
        EXPECT_EQ(probe->verdict(), adjustsAgain) << "drifted by " << probe->drift().value_or(-1);

        // The whole block through the same passes.
        SfM_Data whole = scene;
        // The adjustment refines the camera in place, so the whole block gets its own and the
        // scene's is left alone.
        whole.intrinsics.at(0) = camera->clone();
        // The order matters: centres first, then full poses, both with fixed cameras, and only
        // then the cameras as well. The guard is asked after the third pass, the one that moves
        // the focal length.
        const RefinementOptions passes[] = {{.intrinsicMode = kIntrinsicsFixed, .extrinsicMode = kAdjustCenter},
                                            {.intrinsicMode = kIntrinsicsFixed, .extrinsicMode = kAdjustPose},
                                            {.intrinsicMode = kAdjustAllIntrinsics, .extrinsicMode = kAdjustPose}};
        for (const RefinementOptions& pass : passes)
            ASSERT_TRUE(Bundle_Adjustment_Ceres(CeresSolverSettings(false)).adjust(whole, pass));
        EXPECT_EQ(guard.wouldAdjustAgain(whole), adjustsAgain);
        // The sample may differ from the whole block by half a percentage point, a tenth of the
        // limit that decides the verdict.
        EXPECT_NEAR(*probe->drift(), guard.largestDrift(whole), 0.005);

        EXPECT_EQ(scene.intrinsics.at(0)->parameters(), before.intrinsics.at(0)->parameters());
        for (const auto& [id, pose] : scene.poses)
            EXPECT_EQ(pose.center(), before.poses.at(id).center());
        const auto priorCentre = [](const multiview::sfm::View& view) {
            const auto* priors = dynamic_cast<const ViewPriors*>(&view);
            return priors ? priors->center : Vec3::Zero();
        };
        for (const auto& [id, view] : scene.views)
            EXPECT_EQ(priorCentre(*view), priorCentre(*before.views.at(id)));
    }
    const FocalLengthGuard guard(block.truth);
    EXPECT_FALSE(AdjustingAgainProbe::start(block.truth, guard, kAdjustAllIntrinsics, {}));
}

// Where the global engine's result stands alone, the pipeline is told that the cameras are not adjusted again as soon
// as that is settled, and the same again at the end: from the first structure, before any pass of the adjustment has
// moved the bar, where the views do not look one way, else once the cameras' pass has settled it.
TEST(StructureFromMotion, TellsWhetherItAdjustsAgainAsSoonAsItIsSettled) {
    const MorBundleAdjustmentOptions options;
    const SfmStepWeights weights = sfmStepWeights(options);
    // This engine is built only to ask for its weights. The last stage is the adjustment, so the
    // sum without it is the share done when the adjustment begins: weights of 1, 1 and 2 would
    // give 2 / 4.
    const std::vector<double> stages =
        multiview::sfm::GlobalSfMReconstructionEngine_RelativeMotions({}, {}).stageWeights();
    const double beforeAdjustment =
        std::accumulate(stages.begin(), stages.end() - 1, 0.0) / std::accumulate(stages.begin(), stages.end(), 0.0);
    // Turns that share into a place on the whole bar. While it is open whether the cameras are
    // adjusted again, that step counts in the total only with the fraction kUnknownAdjustingAgain.
    const double adjustmentStart = (weights.loading + weights.global * beforeAdjustment) /
                                   (weights.engines() + kUnknownAdjustingAgain * weights.adjustingAgain);
    for (const auto& [name, tilt, fromTheStructure] :
         {std::tuple("nadir", 0.02, false), std::tuple("looking every way", 0.45, true)}) {
        SCOPED_TRACE(name);
        support::CapturedConsole console;
        const support::SyntheticBlock block({.points = 8000, .tilt = tilt});
        const QTemporaryDir folder;
        const FeatureStore store(QDir(folder.path()));
        // The descriptors are blank, one for each feature, since the matches are handed over ready
        // made below.
        for (const auto& [id, features] : block.features.featuresPerView)
            store.save(id, {features, std::vector<multiview::Descriptor>(features.size())});
        multiview::sfm::SfM_Data scene = block.unoriented();
        Approximator::Root job;
        double bar = 0;
        // Keeps the latest position of the bar, so that the callback below can note where it stood
        // each time a verdict was told.
        QObject::connect(&job, &Approximator::Base::progressChanged, [&](double share, auto, auto) { bar = share; });
        std::vector<std::pair<bool, double>> told;
        runSfM({job, QDir(folder.path()), store, options, [&](bool again) { told.emplace_back(again, bar); }}, scene,
               {}, block.matches.pairwiseMatches);
        EXPECT_EQ(scene.poses.size(), block.truth.poses.size());
        ASSERT_EQ(told.size(), 2u);
        EXPECT_FALSE(told[0].first);
        EXPECT_FALSE(told[1].first);
        EXPECT_LT(told[0].second, told[1].second) << "told only at the end";
        // Compares two truth values: the oblique block must be told no later than the start of the
        // adjustment, and the nadir block must be told after it. The small margin absorbs
        // rounding.
        EXPECT_EQ(told[0].second <= adjustmentStart + 1e-9, fromTheStructure) << told[0].second;
    }
}

TEST_F(Orientation, LeavesOutUnreadableAndDisabledPhotographsAndTriangulatesGcps) {
    // Cuts the file to its first 20000 bytes. It is read in full before the write begins, as
    // arguments are evaluated before the call.
    support::writeBytes(images->imagePath(viewId(0)), support::fileBytes(images->imagePath(viewId(0))).left(20000));
    // A disabled photograph leaves the count altogether, hence 6 of 7 in the status below, whereas
    // the broken one counts and is named.
    images->setImagesEnabled({viewId(7)}, false);
    // The ground point seen at the centre of the third photograph, which is 800 by 600 pixels. It
    // serves as the true position of the control point.
    const Eigen::Vector3d mark = flight.cameras()[2].look({400, 300}).value().point;
    // Skips the broken first and the disabled last photograph. The observations come from the true
    // cameras, and the control point itself is created by the first of them.
    for (int i = 1; i < 7; ++i) {
        if (const auto pixel = flight.cameras()[i].project(mark))
            bundle().ground_control_points[1].observations[viewId(i)].position = *pixel;
    }
    options.maxThreads = 0;
    options.orientateWithTelemetry = Telemetry::Always;
    Approximator::Root progress;
    QString status;
    // Each status overwrites the one before, so the check below also requires the summary to be
    // the last.
    QObject::connect(&progress, &Approximator::Base::statusChanged, [&](bool, const QString& text) { status = text; });
    BundleAdjustment(images).run(options, progress);
    EXPECT_EQ(status, "Bundle adjustment finished: 6 of 7 photographs oriented. Not oriented: 0.jpg");
    EXPECT_EQ(unorientedPhotographs(*images), QStringList{"0.jpg"});
    EXPECT_EQ(bundle().orientedViewCount(), 6u);
    EXPECT_FALSE(bundle().isViewOriented(viewId(0)));
    EXPECT_FALSE(bundle().isViewOriented(viewId(7)));
    // Only the horizontal distance is limited; the height is left out.
    EXPECT_LT((bundle().ground_control_points[1].position - mark).head<2>().norm(), 0.2);
}

TEST_F(Orientation, SaysWhyItCannotStart) {
    EXPECT_THAT([] { BundleAdjustment(std::make_shared<MorvaneImageSet>()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Need more images")));
    // From here each step removes one obstacle or adds an earlier one, so the order of the steps
    // decides which message appears.
    images->setAllImagesEnabled(false);
    images->setImagesEnabled({viewId(0)}, true);
    expectFailure("Need more images");

    images->setImagesEnabled({viewId(1)}, true);
    // With a mirrored picture in place of the second, there are enough images to start but nothing
    // that matches.
    flight.photograph(7).mirrored().save(images->imagePath(viewId(1)));
    expectFailure("No two images could be matched");

    // The two images still do not match, so the different text shows that the missing selector is
    // met before the matching.
    options.pairSelector.reset();
    expectFailure("Unknown error");

    ASSERT_TRUE(orientationFolder(*images).removeRecursively());
    // A plain file now has the folder's name, so the folder cannot be made. The selector is still
    // missing, so this is found earlier still.
    support::writeBytes(orientationFolder(*images).path(), "in the way");
    expectFailure("stands where Tollvik keeps its working files");
}

TEST_F(Orientation, ChangesNothingOutsideItsOwnFoldersThroughLinksOrAProjectThatPointsAway) {
    const QTemporaryDir outside;
    // Has the same layout as a project's working folder, so it serves twice: as the target of the
    // link, and later as the folder the project itself points to.
    QDir(outside.path()).mkpath("Qvproject/temp/bundle/features");
    support::writeBytes(outside.filePath("Qvproject/temp/bundle/features/notes.txt"), "another program's");
    support::writeBytes(outside.filePath("passwd"), "root:x:0:0");
    const auto before = support::folderListing(outside.path());

    QDir(images->baseDirectory()).mkpath("Qvproject/temp");
    ASSERT_TRUE(QFile::link(outside.filePath("Qvproject/temp/bundle"), orientationFolder(*images).path()));
    options.maxThreads = 0;
    orient();
    EXPECT_EQ(bundle().orientedViewCount(), 8u);
    // The link must have given way to a real folder, with its target untouched.
    EXPECT_FALSE(QFileInfo(orientationFolder(*images).path()).isSymLink());
    EXPECT_EQ(support::folderListing(outside.path()), before);

    // A project whose photographs' folder leads elsewhere, with a name that is absolute and one that climbs out to a
    // photograph of the survey.
    const QString photographs = images->baseDirectory().path();
    bundle().views.begin()->second.image_path = outside.filePath("passwd");
    std::next(bundle().views.begin())->second.image_path =
        QDir(outside.path()).relativeFilePath(photographs + "/1.jpg");
    // Comes after the path of the real folder was saved above, because the base directory and the
    // working folder derived from it now lie outside.
    images->setBaseDirectory(outside.path());
    EXPECT_EQ(images->imagesOutsideFolder().size(), 2u);
    // The second name was stored as a relative path with steps upwards, yet the note has to show
    // where it really leads.
    EXPECT_THAT(images->outsideFolderNote().toStdString(),
                testing::AllOf(HasSubstr(outside.filePath("passwd").toStdString()),
                               HasSubstr((photographs + "/1.jpg").toStdString())));
    expectFailure("No photograph of the project is in its photographs' folder");
    EXPECT_EQ(support::folderListing(outside.path()), before);
}

TEST_F(Orientation, AnEngineThatCannotOrientSaysWhy) {
    images->setAllImagesEnabled(false);
    images->setImagesEnabled({viewId(0), viewId(1)}, true);
    options.useGlobal = true;
    options.useIncremental = false;
    const std::pair<QString, std::string> languages[] = {
        {"", "The global mode could not place the images: too few of them are linked by matches into one consistent "
             "block. Add images that overlap more, or choose the incremental mode."},
        {":/translations/i18n_fr.qm",
         "Le mode global n'a pas pu placer les images : trop peu d'entre elles sont reliées par des appariements en "
         "un bloc cohérent. Ajoutez des images qui se recouvrent davantage, ou choisissez le mode incrémental."},
        {":/translations/i18n_es.qm",
         "El modo global no pudo situar las imágenes: muy pocas de ellas están unidas por correspondencias en un "
         "bloque coherente. Añada imágenes que se solapen más o elija el modo incremental."},
    };
    for (const auto& [file, words] : languages) {
        RunningLanguage running;
        running.load(file);
        // Caught by hand because two texts of the same exception are checked: the fixed name in
        // what() and the message for the user.
        try {
            orient();
            ADD_FAILURE() << "two photographs make no triplet";
        } catch (const std::runtime_error& error) {
            // Callers tell the engines apart by the name; the user reads the words, and the engine's own reason below.
            EXPECT_STREQ(error.what(), "ReconEng:ProcessGlobal");
            // Only the first line is translated. The engine's own reason follows in English in
            // every language.
            EXPECT_EQ(exceptionText(error).toStdString(), words + "\nGlobalSfM:: Rotation Averaging failure!");
        }
    }
    // The report of the failed run stays, and draws its pose graph itself.
    EXPECT_EQ(orientationFolder(*images).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Reconstruction_Report.html"});
    const QByteArray report = support::fileBytes(orientationReport(*images));
    // The picture has to follow its heading directly, as markup inside the page, so the report can
    // be read without other files.
    EXPECT_TRUE(report.contains(QByteArray("global_relative_rotation_pose_graph<br>") + kGraphPicture));
    EXPECT_FALSE(report.contains("<img"));
}

TEST_F(Orientation, AStopLeavesTheSceneAsItWas) {
    options.orientateWithTelemetry = Telemetry::Always;
    // A single pose set beforehand makes an untouched scene recognisable: a run that cleared or
    // replaced the poses would not leave exactly one.
    bundle().poses[viewId(0)] = multiview::Pose3();
    // The three stops share one set, so each relies on the one before having left nothing behind.
    for (const char* stage : {"feature extraction", "image matching", "telemetry orientation"}) {
        Approximator::Root progress;
        QObject::connect(&progress, &Approximator::Base::statusChanged, [&](bool, const QString& status) {
            // Stops the run from within its own status signal, as soon as the stage announces
            // itself.
            if (status.contains(stage))
                progress.keys().halter().stop();
        });
        EXPECT_THROW(BundleAdjustment(images).run(options, progress), StopError) << stage;
        EXPECT_EQ(bundle().poses.size(), 1u);
        EXPECT_TRUE(bundle().intrinsics.empty() && bundle().landmarks.empty() && !images->hasBundleBackup());
    }
}

// Removing the working files of a large block takes seconds: they go while the bar still moves, not after it is full.
TEST_F(Orientation, TheWorkingFilesGoBeforeTheBarIsFull) {
    Approximator::Root progress;
    // Stays empty if the bar never reaches its end, which the assertion below tells apart from a
    // folder without files. Later signals at full do not overwrite it.
    std::optional<QStringList> leftAtTheEnd;
    QObject::connect(&progress, &Approximator::Base::progressChanged, [&](double done, auto, auto) {
        if (done >= 1 && !leftAtTheEnd) {
            leftAtTheEnd = QStringList();
            QDirIterator files(orientationFolder(*images).path(), QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext())
                *leftAtTheEnd << QFileInfo(files.next()).fileName();
        }
    });
    BundleAdjustment(images).run(options, progress);
    ASSERT_TRUE(leftAtTheEnd);
    EXPECT_EQ(*leftAtTheEnd, QStringList{"Reconstruction_Report.html"});
}

TEST_F(Orientation, TelemetryReachesTheProjectOnlyWhenApplied) {
    // Takes the priors out of the project and keeps them, so that the first run and the first
    // telemetry attempt have none to work with.
    auto priors = std::exchange(bundle().poses_prior, {});
    orient();
    TelemetryOrientation telemetry(images);
    EXPECT_FALSE(telemetry.orientate());

    for (auto& [id, prior] : priors)
        prior.setHorizontalVerticalPrecision(0.02, 0.03);
    bundle().poses_prior = priors;
    const auto poses = bundle().poses;
    // A clone, because a copied pointer would follow any change made to the camera in place and
    // the comparison would show nothing.
    const auto camera = bundle().intrinsics.begin()->second.camera->clone();
    ASSERT_TRUE(telemetry.orientate());
    // The telemetry result is held apart from the project until it is applied, so success alone
    // must change neither poses nor camera.
    EXPECT_EQ(bundle().poses, poses);
    EXPECT_TRUE(bundle().intrinsics.begin()->second.camera->hasSameCalibration(*camera));

    telemetry.apply();
    EXPECT_LT(support::rmsFromPriors(bundle()), 0.05);
    EXPECT_FALSE(bundle().intrinsics.begin()->second.camera->hasSameCalibration(*camera));
}

TEST_F(Orientation, AutomaticTelemetryNeedsAPrecisionBelowTen) {
    // The limit itself is excluded: 6 and 8 give a length of 10, to which 1e-30 adds nothing,
    // while 6, 7.9 and 1 give about 9.97. Zeros in x and y do not count as a precision, though the
    // length is then only 1.
    for (const auto& [precision, wanted] :
         {std::pair(Eigen::Vector3d(6, 8, 1e-30), false), {{6, 7.9, 1}, true}, {{0, 0, 1}, false}}) {
        for (auto& [id, prior] : bundle().poses_prior)
            prior.position_precision = precision;
        EXPECT_EQ(wantsTelemetryOrientation(*images, Telemetry::Automatic), wanted);
        EXPECT_FALSE(wantsTelemetryOrientation(*images, Telemetry::Never));
    }
}

TEST_F(Orientation, ExtractionIsLimitedByMemoryAndReportsAFailedWrite) {
    // The folder does not exist, which does not matter for the counts but makes the first write
    // fail in the run below.
    FeatureExtractionEngine engine(*images, folder.filePath("missing"));
    engine.setThreadCount(8);
    tbb::task_arena(8).execute([&] {
        // Without free memory there is still one extractor, or the work could never proceed. With
        // 160 million bytes the memory decides, and with a tebibyte the eight threads do.
        EXPECT_EQ(engine.extractorCount(0), 1u);
        EXPECT_EQ(engine.extractorCount(160'000'000), 3u);
        EXPECT_EQ(engine.extractorCount(1ull << 40), 8u);
    });
    // The eight photographs take two rounds of five or of four, whether five threads are asked for or exist.
    tbb::task_arena(5).execute([&] { EXPECT_EQ(engine.extractorCount(1ull << 40), 4u); });
    engine.setThreadCount(5);
    tbb::task_arena(8).execute([&] { EXPECT_EQ(engine.extractorCount(1ull << 40), 4u); });
    Approximator::Root progress;
    EXPECT_THAT([&] { engine.run(progress); }, ThrowsMessage<std::runtime_error>(HasSubstr("Failed writing")));

    // Photographs of 9 megapixels: however much memory is free, the scale spaces held at once stay within 3.5 GiB,
    // five of them, so the eight take two rounds of four.
    engine.setThreadCount(8);
    // The engine already exists, so the lower count below shows that it looks at the image sizes
    // when asked, not when it is built.
    for (auto& [id, intrinsic] : bundle().intrinsics_prior)
        intrinsic.camera = std::make_shared<Pinhole>(4000, 2250, 3000, 2000, 1125);
    tbb::task_arena(8).execute([&] { EXPECT_EQ(engine.extractorCount(1ull << 40), 4u); });
}

double medianHeight(const Bundle& bundle) {
    std::vector<double> heights;
    for (const auto& [id, landmark] : bundle.landmarks)
        heights.push_back(landmark.position.z());
    std::ranges::sort(heights);
    // Takes the upper of the two middle values when the number is even, such as the third of four.
    // Without landmarks at() throws instead of reading past the end.
    return heights.at(heights.size() / 2);
}

TEST(RealOrientation, BeachIsOrientedOntoItsGps) {
    constexpr double kReferenceHeight = 162.7; // The median of the reference surface under the landmarks.
    SKIP_WITHOUT_TEST_DATA();
    const QTemporaryDir folder;
    const auto images = support::loadRealPhotoSet("beach", folder.path());
    Approximator::Root progress;
    BundleAdjustment(images).run({.pairSelector = std::make_shared<TelemetryPairSelector>()}, progress);
    EXPECT_EQ(images->bundle()->orientedViewCount(), 18u);
    EXPECT_LT(meanReprojectionError(*images->bundle()).mean, 0.7);
    EXPECT_LT(support::rmsFromPriors(*images->bundle()), 1.0);
    // Complements the check on the camera centres: with those near their GPS positions, a focal
    // length 1 % too long would still put the ground about 1 % further below the cameras.
    EXPECT_NEAR(medianHeight(*images->bundle()), kReferenceHeight, 1.0);

    TelemetryOrientation telemetry(images);
    ASSERT_TRUE(telemetry.orientate());
    // Read from the telemetry's own bundle, as the result has not been applied to the project.
    EXPECT_NEAR(medianHeight(*telemetry.bundle()), kReferenceHeight, 1.0);
}

} // namespace
