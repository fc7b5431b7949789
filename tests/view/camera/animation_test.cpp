/*
 * Checks the animation drivers by the progress values they hand to an animator, and the camera
 * animators by the pose they leave in a rig. The drivers need a running event loop, which the
 * signal spies and qWaitFor provide. The sequence and the camera moves are called directly with a
 * chosen progress, so no time passes in their tests.
 */
#include "view/camera/camera_animators.h"
#include "view/camera/camera_rig.h"

#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FloatNear;

namespace {

struct Recorder final : QvAnimation::Animator {
    void update(float progress) override { seen.push_back(progress); }
    std::vector<float> seen;
};

TEST(FrameAnimation, MakesEveryStepOnceWhateverIsPausedBetween) {
    const auto recorder = std::make_shared<Recorder>();
    QvFrameAnimation animation(1000, 30);
    animation.setAnimator(recorder);
    QSignalSpy finished(&animation, &QvAnimation::finished);
    // Pausing from inside the signal handler is the hard case, as the animation is then in the
    // middle of its own step. The tenth step must be the last one until resume().
    QObject::connect(&animation, &QvAnimation::updated, [&] {
        if (recorder->seen.size() == 10)
            animation.pause();
    });
    animation.start();
    // A second start while running must neither add steps nor lead to a second finished signal.
    animation.start();
    EXPECT_FALSE(finished.wait(30));
    EXPECT_EQ(recorder->seen.size(), 10);
    animation.resume();
    ASSERT_TRUE(finished.wait());
    // The steps run from 0 to 29/30; a frame animation of 30 steps does not reach 1.
    ASSERT_EQ(recorder->seen.size(), 30);
    for (int frame = 0; frame < 30; ++frame)
        EXPECT_FLOAT_EQ(recorder->seen[frame], frame / 30.0f);
    EXPECT_EQ(finished.size(), 1);
}

TEST(FrameAnimation, FinishesWhenStoppedOrDestroyed) {
    auto animation = std::make_unique<QvFrameAnimation>(1000, 30);
    QSignalSpy updated(animation.get(), &QvAnimation::updated);
    QSignalSpy finished(animation.get(), &QvAnimation::finished);
    animation->start();
    animation->stop();
    EXPECT_TRUE(finished.wait());
    animation->start();
    // Destroying a running animation must still report its end, so that whoever waits for finished
    // is not left waiting.
    animation.reset();
    EXPECT_EQ(finished.size(), 2);
    EXPECT_TRUE(updated.isEmpty());
}

TEST(TimerAnimation, EndsAtOneUnlessItLoops) {
    for (const bool loop : {false, true}) {
        QvTimerAnimation animation(20, loop);
        QSignalSpy updated(&animation, &QvAnimation::updated);
        QSignalSpy finished(&animation, &QvAnimation::finished);
        animation.start();
        // A loop never finishes by itself, so more than five updates end the wait in that case.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || updated.size() > 5; }));
        animation.stop();
        EXPECT_EQ(finished.size(), loop ? 0 : 1);
        EXPECT_EQ(updated.last()[0].toFloat() == 1, !loop);
    }
}

TEST(SequentialAnimator, SharesTheProgressByWeight) {
    const auto run = [](std::vector<float> weights, float progress) {
        QvAnimation::SequentialAnimator sequence;
        std::vector<std::shared_ptr<Recorder>> parts;
        for (const float weight : weights)
            sequence.append(parts.emplace_back(std::make_shared<Recorder>()), weight);
        sequence.update(progress);
        std::vector<float> seen;
        // The value -1 marks a part that was never updated, which differs from one updated with 0.
        for (const auto& part : parts)
            seen.push_back(part->seen.empty() ? -1 : part->seen.back());
        return seen;
    };
    // The weights add up to 4, so 0.25 is exactly where the first part ends: it gets its 1 and the
    // second is not begun. At 0.5 the second has done 1 of its 3 shares.
    EXPECT_THAT(run({1, 3}, 0.25), ElementsAre(1, -1));
    EXPECT_THAT(run({1, 3}, 0.5), ElementsAre(-1, FloatNear(1 / 3.0, 1e-6)));
    EXPECT_THAT(run({0, 2, 0}, 0), ElementsAre(-1, 0, -1));
    // Without any weight the parts share evenly: 0.75 of two parts is 1.5, so the second is half
    // done.
    EXPECT_THAT(run({0, 0}, 0.75), ElementsAre(-1, 0.5));
    // These weights do not add up exactly in float. The end must still fall to the last part that
    // has a weight, not to the empty one behind it.
    EXPECT_THAT(run({0.1, 0.7, 0.3, 0}, 1), ElementsAre(-1, -1, FloatNear(1, 1e-6), -1));
    EXPECT_THAT(run({}, 1), ElementsAre());
}

TEST(CameraAnimators, APathIsFlownAtAnEvenSpeedWithALevelHorizon) {
    CameraRig rig;
    const QVector3D south(0, -1, 0);
    const QVector3D east(1, 0, 0);
    // The gaps between the points are 0, 1 and 39 units, yet half the progress must lie at half
    // the length, y = 20. The vectors point backwards, against the view direction.
    CameraBezierCubicCurveMove move(rig, {{}, {}, {0, 1, 0}, {0, 40, 0}}, {south, south, east, east});
    EXPECT_NEAR(move.durationWeight(), 10, 1e-3);
    move.update(0.5);
    EXPECT_NEAR(rig.eye().y(), 20, 1e-2);
    EXPECT_LT(rig.camera().viewDirection().distanceToPoint(-(south + east).normalized()), 1e-3);
    // This entry is the z component of the pose's y axis; at 1 the camera's up is vertical.
    EXPECT_FLOAT_EQ(rig.pose()(2, 1), 1);

    // Coincident key frames that look straight down.
    const QMatrix4x4 before = rig.pose();
    const QVector3D eye = rig.eye();
    const QVector3D up(0, 0, 1);
    // There is neither a length to share out nor a heading to level the horizon with, so the pose
    // must stay exactly as it was.
    CameraBezierCubicCurveMove(rig, {eye, eye, eye, eye}, {up, up, up, up}).update(0);
    EXPECT_EQ(rig.pose(), before);
}

TEST(CameraAnimators, AnOrbitGoesOnAcrossTheEndOfItsLoop) {
    CameraRig rig;
    rig.setPose(rig.poseFromWorld({{10, 0, 5}}));
    CameraOrbitalAnimation orbit(rig);
    // Progress falls from 0.9 to 0.25 as it does when a loop starts again. The eye must end a
    // quarter turn from its start, at (0, 10, 5).
    for (const float progress : {0.5f, 0.9f, 0.25f})
        orbit.update(progress);
    EXPECT_LT(rig.eye().distanceToPoint({0, 10, 5}), 1e-4);
}

} // namespace
