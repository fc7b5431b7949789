/*
 * Runs the program as a separate process on photographs of a simulated site and compares what it
 * writes with the geometry that the site is known to have. The fixture gives a test its own
 * temporary folder, which receives a copy of a flight's files and becomes the working directory of
 * the runs. Results are not read through the engine's code: a Python script measures them and
 * hands back JSON, whose numbers are then set against the flight's cameras and the site's surface,
 * marks and stockpile. The measuring needs a finished run, and the check after reloading needs
 * both the saved project and the measured figures. The other tests cover two runs at once, refused
 * arguments and the manual's examples.
 */
#include "support/flight/flight.h"
#include "support/program/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

namespace site = support::site;
using Points = std::vector<Eigen::Vector3d>;

/// What a flight may miss the truth by: about twice what the engine achieves, so that a loss of accuracy fails.
struct Limits {
    // Metres, unlike the next two, which are divided by the size of a ground pixel before the
    // comparison.
    double cameraMetres;  ///< RMS of the camera centres.
    double heightPixels;  ///< RMS of the surface model, in ground pixels.
    double markPixels;    ///< Of each painted mark in the orthophoto, in ground pixels.
    double volumePercent; ///< Of the stockpile's net volume.
};

// A missing key or a value that is not an array gives an empty list, which makes the later checks
// fail instead of crash.
Points pointsOf(const QJsonValue& rows) {
    Points points;
    for (const QJsonValue row : rows.toArray())
        points.emplace_back(row[0].toDouble(), row[1].toDouble(), row[2].toDouble());
    return points;
}

// Errors of 3 and 4 give the root of 25 / 2, about 3.54. An empty list gives 0 / 0, a NaN, which
// no limit accepts.
double rootMeanSquare(const std::vector<double>& errors) {
    return std::sqrt(std::inner_product(errors.begin(), errors.end(), errors.begin(), 0.0) / double(errors.size()));
}

/// A grid cannot hold a wall, so the cells near the building's are left out.
double heightError(const Points& nodes, double wallMargin) {
    const Eigen::AlignedBox2d footprint(site::building().min().head<2>(), site::building().max().head<2>());
    const Eigen::Vector2d margin = Eigen::Vector2d::Constant(wallMargin);
    // The distance to the footprint is zero everywhere inside it, so the first test below keeps
    // ground only, and this smaller box brings back the middle of the roof. With a footprint from
    // 0 to 10 and a margin of 1, nodes below -1, from 1 to 9 and above 11 count along that axis. A
    // margin wider than half the building leaves the box empty, and then no roof node counts.
    const Eigen::AlignedBox2d roof(footprint.min() + margin, footprint.max() - margin);
    std::vector<double> errors;
    for (const Eigen::Vector3d& node : nodes)
        if (footprint.exteriorDistance(node.head<2>()) > wallMargin || roof.contains(node.head<2>()))
            errors.push_back(node.z() - site::surfaceHeight(node.head<2>()));
    return rootMeanSquare(errors);
}

/// Between a mark and the centroid of the red pixels around it; NaN when there are none.
double markError(const site::Mark& mark, const Points& redPixels) {
    Eigen::Vector2d sum = Eigen::Vector2d::Zero();
    double count = 0;
    for (const Eigen::Vector3d& pixel : redPixels) {
        // Height is dropped, since an orthophoto can only be wrong in plan.
        const Eigen::Vector2d offset = (pixel - mark.position).head<2>();
        // The radius must take in the whole mark even when it is displaced, yet stay clear of red
        // pixels that belong to a neighbouring mark.
        if (offset.norm() < 3 * mark.size) {
            sum += offset;
            ++count;
        }
    }
    // The length of the mean offset, not the mean of the lengths: offsets of (0.1, 0) and (-0.1,
    // 0.2) give (0, 0.2) / 2, an error of 0.1. Red pixels spread evenly around the mark therefore
    // cancel out.
    return sum.norm() / count;
}

// GoogleTest builds a new fixture for each test, so no test sees the files of another. The methods
// are const because they change the folder on disk and not the object.
class Survey : public testing::Test {
protected:
    // The "/." copies the contents of the cached folder rather than the folder itself, so that
    // "photos" lies directly in the temporary folder. Working on a copy matters because a run puts
    // its own folders beneath the photographs.
    void copyFlight(const support::Flight& flight) const {
        support::runTool("cp", {"-r", flight.cachedFolder() + "/.", m_folder.path()});
    }

    // A second call overwrites the script of the first. Relative names in the arguments, such as
    // "out/site.qvx", are meant from the temporary folder.
    support::ToolResult runScript(const QByteArray& script, const QStringList& arguments) const {
        support::writeBytes(m_folder.filePath("s.js"), script);
        return support::runProgram(m_folder.path(), QStringList{"--script", "s.js"} + arguments, true);
    }

    // The origin is written in fixed notation because Qt's default keeps six significant digits
    // and would turn a northing such as 5000012 into 5.00001e+06. If the script fails, the
    // expectation reports it and the object comes back empty, so that its numbers read as zero.
    QJsonObject measureResults(const QString& out = "out") const {
        const auto result = support::runPython(support::fileBytes(support::sourcePath("tests/e2e/measure_survey.py")),
                                               {m_folder.filePath(out), QString::number(site::origin().x(), 'f'),
                                                QString::number(site::origin().y(), 'f')});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        return QJsonDocument::fromJson(result.output.toUtf8()).object();
    }

    void expectTrueCameras(const support::Flight& flight, const Points& centres, double limit) const {
        // The loop below indexes both lists together, so they must be equally long and in the same
        // order. This assertion leaves only this method; the caller goes on with its other checks.
        ASSERT_EQ(centres.size(), flight.cameras().size());
        std::vector<double> errors;
        for (std::size_t index = 0; index < centres.size(); ++index)
            errors.push_back((centres[index] - flight.cameras()[index].centre).norm());
        expectBelow("cameraMetres", rootMeanSquare(errors), limit);
    }

    void expectTexturedMesh() const {
        const auto mesh = support::runTool("assimp", {"info", m_folder.filePath("out/mesh.obj")});
        ASSERT_EQ(mesh.exitCode, 0);
        // Takes the first texture name that assimp lists between quotes. The name is relative to
        // the mesh, hence the "out/" in front of it below.
        const auto texture = QRegularExpression(R"(Texture Refs:\s+'([^']+)')").match(mesh.output);
        ASSERT_TRUE(texture.hasMatch());
        // An image is null when the file is absent and also when it cannot be decoded, so this
        // covers both.
        EXPECT_FALSE(QImage(m_folder.filePath("out/" + texture.captured(1))).isNull());
    }

    // Opens the saved project in a new process, so that the figures can come only from the file.
    // With 1000 points and a net volume of 12.5 the line must read "1000 12.500000 1 1 1 1". Both
    // sides print six decimals, which lets the volume be compared as text.
    void expectSameAfterReload(const QJsonObject& measured) const {
        const auto result = runScript("print(project.pointClouds[0].size, project.volumes[0].net.toFixed(6), "
                                      "project.digitalSurfaceModels.length, project.orthophotos.length, "
                                      "project.contours.length, project.meshes.length)",
                                      {"out/site.qvx"});
        EXPECT_EQ(
            result.output,
            QString("%1 %2 1 1 1 1\n").arg(measured["points"].toInt()).arg(measured["net"].toDouble(), 0, 'f', 6));
    }

    // Errors in the surface and the marks are divided by the ground pixel, so that their limits do
    // not depend on the flight's resolution.
    void surveyAndCompare(const support::Flight& flight, const QString& level, const Limits& limits) const {
        copyFlight(flight);
        const auto run =
            support::runProgram(m_folder.path(), {"--script", support::sourcePath("examples/survey.js"), "--", "photos",
                                                  "out", "32633", level, "stockpile.json"});
        // Without a successful run there is nothing to measure, so this stops here. The next line
        // is stricter than the exit code: a mere warning on the error stream fails the test too.
        ASSERT_EQ(run.exitCode, 0) << (run.output + run.errors).toStdString();
        EXPECT_EQ(run.errors, "");

        const QJsonObject measured = measureResults();
        const double pixel = flight.groundPixel();
        EXPECT_EQ(measured["epsg"].toInt(), site::kEpsgCode);
        expectTrueCameras(flight, pointsOf(measured["cameras"]), limits.cameraMetres);
        expectBelow("heightPixels", heightError(pointsOf(measured["heights"]), 20 * pixel) / pixel,
                    limits.heightPixels);
        // One comparison per mark, so that a single displaced mark cannot hide in an average.
        for (const site::Mark& mark : site::marks(site::MarkKind::Paint))
            expectBelow("pixelsOf" + mark.name, markError(mark, pointsOf(measured["redPixels"])) / pixel,
                        limits.markPixels);
        // A net volume of 101 for a true 100 gives 1 percent, and so does 99.
        expectBelow("volumePercent", 100 * std::abs(measured["net"].toDouble() / site::stockpile().volume() - 1),
                    limits.volumePercent);
        expectTexturedMesh();
        expectSameAfterReload(measured);
    }

    /// The figure goes into the test's report too.
    static void expectBelow(const std::string& name, double figure, double limit) {
        // The name becomes an attribute in the XML report and must be valid as one, so it may not
        // contain spaces. A NaN is less than nothing, so a figure computed from no data fails the
        // comparison below.
        RecordProperty(name, std::to_string(figure));
        EXPECT_LT(figure, limit) << name;
    }

    // Deleted with its contents when the fixture goes, whether the test passed or not.
    QTemporaryDir m_folder;
};

// Nine small photographs keep this quick enough for every run of the tests; its limits are no
// tighter than those of the full flight below.
TEST_F(Survey, SmallFlightAgreesWithTheTruth) {
    surveyAndCompare(support::Flight({.width = 800, .height = 600, .strips = 3, .photosPerStrip = 3}), "Medium",
                     {.cameraMetres = 0.02, .heightPixels = 0.5, .markPixels = 0.35, .volumePercent = 0.85});
}

// What "./run demo" does.
TEST_F(Survey, DemoAgreesWithTheTruth) {
    // A variable that is set but empty counts as unset.
    if (qEnvironmentVariableIsEmpty("TOLLVIK_LONG_TESTS"))
        GTEST_SKIP() << "takes minutes of CPU time; set TOLLVIK_LONG_TESTS=1";
    surveyAndCompare(support::Flight(), "Medium",
                     {.cameraMetres = 0.004, .heightPixels = 0.4, .markPixels = 0.35, .volumePercent = 0.5});
}

// Two surveys of one folder of photographs would share its working folders.
TEST_F(Survey, ASecondRunOnPhotographsInUseSaysSoAndTheFirstEndsAsIfAlone) {
    copyFlight(support::Flight({.width = 800, .height = 600, .strips = 3, .photosPerStrip = 3}));
    // The runs differ only in their results folder, so their measurements can be compared. No
    // stockpile file is given.
    const auto surveyInto = [](const QString& out) {
        return QStringList{"--script", support::sourcePath("examples/survey.js"), "--", "photos", out, "32633", "Low"};
    };
    // The reference must be finished before the first of the competing runs starts, or it would
    // itself be in the way.
    const auto alone = support::runProgram(m_folder.path(), surveyInto("alone"));
    ASSERT_EQ(alone.exitCode, 0) << (alone.output + alone.errors).toStdString();

    QProcess first;
    first.setWorkingDirectory(m_folder.path());
    // The env command replaces itself with the program, so processId() is the program's own number
    // and can be looked for in the lock. Should an assertion leave the test early, the destructor
    // of QProcess kills the run before the fixture removes the folder.
    first.start("env", QStringList{"--unset=DISPLAY", QCoreApplication::applicationDirPath() + "/tollvik"} +
                           surveyInto("out"));
    ASSERT_TRUE(first.waitForStarted());
    // Its lock names it once its orientation has begun.
    const QString lock = m_folder.filePath("photos/Qvproject/temp/folder.lock");
    const QByteArray pid = QByteArray::number(first.processId());
    // Looks every 50 ms, and fails if the first run ends before its lock is seen, so the loop
    // cannot outlast the process. The line break after the number keeps 123 from matching a lock
    // that says 1234.
    while (!(QFile::exists(lock) && support::fileBytes(lock).startsWith(pid + '\n')))
        ASSERT_FALSE(first.waitForFinished(50)) << first.readAllStandardError().toStdString();

    const auto second = support::runProgram(m_folder.path(), surveyInto("second"));
    EXPECT_NE(second.exitCode, 0);
    EXPECT_THAT((second.output + second.errors).toStdString(),
                testing::AllOf(testing::HasSubstr("Another run of Tollvik is working in " +
                                                  m_folder.filePath("photos/Qvproject/temp").toStdString()),
                               testing::HasSubstr("process " + pid.toStdString())));

    // Ten minutes, in milliseconds.
    ASSERT_TRUE(first.waitForFinished(600'000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    // Compares every measured value exactly, so the run that was disturbed has to repeat the
    // undisturbed one and not just come close.
    EXPECT_EQ(measureResults("out"), measureResults("alone"));
}

// Each is refused before any work, with what was given, and leaves no results folder behind.
TEST_F(Survey, AWrongArgumentIsNamed) {
    // A folder without photographs serves the cases about other arguments: that their own message
    // appears shows that the arguments are checked even though no survey could follow.
    QDir(m_folder.path()).mkdir("empty");
    // The list breaks off after a comma, so it cannot be parsed, while the next file is valid JSON
    // of the wrong shape.
    support::writeBytes(m_folder.filePath("cut.json"), "[[1, 2], [3, 4],\n");
    support::writeBytes(m_folder.filePath("object.json"), R"({"corners": [[1, 2], [3, 4], [5, 6]]})");
    // The error is only a part of the expected message. "toString" is there because every ordinary
    // JavaScript object inherits a property of that name, so looking a level up by name alone
    // would find something.
    const struct {
        QStringList arguments;
        std::string error;
    } cases[] = {
        {{"empty", "out"}, "Usage: "},
        {{"empty", "out", "3261x", "Low"}, "'3261x' is not an EPSG code"},
        {{"empty", "out", "32633", "low"}, "'low' is not a level: give Extreme, High, Medium, Low"},
        {{"empty", "out", "32633", "toString"}, "'toString' is not a level"},
        {{"empty", "out", "32633", "Low", "cut.json"}, "cut.json is not JSON"},
        {{"empty", "out", "32633", "Low", "object.json"}, "object.json does not hold a list of at least three"},
        {{"missing", "out", "32633", "Low"}, "There is no folder " + m_folder.filePath("missing").toStdString()},
        {{"empty", "out", "32633", "Low"}, "There are no JPEG photographs in "},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto run = support::runProgram(
            m_folder.path(), QStringList{"--script", support::sourcePath("examples/survey.js"), "--"} + arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.errors.toStdString(), testing::HasSubstr(error));
        // All cases name the same results folder, so it has to be absent after each of them for
        // the next check to mean anything.
        EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("out")));
    }
}

TEST_F(Survey, ExamplesOfTheManualRun) {
    copyFlight(support::Flight({.width = 480, .height = 360, .strips = 2, .photosPerStrip = 3}));
    // The option lets the dot cross line ends, and the lazy "*?" stops at the nearest closing
    // fence. A greedy match would swallow the prose between the first example and the last.
    const QRegularExpression example("```js\n(.*?)```", QRegularExpression::DotMatchesEverythingOption);
    // The examples run as one script in the order of the manual, so a later one may use what an
    // earlier one declared, but may not declare the same constant again.
    QString script;
    for (auto blocks = example.globalMatch(support::fileBytes(support::sourcePath("docs/scripting.md")));
         blocks.hasNext();)
        script += blocks.next().captured(1);

    const auto run = runScript(script.toUtf8(), {"--", m_folder.path()});
    ASSERT_EQ(run.exitCode, 0) << (run.output + run.errors).toStdString();
    // Without a display the run must still succeed, but it reports one line on the error stream
    // and leaves out true.tif.
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    EXPECT_EQ(run.errors, hasDisplay ? "" : "Failed to initialize an OpenGL surface\n");
    const QDir results(m_folder.filePath("results"));
    EXPECT_EQ(results.exists("true.tif"), hasDisplay);
    // Two strips of three photographs make six files.
    EXPECT_EQ(QDir(results.filePath("undistorted")).entryList(QDir::Files).size(), 6);
    for (const char* name : {"stockpile.laz", "dsm.tif", "stockpile.obj", "corner.png", "site.qvx"})
        EXPECT_TRUE(results.exists(name)) << name;
}

} // namespace
