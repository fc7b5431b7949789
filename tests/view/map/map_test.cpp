/*
 * Drives the map view over a small synthetic project and compares what it shows with coordinates
 * computed independently by cs2cs. The fixture fills a project with fourteen placed images, one
 * unplaced image and two ground control points, opens the view on it, and questions the page
 * through a probe while a recorder notes the requested URLs. Tests that open the view prepare the
 * project first and then wait for the expected page state, because the page works asynchronously.
 * The first test needs only the data context and runs without OpenGL, while the others skip
 * themselves when there is no shared context.
 */
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/web_map/web_map_probe.h"
#include "view/map/map_context.h"
#include "view/map/map_render_area.h"
#include "view/map/map_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QWebEngineProfile>
#include <gmock/gmock.h>

using namespace support;

namespace {

// Coordinates in EPSG:32615, the system buildProject() sets. The tests place each element as an
// offset in metres from here.
const Eigen::Vector3d kSite(576700.25, 5188170.75, 180.5);
// The same grey as the #808080 that the recolouring test looks for in the markers' style
// attribute.
const QRgb kDisabledGlyph = qRgb(0x80, 0x80, 0x80);
const QColor kGreen("green");

/// The web engine draws the map with OpenGL, and aborts the program where the platform gives it no context at all.
bool hasSharedOpenGlContext() {
    // The pointer is null when no share context was set up, and a context that exists can still
    // have failed to be created, so both are checked.
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    return shared && shared->isValid();
}

const char* const kNoOpenGlContext = "the platform offers no OpenGL context for the map's web engine";

// Fixture for the tests of the map. Members are destroyed in reverse order, so the view goes
// before the project it shows and before the recorder.
class WebMap : public testing::Test {
protected:
    static void SetUpTestSuite() { registerProjectMetaTypes(); }

    /// Ten images of one camera in a row from west to east, four of another further north, an image without
    /// telemetry and two ground control points.
    void buildProject(bool withCrs = true) {
        // Left out for a local project, whose positions then have no place on the globe until a
        // test sets the projection itself.
        if (withCrs)
            project->setProjection(MorvaneCRS::fromAuthorityCode("EPSG", "32615"));
        Bundle& bundle = *project->imageSet()->bundle();
        const auto addView = [&](std::uint64_t camera, const QString& name, std::optional<Eigen::Vector3d> offset) {
            // The current size serves as the next free id for both view and pose, so ids run from
            // 0 to 14 in the order of the calls. The tests rely on this: image 0 is the
            // westernmost of the first row and image 10 the one with markup in its name.
            const std::uint64_t id = bundle.views.size();
            bundle.views[id] = {name, id, id, camera};
            // Without an offset no prior pose is stored, which is what leaves "z_unplaced.jpg" off
            // the map.
            if (offset)
                bundle.poses_prior[id].position = kSite + *offset;
        };
        for (int i = 0; i < 10; ++i)
            addView(0, QString("a_west_%1.jpg").arg(i), Eigen::Vector3d(-100 + 22.0 * i, -30, 40 + i));
        // The first name of this row contains HTML tags, so that a page inserting names as markup
        // instead of text would show itself.
        for (int i = 0; i < 4; ++i)
            addView(1, i == 0 ? "z_<b>bold</b>.jpg" : QString("z_north_%1.jpg").arg(i),
                    Eigen::Vector3d(-60 + 30.0 * i, 40, 38));
        addView(1, "z_unplaced.jpg", std::nullopt);
        // Only the second point sets the control flag. The drawing test expects the two in
        // different colours, green for this one and orange for the other.
        bundle.ground_control_points_prior[0] = {.position = kSite + Eigen::Vector3d(0, 5, 0), .name = "GCP 1"};
        bundle.ground_control_points_prior[1] = {
            .position = kSite + Eigen::Vector3d(60, -5, 0), .name = "CP 2", .control = true};
        // Comes last, when all fifteen views are in the bundle.
        project->imageSet()->syncMetadataWithViews();
    }

    // Gives the sixteen positions that should appear on the map, images first and then ground
    // control points. Tests index the result: 0 to 13 are images, 14 is "GCP 1" and 15 is "CP 2".
    std::vector<Eigen::Vector3d> placedPositions() const {
        std::vector<Eigen::Vector3d> positions;
        const Bundle& bundle = *project->imageSet()->bundle();
        for (const auto& [id, prior] : bundle.poses_prior)
            positions.push_back(prior.position);
        for (const auto& [id, prior] : bundle.ground_control_points_prior)
            positions.push_back(prior.position);
        return positions;
    }

    // The project has to be in its wanted state before this call, since the view receives it on
    // construction. The fixed size keeps the page's layout the same from run to run.
    void open() {
        view = std::make_unique<QvMapsRenderArea>(CsHandler::metric(), project);
        view->resize(800, 600);
        show(*view);
    }

    QVariant evaluate(const QString& script) { return probe().evaluate(script); }
    QJsonObject status() { return probe().status(); }
    bool waitForMarkers(int count) { return probe().waitForMarkers(count); }
    bool waitForNotice(const QString& notice) { return probe().waitForNotice(notice); }
    QPointF placeOf(const Geographic& point) { return probe().placeOf(point); }
    QImage capture() { return probe().capture(); }
    QImage captureDrawn(QRgb colour) { return probe().captureDrawn(colour); }
    // A new probe is made for each question and refers to the current view, so open() must have
    // run before any of the helpers above is used.
    WebMapProbe probe() { return WebMapProbe(*view); }

    RequestRecorder recorder;
    MorvaneProject::Ptr project = MorvaneProject::create();
    std::unique_ptr<QvMapsRenderArea> view;
};

TEST_F(WebMap, PublishesTheLocatedImagesInCameraGroupsAndTheGcpsAtTheLatitudesOfCs2cs) {
    buildProject();
    const QvMapsRenderAreaContext context(CsHandler::metric(), project);
    ASSERT_EQ(context.groupObjects().size(), 2u);
    EXPECT_EQ(context.groupObjects()[0]->imageObjects().size(), 10u);
    EXPECT_EQ(context.groupObjects()[1]->imageObjects().size(), 4u) << "the image without telemetry is left out";
    ASSERT_EQ(context.gcpObjects().size(), 2u);

    // Flattened in the order of placedPositions(), group after group and then the points, so that
    // one index serves both lists below.
    std::vector<const QvMapsRenderAreaPosition*> positions;
    for (const auto* group : context.groupObjects())
        for (const auto* image : group->imageObjects())
            positions.push_back(static_cast<const QvMapsRenderAreaPosition*>(image->position()));
    for (const auto* gcp : context.gcpObjects())
        positions.push_back(static_cast<const QvMapsRenderAreaPosition*>(gcp->position()));
    const std::vector<Geographic> expected = cs2cs(placedPositions(), "EPSG:32615");
    // Stops the test on a mismatch, because the loop would otherwise read past the end of the
    // shorter list.
    ASSERT_EQ(expected.size(), positions.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A tolerance of 1e-7 degrees of latitude is about 1 cm on the ground.
        EXPECT_NEAR(positions[i]->lat(), expected[i].latitude, 1e-7);
        EXPECT_NEAR(positions[i]->lon(), expected[i].longitude, 1e-7);
    }
    // The position also keeps its projected coordinate: 576700.25 - 100 = 576600.25 for the first
    // image.
    EXPECT_DOUBLE_EQ(positions[0]->x(), kSite.x() - 100);
    EXPECT_EQ(positions[0]->xName(), "X");
}

TEST_F(WebMap, DrawsEveryLocatedElementWithinAPixelOfItsPlaceAndFetchesNothing) {
    if (!hasSharedOpenGlContext())
        GTEST_SKIP() << kNoOpenGlContext;
    buildProject();
    open();
    ASSERT_TRUE(waitForMarkers(16));
    // Ten images in a row give 9 segments and four give 3, and the page counts two tracks for
    // each, so 24. A segment joining the cameras would make it 26.
    EXPECT_EQ(status()["tracks"].toInt(), 2 * (9 + 3)) << "no segment joins the two cameras";
    const QImage image = captureDrawn(kEnabledGlyph);
    saveScreenshot(image, "web_map");

    const std::vector<Geographic> expected = cs2cs(placedPositions(), "EPSG:32615");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Follows the order of placedPositions(): fourteen enabled images, then the green point,
        // then the orange one.
        const QRgb colour = i < 14 ? kEnabledGlyph : i == 14 ? kGreen.rgb() : QColor("orange").rgb();
        const QPointF place = placeOf(expected[i]);
        const std::optional<QPointF> centre = ringCentre(image, place, colour);
        // Ends the test when no ring is found, since the lines below dereference the optional.
        ASSERT_TRUE(centre) << "element " << i << " near " << place.x() << ", " << place.y();
        EXPECT_LE(std::abs(centre->x() - place.x()), 1.0) << "element " << i;
        EXPECT_LE(std::abs(centre->y() - place.y()), 1.0) << "element " << i;
    }
    // Gives the next check its meaning: a recorder that saw nothing at all would also report no
    // network requests.
    EXPECT_FALSE(recorder.urls.isEmpty()) << "the recorder sees the page's own resources";
    EXPECT_THAT(recorder.networkRequests(), testing::IsEmpty());
}

TEST_F(WebMap, FetchesTilesOnlyFromTheAddressThatIsSet) {
    if (!hasSharedOpenGlContext())
        GTEST_SKIP() << kNoOpenGlContext;
    // Set before the view opens. The host is the local machine and the test looks only at which
    // requests are made, so no tile has to arrive.
    MapSettings::kTileAddress.setValue("http://127.0.0.1:9/{z}/{x}/{y}.png");
    buildProject();
    open();
    ASSERT_TRUE(waitForMarkers(16));
    ASSERT_TRUE(waitUntil([&] { return !recorder.networkRequests().isEmpty(); }));
    for (const QUrl& url : recorder.networkRequests())
        EXPECT_EQ(url.host(), "127.0.0.1") << url.toString().toStdString();
    MapSettings::kTileAddress.setValue({});
}

TEST_F(WebMap, ShowsANameAsTextAndRecoloursOnlyTheMarkerOfADisabledImage) {
    if (!hasSharedOpenGlContext())
        GTEST_SKIP() << kNoOpenGlContext;
    buildProject();
    open();
    ASSERT_TRUE(waitForMarkers(16));
    const std::vector<Geographic> expected = cs2cs(placedPositions(), "EPSG:32615");
    const QPointF bold = placeOf(expected[10]);
    captureDrawn(kEnabledGlyph);
    // Mouse events go to the focus proxy, the child widget through which the web view takes its
    // input, and not to the view itself.
    QWidget& surface = *view->focusProxy();
    moveMouse(surface, bold);
    press(surface, bold);
    // Lets the press be handled before the release follows, as with a real click.
    processEvents();
    release(surface, bold);
    ASSERT_TRUE(waitUntil([&] { return evaluate("document.querySelector('.callout .title') !== null").toBool(); }));
    EXPECT_EQ(evaluate("document.querySelector('.callout .title').textContent").toString(), "z_<b>bold</b>.jpg");
    // Inserted as markup, the name would read "z_bold.jpg" and leave one b element in the callout.
    // As text it keeps its tags and leaves none.
    EXPECT_EQ(evaluate("document.querySelectorAll('.callout b').length").toInt(), 0);
    EXPECT_EQ(evaluate("document.querySelector('.callout .type').textContent").toString(), "Image");
    EXPECT_THAT(evaluate("document.querySelector('.callout .position_group').textContent").toString().toStdString(),
                testing::HasSubstr(QString("X: %1 m").arg(kSite.x() - 60, 0, 'f', 2).toStdString()));

    // Read before the image is disabled. An unchanged count afterwards shows that the marker was
    // recoloured in place, without redrawing the map.
    const int redraws = status()["redraws"].toInt();
    project->imageSet()->setImagesEnabled({0}, false);
    const QString grey = "document.querySelectorAll('.qvs_marker .marker[style*=\"#808080\"]').length";
    // Waits for exactly one grey marker, so the redraw count is compared only after the change has
    // reached the page.
    ASSERT_TRUE(waitUntil([&] { return evaluate(grey).toInt() == 1; }));
    EXPECT_EQ(status()["redraws"].toInt(), redraws);
    const std::optional<QPointF> centre =
        ringCentre(captureDrawn(kDisabledGlyph), placeOf(expected[0]), kDisabledGlyph);
    EXPECT_TRUE(centre);
}

TEST_F(WebMap, ALocalProjectShowsNothingUntilItGetsACrsAndEachChangeRedrawsOnce) {
    if (!hasSharedOpenGlContext())
        GTEST_SKIP() << kNoOpenGlContext;
    buildProject(false);
    open();
    ASSERT_TRUE(waitForNotice("no-content"));
    EXPECT_EQ(evaluate("document.getElementById('notice').textContent").toString(), "No elements to display");
    EXPECT_EQ(status()["markers"].toInt(), 0);

    project->setProjection(MorvaneCRS::fromAuthorityCode("EPSG", "32615"));
    ASSERT_TRUE(waitForMarkers(16));
    for (int change = 0; change < 10; ++change) {
        const int before = status()["redraws"].toInt();
        Q_EMIT project->imageSet()->bundle()->posesPriorChanged();
        // Each round ends only when the page has redrawn and is ready again, so no redraw is still
        // under way when the next count is read.
        ASSERT_TRUE(waitUntil([&] { return status()["redraws"].toInt() > before && status()["ready"].toBool(); }));
    }
    // A change of the priors rebuilds both lists, whose two signals come once each; connections that multiplied would
    // each deliver them, however the redraws are gathered.
    const QJsonObject before = status();
    Q_EMIT project->imageSet()->bundle()->posesPriorChanged();
    ASSERT_TRUE(waitUntil(
        [&] { return status()["redraws"].toInt() > before["redraws"].toInt() && status()["ready"].toBool(); }));
    EXPECT_EQ(status()["signals"].toInt(), before["signals"].toInt() + 2);
    EXPECT_EQ(status()["redraws"].toInt(), before["redraws"].toInt() + 1);
}

TEST_F(WebMap, LoadsThePageOnItsFirstShowOnly) {
    if (!hasSharedOpenGlContext())
        GTEST_SKIP() << kNoOpenGlContext;
    buildProject();
    // Built by hand instead of with open(), because the state between construction and the first
    // show is what matters here.
    view = std::make_unique<QvMapsRenderArea>(CsHandler::metric(), project);
    view->resize(400, 300);
    EXPECT_FALSE(view->isLoaded());
    show(*view);
    EXPECT_TRUE(view->isLoaded());
    ASSERT_TRUE(waitForMarkers(16));
    // The script is requested whenever the page loads, so its count stands for the number of
    // loads. It is compared with itself after hiding and showing again.
    const int loads = recorder.urls.count(QUrl("qrc:///leaflet/leaflet.js"));
    view->hide();
    show(*view);
    processEvents();
    EXPECT_EQ(recorder.urls.count(QUrl("qrc:///leaflet/leaflet.js")), loads);
}

} // namespace

namespace {

/// A project saved by a full run, such as that of examples/survey.js, named by TOLLVIK_SAVED_PROJECT: every camera
/// position with a place lies within a pixel of it. Its images' own latitudes and longitudes come first, as the map
/// takes them; the others are converted by cs2cs.
TEST_F(WebMap, ShowsTheCamerasOfASavedProject) {
    if (!hasSharedOpenGlContext())
        GTEST_SKIP() << kNoOpenGlContext;
    const QString path = qEnvironmentVariable("TOLLVIK_SAVED_PROJECT");
    if (path.isEmpty())
        GTEST_SKIP() << "TOLLVIK_SAVED_PROJECT is not set";
    // Replaces the fixture's empty project, which has to happen before open() hands it to the
    // view.
    project = MorvaneProject::load(path);
    const Bundle& bundle = *project->imageSet()->bundle();
    std::vector<Eigen::Vector3d> converted;
    for (const auto& [id, view] : bundle.views)
        if (bundle.poses_prior.contains(view.id_pose))
            converted.push_back(bundle.poses_prior.at(view.id_pose).position);
    // The positions are read as EPSG:32615, so images without coordinates of their own need a
    // project saved in that system.
    std::vector<Geographic> expected = cs2cs(converted, "EPSG:32615");
    std::size_t index = 0;
    // Walks the views with the same filter as the loop above, and the index moves on only for
    // views with a prior pose. With placed, unplaced and placed views, the third view therefore
    // meets entry 1.
    for (const auto& [id, view] : bundle.views) {
        if (!bundle.poses_prior.contains(view.id_pose))
            continue;
        const auto& tags = project->imageSet()->metadata(id)->tags();
        // The image's own coordinates replace the converted ones only when both latitude and
        // longitude are present.
        if (tags && tags->latitude && tags->longitude)
            expected[index] = {*tags->latitude, *tags->longitude};
        ++index;
    }
    open();
    ASSERT_TRUE(waitForMarkers(int(expected.size())));
    const QImage image = captureDrawn(kEnabledGlyph);
    saveScreenshot(image, "web_map_of_saved_project");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QPointF place = placeOf(expected[i]);
        const std::optional<QPointF> centre = ringCentre(image, place, kEnabledGlyph);
        ASSERT_TRUE(centre) << "camera " << i;
        EXPECT_LE(std::abs(centre->x() - place.x()), 1.0) << "camera " << i;
        EXPECT_LE(std::abs(centre->y() - place.y()), 1.0) << "camera " << i;
    }
    std::cout << expected.size() << " cameras\n";
    EXPECT_THAT(recorder.networkRequests(), testing::IsEmpty());
}

} // namespace
