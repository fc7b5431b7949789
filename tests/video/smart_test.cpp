/*
 * Checks the choice of frames by overlap and sharpness at three levels. The controller runs alone
 * on scripted scores, through select(), which plays the part of the video and shows it whichever
 * frame it asks for next. The measures behind a score are checked against values worked out by
 * hand. Whole extractions then run on synthetic videos whose camera motion is known, the last one
 * on the photographs of a simulated flight, where neighbouring chosen frames must allow the camera
 * motion to be recovered.
 */
#include "multiview/features/feature_extractor.h"
#include "multiview/image/image_io.h"
#include "multiview/solvers/relative_pose.h"
#include "support/flight/flight.h"
#include "video/extraction_fixture.h"
#include "video/smart.h"
#include "video/smart_controller.h"

#include <tbb/task_arena.h>

#include <random>
#include <thread>

using namespace ImageExtraction;
using namespace ImageExtraction::SmartAlgorithm;
using testing::ElementsAre;

namespace {

QImage texture(QSize size, unsigned seed = 1) {
    std::mt19937 random(seed);
    QImage coarse(size / 5, QImage::Format_RGB32);
    // A random grey v from 0 to 255 times qRgb(1, 1, 1) puts v into each colour channel without a
    // carry. The alpha byte is garbled by the product, so it is set again.
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            coarse.setPixel(x, y, qRgb(1, 1, 1) * (random() % 256) | 0xFF000000);
    // Smooth scaling turns each random pixel into a soft blob about five pixels wide, which gives
    // the feature extractor something to find after compression too.
    return coarse.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The unused number lets this serve as a frame source for writeVideo() too. An even picture has no
// features.
QImage grey(int = 0) {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

/// Moves on by a fiftieth of its width with every frame.
QImage panning(int index) {
    // At 4 pixels a frame the 200 pixel window stays on the ground up to frame 100.
    static const QImage ground = texture({600, 150});
    return ground.copy(4 * index, 0, 200, 150);
}

/// One grey level brighter with every column.
QImage ramp() {
    QImage image = grey();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, x, x));
    return image;
}

// A frame that is shown again counts again, so framesShown can exceed the length of the video.
struct Selection {
    std::vector<std::uint64_t> chosen;
    int framesShown = 0;
};

/// `scores` are those of the first, second and later frames after any reference; the ones beyond cannot be scored.
Selection select(int frameCount, const std::vector<double>& scores, std::set<int> featureless = {},
                 std::size_t capacity = Controller::kDefaultFeatureCapacity) {
    const auto scorer = [&](const AnalysedFrame& reference, const AnalysedFrame& candidate) {
        const std::size_t distance = candidate.index - reference.index;
        const bool matches = distance <= scores.size() && !featureless.contains(candidate.index);
        return matches ? std::optional(Controller::Score{scores[distance - 1]}) : std::nullopt;
    };
    Controller controller(scorer, 0.2, capacity);
    Selection selection;
    // finish() is asked only when the next frame lies beyond the end. If it returns false, the
    // controller still needs frames, perhaps earlier ones, so the index is taken anew from
    // nextFrame() in each round.
    while (int(controller.nextFrame()) < frameCount || !controller.finish()) {
        const std::uint64_t index = controller.nextFrame();
        // One blank feature is enough for a frame to count as usable; the scorer above never looks
        // at it.
        const multiview::Regions regions =
            featureless.contains(index) ? multiview::Regions() : multiview::Regions{{{}}, {{}}};
        controller.process(
            std::make_shared<AnalysedFrame>(AnalysedFrame{index, {}, 0, {regions, multiview::MeanDescriptor::Zero()}}));
        ++selection.framesShown;
    }
    selection.chosen = controller.selected();
    return selection;
}

TEST(SmartController, ChoosesTheBestFrameOnceTheScoresHaveFallen) {
    // From 0 the score peaks at frame 3 with 0.9. The 0.8 of frame 4 is too small a drop, the 0.6
    // of frame 5 settles it, so the 1 at distance 6 is never reached. Frame 3 is then the new
    // reference, and the same happens again.
    EXPECT_THAT(select(10, {0.5, 0.7, 0.9, 0.8, 0.6, 1}).chosen, ElementsAre(0, 3, 6, 9));
    EXPECT_THAT(select(6, {0.5, 0.7, 0.9, 0.8, 1}).chosen, ElementsAre(0, 5)) << "a small dip decides nothing";
    EXPECT_THAT(select(5, {0.4, 0.6}).chosen, ElementsAre(0, 2, 4)) << "lost after two frames";
    EXPECT_THAT(select(3, {}).chosen, ElementsAre(0, 1, 2)) << "nothing overlaps";
    // At the end, a best frame that directly follows its reference is not taken: frame 1 here, and
    // frame 3 after the chosen 2 in the next case.
    EXPECT_THAT(select(4, {0.9, 0.85, 0.8}).chosen, ElementsAre(0)) << "falling to the end";
    EXPECT_THAT(select(4, {0.3, 0.5, 0.45}).chosen, ElementsAre(0, 2)) << "a peak before the end";
    // Frames 0 and 1 cannot be a reference, so 2 starts. Frame 5 breaks the stretch after 4, and 6
    // starts a new one.
    EXPECT_THAT(select(8, {0.3, 0.5, 0.6}, {0, 1, 5}).chosen, ElementsAre(2, 4, 6)) << "frames without features";
}

TEST(SmartController, AsksAgainForFramesThatItCouldNotKeep) {
    // Frame 3 is the best but is settled only by the 0.6 of frame 7. Frames 4 to 7 must then be
    // compared with frame 3; where their features were not kept, they have to be shown again.
    const std::vector<double> scores = {0.5, 0.7, 0.9, 0.85, 0.8, 0.8, 0.6};
    const Selection roomy = select(30, scores);
    EXPECT_EQ(roomy.framesShown, 30);
    for (const std::size_t capacity : {0, 250}) {
        const Selection tight = select(30, scores, {}, capacity);
        EXPECT_EQ(tight.chosen, roomy.chosen);
        EXPECT_GT(tight.framesShown, 30);
    }
}

TEST(FrameMeasures, OverlapIsTheLesserOfBothDirections) {
    const QSize size(200, 100);
    EXPECT_NEAR(overlapRatio(Eigen::Matrix3d::Identity(), size), 1, 1e-9);
    EXPECT_NEAR(overlapRatio(Eigen::Matrix3d{{1, 0, 100}, {0, 1, 0}, {0, 0, 1}}, size), 0.5, 1e-9);
    // Enlarged twice about the centre (100, 50), one picture covers the other entirely, but the
    // other covers only a quarter of it.
    EXPECT_NEAR(overlapRatio(Eigen::Matrix3d{{2, 0, -100}, {0, 2, -50}, {0, 0, 1}}, size), 0.25, 1e-9);
    EXPECT_EQ(overlapRatio(Eigen::Matrix3d{{1, 0, 300}, {0, 1, 0}, {0, 0, 1}}, size), 0);
    // A degenerate matrix has to give 0 and not the result of a division by zero.
    EXPECT_EQ(overlapRatio(Eigen::Matrix3d::Zero(), size), 0);
}

TEST(FrameMeasures, ScoreWeighsOverlapMatchesAndSharpness) {
    EXPECT_NEAR(score({.overlap = 0.8}, {}), 1, 1e-12);
    // Overlap beyond the wanted 0.8 costs its relative excess: 1 - 0.2 / 0.8 = 0.75. The sum is
    // divided by the total of the weights.
    EXPECT_NEAR(score({.overlap = 1, .blur = 1}, {}), 0.75 * 0.8 / 0.85, 1e-12);
    // Overlap 1 is so far above 0.3 that its part stops at 0. Sharpness is 1 - log2(1 + blur),
    // here 1 - log2(1.5) = 0.41504, and counts twice among weights that add up to 4.
    EXPECT_NEAR(score({.overlap = 1, .matching = 0.2, .blur = 0.5}, {0.3, 1, 1, 2}), (0.2 + 2 * 0.41504) / 4, 1e-5);
    EXPECT_EQ(score({.overlap = 0.8}, {0.8, 0, 0, 0}), 0);
    EXPECT_FALSE(pastWantedOverlap({.overlap = 0.9}, {}, 0.2)) << "more than wanted";
    // The overlap part is 1 - 0.1 / 0.8 = 0.875 here and 0.75 on the next line; with a tolerance
    // of 0.2 only the second is past.
    EXPECT_FALSE(pastWantedOverlap({.overlap = 0.7}, {}, 0.2)) << "an eighth less than the best score";
    EXPECT_TRUE(pastWantedOverlap({.overlap = 0.6}, {}, 0.2)) << "a quarter less";
    EXPECT_EQ(blurriness(grey()), 1);
    // The 8 is what a Sobel kernel yields on this ramp: weights 1 + 2 + 1 times a difference of 2
    // between the columns on either side.
    EXPECT_NEAR(blurriness(ramp()), 1e6 / (8 * 8 * 198 / 200.0) / 35000, 1e-6) << "no gradient in the edge columns";
}

using SmartExtraction = ExtractionFixture;

TEST_F(SmartExtraction, KeepsTheWantedOverlapOnAnyNumberOfCores) {
    support::writeVideo(m_video, 41, panning);
    const auto strategy = std::make_shared<Smart>();
    // Ten frames move the view by 40 of 200 pixels, which leaves the wanted 0.8; for 0.6 it takes
    // twenty.
    EXPECT_THAT(indicesOf(extract(strategy)), ElementsAre(0, 10, 20, 30, 40));

    strategy->setParameter("wanted_overlap", 0.6);
    // The arena limits the threads TBB may use. The same strategy object runs each time, so
    // nothing of an earlier run may linger in it.
    for (const int cores : {1, 2})
        tbb::task_arena(cores).execute([&] { EXPECT_THAT(indicesOf(extract(strategy)), ElementsAre(0, 20, 40)); });
}

TEST_F(SmartExtraction, StartsAfreshAfterDarknessAndAChangeOfScene) {
    const QImage elsewhere = texture({200, 150}, 2);
    support::writeVideo(m_video, 10, [&](int index) {
        return index < 3 ? grey() : index < 9 ? panning(index) : elsewhere;
    });
    // Frame 3 is the first with features. Frame 8 still shares 0.9 with it and is taken because 9
    // matches nothing; 9 then stands for the new scene although it is the last frame.
    EXPECT_THAT(indicesOf(extract(std::make_shared<Smart>())), ElementsAre(3, 8, 9));
}

TEST_F(SmartExtraction, EveryViewThatTheVideoHoldsGivesAFrame) {
    // Three views of one ground, each held for six frames while the camera drifts a pixel a frame, with cuts between
    // them. The second shares 0.6 of the first and scores about as well as the first's own frames; the third shares
    // 0.65 of the first, which scores better, and less of the second.
    static const QImage ground = texture({400, 300});
    constexpr int kHeld = 6;
    // Shifts of 80 of 200 and 52 of 150 pixels leave 120 / 200 = 0.6 and 98 / 150 = 0.65 in common
    // with the first view; second and third share only 0.6 * 0.65 = 0.39.
    const QPoint views[] = {{0, 0}, {80, 0}, {0, 52}};
    support::writeVideo(m_video, 3 * kHeld, [&](int index) {
        return ground.copy(QRect(views[index / kHeld] + QPoint(index % kHeld, 0), QSize(200, 150)));
    });
    const std::vector<int> indices = indicesOf(extract(std::make_shared<Smart>()));
    for (int view = 0; view < 3; ++view)
        EXPECT_TRUE(std::ranges::any_of(indices, [&](int index) { return index / kHeld == view; }))
            << "view " << view << " of " << testing::PrintToString(indices);
}

TEST_F(SmartExtraction, OneFrameOrNoFeaturesEndByThemselves) {
    support::writeVideo(m_video, 1, panning);
    EXPECT_THAT(indicesOf(extract(std::make_shared<Smart>())), ElementsAre(0));
    support::writeVideo(m_video, 12, grey);
    EXPECT_TRUE(extract(std::make_shared<Smart>()).empty());
}

TEST_F(SmartExtraction, StopEndsAPausedSelection) {
    support::writeVideo(m_video, 30, panning);
    Approximator::Root progress;
    progress.keys().halter().pause();
    // Declared after `progress`, so the thread is joined before the object it refers to goes away.
    // The pause is set before the run starts, which therefore has to wait and still notice the
    // stop.
    const std::jthread user([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        progress.keys().halter().stop();
    });
    EXPECT_THROW(extract(std::make_shared<Smart>(), progress), StopError);
}

std::optional<multiview::Pose3> relativePose(const FrameData& first, const FrameData& second,
                                             const support::TrueCamera& truth) {
    const auto featuresOf = [](const FrameData& frame) {
        return multiview::FeatureExtractorCPU().extract(multiview::loadImage<std::uint8_t>(frame.path).value());
    };
    const multiview::Regions a = featuresOf(first), b = featuresOf(second);
    std::vector<multiview::Vec2> inFirst, inSecond;
    for (const multiview::IndexMatch match : multiview::matchBruteForce(a, b, 0.8f)) {
        inFirst.push_back(a.features[match.first].position());
        inSecond.push_back(b.features[match.second].position());
    }
    const multiview::Pinhole_Intrinsic camera(truth.width, truth.height, truth.focal, truth.principalPoint.x(),
                                              truth.principalPoint.y());
    // The points must be paired by position: entry i of both lists is one match. One camera model
    // serves both frames, as all photographs of the flight share it.
    const auto result = multiview::estimateRelativePose(camera, camera, inFirst, inSecond);
    return result ? std::optional(result->model) : std::nullopt;
}

TEST_F(SmartExtraction, FramesOfAFlightCanBeOriented) {
    const support::Flight flight(
        {.width = 480, .height = 360, .strips = 1, .photosPerStrip = 25, .forwardOverlap = 0.96});
    const QDir photographs(flight.cachedFolder() + "/photos");
    const auto& cameras = flight.cameras();
    // Video frame i is the photograph of camera i, so an extracted index leads straight to the
    // true pose.
    support::writeVideo(m_video, cameras.size(),
                        [&](int i) { return QImage(photographs.filePath(cameras[i].fileName)); });

    const Frames frames = extract(std::make_shared<Smart>());
    const std::vector<int> indices = indicesOf(frames);
    // Each photograph moves on by 0.04 of the picture, so an overlap of 0.8 is reached after about
    // five, which makes some six frames out of 25. The bounds leave room for the scores to vary.
    ASSERT_THAT(indices, testing::SizeIs(testing::AllOf(testing::Ge(5), testing::Le(9))));
    for (size_t i = 1; i < frames.size(); ++i) {
        const support::TrueCamera& from = cameras[indices[i - 1]];
        const support::TrueCamera& to = cameras[indices[i]];
        const auto pose = relativePose(frames[i - 1], frames[i], from);
        ASSERT_TRUE(pose) << indices[i];
        // The true relative rotation is to * from^T. Multiplied by its inverse, a perfect estimate
        // gives the identity, so the angle of what remains is the error.
        const Eigen::Matrix3d error = pose->rotation() * from.rotation * to.rotation.transpose();
        EXPECT_LT(Eigen::AngleAxisd(error).angle(), 0.5 * M_PI / 180) << indices[i];
        // Two views do not reveal the distance, so only directions are compared, in the first
        // camera's axes. A cosine of 0.995 allows about 5.7 degrees.
        EXPECT_GT(pose->center().dot(from.rotation * (to.centre - from.centre).normalized()), 0.995) << indices[i];
    }
}

} // namespace
