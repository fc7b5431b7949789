/// The views beside the tabs, opened from the window's tabs and buttons on a processed survey: the orthophoto view with
/// the drawing on it, the photograph and the web map of the image viewer, and ten X-ray views at once.
#include "app/window/image_viewer.h"
#include "app/window/image_viewer_pages.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "support/web_map/web_map_probe.h"
#include "ten_view_xray.h"
#include "view/map/map_render_area.h"
#include "view/popups/io/load_save_dialog.h"
#include "view/render/gl/gl_objects.h"
#include "view/render/render_area.h"
#include "view/render2d/items/volume_item.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/render2d/settled_picture.h"
#include "view/render2d/xray/xray_render_area_aggregator.h"
#include "view/tabs/images/images_tab.h"
#include "view/tabs/xray/xray_list_model.h"
#include "view/tabs/xray/xray_tab.h"
#include "window_fixture.h"

#include <QDockWidget>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>
#include <gmock/gmock.h>

using namespace support;

namespace {

const QRgb kCadRed = qRgb(255, 0, 0);

// Each test works on a copy of the survey in the fixture's temporary folder, so saving or changing
// the project leaves the original files alone.
class ViewsInTheWindow : public WindowFixture {
protected:
    void SetUp() override {
        // A skip in SetUp() keeps the test's body from running, so the tests may rely on a loaded
        // project.
        if (!startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
            GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
        // The window is shown before the project has finished loading; the file path serves as the
        // sign that it is there.
        ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));
    }

    // Looked up anew at each call, because a new project replaces the old one and a reference kept
    // across that would dangle.
    MorvaneProject& project() const { return *window->project(); }
    QTabWidget& tabs() const { return *window->findChild<QTabWidget*>("tabs"); }
    ImageViewerPages& imageViewer() const { return window->view().imageViewer(); }
};

/// Where a world point lies in the orthophoto view's viewport.
QPointF viewportPlace(const QvDofRenderArea& view, const QPointF& world) {
    // Two steps: world to scene by the view's own mapping, then scene to viewport pixels by the
    // current zoom and scroll.
    return view.viewportTransform().map(view.worldToScene(world));
}

TEST_F(ViewsInTheWindow, TheOrthophotoTabShowsTheOrthophotoWithTheDrawingOnIt) {
    ASSERT_FALSE(project().dofs().empty());
    // Normalized, so that width and height are positive whichever way the rectangle's axes run;
    // the square's size is derived from the width.
    const QRectF extent = project().dofs().front()->worldRect().normalized();
    const QPointF centre = extent.center();
    // The vertices are floats, so they are given relative to this double origin. At a northing of
    // 3,000,000 a float can only step by 0.25, too coarse to place a line within a pixel.
    const Eigen::Vector3d origin(centre.x(), centre.y(), 0);

    // A red square of a fifth of the orthophoto's width about its centre.
    MorvaneGeometryData& drawing = *project().geometryData();
    drawing.setRendered(true);
    // This is a copy of the layer: the changes take effect only when setLayer() hands it back.
    drawing::Layer layer = drawing.layer(MorvaneGeometryData::kDefaultLayer);
    layer.visible = true;
    layer.color = kCadRed;
    drawing.setLayer(MorvaneGeometryData::kDefaultLayer, layer);
    const float half = float(extent.width() / 10);
    MorvaneGeometryData::Line square = drawing.createLine();
    for (const auto& [x, y] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}})
        square.appendVertex(Eigen::Vector3f(x, y, 0));
    // The four vertices give three sides; closing adds the one from the last vertex (-half, half)
    // to the first (-half, -half). That is the left side, the very one looked for in the picture
    // below.
    square.closed = true;
    drawing.addLine(square, origin);

    showTab(tabs(), "Orthophotos");
    QvDofRenderArea& view = window->view().orthophotoView();
    ASSERT_TRUE(waitUntil([&] { return view.isVisible() && !view.entries().empty(); }));
    EXPECT_EQ(window->view().currentView(), &view);
    const QImage picture = render2d_test::settledPicture(view);
    // Every fourth pixel in both directions is sampled, a sixteenth of the picture, and a quarter
    // of the samples must be brighter than 40. In a picture of 800 by 600 that is more than 7500
    // of 30000.
    int tilePixels = 0;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            tilePixels += qGray(picture.pixel(x, y)) > 40;
    EXPECT_GT(tilePixels, picture.width() * picture.height() / 16 / 4) << "the orthophoto's tiles are drawn";

    // The square's left side passes through this point; something red lies within a pixel of it.
    const QPointF side = viewportPlace(view, centre + QPointF(-half, 0));
    bool red = false;
    // Converting to int cuts off the fraction, so the line may lie a column beside the computed
    // one.
    for (int dx = -1; dx <= 1; ++dx)
        red |= isNear(picture.pixel(int(side.x()) + dx, int(side.y())), kCadRed, 60);
    EXPECT_TRUE(red) << "at " << side.x() << ", " << side.y();
    saveScreenshot(window->grab().toImage(), "window_orthophoto_view_with_cad");
}

TEST_F(ViewsInTheWindow, NewProjectLeavesNothingOfTheClosedViews) {
    ASSERT_FALSE(project().renderedVolumes().empty());
    showTab(tabs(), "Orthophotos");
    // Waits until the sources exist, as the count of zero after closing would otherwise prove
    // nothing.
    ASSERT_TRUE(waitUntil([&] { return VolumeThicknessSource::liveCount() > 0; })) << "the volume's colours are drawn";
    showTab(tabs(), "Point clouds");
    if (QvRenderArea::isOpenGlUsable()) {
        QvRenderArea* view = window->renderArea();
        ASSERT_TRUE(view);
        ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }));
        // The 3D view has to have drawn before the project is closed, so that there are buffers
        // and textures to give up.
        ASSERT_FALSE(steadyPicture([&] { return view->capture(); }).isNull());
    } else {
        // Where the platform offers no OpenGL, the window makes no 3D view: its notice stands in the view's place.
        EXPECT_FALSE(window->renderArea());
        const auto* notice = qobject_cast<const QLabel*>(window->view().currentView());
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text(), QvRenderArea::noOpenGlNotice());
        EXPECT_TRUE(waitUntil([&] { return notice->isVisible(); }));
    }

    // Looking changed nothing, so nothing asks to be saved.
    const std::weak_ptr<MorvaneProject> closed = window->project();
    window->commands().project.newProject();
    EXPECT_TRUE(closed.expired());
    EXPECT_EQ(VolumeThicknessSource::liveCount(), 0u) << "the closed project's ray casters are kept";
    // Checked straight after closing, with no further frame drawn that could clear away leftovers.
    EXPECT_EQ(abandonedGlObjectCount(), 0u) << "the closed views' buffers and textures wait for a frame";
}

TEST_F(ViewsInTheWindow, APhotographChosenInTheImagesTabFillsTheImageViewer) {
    QvImagesTab* images = window->view().imagesTab();
    ASSERT_TRUE(images);
    EXPECT_EQ(window->view().currentView(), &imageViewer().viewer());
    QTreeView& list = *images->imagesView();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() > 0; }));
    // Photographs are child rows of a camera, and a row under a collapsed parent has no visible
    // rectangle to click.
    list.expandAll();
    const QModelIndex camera = list.model()->index(0, 0);
    // The third photograph is row 2, so the camera needs at least three.
    ASSERT_GE(list.model()->rowCount(camera), 3);
    const QModelIndex third = list.model()->index(2, 0, camera);
    // The rectangle of a row scrolled out of sight lies outside the viewport, where a click would
    // miss it.
    list.scrollTo(third);
    click(*list.viewport(), QRectF(list.visualRect(third)).center());

    QvImageRenderArea& photograph = imageViewer().photograph();
    const QString path = third.data(Qt::UserRole).toString();
    // The photograph is loaded after the click, so the wait is for its full width, not just for
    // the view to show.
    ASSERT_TRUE(waitUntil([&] { return photograph.isVisible() && photograph.imageRect().width() == 4000; }))
        << path.toStdString();
    EXPECT_EQ(photograph.imageRect().height(), 2250);
    saveScreenshot(window->grab().toImage(), "window_image_viewer_photograph");
}

TEST_F(ViewsInTheWindow, TheMapPageShowsEveryCameraWithinAPixelAndFetchesNothing) {
    // Made before the map page is opened, so that the requests of its loading are recorded too.
    const RequestRecorder recorder;
    const Bundle& bundle = *project().imageSet()->bundle();
    std::vector<Eigen::Vector3d> positions;
    // Views without a prior pose are left out. The loop over the tags below goes through the same
    // views in the same order, which ties each position to its image.
    for (const auto& [id, view] : bundle.views)
        if (bundle.poses_prior.contains(view.id_pose))
            positions.push_back(bundle.poses_prior.at(view.id_pose).position);
    ASSERT_EQ(positions.size(), 18u);
    // The expected places are converted apart from the map, from the survey's projected
    // coordinates to latitude and longitude.
    std::vector<Geographic> expected = cs2cs(positions, "EPSG:32615");
    // The map takes an image's own latitude and longitude where it has them.
    std::size_t index = 0;
    for (const auto& [id, view] : bundle.views) {
        if (!bundle.poses_prior.contains(view.id_pose))
            continue;
        const auto& tags = project().imageSet()->metadata(id)->tags();
        if (tags && tags->latitude && tags->longitude)
            expected[index] = {*tags->latitude, *tags->longitude};
        // Advances for each view with a prior pose, whether or not its tags hold coordinates. Were
        // it moved on only for tagged images, an untagged one would shift all later places by one.
        ++index;
    }

    clickOn(imageViewer().pageButton(ImageViewerPages::Page::Map));
    if (!hasOpenGlContext()) {
        // The web engine would abort the program: the page says what is missing instead.
        EXPECT_TRUE(waitUntil([&] {
            return std::ranges::any_of(window->findChildren<QLabel*>(), [](const QLabel* label) {
                return label->isVisible() && label->text().contains("OpenGL");
            });
        }));
        GTEST_SKIP() << "the platform offers no OpenGL context for the web map";
    }
    ASSERT_TRUE(waitUntil([&] { return imageViewer().map() && imageViewer().map()->isVisible(); }));
    WebMapProbe probe(*imageViewer().map());
    // All 18 markers must be there before the picture is taken, or a late one would count as
    // missing.
    ASSERT_TRUE(probe.waitForMarkers(18));
    const QImage image = probe.captureDrawn(kEnabledGlyph);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QPointF place = probe.placeOf(expected[i]);
        // Finds the ring actually drawn near the computed place; it is empty where there is none,
        // hence the assertion before it is read.
        const std::optional<QPointF> centre = ringCentre(image, place, kEnabledGlyph);
        ASSERT_TRUE(centre) << "camera " << i;
        EXPECT_LE(std::abs(centre->x() - place.x()), 1.0) << "camera " << i;
        EXPECT_LE(std::abs(centre->y() - place.y()), 1.0) << "camera " << i;
    }
    saveScreenshot(window->grab().toImage(), "window_web_map");
    // An empty recording would let the next check pass without having seen anything.
    EXPECT_FALSE(recorder.urls.isEmpty()) << "the recorder sees the page's own resources";
    EXPECT_THAT(recorder.networkRequests(), testing::IsEmpty());
}

/// The telemetry and the oriented cameras each in a 3D view of their own, with the select, deselect and name buttons of
/// that view shown only with its page.
TEST_F(ViewsInTheWindow, TheOrientationPagesDrawTheCamerasIn3d) {
    SKIP_WITHOUT_OPEN_GL();
    for (const auto page : {ImageViewerPages::Page::Telemetry, ImageViewerPages::Page::SparseCloud}) {
        const bool telemetry = page == ImageViewerPages::Page::Telemetry;
        SCOPED_TRACE(telemetry ? "telemetry" : "sparse cloud");
        clickOn(imageViewer().pageButton(page));
        // Asked for after the click on the page's button, and checked for null before it is used.
        QvRenderArea* view = telemetry ? imageViewer().telemetryView() : imageViewer().sparseCloudView();
        ASSERT_TRUE(view && waitUntilStill(*view));
        // Counts pixels that differ from the view's background, so an empty view gives 0.
        EXPECT_GT(drawnPixels(view->capture()), 200) << "the cameras are drawn";
        const auto& names = find<QAbstractButton>(imageViewer().viewer(),
                                                  telemetry ? "telemetry_toggle_text" : "sparse_cloud_toggle_text");
        EXPECT_TRUE(names.isVisible() && names.isChecked());
        // The button of the other page exists but must be hidden. As the loop visits both pages,
        // each button is seen in both states.
        const auto& other = find<QAbstractButton>(imageViewer().viewer(),
                                                  telemetry ? "sparse_cloud_toggle_text" : "telemetry_toggle_text");
        EXPECT_FALSE(other.isVisible());
        screenshot(*window, telemetry ? "window_telemetry_page" : "window_sparse_cloud_page");
    }
}

/// A view's row offers "Save as...", which saves the view's image through the window's save of an orthophoto.
TEST_F(ViewsInTheWindow, AnXrayViewIsSavedFromItsRowAsAnImage) {
    ASSERT_FALSE(project().pointClouds().empty());
    const MorvaneXray::Ptr xray = tenViewXray(*project().pointClouds().front(), 0.1);
    project().addXray(xray);
    showTab(tabs(), "X-rays");
    auto* tab = window->findChild<QvXrayTab*>();
    ASSERT_TRUE(tab);
    // The first row under the X-ray's that holds a view.
    QModelIndex viewRow;
    const MorvaneXrayView* view = nullptr;
    // The rows may come late, so the search is repeated until one holds a view. The loop stops at
    // the first find, which leaves viewRow on that row: if row 0 has no view and row 1 has one, it
    // ends at row 1.
    ASSERT_TRUE(waitUntil([&] {
        const QModelIndex xrayRow = tab->model().index(0, 0);
        for (int row = 0; !view && row < tab->model().rowCount(xrayRow); ++row) {
            viewRow = tab->model().index(row, 0, xrayRow);
            view = tab->model().itemAt(viewRow).view;
        }
        return view != nullptr;
    }));
    // The row can exist before its image has been computed, and the image is what gets saved.
    ASSERT_TRUE(waitUntil([&] { return view->orthophoto() != nullptr; }));

    QObject holder;
    const QList<QAction*> actions = tab->contextActions(viewRow, &holder);
    const auto saveAs =
        std::ranges::find_if(actions, [](const QAction* action) { return action->text() == "Save as..."; });
    ASSERT_NE(saveAs, actions.end());
    const QString path = folder.filePath("view.tif");
    // Saving asks twice, for the file and for the options. Both answers are registered before the
    // action is triggered.
    const auto file = expectFileDialog({path});
    const auto options = answerWith<LoadSaveDialog>("OK");
    (*saveAs)->trigger();
    // The file may still be being written when trigger() returns, so its size is waited for.
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(path).size() > 0; }));
}

TEST_F(ViewsInTheWindow, TenXrayViewsOpenFromTheXrayTabAndGoWithTheProject) {
    ASSERT_FALSE(project().pointClouds().empty());
    const MorvaneXray::Ptr xray = tenViewXray(*project().pointClouds().front(), 0.1);
    project().addXray(xray);
    showTab(tabs(), "X-rays");
    QvXrayRenderAreaAggregator& views = window->view().xrayViews();
    ASSERT_TRUE(waitUntil([&] {
        const auto areas = views.renderAreas();
        // The count is compared as well, because all_of alone would hold for a list that is still
        // empty.
        return areas.size() == 10 && std::ranges::all_of(areas, [](const QWidget* area) { return area->isVisible(); });
    }));
    // Ten views opening move each other's docks about, so the layout must come to rest before the
    // picture and the clicks.
    ASSERT_TRUE(waitUntilSteady(*window));
    saveScreenshot(window->grab().toImage(), "window_ten_xray_views");

    // Five are closed by their docks' buttons, which hide them, the others with the project.
    const auto shownViews = [&] {
        // Counts visible areas rather than existing ones, since a closed dock is hidden and its
        // area stays in the list.
        return std::ranges::count_if(views.renderAreas(), [](const QWidget* area) { return area->isVisible(); });
    };
    for (int closed = 1; closed <= 5; ++closed) {
        // Searched anew in each round: the dock closed before is hidden now, so the first visible
        // one is always another. The count goes 9, 8, 7, 6, 5.
        const auto docks = views.findChildren<QDockWidget*>();
        const auto shown = std::ranges::find_if(docks, [](const QDockWidget* dock) { return dock->isVisible(); });
        ASSERT_NE(shown, docks.end());
        // The name Qt itself gives the close button in a dock's title bar.
        auto* button = (*shown)->findChild<QAbstractButton*>("qt_dockwidget_closebutton");
        ASSERT_TRUE(button);
        clickOn(*button);
        ASSERT_TRUE(waitUntil([&] { return shownViews() == 10 - closed; }));
    }
    // Closing a dock must also switch off the view's own rendered state in the project, not just
    // hide the widget.
    EXPECT_EQ(std::ranges::count_if(xray->allViews(), [](const MorvaneXrayView* view) { return view->isRendered(); }),
              5);
    // A new project from the menu, without saving.
    const auto question = answerSaveQuestion(QMessageBox::No);
    window->commands().project.newProject();
    EXPECT_TRUE(window->view().xrayViews().renderAreas().empty());
}

} // namespace
