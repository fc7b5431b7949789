/*
 * Checks how a block of photographs is adjusted to ground control points, and how wrong points and
 * wrong marks are refused, left out or named. A test spoils one thing in a synthetic block, starts
 * a job from it and runs adjust(), which works on the job's own bundle; residuals, warnings or the
 * refusal are then read from the job, and the project changes in apply() or keepMarks(). The block
 * must be spoiled before startJob(), which takes over its points and marks. Where the effect of
 * one bad mark is in question, a second job made without that mark serves as the reference.
 * Smaller tests call the helpers for swapped points, sightings, sums of residuals and the
 * assignment of marks directly.
 */
#include "core/text.h"
#include "image/camera/pinhole.h"
#include "orientation/georeferencing/gcp_outliers.h"
#include "orientation/georeferencing/gcp_residuals.h"
#include "orientation/georeferencing/gross_marks.h"
#include "orientation/georeferencing/k_permutations.h"
#include "orientation/georeferencing/mark_assignment.h"
#include "orientation/georeferencing/oriented_view.h"
#include "orientation/pipeline/telemetry_orientation.h"
#include "support/gcp_block/gcp_block.h"

#include "project/project.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <ranges>

namespace {

using Eigen::Vector3d;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

// `wrong` is the index of the point in the block, which is also its id; `error` is added to its
// surveyed position.
struct SingleGrossError {
    std::size_t wrong;
    Vector3d error;
};

/// Each of `cases` made on its own in `block`: the wrong point is the one named, in the refusal or, unless `refused`,
/// among the points that the adjustment warns of, and no refusal names a sound one.
void expectOnlyTheWrongPointNamed(support::GcpBlock& block, std::size_t gcpCount,
                                  const std::vector<SingleGrossError>& cases, bool refused) {
    // The cases share one block, so each error is taken off again at the end of its round;
    // otherwise they would add up.
    for (const auto& [wrong, error] : cases) {
        const std::string name = block.gcps[wrong].name.toStdString();
        SCOPED_TRACE(testing::Message() << name << " off by " << error.transpose());
        block.gcps[wrong].position += error;
        const auto job = block.startJob(gcpCount);
        // With `refused` false both outcomes pass, provided that the wrong point is named. With it
        // true, a mere warning is not enough.
        if (job->adjust()) {
            EXPECT_FALSE(refused);
            // The bracket belongs to the search: the name P1 alone would be found in P10 as well.
            EXPECT_THAT(job->adjustmentWarnings().join('\n').toStdString(), HasSubstr(name + " ("));
        } else {
            const std::string refusal = job->adjustmentError().toStdString();
            ASSERT_EQ(job->namedContradictions(), 1u) << refusal;
            EXPECT_EQ(job->contradictions().front().first, wrong) << refusal;
            EXPECT_THAT(refusal, HasSubstr(name + " ("));
        }
        block.gcps[wrong].position -= error;
    }
}

class Georeferencing : public testing::Test {
protected:
    // The project's bundle, as opposed to job.bundle(), which holds the result of the job.
    Bundle& scene() const { return *block.images->bundle(); }

    // Copied into a vector, so that a value taken before an adjustment can be compared with the
    // camera after it.
    static std::vector<double> calibration(const Bundle& bundle, std::uint64_t cameraId) {
        const auto parameters = bundle.cameraModel(cameraId)->parameters();
        return {parameters.begin(), parameters.end()};
    }

    // A refused job must look as if it had not run: its poses and the calibration of camera 0
    // equal the project's to the last bit, and it offers no adjusted points.
    void expectRefusal(MorOrientation& job, const char* reason) const {
        EXPECT_FALSE(job.adjust());
        EXPECT_THAT(job.adjustmentError().toStdString(), HasSubstr(reason));
        EXPECT_EQ(job.bundle()->poses, scene().poses);
        EXPECT_EQ(calibration(*job.bundle(), 0), calibration(scene(), 0));
        EXPECT_THAT(job.groundControlPoints(), IsEmpty());
    }

    // Clicks the target in the first photograph that shows it, without telling the job which GCP
    // it is.
    void clickUnknown(MorOrientation& job, std::size_t gcpId) const {
        job.addUnknownMark(block.marks[gcpId].begin()->first, block.marks[gcpId].begin()->second);
    }

    const support::CapturedConsole console;
    support::GcpBlock block{7, {.points = 1500, .relief = 5}};
};

TEST_F(Georeferencing, MeetsValidationPointsRepeatablyAndChangesTheProjectOnlyInApply) {
    // Points 0 to 3 hold the block, and 4 to 6 merely check it. The metre of error is put on a
    // checking point, so it must show in that point's residual and nowhere else.
    block.gcps[4].control = block.gcps[5].control = block.gcps[6].control = true;
    const Vector3d surveyError(0, 0, 1);
    block.gcps[6].position += surveyError;
    const auto poses = scene().poses;
    const auto camera = calibration(scene(), 0);
    const auto job = block.startJob(7);
    // The offset is a mean over all seven points, validation points included, so one metre on one
    // of them shifts it by 1/7 m: from -1 to about -0.857 in height. Point 6 keeps the rest, about
    // 0.86 m, as its own error.
    EXPECT_LT((*job->telemetryToGcpOffset() - Vector3d(-2, 2, -1) - surveyError / 7).norm(), 0.03);
    EXPECT_GT(job->estimatedGcpErrors().at(6).z(), 0.5);

    ASSERT_TRUE(job->adjust());
    // Copied before the second run, which must start from the same state as the first and not from
    // its result.
    const GcpRecords first = job->groundControlPoints();
    ASSERT_TRUE(job->adjust());
    for (const auto& [id, point] : job->groundControlPoints()) {
        // The known metre is taken off for point 6. What remains is the error of the scene there,
        // allowed to be twice as large in height as in plan.
        const Vector3d error = block.gcps[id].position - point.position - (id == 6) * surveyError;
        EXPECT_LT(error.head<2>().norm(), 2 * block.kGroundPixel) << id;
        EXPECT_LT(std::abs(error.z()), 4 * block.kGroundPixel) << id;
        EXPECT_LT((point.position - first.at(id).position).norm(), 1e-3);
    }
    // Two adjustments have run by now, and the project is still untouched.
    EXPECT_EQ(scene().poses, poses);
    EXPECT_EQ(calibration(scene(), 0), camera);

    job->apply();
    EXPECT_EQ(scene().poses, job->bundle()->poses);
    // A job opened on the project afterwards finds the marks that apply() stored and can locate
    // all seven points from them.
    const MorOrientation reopened(block.images);
    EXPECT_EQ(reopened.estimatedGcpErrors().size(), 7u);
}

TEST_F(Georeferencing, HoldsExactlyTheLockedCameras) {
    // Clones, since with one shared camera object a lock or a changed focal length would apply to
    // all three.
    for (const std::uint64_t cameraId : {1, 2})
        scene().intrinsics[cameraId].camera = scene().cameraModel(0)->clone();
    for (auto& [id, view] : scene().views)
        view.id_intrinsic = id % 3;

    // The locks add up: camera 0 is locked in the first round, 0 and 1 in the second. So a camera
    // must keep its calibration exactly when its id is at most `lastLocked`; the free ones must
    // change, too.
    for (const std::uint64_t lastLocked : {0, 1}) {
        scene().cameraModel(lastLocked)->setLocked(true);
        const auto job = block.startJob(5);
        // The orientation by telemetry alone has to respect the same locks as the one by GCPs.
        TelemetryOrientation telemetry(block.images);
        ASSERT_TRUE(job->adjust() && telemetry.orientate());
        for (const Bundle::Ptr& result : {job->bundle(), telemetry.bundle()})
            for (const std::uint64_t id : {0, 1, 2})
                EXPECT_EQ(calibration(*result, id) == calibration(scene(), id), id <= lastLocked) << id;
    }
}

TEST_F(Georeferencing, TooFewGcpsAreRefusedUnlessTelemetryHelps) {
    // The second argument of startJob() leaves the telemetry out. Two points then leave the turn
    // about the line between them open, which the telemetry settles in the third call.
    expectRefusal(*block.startJob(0), "Too few");
    expectRefusal(*block.startJob(2, true), "Too few");
    EXPECT_TRUE(block.startJob(2)->adjust());

    // Three points are marked, but a validation point does not count towards the fit, so two are
    // left.
    block.gcps[2].control = true;
    const auto job = block.startJob(3, true);
    expectRefusal(*job, "Too few");
    EXPECT_FALSE(job->mergedObservations().at(6).observations.empty()) << "a validation point helps to predict";
}

TEST_F(Georeferencing, GcpsOnOneLineAreRefused) {
    // A first job on the sound block supplies the way from map to scene, needed to work out where
    // the moved point appears in the photographs.
    const auto placed = block.startJob(7);
    const multiview::Similarity3 toScene = placed->computeTransform(true, true)->inverse();
    // Halfway between points 0 and 1 and 2 cm above their line: not exactly on it, but too near to
    // hold the turn about it.
    block.gcps[2].position = (block.gcps[0].position + block.gcps[1].position) / 2 + Vector3d(0, 0, 0.02);
    // The old marks show the old place. Left in, they would contradict the new coordinates, and
    // the refusal could come for that reason instead. The new marks are projected from the moved
    // point, in the views that show it.
    block.marks[2].clear();
    for (const auto& [id, view] : scene().views)
        if (const auto pixel = OrientedView(scene(), id).pixelOf(toScene(block.gcps[2].position)))
            block.marks[2][id] = {pixel->x(), pixel->y()};
    expectRefusal(*block.startJob(3), "one line");
}

TEST_F(Georeferencing, ContradictoryGcpsAreRefused) {
    // Each swap or shift is undone before the next, so that a refusal has one cause. The last step
    // leaves 0.1 m of the 2 m.
    std::swap(block.gcps[0].position, block.gcps[3].position);
    expectRefusal(*block.startJob(7), "contradict");
    std::swap(block.gcps[0].position, block.gcps[3].position);
    block.gcps[5].position.x() += 2;
    expectRefusal(*block.startJob(7), "contradict");
    block.gcps[5].position.x() -= 1.9;
    EXPECT_TRUE(block.startJob(7)->adjust()) << "an error of 10 cm belongs in the report";
}

// A list written northing before easting mirrors the ground, and a similarity meets it only by turning the block over:
// on flat ground with no misfit at all, on hills with misfits that no few points explain.
TEST(SwappedAxes, AListWithNorthingBeforeEastingIsRefusedForTurningTheBlockOver) {
    const support::CapturedConsole console;
    for (const double relief : {0.0, 5.0}) {
        support::GcpBlock block{7, {.points = 1500, .relief = relief}};
        for (GroundControlPointInput& gcp : block.gcps)
            std::swap(gcp.position.x(), gcp.position.y());
        // Taken once for both rounds: a refused job leaves the project alone, so the second round
        // starts from the same poses.
        const auto poses = block.images->bundle()->poses;
        for (const bool local : {false, true}) {
            SCOPED_TRACE(testing::Message() << "relief " << relief << (local ? ", local" : ", with telemetry"));
            const auto job = block.startJob(7, local);
            EXPECT_FALSE(job->adjust());
            EXPECT_THAT(job->adjustmentError().toStdString(), HasSubstr("turn the block over"));
            EXPECT_THAT(job->adjustmentError().toStdString(), HasSubstr("axis order"));
            EXPECT_TRUE(job->bundle()->poses == poses) << "the scene is left as it was";
            EXPECT_TRUE(job->groundControlPoints().empty());
        }
    }
}

// Cameras that look up from below, as under a bridge, where their telemetry stands below the points as well.
TEST_F(Georeferencing, ABlockThatLooksUpWithItsTelemetryIsAdjusted) {
    // Mirroring two axes at once is a half turn about the third, so the ground is turned over but
    // not mirrored: a point 5 m above the origin comes to lie 5 m below it. Points and telemetry
    // get the same turn and still agree, and this agreement is what sets the case apart from
    // swapped axes.
    const auto turned = [](Vector3d& position) {
        position.tail<2>() = 2 * support::kMapOrigin.tail<2>() - position.tail<2>();
    };
    for (GroundControlPointInput& gcp : block.gcps)
        turned(gcp.position);
    for (auto& [id, prior] : scene().poses_prior)
        turned(prior.position);
    const auto job = block.startJob(7);
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    for (const auto& [id, point] : job->groundControlPoints())
        EXPECT_LT((block.gcps[id].position - point.position).norm(), 4 * block.kGroundPixel) << id;
}

TEST_F(Georeferencing, ASingleGrossErrorIsRefusedNamingItsPointAlone) {
    // Errors of 6 m along all three axes. `refused` is true here: among points surveyed this well,
    // a warning would not do.
    const std::vector<SingleGrossError> cases{
        {3, {0, 0, 6}}, {3, {6, 0, 0}}, {0, {0, 0, 6}}, {6, {0, -6, 0}}, {5, {0, 0, -6}}};
    expectOnlyTheWrongPointNamed(block, 7, cases, true);
}

// Of five or six GCPs, two whose coordinates were swapped: the fit through the three others must not be outweighed.
TEST(FewGcps, TwoOfThemSwappedAreRefusedNamingBoth) {
    const support::CapturedConsole console;
    for (const int count : {5, 6}) {
        SCOPED_TRACE(testing::Message() << count << " GCPs");
        support::GcpBlock block{count, {.points = 1500, .relief = 5}};
        // The swap is a gross error only if the two lie well apart, so the test checks that first.
        EXPECT_GT((block.gcps[0].position - block.gcps[2].position).norm(), 20);
        std::swap(block.gcps[0].position, block.gcps[2].position);
        const auto job = block.startJob(count);
        EXPECT_FALSE(job->adjust());
        const std::string error = job->adjustmentError().toStdString();
        EXPECT_THAT(error, HasSubstr("standing far out"));
        EXPECT_THAT(error, HasSubstr("P0 ("));
        EXPECT_THAT(error, HasSubstr("P2 ("));
        EXPECT_EQ(job->namedContradictions(), 2u) << error;
    }
}

TEST_F(Georeferencing, ARefusalNamesTheGcpsThatContradictMostWithTheirResiduals) {
    // Errors of 12 m and 6.7 m. The larger one must come first in the list, which is in order of
    // size.
    block.gcps[2].position += Vector3d(0, 12, 0);
    block.gcps[5].position += Vector3d(-6, 0, 3);
    const auto job = block.startJob(7);
    expectRefusal(*job, "contradict");
    const auto& worst = job->contradictions();
    // The list holds the residuals of all seven points; namedContradictions() tells how many from
    // its front the refusal blames.
    ASSERT_EQ(worst.size(), 7u);
    EXPECT_EQ(worst[0].first, 2u);
    EXPECT_EQ(worst[1].first, 5u);
    // The provisional fit spreads the two errors over all points, so the residuals are smaller than the errors.
    EXPECT_GT(worst[0].second.y(), 6) << "surveyed minus fitted";
    EXPECT_LT(worst[1].second.x(), -2);
    // The factor is the length of the unit in metres: a residual of 3.048 m reads as 10.00 ft.
    const QString text = job->adjustmentError(0.3048, "ft");
    const QString feet = QString::number(worst[0].second.norm() / 0.3048, 'f', 2);
    EXPECT_THAT(text.toStdString(), HasSubstr(QString("P2 (%1 ft)").arg(feet).toStdString()));
    EXPECT_THAT(text.toStdString(), HasSubstr("P5 ("));
}

// Surveyed to 5 mm, and P3 80 cm off across the flight: too little to stand out from a fit, yet the adjustment tears
// the block to meet it, and the provisional fit spreads its error over sound points. The refusal names P3 alone, as the
// point whose leaving out lets the adjustment succeed.
TEST_F(Georeferencing, WhereTheBlockTearsTheRefusalNamesThePointThatLeftOutMakesItWhole) {
    for (auto& gcp : block.gcps)
        gcp.accuracy = 0.005;
    block.gcps[3].position.x() += 0.8;
    const auto job = block.startJob(7);
    expectRefusal(*job, "leaving out P3 (");
    const std::string error = job->adjustmentError().toStdString();
    RecordProperty("refusal", error);
    EXPECT_THAT(error, HasSubstr("makes it whole"));
    // The bare names will do here: with P0 to P6 no name is the beginning of another.
    for (const char* sound : {"P0", "P1", "P2", "P4", "P5", "P6"})
        EXPECT_THAT(error, testing::Not(HasSubstr(sound))) << error;
    EXPECT_EQ(job->namedContradictions(), 1u);
    EXPECT_EQ(job->contradictions().front().first, 3u);
    EXPECT_THAT(job->triedWhenTorn(), ElementsAre(3u)) << "the one that pulls hardest first";

    // The same 80 cm do no harm on a point that takes no part in the fit.
    block.gcps[3].control = true;
    EXPECT_TRUE(block.startJob(7)->adjust()) << "as a validation point";
}

/// Ten GCPs surveyed as a hand-held receiver does, from 0.1 m to 4 m off, and two validation points surveyed well.
class HandHeldGcps : public testing::Test {
protected:
    // The first ten points get an error of the listed length, and the two validation points keep
    // zero. `errors` is filled up to twelve entries so that the tests can look up any GCP id in
    // it.
    HandHeldGcps() {
        std::vector<Vector3d> truth;
        for (std::size_t id = 0; id < kLengths.size(); ++id)
            truth.push_back(block.gcps[id].position);
        errors = support::handHeldErrors(truth, kLengths);
        errors.resize(block.gcps.size(), Vector3d::Zero());
        for (std::size_t id = 0; id < block.gcps.size(); ++id)
            block.gcps[id].position += errors[id];
        // Marked as validation points after the errors are in place; their true positions check
        // the scene that the ten poor ones produce.
        block.gcps[10].control = block.gcps[11].control = true;
    }

    // In metres, by GCP id: P5 is the worst with 4 m, and P0, with 10 cm, is the best of the ten.
    static inline const std::vector<double> kLengths{0.1, 1.2, 3.1, 2.2, 0.3, 4.0, 1.8, 2.6, 0.7, 1.5};
    std::vector<Vector3d> errors;

    const support::CapturedConsole console;
    support::GcpBlock block{12, {.points = 1500, .relief = 5}, Vector3d::Zero()};
};

TEST_F(HandHeldGcps, AreMetByTheirMisfitWithoutTearingTheBlockAndTheWorstAreNamed) {
    const auto job = block.startJob(12);
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    // The list gives no accuracy, so one figure is drawn from the misfit and used for all points.
    // The root mean square of the ten lengths is about 2.1 m, well inside these bounds.
    const double drawn = job->drawnAccuracy();
    EXPECT_GT(drawn, 1);
    EXPECT_LT(drawn, 4);
    std::map<QString, double> residuals;
    for (const auto& [gcpId, residual] : job->residuals()) {
        residuals[block.gcps[gcpId].name] = residual.norm();
        // The residual must repeat the error that was put in. Were the block bent or pulled
        // towards the points, the residuals would be smaller than the errors.
        EXPECT_LT((residual - errors[gcpId]).norm(), 0.5) << gcpId;
        EXPECT_EQ(job->accuracies().at(gcpId), drawn);
    }
    EXPECT_EQ(residuals.size(), 12u) << "validation points too";
    // Goes into the test report for reading; nothing is checked here.
    for (const auto& [gcpId, residual] : job->residuals())
        RecordProperty(block.gcps[gcpId].name.toStdString(), QString("error %1 residual %2")
                                                                 .arg(errors[gcpId].norm(), 0, 'f', 3)
                                                                 .arg(residual.norm(), 0, 'f', 3)
                                                                 .toStdString());

    const QString warnings = job->adjustmentWarnings().join('\n');
    // The point 4 m off is named, and the good ones are not blamed for lying among bad ones. The
    // validation points fit, and the focal length did not move to make up for the survey.
    EXPECT_THAT(warnings.toStdString(), HasSubstr("P5 ("));
    EXPECT_THAT(warnings.toStdString(), testing::Not(HasSubstr("P0 ("))) << "10 cm off";
    EXPECT_THAT(warnings.toStdString(), testing::Not(HasSubstr("Validation points")));
    EXPECT_THAT(warnings.toStdString(), testing::Not(HasSubstr("focal length")));
}

// Said to be surveyed to 2 cm, where most are metres off: no one point left out makes the block whole, and the
// refusal says so, naming those tried and blaming none.
TEST_F(HandHeldGcps, TooTightlyHeldTearTheBlockAndNoOneLeftOutIsBlamed) {
    // The two validation points are left as they are; they do not pull on the block in any case.
    for (std::size_t id = 0; id < kLengths.size(); ++id)
        block.gcps[id].accuracy = 0.02;
    const auto job = block.startJob(12);
    EXPECT_FALSE(job->adjust());
    const std::string error = job->adjustmentError().toStdString();
    RecordProperty("refusal", error);
    EXPECT_THAT(error, HasSubstr("does not make it whole"));
    EXPECT_EQ(job->namedContradictions(), 0u);
    // After three attempts the search ends, although ten points take part in the fit.
    ASSERT_EQ(job->triedWhenTorn().size(), 3u);
    for (const std::uint64_t tried : job->triedWhenTorn())
        EXPECT_THAT(error, HasSubstr(block.gcps[tried].name.toStdString())) << error;
    EXPECT_THAT(error, testing::Not(HasSubstr(" m)"))) << "no point's distance is given as the cause";
}

TEST_F(HandHeldGcps, TakeTheirOwnAccuracyWhereTheListGivesOne) {
    // P5's error of 4 m lies within an accuracy of 10 m, so it is no longer worth a warning, while
    // P2, 3.1 m off, has no accuracy of its own and is still judged by the drawn one.
    block.gcps[5].accuracy = 10;
    block.gcps[0].accuracy = 0.05;
    const auto job = block.startJob(12);
    ASSERT_TRUE(job->adjust());
    EXPECT_EQ(job->accuracies().at(5), 10);
    EXPECT_EQ(job->accuracies().at(0), 0.05);
    EXPECT_EQ(job->accuracies().at(1), job->drawnAccuracy());
    const std::string warnings = job->adjustmentWarnings().join('\n').toStdString();
    EXPECT_THAT(warnings, testing::Not(HasSubstr("P5 (")));
    EXPECT_THAT(warnings, HasSubstr("P2 ("));
}

// A validation point takes no part in the fit, so its residual stays while its accuracy is set to give each pair of
// figures, in a unit in which the residual is the case's.
TEST_F(HandHeldGcps, AWarningShowsAResidualBeyondItsAccuracyInFiguresThatDiffer) {
    constexpr std::uint64_t kValidation = 10;
    const auto firstJob = block.startJob(12);
    ASSERT_TRUE(firstJob->adjust());
    // A first run measures the residual that the cases below are scaled to.
    double residual = 0;
    for (const auto& [gcpId, vector] : firstJob->residuals())
        if (gcpId == kValidation)
            residual = vector.norm();
    ASSERT_GT(residual, 0);

    struct Case {
        double residual, accuracy;
        const char* shown;
    };
    // In the second case both figures would read 0.010 with three decimals, so a fourth is shown
    // to tell them apart.
    for (const Case& shown : {Case{0.014, 0.010, "P10 (0.014 m, accuracy 0.010 m)"},
                              Case{0.0104, 0.0100, "P10 (0.0104 m, accuracy 0.0100 m)"},
                              Case{2.04, 0.05, "P10 (2.040 m, accuracy 0.050 m)"}}) {
        SCOPED_TRACE(shown.shown);
        // The unit is chosen so that the residual takes the wanted value: one of 0.7 m shown as
        // 0.014 needs a unit of 50 m. The accuracy is kept in metres, so it is multiplied by the
        // same factor. The label "m" is just text.
        const double unitFactor = residual / shown.residual;
        block.gcps[kValidation].accuracy = shown.accuracy * unitFactor;
        // The accuracy is taken over when a job starts, so each case needs a job of its own.
        const auto job = block.startJob(12);
        ASSERT_TRUE(job->adjust());
        const std::string warnings = job->adjustmentWarnings(unitFactor, "m").join('\n').toStdString();
        EXPECT_THAT(warnings, HasSubstr(std::string("Validation points farther from the adjusted scene than their "
                                                    "accuracy: ") +
                                        shown.shown));
    }
}

TEST_F(HandHeldGcps, AFocalLengthFarFromTheTagsIsWarnedOf) {
    // Tags that say 8 % less than the camera has.
    CameraIntrinsicParameters& tagged = block.images->bundle()->intrinsics_prior.at(0);
    std::vector<double> parameters(tagged.camera->parameters().begin(), tagged.camera->parameters().end());
    parameters.front() *= 0.92;
    // A new camera of the same type is put in place of the tagged one, with the first parameter,
    // the focal length, reduced.
    tagged.camera = Pinhole::create(tagged.camera->intrinsicType(), {4000, 3000}, parameters);
    tagged.camera->makeIntrinsic();
    const auto job = block.startJob(12);
    ASSERT_TRUE(job->adjust());
    const std::string warnings = job->adjustmentWarnings().join('\n').toStdString();
    // The warning has to start from the focal length in the tags, shown without decimals.
    EXPECT_THAT(
        warnings,
        HasSubstr(QString("The focal length moved from %1 px").arg(plainNumber(parameters.front(), 0)).toStdString()));
}

TEST_F(HandHeldGcps, TwoSwappedNamesAreRefusedNamingBoth) {
    // P1 and P9 lie about 30 m apart.
    std::swap(block.gcps[1].name, block.gcps[9].name);
    // Name and marks change places together while the coordinates stay. So id 1 is now called P9
    // and marked on P9's target, but still has the coordinates of P1.
    std::swap(block.marks[1], block.marks[9]);
    const double apart = (block.gcps[1].position - block.gcps[9].position).norm();
    RecordProperty("apart", std::to_string(apart));
    // Far more than the 4 m of the worst hand-held error, so the swap cannot pass for one.
    EXPECT_GT(apart, 20);
    const auto job = block.startJob(12);
    EXPECT_FALSE(job->adjust());
    const std::string error = job->adjustmentError().toStdString();
    EXPECT_THAT(error, HasSubstr("standing far out"));
    EXPECT_THAT(error, HasSubstr("P1 ("));
    EXPECT_THAT(error, HasSubstr("P9 ("));
    EXPECT_EQ(job->namedContradictions(), 2u) << error;
}

// Of two GCPs seen together, one marked on the other's target in one photograph that does not show it: where the GCP's
// other marks tell, and where it has only one other, so that its coordinates must. The mark is left out and named with
// its distance from where its point falls beside the photograph, the scene is as it is without it, and the mark stays
// in the list, switched off, to be corrected. With one mark left, the point is named as marked once.
TEST_F(HandHeldGcps, AMarkOnAnotherPointsTargetIsLeftOutAndNamed) {
    constexpr std::uint64_t kWrong = 3, kTarget = 7;
    // Ends as the last photograph in which both points are marked. The assertion after the loop
    // catches the case that there is none, in which the 0 would be meaningless.
    std::uint64_t view = 0;
    for (const auto& [viewId, pixel] : block.marks[kWrong])
        if (block.marks[kTarget].contains(viewId))
            view = viewId;
    ASSERT_TRUE(block.marks[kTarget].contains(view));
    ASSERT_GT((block.gcps[kWrong].position - block.gcps[kTarget].position).norm(), 10);

    // The round with two marks must come second, since it erases the other marks of the point from
    // the block for good.
    for (const bool onlyTwo : {false, true}) {
        SCOPED_TRACE(onlyTwo ? "two marks" : "all marks");
        if (onlyTwo) {
            // The second mark to keep: the point's first, or its last where the first is the one
            // to be spoiled.
            const std::uint64_t other = view == block.marks[kWrong].begin()->first ? block.marks[kWrong].rbegin()->first
                                                                                   : block.marks[kWrong].begin()->first;
            std::erase_if(block.marks[kWrong],
                          [&](const auto& entry) { return entry.first != view && entry.first != other; });
        }
        // The reference: the same block, but the mark in question was not set at all.
        const auto clean = block.startJob(12);
        clean->clearGcpMarks(kWrong);
        for (const auto& [viewId, pixel] : block.marks[kWrong])
            if (viewId != view)
                clean->setObservation(kWrong, viewId, pixel);
        ASSERT_TRUE(clean->adjust()) << clean->adjustmentError().toStdString();

        const auto job = block.startJob(12);
        // 1.06 px beside the mark of the other point, as a careless click would be; the warning
        // rounds it to 1.1 px.
        job->setObservation(kWrong, view, block.marks[kTarget].at(view) + QPointF(0.8, -0.7));
        ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
        ASSERT_EQ(job->leftOutMarks().size(), 1u);
        const GrossMark& mark = job->leftOutMarks().front();
        EXPECT_EQ(mark.gcpId, kWrong);
        EXPECT_EQ(mark.viewId, view);
        // The distance is measured from where the wrongly marked point really falls, not from the
        // target that was hit.
        EXPECT_GT(mark.pixels, 100);
        EXPECT_TRUE(std::isfinite(mark.pixels));
        EXPECT_EQ(mark.sight, PointSight::OutsidePhotograph);
        EXPECT_EQ(mark.nearGcpId, kTarget);
        EXPECT_NEAR(mark.nearPixels, std::hypot(0.8, 0.7), 1e-9);
        const std::string warnings = job->adjustmentWarnings().join('\n').toStdString();
        RecordProperty(onlyTwo ? "warnings_two_marks" : "warnings_all_marks", warnings);
        EXPECT_THAT(warnings, HasSubstr(QString("P3 in IMG.%1.JPG, %2 px away from where its point falls, outside the "
                                                "photograph, and 1.1 px from the mark of P7")
                                            .arg(view)
                                            .arg(plainNumber(mark.pixels, 2))
                                            .toStdString()));
        // The expression looks for inf and nan as whole words, so that longer words containing
        // these letters do not count.
        EXPECT_THAT(warnings, testing::Not(testing::ContainsRegex("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)")));

        const std::vector<GcpDeviation> without = clean->residuals();
        // Leaving the mark out must give the same scene as not having it. Both jobs start from the
        // same project, so this also holds in the second round, after the first has been applied.
        for (const auto& [gcpId, residual] : job->residuals()) {
            const auto same = std::ranges::find(without, gcpId, &GcpDeviation::first);
            EXPECT_LT((residual - same->second).norm(), 1e-6) << gcpId;
            EXPECT_LT((residual - errors[gcpId]).norm(), 0.5) << gcpId;
        }
        // With one mark left the point is not located, and has no residual.
        const std::vector<MarkResidual> marks = job->markResiduals();
        ASSERT_FALSE(marks.empty());
        EXPECT_TRUE(std::ranges::is_sorted(marks, std::greater{}, &MarkResidual::pixels));
        // The list runs from the largest distance to the smallest, so the first mark in use is the
        // worst of those the adjustment relied on.
        const auto worstSound = std::ranges::find(marks, true, &MarkResidual::enabled);
        EXPECT_LT(worstSound->pixels, kGrossMarkPixels);
        if (!onlyTwo) {
            // One distance for the mark, in the warning as in the list: from where the adjusted scene shows its point.
            EXPECT_EQ(marks.front().pixels, mark.pixels);
            EXPECT_EQ(marks.front().gcpId, kWrong);
            EXPECT_EQ(marks.front().viewId, view);
            EXPECT_FALSE(marks.front().enabled);
            EXPECT_EQ(marks.front().sight, PointSight::OutsidePhotograph);
            EXPECT_THAT(markResidualText(marks.front()).toStdString(),
                        testing::MatchesRegex("[0-9]+\\.[0-9]{2} px, outside the photograph \\(not used\\)"));
        } else {
            // The one mark that is left once the wrong one is out. It cannot place the point
            // alone, and the warning must say where it is.
            const std::uint64_t kept = std::ranges::find_if(block.marks[kWrong], [&](const auto& entry) {
                                           return entry.first != view;
                                       })->first;
            EXPECT_THAT(
                warnings,
                HasSubstr(
                    QString("need marks in two photographs to be used: P3 (in IMG.%1.JPG)").arg(kept).toStdString()));
            for (const MarkResidual& ofWrong :
                 marks | std::views::filter([](const MarkResidual& residual) { return residual.gcpId == kWrong; }))
                EXPECT_EQ(ofWrong.sight, PointSight::TooFewMarks);
            // Marks without a distance stand at the end of the list.
            EXPECT_EQ(markResidualText(marks.back()), "point marked in one photograph only (not used)");
        }
        for (const MarkResidual& residual : marks)
            EXPECT_THAT(markResidualText(residual).toStdString(),
                        testing::Not(testing::ContainsRegex("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)")));

        // Adjusting does not touch the user's marks. The switching off happens in apply(), and in
        // the project.
        EXPECT_TRUE(job->mergedObservations().at(kWrong).observations.at(view).enabled);
        job->apply();
        EXPECT_FALSE(block.images->bundle()->ground_control_points.at(kWrong).observations.at(view).enabled);
        // Stored marks would be taken up by the next job; the second round is to start from the
        // marks of the block alone.
        block.images->bundle()->ground_control_points.clear();
    }
}

// A mark clicked beside its target, on plain ground: it is measured against where the point's other marks meet.
TEST_F(HandHeldGcps, AMarkFarFromWhereTheOthersMeetIsLeftOutWithItsDistance) {
    constexpr std::uint64_t kWrong = 4;
    // The second photograph of the point, so that the remaining marks lie on both sides of it in
    // the order of ids.
    const std::uint64_t view = std::next(block.marks[kWrong].begin())->first;
    // 60 and 45 px make 75 px, the distance expected below.
    block.marks[kWrong][view] += QPointF(60, -45);
    const auto job = block.startJob(12);
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    ASSERT_EQ(job->leftOutMarks().size(), 1u);
    const GrossMark& mark = job->leftOutMarks().front();
    EXPECT_EQ(std::make_pair(mark.gcpId, mark.viewId), std::make_pair(kWrong, view));
    EXPECT_NEAR(mark.pixels, 75, 2) << "the 0.3 px of noise, and the bend of the block";
    // No other GCP is marked nearby, so none is suggested as the target that was meant.
    EXPECT_EQ(mark.nearGcpId, std::nullopt);
    EXPECT_THAT(
        job->adjustmentWarnings().join('\n').toStdString(),
        HasSubstr(QString("P4 in IMG.%1.JPG, %2 px away.").arg(view).arg(plainNumber(mark.pixels, 2)).toStdString()));
    const std::vector<MarkResidual> marks = job->markResiduals();
    const auto listed = std::ranges::find_if(
        marks, [&](const MarkResidual& residual) { return residual.gcpId == kWrong && residual.viewId == view; });
    ASSERT_NE(listed, marks.end());
    EXPECT_EQ(listed->pixels, mark.pixels) << "the warning and the list of marks measure it alike";
}

/// `block`'s GCP `wrong` marked in its first three photographs, the second mark `off`: that mark is left out with its
/// distance and named, and the block is the one made without it.
void expectTheWrongMarkOfThreeLeftOut(support::GcpBlock& block, std::size_t gcpCount, std::uint64_t wrong,
                                      const QPointF& off) {
    // A reference into the block: the changes below are what startJob() sees, and `allMarks` is
    // needed to undo them.
    auto& marks = block.marks[wrong];
    const auto allMarks = marks;
    // Keeps the marks with the three lowest view ids; the middle one of them is to be the wrong
    // one.
    while (marks.size() > 3)
        marks.erase(std::prev(marks.end()));
    const std::uint64_t view = std::next(marks.begin())->first;
    SCOPED_TRACE(testing::Message() << "P" << wrong << " in IMG." << view << ".JPG off by " << off.x() << ", "
                                    << off.y());
    // Copied before the entry is erased, since the wrong mark is made from it after the reference
    // job has run.
    const QPointF right = marks.at(view);
    marks.erase(view);
    const auto clean = block.startJob(gcpCount);
    ASSERT_TRUE(clean->adjust()) << clean->adjustmentError().toStdString();

    marks[view] = right + off;
    const auto job = block.startJob(gcpCount);
    // The job has taken over its marks, so the block can be restored already. Doing it before the
    // assertions leaves the block whole for the next call even if one of them ends this function.
    marks = allMarks;
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    ASSERT_EQ(job->leftOutMarks().size(), 1u);
    const GrossMark& mark = job->leftOutMarks().front();
    EXPECT_EQ(std::make_pair(mark.gcpId, mark.viewId), std::make_pair(wrong, view));
    // The offsets that the tests pass are all 25 px long, for example 17.42 and 17.93.
    EXPECT_NEAR(mark.pixels, 25, 1.5) << "0.3 px of noise";
    EXPECT_THAT(job->adjustmentWarnings().join('\n').toStdString(), HasSubstr(QString("P%1 in IMG.%2.JPG, %3 px away.")
                                                                                  .arg(wrong)
                                                                                  .arg(view)
                                                                                  .arg(plainNumber(mark.pixels, 2))
                                                                                  .toStdString()));
    const std::vector<MarkResidual> listed = job->markResiduals();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(std::make_pair(listed.front().gcpId, listed.front().viewId), std::make_pair(wrong, view));
    EXPECT_THAT(markResidualText(listed.front()).toStdString(), testing::EndsWith("px (not used)"));

    // Exactly equal, not nearly: the mark must be gone before the adjustment, as one with merely a
    // small weight would still change the last digits.
    EXPECT_EQ(job->bundle()->cameraModel(0)->parameters().front(),
              clean->bundle()->cameraModel(0)->parameters().front());
    const std::vector<GcpDeviation> without = clean->residuals();
    for (const auto& [gcpId, residual] : job->residuals()) {
        const auto same = std::ranges::find(without, gcpId, &GcpDeviation::first);
        ASSERT_NE(same, without.end());
        EXPECT_LT((residual - same->second).norm(), 1e-6) << gcpId;
    }
}

// A point marked in three photographs, one mark 25 px beside its target: a pair of a sound mark and the wrong one
// places the point near enough to the third mark for all three to seem to agree, or as well as the two sound ones do.
TEST_F(HandHeldGcps, OneWrongMarkOfThreeIsLeftOutAndBendsNothing) {
    // Different points, and below a different direction, since which pairs of marks seem to agree
    // depends on how the three photographs lie.
    for (const std::uint64_t wrong : {0, 1, 3, 8})
        expectTheWrongMarkOfThreeLeftOut(block, 12, wrong, {17.42, 17.93});
    expectTheWrongMarkOfThreeLeftOut(block, 12, 3, {-16.34, -18.92});
}

// Off along the line of three photographs, a mark leaves three pairs of marks that meet alike: the coordinates tell
// which pair is right where they are good, and blame no sound mark where they are metres off.
TEST_F(Georeferencing, OneWrongMarkOfThreeAlongTheirLineIsToldByTheCoordinates) {
    // Points surveyed well, in the block with seven GCPs, and the offset in both directions along
    // the line.
    for (const std::uint64_t wrong : {1, 4})
        for (const QPointF off : {QPointF(-0.73, 24.99), QPointF(0.73, -24.99)})
            expectTheWrongMarkOfThreeLeftOut(block, 7, wrong, off);
}

TEST_F(HandHeldGcps, OneWrongMarkOfThreeAlongTheirLineBlamesNoSoundMark) {
    constexpr std::uint64_t kWrong = 7;
    auto& marks = block.marks[kWrong];
    while (marks.size() > 3)
        marks.erase(std::prev(marks.end()));
    const std::uint64_t view = std::next(marks.begin())->first;
    // The same 25 px along the line, but on a point whose coordinates are 2.6 m off and cannot
    // decide between the pairs.
    marks[view] += QPointF(-0.73, 24.99);
    const auto job = block.startJob(12);
    // Either outcome is accepted. What is not accepted is blaming one of the two sound marks, or
    // adjusting with the wrong one still in use.
    const bool adjusted = job->adjust();
    for (const GrossMark& mark : job->leftOutMarks()) {
        EXPECT_EQ(std::make_pair(mark.gcpId, mark.viewId), std::make_pair(kWrong, view));
    }
    if (adjusted) {
        EXPECT_EQ(job->leftOutMarks().size(), 1u) << "nor is the block bent to meet the wrong one";
    }
}

// Where a photograph shows a point, seen from a mark in it: a distance wherever the point is in front of the camera.
TEST(PointSighting, GivesADistanceBesideThePhotographAndWordsBehindTheCamera) {
    // Focal length 1000 px and principal point at 400, 300. With the identity pose, the point 10,
    // 0, 10 falls at 1000 * 10 / 10 + 400 = 1400, beyond the width of 800.
    Pinhole camera(800, 600, 1000, 400, 300);
    camera.makeIntrinsic();
    const multiview::Pose3 pose;
    struct Case {
        Vector3d point;
        PointSight sight;
        Eigen::Vector2d pixel;
    };
    for (const Case& shown : {Case{{0, 0, 10}, PointSight::InPhotograph, {400, 300}},
                              Case{{10, 0, 10}, PointSight::OutsidePhotograph, {1400, 300}},
                              Case{{1000, -20, 1}, PointSight::OutsidePhotograph, {1'000'400, -19'700}},
                              Case{{0, 0, -10}, PointSight::BehindCamera, {0, 0}}}) {
        // Behind the camera there is no pixel to give, and the position stays zero.
        SCOPED_TRACE(testing::Message() << shown.point.transpose());
        const Sighting sighting = sightPoint(camera, pose, shown.point);
        EXPECT_EQ(sighting.sight, shown.sight);
        EXPECT_LT((sighting.pixel - shown.pixel).norm(), 1e-6);
    }
}

// A point marked in one photograph only: while locating, its one ray meets the ground and places it, but the
// adjustment, which needs two rays, cannot use it; it is named with its photograph, its mark is listed with the reason,
// and the root mean square counts the others.
TEST_F(Georeferencing, APointMarkedOnceIsNamedWithItsPhotographAndWhyItIsNotUsed) {
    constexpr std::uint64_t kOnce = 6;
    // Six points are marked, and the seventh gets a single mark by hand.
    const auto job = block.startJob(6);
    const auto& [viewId, pixel] = *block.marks[kOnce].begin();
    job->setObservation(kOnce, viewId, pixel);
    // Known before any adjustment, so the user can be told while still marking.
    ASSERT_EQ(job->oneMarkPoints().size(), 1u);
    EXPECT_EQ(job->oneMarkPoints().front().gcpId, kOnce);
    EXPECT_EQ(job->oneMarkPoints().front().viewId, viewId);
    EXPECT_TRUE(job->estimatedGcpErrors().contains(kOnce)) << "its ray placed it for the locating";

    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    const std::string warnings = job->adjustmentWarnings().join('\n').toStdString();
    RecordProperty("warnings", warnings);
    EXPECT_THAT(warnings, HasSubstr(QString("Points marked in one photograph only, which need marks in two photographs "
                                            "to be used: P6 (in IMG.%1.JPG).")
                                        .arg(viewId)
                                        .toStdString()));
    const std::vector<MarkResidual> marks = job->markResiduals();
    ASSERT_FALSE(marks.empty());
    // The mark has no distance to be sorted by, so it is listed last, with the reason in place of
    // the figure.
    EXPECT_EQ(std::make_tuple(marks.back().gcpId, marks.back().viewId, marks.back().sight),
              std::make_tuple(kOnce, viewId, PointSight::TooFewMarks));
    // A point that was not located must not enter the mean with a made-up residual.
    EXPECT_EQ(summarizeResiduals(job->groundControlPointPriors(), job->groundControlPoints()).gcps.count, 6u);

    const std::uint64_t second = std::next(block.marks[kOnce].begin())->first;
    // A second mark takes the point off the list at once, without another adjustment.
    job->setObservation(kOnce, second, block.marks[kOnce].at(second));
    EXPECT_THAT(job->oneMarkPoints(), IsEmpty());
}

// A point whose marks are all switched off is left out; each of its marks says so rather than that the point was marked
// in one photograph only, and the warning of points marked once does not name it.
TEST_F(Georeferencing, TheMarksOfAPointWhoseMarksAreAllSwitchedOffSayThatTheyAre) {
    constexpr std::uint64_t kOff = 6;
    const auto job = block.startJob(7);
    // The marks stay in the job, switched off; clearing them would leave nothing to list.
    for (const auto& [viewId, pixel] : block.marks[kOff])
        job->setObservationEnabled(kOff, viewId, false);
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    EXPECT_THAT(job->adjustmentWarnings().join('\n').toStdString(), testing::Not(HasSubstr("P6 (in")));
    std::size_t count = 0;
    for (const MarkResidual& mark : job->markResiduals())
        if (mark.gcpId == kOff) {
            ++count;
            EXPECT_FALSE(mark.enabled);
            EXPECT_EQ(markResidualText(mark), "switched off, and the point has fewer than two marks in use");
        }
    // All of the marks must be listed, not just the first. There have to be at least two, or the
    // case would be that of a point marked once.
    EXPECT_EQ(count, block.marks[kOff].size());
    EXPECT_GE(count, 2u);
}

// A photograph that the user switched off takes no part: its marks, however far off, move no point and no camera, the
// lists of marks and points say what was used, and the marks stay, to count again once it is switched on.
TEST_F(HandHeldGcps, MarksOnASwitchedOffPhotographTakePartNowhere) {
    constexpr std::uint64_t kShown = 4, kTwice = 7;
    // Looks for a photograph that shows both points and is not the first of P7, so that P7 can
    // keep that first one as its other mark.
    const auto both = std::ranges::find_if(block.marks[kShown], [&](const auto& mark) {
        return block.marks[kTwice].contains(mark.first) && mark.first != block.marks[kTwice].begin()->first;
    });
    ASSERT_NE(both, block.marks[kShown].end());
    const std::uint64_t off = both->first, other = block.marks[kTwice].begin()->first;
    // P7 is left with two marks, one of them on the photograph to be switched off. Without it P7
    // is marked once and cannot be used.
    std::erase_if(block.marks[kTwice], [&](const auto& mark) { return mark.first != off && mark.first != other; });
    const auto& all = block.marks;
    // The marks with the photograph's own removed, built from a copy while the block keeps its
    // marks.
    const auto withoutOff = [&] {
        auto marks = all;
        for (auto& byView : marks)
            byView.erase(off);
        return marks;
    }();
    const auto originals = block.marks;
    // The bundle before any job was applied. It is put back at the end of each round, so that
    // every shift is tried on the same start.
    Bundle unplaced;
    unplaced.copyFrom(*block.images->bundle());

    // The reference does not have these marks at all, while its photograph stays on. Switching the
    // photograph off must come to the same result.
    block.marks = withoutOff;
    const auto reference = block.startJob(12);
    ASSERT_TRUE(reference->adjust()) << reference->adjustmentError().toStdString();
    const std::string once = QString("P7 (in IMG.%1.JPG)").arg(other).toStdString();
    ASSERT_THAT(reference->adjustmentWarnings().join('\n').toStdString(), HasSubstr(once));

    // From no shift to 50 px. The first shows that sound marks are ignored, too; the last would be
    // noticed as gross if it were looked at.
    for (const QPointF shift : {QPointF(0, 0), QPointF(12, -9), QPointF(40, 30)}) {
        SCOPED_TRACE(testing::Message() << "P4 on IMG." << off << " moved by " << shift.x() << ", " << shift.y());
        block.marks = originals;
        block.marks[kShown][off] += shift;
        block.images->setImagesEnabled({off}, false);
        const auto job = block.startJob(12);
        ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
        for (const auto& [gcpId, point] : reference->groundControlPoints()) {
            const BundleGroundControlPoint& adjusted = job->groundControlPoints().at(gcpId);
            // P7 is not located in either job, and then there are no positions to compare.
            ASSERT_EQ(isLocated(adjusted), isLocated(point)) << gcpId;
            if (isLocated(point)) {
                EXPECT_LT((adjusted.position - point.position).norm(), 1e-6) << gcpId;
            }
        }
        for (const auto& [poseId, pose] : reference->bundle()->poses)
            EXPECT_LT((job->bundle()->poses.at(poseId).center() - pose.center()).norm(), 1e-6) << poseId;
        // A mark that takes no part is not left out as wrong either, and does not appear among the
        // residuals.
        EXPECT_THAT(job->leftOutMarks(), IsEmpty());
        const std::vector<MarkResidual> marks = job->markResiduals();
        EXPECT_EQ(marks.size(), reference->markResiduals().size());
        EXPECT_TRUE(std::ranges::none_of(marks, [&](const MarkResidual& mark) { return mark.viewId == off; }));
        EXPECT_EQ(job->adjustmentWarnings(), reference->adjustmentWarnings());
        EXPECT_EQ(
            summarizeResiduals(job->groundControlPointPriors(), job->groundControlPoints()).gcps.count,
            summarizeResiduals(reference->groundControlPointPriors(), reference->groundControlPoints()).gcps.count);
        job->apply();
        // The photograph is switched off, not the mark, so nothing has to be restored in the marks
        // when it is used again.
        EXPECT_TRUE(block.images->bundle()->ground_control_points.at(kShown).observations.at(off).enabled);
        block.images->bundle()->copyFrom(unplaced);

        const auto onlyIn = [](const MorOrientation& located) {
            std::vector<std::pair<std::uint64_t, std::uint64_t>> points;
            for (const OneMarkPoint& point : located.oneMarkPoints())
                points.emplace_back(point.gcpId, point.viewId);
            return points;
        };
        EXPECT_THAT(onlyIn(*job), ElementsAre(std::pair(kTwice, other)));
        block.images->setImagesEnabled({off}, true);
        const auto switchedOn = block.startJob(12);
        // With the photograph back on, P7 has its two marks again.
        EXPECT_THAT(onlyIn(*switchedOn), IsEmpty());
        const Vector3d located = reference->mergedObservations().at(kShown).position;
        // Compared as located, before adjustment. The mark on the switched-off photograph does not
        // move P4; switched on it does, even without a shift, as its own noise enters the
        // position.
        EXPECT_LT((job->mergedObservations().at(kShown).position - located).norm(), 1e-9);
        EXPECT_GT((switchedOn->mergedObservations().at(kShown).position - located).norm(), 1e-6);
    }
}

// What the adjustment found besides the positions, the accuracy drawn from the fit and the marks left out, is kept with
// the scene, so that a report made after the project is opened again says what the window said.
TEST_F(HandHeldGcps, WhatTheAdjustmentFoundComesBackWithTheProject) {
    constexpr std::uint64_t kWrong = 4;
    const std::uint64_t view = std::next(block.marks[kWrong].begin())->first;
    block.marks[kWrong][view] += QPointF(60, -45);
    const auto job = block.startJob(12);
    ASSERT_TRUE(job->adjust()) << job->adjustmentError().toStdString();
    // Kept from the job, to be compared with what is worked out from the reopened project alone.
    const QStringList warnings = job->adjustmentWarnings();
    ASSERT_THAT(warnings.join('\n').toStdString(), HasSubstr("Marks left out"));
    job->apply();

    const QTemporaryDir folder;
    const auto project = MorvaneProject::create();
    // The block's image set belongs to no saved project, so its adjusted bundle is handed to a new
    // one and goes through a file.
    project->imageSet()->assignBundle(*block.images->bundle(), false);
    project->saveAs(folder.filePath("site.qvx"));
    const auto opened = MorvaneProject::load(folder.filePath("site.qvx"));
    const Bundle& reopened = *opened->imageSet()->bundle();
    // Equal to the last digit: a rounded figure could turn a warning on or off after reopening.
    EXPECT_EQ(reopened.gcp_adjustment.drawn_accuracy, job->drawnAccuracy());
    ASSERT_EQ(reopened.gcp_adjustment.left_out_marks.size(), 1u);
    const BundleLeftOutMark& mark = reopened.gcp_adjustment.left_out_marks.front();
    // That no other GCP is near is stored as -1, where the job has an empty optional.
    EXPECT_EQ(
        std::make_tuple(mark.gcp_id, mark.view_id, mark.pixels, mark.sight, mark.near_gcp_id),
        std::make_tuple(kWrong, view, job->leftOutMarks().front().pixels, PointSight::InPhotograph, std::int64_t{-1}));
    EXPECT_EQ(adjustmentWarnings(reopened), warnings);
}

// Ten GCPs on a 50 m site with hand-held errors of up to 4 m, two of them, some metres apart, with their coordinates
// swapped: the swap shows however near they lie, as long as it moves them more than their errors do.
TEST(SwappedGcps, AreFoundAmongHandHeldErrorsOnlyWhereTheyAre) {
    const std::vector<double> lengths{0.1, 1.2, 3.1, 2.2, 0.3, 4.0, 1.8, 2.6, 0.7, 1.5};
    std::vector<Vector3d> truth;
    // Steps of 0.618 and 0.382, taken modulo 1, spread ten points over the 50 m square without any
    // being random; the heights rise by 0.3 m from one to the next.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        truth.push_back(support::kMapOrigin + Vector3d(50 * std::fmod(0.618 * double(i), 1.0),
                                                       50 * std::fmod(0.382 * double(i) + 0.1, 1.0), 0.3 * double(i)));
    const std::vector<Vector3d> errors = support::handHeldErrors(truth, lengths);
    for (const double apart : {8.0, 11.0, 27.0}) {
        SCOPED_TRACE(testing::Message() << apart << " m apart");
        std::vector<Vector3d> placed = truth;
        // 0.6 and 0.8 give a direction of length one, so point 7 lies exactly `apart` metres from
        // point 2. Their own errors are 3.1 m and 2.6 m.
        placed[7] = placed[2] + Vector3d(apart * 0.6, apart * 0.8, 0);
        GcpRecords records;
        GcpPriors priors;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // The scene in a frame of its own.
            records[i].position = 0.1 * (placed[i] - support::kMapOrigin);
            priors[i] = {.position = placed[i] + errors[i], .name = QString("P%1").arg(i)};
        }
        // Errors of up to 4 m alone must not look like a swap.
        EXPECT_EQ(swappedPair(records, priors), std::nullopt) << "as listed";
        // The coordinates change places while the records stay, as when two lines of a list are
        // mixed up. The pair comes back with the lower id first.
        std::swap(priors[2].position, priors[7].position);
        EXPECT_EQ(swappedPair(records, priors), std::make_pair(std::uint64_t(2), std::uint64_t(7)));
    }
}

// Among errors of up to 4 m, a point a further 6 m off, which may stand among the three through which the robust fit
// first passes and tilt it far from a sound point, or 15 m off.
TEST_F(HandHeldGcps, ASingleGrossErrorIsNamedAndNoSoundPointIsBlamed) {
    std::vector<SingleGrossError> cases;
    // Five points with four errors each make 20 cases. The error comes on top of the point's own,
    // from 0.1 m for P0 to 4 m for P5.
    for (const std::size_t wrong : {0, 3, 5, 7, 9})
        for (const Vector3d& error : {Vector3d(0, 0, 6), Vector3d(6, 0, 0), Vector3d(0, 0, -15), Vector3d(0, 15, 0)})
            cases.push_back({wrong, error});
    // `refused` is false: a further 6 m may pass with a warning in such company, as long as the
    // right point is the one named.
    expectOnlyTheWrongPointNamed(block, 12, cases, false);
}

TEST_F(Georeferencing, ResidualsAreSummedByKindOfPoint) {
    GcpPriors priors{{0, {.position = {3, 4, 1}}},
                     {1, {.position = {0, 0, -1}}},
                     {2, {.position = {9, 9, 9}}},
                     {3, {.position = {1, 1, 1}, .control = true}},
                     {4, {.position = {7, 7, 7}}}};
    // Point 2 has a record without a position and point 4 has none at all; neither may count, not
    // even as a residual of zero.
    GcpRecords estimates{{0, {}}, {1, {}}, {2, {}}, {3, {}}};
    estimates[0].position = Vector3d::Zero();
    estimates[1].position = Vector3d::Zero();
    estimates[3].position = Vector3d(1, 1, 3);
    const GcpResidualSummary summary = summarizeResiduals(priors, estimates);
    EXPECT_EQ(summary.gcps.count, 2u) << "2 has no estimate, 4 no record";
    // The residuals are 3, 4, 1 and 0, 0, -1: in plan 25 and 0 squared, in height 1 and 1, in all
    // 26 and 1, each sum divided by the two points.
    EXPECT_DOUBLE_EQ(summary.gcps.plan, std::sqrt(25.0 / 2));
    EXPECT_DOUBLE_EQ(summary.gcps.height, 1);
    EXPECT_DOUBLE_EQ(summary.gcps.total, std::sqrt(27.0 / 2));
    // The validation point, 2 m off in height, is summed apart and does not raise the figures of
    // the GCPs.
    EXPECT_EQ(summary.validation.count, 1u);
    EXPECT_DOUBLE_EQ(summary.validation.height, 2);
}

TEST_F(Georeferencing, ANewListKeepsTheMarksRolesAndTargetsOfPointsOfTheSameName) {
    // A role and a target that the new list does not mention, to show that they come from the old
    // point of the same name.
    block.gcps[1].control = true;
    block.gcps[1].parameters = std::make_shared<AprilTagGCPParameters>();
    const auto job = block.startJob(4);
    const GcpRecords before = job->confirmedObservations();

    // P3 and P1 come again, in another order and moved; P7 is new; P0 and P2 and the unmarked ones go.
    std::vector<GroundControlPointInput> file{{.position = block.gcps[3].position + Vector3d(0, 0, 0.1), .name = "P3"},
                                              {.position = {1, 2, 3}, .name = "P7"},
                                              {.position = block.gcps[1].position, .name = "P1"}};
    const GcpReplacement replacement = replaceGcps(job->groundControlPointPriors(), before, file);
    // From the new id, which is the place in the list, to the old one. P7 has no predecessor and
    // so no entry.
    EXPECT_EQ(replacement.oldIds, (std::map<std::uint64_t, std::uint64_t>{{0, 3}, {2, 1}}));
    EXPECT_EQ(replacement.removed, (QStringList{"P0", "P2", "P4", "P5", "P6"}));
    // P4 to P6 go as well, but had no marks that could be lost.
    EXPECT_EQ(replacement.removedMarks, before.at(0).observations.size() + before.at(2).observations.size());
    EXPECT_TRUE(replacement.points[2].control);
    EXPECT_EQ(replacement.points[2].parameters->kind(), AbstractGCPParameters::Kind::AprilTag);
    EXPECT_FALSE(replacement.points[1].control);

    // After this the marks are found under the new ids: those of the old point 3 under 0, and
    // those of the old point 1 under 2.
    job->replaceGroundControlPoints(replacement, false);
    EXPECT_THAT(job->confirmedObservations(), ElementsAre(Key(0), Key(2)));
    EXPECT_EQ(job->confirmedObservations().at(0).observations.size(), before.at(3).observations.size());
    EXPECT_EQ(job->confirmedObservations().at(2).observations.begin()->second.position,
              before.at(1).observations.begin()->second.position);
    // The name carries over the marks, but the coordinates are those of the new list, 10 cm
    // higher.
    EXPECT_EQ(job->groundControlPointPriors().at(0).position.z(), block.gcps[3].position.z() + 0.1);
    EXPECT_EQ(job->groundControlPointPriors().size(), 3u);
}

TEST_F(Georeferencing, MarksKeptWithoutAdjustmentReachTheImageSetAndOpenAgain) {
    const auto poses = scene().poses;
    const auto job = block.startJob(5);
    EXPECT_TRUE(job->hasMarksToKeep());
    const GcpRecords marks = job->marksToKeep();
    ASSERT_EQ(marks.size(), 5u) << "the unmarked GCPs have only predictions";
    // All marks of a marked point are kept, and none of the predictions is added to them.
    for (const auto& [gcpId, point] : marks)
        EXPECT_EQ(point.observations.size(), block.marks[gcpId].size());

    job->keepMarks();
    EXPECT_EQ(scene().poses, poses) << "not adjusted";
    // The whole list is stored, with the two points that have no mark; the marks themselves belong
    // to five.
    EXPECT_EQ(scene().ground_control_points_prior.size(), 7u);
    EXPECT_EQ(scene().ground_control_points.size(), 5u);
    const MorOrientation reopened(block.images);
    // What the project already holds does not count as something to keep, so a job that was just
    // opened has nothing to offer.
    EXPECT_FALSE(reopened.hasMarksToKeep());
    const auto& again = reopened.confirmedObservations().at(4).observations;
    ASSERT_EQ(again.size(), marks.at(4).observations.size());
    EXPECT_EQ(again.begin()->second.position, marks.at(4).observations.begin()->second.position);
}

TEST_F(Georeferencing, ASecondGcpIsNotMarkedOnTheFirstOne) {
    const auto job = block.startJob(2);
    const auto& [viewId, pixel] = *block.marks[1].begin();
    // 3 and 3 px make 4.24 px, which counts as the same place, while 5 px does not.
    EXPECT_EQ(job->otherMarkAt(0, viewId, pixel + QPointF(3, -3)), 1u);
    EXPECT_FALSE(job->otherMarkAt(1, viewId, pixel)) << "its own mark may be moved";
    EXPECT_FALSE(job->otherMarkAt(0, viewId, pixel + QPointF(5, 0)));
}

TEST_F(Georeferencing, AFailedOrStoppedSolveChangesNothing) {
    const auto job = block.startJob(4);
    Approximator::Root stopped;
    // Stopped before the start, so the first check inside adjust() must notice it. Both ways of
    // passing the stop are tried, with progress and without.
    stopped.keys().halter().stop();
    EXPECT_THROW(std::ignore = job->adjust(Approximator::HaltCheck(stopped)), StopError);
    Approximator::Root stoppedWithProgress;
    stoppedWithProgress.keys().halter().stop();
    EXPECT_THROW(std::ignore = job->adjust(stoppedWithProgress), StopError);
    // Spoiled after the job was started, so adjust() has to take the landmarks from the project
    // when it runs. Only a landmark becomes nan; the poses that expectRefusal() compares stay
    // ordinary numbers, as nan would not equal itself.
    scene().landmarks.begin()->second.position.setConstant(std::nan(""));
    expectRefusal(*job, "no solution");
}

TEST_F(Georeferencing, EditsMoveThePointAndItsPredictions) {
    const auto job = block.startJob(3, true);
    const auto& [viewId, pixel] = *block.marks[6].begin();
    // Point 6 is not marked, but three marked points place the block, so its position in the
    // photograph is predicted to within 3 px. A prediction is off until the user confirms it.
    const auto predicted = job->mergedObservations().at(6).observations.at(viewId);
    EXPECT_TRUE(predicted.automatic && !predicted.enabled);
    EXPECT_LT((predicted.position - Eigen::Vector2d(pixel.x(), pixel.y())).norm(), 3);

    // One confirmed mark replaces the prediction, and the point is placed where its ray meets the
    // ground.
    job->setObservation(6, viewId, pixel);
    EXPECT_LT(job->estimatedGcpErrors().at(6).norm(), 0.5) << "from one ray";
    const std::uint64_t otherView = block.marks[6].rbegin()->first;
    // Switching a prediction on turns it into a second mark, so moving it now shifts the point
    // itself.
    job->setObservationEnabled(6, otherView, true);
    const Vector3d before = job->mergedObservations().at(6).position;
    job->setObservationPosition(6, otherView, block.marks[6].at(otherView) + QPointF(20, 20));
    EXPECT_GT((job->mergedObservations().at(6).position - before).norm(), 1e-3);

    // Clearing takes the position away with the marks; a position left behind would have nothing
    // to support it.
    job->clearGcpMarks(6);
    EXPECT_FALSE(job->hasEnabledObservation(6) || isLocated(job->mergedObservations().at(6)));
}

TEST_F(Georeferencing, GoingBackAfterAnAdjustmentGivesTheSameResult) {
    const auto job = block.startJob(4);
    ASSERT_TRUE(job->adjust());
    const Vector3d centre = job->bundle()->poses.at(0).center();
    // Goes back to the marking that precedes an adjustment. The second run must not start from the
    // adjusted scene, or its result would drift from the first.
    job->updateManualTargets();
    ASSERT_TRUE(job->adjust());
    EXPECT_LT((job->bundle()->poses.at(0).center() - centre).norm(), 1e-3);
}

TEST_F(Georeferencing, ARayThatMeetsTheGroundBehindTheCameraLocatesNothing) {
    const auto& [viewId, pixel] = *block.marks[0].begin();
    multiview::Pose3& pose = scene().poses.at(viewId);
    // Row 2 of the rotation is the viewing direction, so the camera moves forward until the ground
    // is behind it. The line through the mark still meets the ground, but on the wrong side.
    pose.center() += pose.rotation().row(2) * 10;
    const auto job = block.startJob(0);
    // A point with a single mark, made by hand. It must stay without a position, not merely make
    // the call return false.
    BundleGroundControlPoint point{Vector3d::Zero(), {{viewId, {{pixel.x(), pixel.y()}}}}};
    EXPECT_FALSE(job->estimateGcpPosition(point) || isLocated(point));
}

TEST_F(Georeferencing, UnknownMarksAreIdentifiedByTheirLayout) {
    const auto job = block.startJob(0, true);
    // Two clicks on a block without telemetry or marks fit too many pairs of GCPs, so nothing is
    // identified yet.
    for (const std::size_t gcpId : {6, 5})
        clickUnknown(*job, gcpId);
    EXPECT_THAT(job->identifiedMarks(), IsEmpty());
    EXPECT_THAT(job->unknownMarkPositions(block.marks[5].begin()->first),
                testing::Contains(block.marks[5].begin()->second));

    // Five clicks in all, of which the last four are used: P6 was clicked first and is missing
    // from the result.
    for (const std::size_t gcpId : {0, 3, 1})
        clickUnknown(*job, gcpId);
    EXPECT_THAT(job->identifiedMarks(), ElementsAre(Key(0), Key(1), Key(3), Key(5))) << "the oldest is dropped";
    // In this order: confirming turns the identified clicks into marks of their GCPs, and clearing
    // would otherwise take them away first.
    job->confirmUnknownMarks();
    job->clearUnknownMarks();
    EXPECT_TRUE(job->hasEnabledObservation(3));

    const std::uint64_t lostView = 100;
    // A view whose pose id has no pose, so a click in it cannot be placed on the ground.
    scene().views[lostView] = {"lost.jpg", lostView, lostView, 0};
    job->addUnknownMark(lostView, {10, 10});
    EXPECT_THAT(job->identifiedMarks(), IsEmpty()) << "a mark without a position";
    // One click is enough now, because the four confirmed points already place the block. The
    // click without a position does not stand in the way.
    clickUnknown(*job, 4);
    EXPECT_THAT(job->identifiedMarks(), ElementsAre(Key(4)));
}

TEST(MarkAssignment, AgreesWithAFitOfEverySelection) {
    for (int trial = 0; trial < 20; ++trial) {
        // The outer Vector3d evaluates the product at once; returned as an unevaluated expression
        // it would refer to temporaries that are gone.
        const auto somewhere = [] { return Vector3d(Vector3d::Random().cwiseProduct(Vector3d(500, 300, 20))); };
        PointPairs anchors;
        // A pair known beforehand takes part in each fit. With the three marks that makes four
        // pairs, more than a similarity needs, so wrong selections leave a misfit.
        anchors.add(somewhere(), support::kMapOrigin + somewhere());
        std::vector<Vector3d> marks(3), candidates(6);
        std::ranges::generate(marks, somewhere);
        std::ranges::generate(candidates, [&] { return Vector3d(support::kMapOrigin + somewhere()); });

        // Sorted by cost, so the best selection stands first.
        std::map<double, std::vector<std::size_t>> byCost;
        KPermutations selections(candidates.size(), marks.size());
        do {
            PointPairs pairs = anchors;
            for (std::size_t i = 0; i < marks.size(); ++i)
                pairs.add(marks[i], candidates[selections.selection()[i]]);
            const multiview::Similarity3 fit = pairs.fit().value();
            double cost = 0;
            for (std::size_t i = 0; i < pairs.size(); ++i)
                cost += (pairs.project[i] - fit(pairs.scene[i])).squaredNorm();
            // The next order of the same candidates is tried first, and another combination only
            // when the orders are used up.
            byCost[cost].assign(selections.selection().begin(), selections.selection().end());
        } while (selections.nextOrder() || selections.nextCombination());
        // 6 * 5 * 4 = 120 entries show that no selection was missed and that no two have the same
        // cost, so the best one is unique.
        EXPECT_EQ(byCost.size(), 6u * 5 * 4);
        EXPECT_EQ(assignMarks(anchors, marks, candidates), byCost.begin()->second);
    }
}

TEST_F(Georeferencing, ObservationsOfOtherTargetsAreOutliers) {
    GcpRecords records = block.startJob(7)->confirmedObservations();
    // The last photograph of P6, where the mark is moved 40 px to the side, as if it had been set
    // on another target.
    const std::uint64_t wrongView = records[6].observations.rbegin()->first;
    records[6].observations[wrongView].position.x() += 40;
    const OutlierObservations outliers = findOutlierObservations(scene(), records);
    // The other marks of P6 must not be blamed with it, although the wrong one spoils the point
    // they have in common.
    EXPECT_EQ(outliers, (OutlierObservations{{6, {wrongView}}}));

    // The points are passed along for their names, which the message on the console shows. The
    // mark is switched off and stays in the records.
    disableObservations(scene(), {{6, block.gcps[6]}}, outliers, records);
    EXPECT_FALSE(records[6].observations[wrongView].enabled);
    EXPECT_THAT(console.text(), HasSubstr("disabling GCP P6 on image photos/IMG."));
}

} // namespace
