/*
 * Runs scripts against a project that holds the photographs of a generated flight, and compares
 * what they return, print and throw with the flight's true cameras and the project's C++ state.
 * The fixture copies the flight's files into the test's folder and loads 'photos', which then is
 * the working directory, so scripts reach the files beside it through '../'. Script globals
 * outlive a call: later run and expectErrors snippets use variables that earlier ones declared.
 * Tests of placement adjust the bundle first, then georeference it by telemetry or ground control.
 */
#include "core/log.h"
#include "core/settings/languages.h"
#include "js/script_fixture.h"
#include "support/flight/flight.h"

namespace {

class Photographs : public ScriptTest {
protected:
    Photographs() {
        // The '/.' makes cp copy the folder's contents rather than the folder itself, so 'photos'
        // lies directly in the test's folder. The tests change only this copy, not the cached
        // flight.
        support::runTool("cp", {"-r", m_flight.cachedFolder() + "/.", m_folder.path()});
        run("project.setCoordinateSystem(32633); project.loadImages('photos')");
    }

    /// The first camera of the script's `bundle` must lie at its true place plus `shift`.
    void expectFirstCameraInPlace(const Eigen::Vector3d& shift = Eigen::Vector3d::Zero()) {
        const Eigen::Vector3d centre = m_flight.cameras().front().centre + shift;
        // The axis number picks the letter, so 1 reads center.y. The 'f' format matters: the
        // default format keeps six significant digits and would turn 5094002 into 5.094e+06, too
        // coarse for a tolerance of 1.
        for (const int axis : {0, 1, 2})
            run(QString("near(bundle.cameras[0].center['xyz'[%1]], %2, 1)").arg(axis).arg(centre[axis], 0, 'f'));
    }

    // Two strips of three photographs give the 6 images that the tests count on. As a member it is
    // initialised before the constructor's body, which already needs its folder.
    const support::Flight m_flight{{.width = 480, .height = 360, .strips = 2, .photosPerStrip = 3}};
};

TEST_F(Photographs, ImagesAndTelemetry) {
    // The two spaces after the image name need consecutiveDelimitersAsOne, and the row 'unknown'
    // matches no photograph, which makes the import a partial success. The four bad calls before
    // it return 1 instead of throwing.
    run(R"js(
        var image = project.images[1];
        same([project.images.length, fs.basename(project.workingDirectory), fs.isfile(image.path)], [6, "photos", true]);
        same([project.getImage(image.id) === image, project.getImage(-1), project.getTelemetry()], [true, undefined, []]);
        image.enabled = false;

        fs.writefile("t.txt", fs.basename(image.path) + "  500001 5094002 350\nunknown 1 2 3\n");
        var {IMAGE, X, Y, Z} = TelemetryColumnType;
        var load = changes => project.loadTelemetry(TelemetryFormat.Custom, Object.assign({path: "t.txt", delimiter: " ",
            consecutiveDelimitersAsOne: true, coordinateSystem: 32633, columns: [IMAGE, X, Y, String(Z)]}, changes));
        same([load({delimiter: 1}), load({path: "none"}), load({columns: [X, Y, Z]}), project.loadTelemetry(1)], [1, 1, 1, 1]);
        same(load(), ImportStatus.Success_Partial);
        var [telemetry] = project.getTelemetry();
        same([telemetry.id, telemetry.x, telemetry.y, telemetry.z], [project.images[1].id, 500001, 5094002, 350]);
        telemetry.roll = 4;
        telemetry.setPrecision(Vector3(1, 2, 3));
        telemetry.getPrecision().y = 9;)js");
    EXPECT_EQ(m_project->imageSet()->enabledImageCount(), 5);
    // Only one row matched a photograph, so the first prior is the one the script edited. The roll
    // was written through to it, while y = 9 changed just the vector that getPrecision returned:
    // the precision stays (1, 2, 3).
    const BundlePosePrior& prior = m_project->imageSet()->bundle()->poses_prior.begin()->second;
    EXPECT_EQ(prior.roll, 4);
    EXPECT_EQ(prior.position_precision, Eigen::Vector3d(1, 2, 3));

    // Wrapped to 32 bits, 2 ** 32 + 5000 would become 5000 and pass the limits of 1000 and 250000,
    // so the message must show the number as given. Number('5.000,5') is NaN, which fits no range
    // and must be refused as well.
    expectErrors({
        {"image.name", "ReferenceError"},
        {"telemetry.setPrecision(1)", "TypeError: 'precision' is not a Vector3"},
        {"load({columns: [IMAGE, 99]})", "TypeError: 'columns' is not an Array of ColumnTypes"},
        {"load({coordinateSystem: 'EPSG:4326'})", "Error: 'coordinateSystem' did not provide a valid"},
        {"project.bundleAdjustment({featuresLevel: 0})", "TypeError: 'featuresLevel' is not a FeaturesLevel"},
        {"project.bundleAdjustment({maxFeatures: '9'})", "TypeError: 'maxFeatures' is not a number"},
        {"project.bundleAdjustment({maxFeatures: 0, maxThreads: -1})", "Error: "},
        // Not wrapped round into the limits, nor told as 0.
        {"project.bundleAdjustment({maxFeatures: 2 ** 32 + 5000})",
         "Error: maxFeatures is 4.294972e+09; it must lie between 1000 and 250000"},
        {"project.bundleAdjustment({maxFeatures: Number('5.000,5')})",
         "Error: maxFeatures is nan; it must lie between 1000 and 250000"},
        {"project.loadImages('missing'); telemetry.x = 1", "ReferenceError"},
    });
}

TEST_F(Photographs, UndistortedCopiesNeverReplaceOrLeave) {
    const QByteArray original = support::fileBytes(m_project->imageSet()->imagePath(0));
    // The link's target is relative to the link's own folder, so 'alias' leads to the photographs.
    // Its path differs from theirs as text, so the export must resolve links to see that it would
    // overwrite them.
    QFile::link("photos", m_folder.filePath("alias"));
    expectErrors({{"project.exportUndistortedImages('')", "Error: 'path' must not be empty"},
                  {"project.exportUndistortedImages('../alias')", "Error: An undistorted image would overwrite"}});

    // Views may hold a full path or one that climbs out of the folder. Joined as it stands to
    // '../copies', the second would give '../copies/../photos/' and the name, which is the
    // original; so the copies must be named by file name alone.
    auto& views = m_project->imageSet()->bundle()->views;
    views[0].image_path = m_project->imageSet()->imagePath(0);
    views[1].image_path.prepend("../photos/");
    run("project.exportUndistortedImages('../copies'); same(fs.listdir('../copies'), fs.listdir('.', ['*.jpg']))");
    EXPECT_EQ(support::fileBytes(m_project->imageSet()->imagePath(0)), original);
}

TEST_F(Photographs, AnUndistortedCopyReplacesALinkInItsFolderAndLeavesWhatItPointsAt) {
    const QString name = QFileInfo(m_project->imageSet()->imagePath(0)).fileName();
    const QString target = m_folder.filePath("elsewhere.jpg");
    support::writeBytes(target, "the user's");
    QDir(m_folder.path()).mkpath("copies");
    // Without the link the checks below would hold trivially, so the test stops here if it can't
    // be made. It bears the name that the first photograph's copy will get.
    ASSERT_TRUE(QFile::link(target, m_folder.filePath("copies/" + name)));
    run("project.exportUndistortedImages('../copies')");
    EXPECT_FALSE(QFileInfo(m_folder.filePath("copies/" + name)).isSymLink());
    // A JPEG file starts with the bytes FF D8, so a real image now stands where the link was.
    EXPECT_TRUE(support::fileBytes(m_folder.filePath("copies/" + name)).startsWith("\xff\xd8"));
    EXPECT_EQ(support::fileBytes(target), "the user's");
}

TEST_F(Photographs, AScenePlacedByAPoorGpsIsWarnedOfOnTheOutput) {
    run("project.bundleAdjustment({pairSelection: PairSelection.All})");
    // A GPS whose heights climb along the flight: the cameras' plane is tilted by 40 degrees.
    Bundle& scene = *m_project->imageSet()->bundle();
    const std::vector<support::TrueCamera>& cameras = m_flight.cameras();
    // The mean of the camera centres is the pivot of the tilt, so tilting moves no GPS position as
    // a whole, only each one relative to the others.
    Eigen::Vector3d middle = Eigen::Vector3d::Zero();
    for (const auto& camera : cameras)
        middle += camera.centre / double(cameras.size());
    // Rewrites the GPS position of each view from its true centre, so calls don't add up. Turning
    // about the x axis trades y for height: at 40 degrees, a camera 10 m north of the middle gets
    // y + 7.7 and z + 6.4. The view's id must be the index of its camera in the flight.
    const auto placeGps = [&](double degrees) {
        const Eigen::Matrix3d tilt = Eigen::AngleAxisd(degrees * M_PI / 180, Eigen::Vector3d::UnitX()).matrix();
        for (const auto& [viewId, view] : scene.views)
            scene.poses_prior[view.id_pose].position = middle + tilt * (cameras[viewId].centre - middle);
    };
    // No tilt leaves the true centres: the control case, which must give no warning. The block
    // ends its capture before the tilted run starts.
    placeGps(0);
    {
        const ConsoleCapture level;
        run("same(project.georeferenceWithTelemetry() !== undefined, true)");
        EXPECT_THAT(level.text(), testing::Not(testing::HasSubstr("Warning")));
    }

    placeGps(40);
    const ConsoleCapture tilted;
    run("same(project.georeferenceWithTelemetry() !== undefined, true)");
    EXPECT_THAT(tilted.text(), testing::HasSubstr("Warning: the GPS of the photographs places the scene poorly"));
    EXPECT_THAT(tilted.text(), testing::HasSubstr("tilted 40 degrees"));

    // A surveyor who works in Spanish reads it in Spanish, with decimal commas.
    RunningLanguage spanish;
    spanish.load(":/translations/i18n_es.qm");
    const ConsoleCapture inSpanish;
    run("same(project.georeferenceWithTelemetry() !== undefined, true)");
    // The pattern fixes the form of the deviation, not its value: digits, a comma and two
    // decimals, as in 3,27.
    EXPECT_THAT(inSpanish.text(), testing::ContainsRegex("Advertencia: el GPS de las fotografías sitúa mal la escena: "
                                                         "se desvía un RMS de [0-9]+,[0-9][0-9] m en planta"));
    EXPECT_THAT(inSpanish.text(), testing::HasSubstr("está inclinado 40 grados"));
}

/// Opening a project for a script tells the console, as a load's notes are told, of photographs outside its folder.
TEST_F(Photographs, OpeningAProjectSaysOnTheConsoleWhichPhotographsLieOutsideItsFolder) {
    const QString file = m_folder.filePath("site.qvx");
    m_project->saveAs(file);
    {
        const ConsoleCapture console;
        // The control case: with all six photographs in the project's folder, opening must print
        // nothing.
        EXPECT_EQ(Morvane::js::openProject(file)->imageSet()->bundle()->views.size(), 6u);
        EXPECT_EQ(console.text(), "") << "every photograph lies in its folder";
    }

    // Must outlive the opening below, since the folder is deleted with this object.
    const QTemporaryDir outside;
    auto& views = m_project->imageSet()->bundle()->views;
    const QString moved = outside.filePath("IMG_0001.JPG");
    ASSERT_TRUE(QFile::copy(m_project->imageSet()->imagePath(views.begin()->first), moved));
    views.begin()->second.image_path = moved;
    m_project->imageSet()->syncMetadataWithViews();
    m_project->saveAs(file);

    const ConsoleCapture console;
    const auto opened = Morvane::js::openProject(file);
    // One photograph elsewhere must not change the working directory, which stays the folder of
    // the others. The canonical path is compared because the temporary folder may itself be
    // reached through a link.
    EXPECT_EQ(QDir::currentPath(), QDir(m_folder.filePath("photos")).canonicalPath());
    EXPECT_THAT(console.text(), testing::AllOf(testing::HasSubstr("The project names 1 photographs outside its "
                                                                  "photographs' folder"),
                                               testing::HasSubstr(moved.toStdString())));
}

TEST_F(Photographs, OrientationAndGroundControl) {
    // The disabled sixth image keeps its place as null, so camera and image indices stay aligned.
    // Only 'cameras' is kept of the adjustment's result, so it must survive the collector. The
    // 'stranger' among the detections names no ground control point and isn't even an object; the
    // successful placement below shows that it is ignored.
    run(R"js(
        project.images[5].enabled = false;
        var cameras = project.bundleAdjustment({pairSelection: PairSelection.All}).cameras;
        provokeCollector();
        same([cameras.length, cameras[5], cameras[0].id, cameras[0].rotation[2].length], [6, null, 0, 3]);
        same(Object.keys(cameras[0].parameters), ["focalLength", "ppx", "ppy", "k1", "k2", "k3", "t1", "t2"]);
        same(project.georeferenceWithTelemetry(), undefined);

        var rows = name => fs.readfile(name).trim().split("\n").map(row => row.split(";"));
        var points = {}, detections = {stranger: 5};
        for (const [name, x, y, z] of rows("../gcps_circle.txt"))
            points[name] = GroundControlPoint(Vector3(x, y, z), false);
        for (const [name, image, x, y] of rows("../observations_circle.txt"))
            (detections[name] = detections[name] || {})[image] = Vector2(x, y);
        var place = (...args) => project.georeferenceWithGroundControlPoints(...args);
        var [first] = Object.keys(points), before = cameras[0].center;)js");
    expectErrors({
        {"place(5, detections)", "TypeError: ground_control_points is neither a string nor an Object"},
        {"place({a: 1}, detections)", "TypeError: gcp_position is neither"},
        {"place('missing', detections)", "Error: Error reading ground control file 'missing'"},
        {"place(points, 'missing')", "TypeError: Failed loading gcp image positions from file"},
        {"place(points, {[first]: 1})", "TypeError: gcp_projections is not an object"},
        {"place(points, {[first]: {nowhere: Vector2(1, 1)}})",
         "Error: Error parsing GCP C1. Image with name 'nowhere'"},
        {"place(points, detections, {coordinateSystem: '32633'})", "TypeError: 'coordinateSystem'"},
        {"place(points, {[first]: detections[first]})", "Error: "},
        // As the list's numbers with a decimal comma give it.
        {"place(Object.assign({}, points, {C2: Vector3('500020,3', 5093978.9, 302)}), detections)",
         "RangeError: The position of the ground control point C2 is not a number in each coordinate"},
    });
    // The refused calls must have left the cameras where they were, so this is checked before the
    // placement that succeeds.
    run("same(cameras[0].center, before); var bundle = place(points, detections, {coordinateSystem: 32633})");
    expectFirstCameraInPlace();
    // This element is the cosine between the camera's z axis and the vertical: -1 means it looks
    // straight down.
    run("near(bundle.cameras[0].rotation[2][2], -1, 0.01)");
    EXPECT_FALSE(m_project->imageSet()->bundle()->local);

    // Takes 500000 off x and 5094000 off y, so an x of 500020 becomes 20 and the cameras must
    // shift by the same amounts. With no coordinate system given, the bundle counts as local.
    run(R"js(
        fs.writefile("local.txt", rows("../gcps_circle.txt").map(([name, x, y, z]) => [name, x - 5e5, y - 5094e3, z].join(" ")).join("\n"));
        bundle = place("local.txt", "../observations_circle.txt");)js");
    expectFirstCameraInPlace({-500000, -5094000, 0});
    EXPECT_TRUE(m_project->imageSet()->bundle()->local);
}

} // namespace
