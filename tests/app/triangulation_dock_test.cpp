/// The image triangulation panel in the window: where it appears, when it shows, how it comes back, and what it does
/// to a point picked on a processed survey.
#include "app/window/triangulation_dock_opener.h"
#include "core/settings/languages.h"
#include "project/cloud/cloud.h"
#include "support/gui/input.h"
#include "support/triangulation/observed_scene.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/panel/cad_tab.h"
#include "view/cad/panel/triangulation/triangulation_dock.h"
#include "view/cad/panel/triangulation/triangulation_widget.h"
#include "view/cad/tools/points.h"
#include "view/camera/conversions.h"
#include "view/render/renderer_registry.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/render2d/observation/view_observation_render_area.h"
#include "view/widgets/toolbar/viewer_toolbar.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWindow>

#include <functional>
#include <optional>

using namespace support;

namespace {

/// The views of the panel, in the order shown.
std::vector<QvViewObservationRenderArea*> viewsOf(const QvCadItemTriangulationDockWidget& dock) {
    std::vector<QvViewObservationRenderArea*> views;
    dock.triangulationWidget().viewList().forEachView(
        [&views](QvViewObservationRenderArea& view) { views.push_back(&view); });
    return views;
}

/// How long the pointer may wait over an item before the view says it hovers it, where other tests' windows load the
/// machine: the view finds the item at its next frame.
constexpr std::chrono::milliseconds kHoverOnALoadedMachine{5000};

/// Moves the pointer over a place of the screen, and clicks there, as the window system delivers it: to whatever
/// widget lies there, on top. `ready` says when the click may come, after the move; false when it never did.
bool clickOnScreen(const QPoint& global, const std::function<bool()>& ready,
                   std::chrono::milliseconds patience = std::chrono::milliseconds(500)) {
    QWidget* under = QApplication::widgetAt(global);
    if (!under)
        return false;
    moveMouse(*under, under->mapFromGlobal(global));
    if (!waitUntil(ready, patience))
        return false;
    click(*under, under->mapFromGlobal(global));
    return true;
}

/// Clicks at `global` or a few pixels beside it, where the pointer first hovers a point of the cloud anew, and returns
/// that place; nothing when no place near did.
std::optional<QPoint> clickCloudNear(const QPoint& global, const cad::Controller& controller,
                                     std::chrono::milliseconds patience = std::chrono::milliseconds(500)) {
    using CloudHover =
        cad::Controller::HoveredItem::Item<unsigned long long, cad::Controller::HoveredItem::PointcloudPointParams>;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QPoint place = global + QPoint(attempt % 7, attempt / 7);
        const auto* before = controller.hoveredItem().get();
        if (clickOnScreen(
                place,
                [&] {
                    const auto* now = controller.hoveredItem().get();
                    return now != before && dynamic_cast<const CloudHover*>(now);
                },
                patience))
            return place;
    }
    return std::nullopt;
}

/// Clicks the button of a tool of the CAD tab, and waits for the cloud snapper that it turns on.
void chooseTool(QvMorvane& window, const QString& text) {
    QvCadLayer& layer = *window.view().cadLayer();
    for (QToolBar* bar : window.view().cadTab()->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == text) {
                click(*bar->widgetForAction(action));
                ASSERT_TRUE(
                    waitUntil([&] { return layer.cloudAggregator().point.isReady(); }, std::chrono::seconds(120)));
                return;
            }
    FAIL() << "no tool " << text.toStdString();
}

/// How far from the pointer, in pixels, the line tool snaps to a cloud point at the default radius of 5 px, with a
/// pixel for rounding.
constexpr int kSnapReach = 8;

/// What the 3D view showed at one moment, read through its projection then: the ground under a place of the screen,
/// and where a world point was seen on the screen.
class ViewSight {
public:
    ViewSight(const QvRenderArea& view, double groundLevel)
        : m_localToWindow(toEigen(view.camera().screenMatrix())),
          m_windowToLocal(m_localToWindow.inverse()),
          m_centre(view.camera().worldCenter()),
          m_level(groundLevel - m_centre.z()),
          m_corner(view.mapToGlobal(QPoint())) {}

    Eigen::Vector3d groundUnder(const QPoint& global) const {
        const QPoint place = global - m_corner;
        const Eigen::Vector3d near = mapPoint(m_windowToLocal, Eigen::Vector3d(place.x(), place.y(), 0));
        const Eigen::Vector3d deeper = mapPoint(m_windowToLocal, Eigen::Vector3d(place.x(), place.y(), 0.5));
        return near + (deeper - near) * ((m_level - near.z()) / (deeper.z() - near.z())) + m_centre;
    }

    QPointF whereSeen(const Eigen::Vector3d& world) const {
        const Eigen::Vector3d window = mapPoint(m_localToWindow, world - m_centre);
        return QPointF(m_corner) + QPointF(window.x(), window.y());
    }

private:
    Eigen::Matrix4d m_localToWindow;
    Eigen::Matrix4d m_windowToLocal;
    Eigen::Vector3d m_centre;
    double m_level;
    QPoint m_corner;
};

/// Whether `widget` is `ancestor` or lies inside it.
bool isWithin(const QWidget* widget, const QWidget& ancestor) {
    for (; widget; widget = widget->parentWidget())
        if (widget == &ancestor)
            return true;
    return false;
}

class TriangulationDockInTheWindow : public WindowFixture {
protected:
    TriangulationDockInTheWindow() : scene(pictures.path()) {}

    void SetUp() override {
        SKIP_WITHOUT_OPEN_GL();
        drawing::Point point = scene.project->geometryData()->createPoint();
        scene.project->geometryData()->addPoint(point, scene.target);
        // A project from a file, which opens on the 3D view rather than on the start page.
        scene.project->saveAs(folder.filePath("scene.qvx"));
        start({folder.filePath("scene.qvx")});
        window->resize(1200, 800);
        ASSERT_TRUE(waitUntil([&] {
            return window->project()->hasFilePath() && window->view().renderArea() &&
                   window->view().triangulationDock();
        }));
    }

    /// The window at 1366 x 768 over a flat cloud of 301 x 301 points 1 m apart around the target, with the CAD tab
    /// and its Edit tool.
    void openTheCadTabOnALaptop() {
        auto cloud = gridCloud(150);
        cloud->setOrigin(scene.target);
        window->project()->addPointCloud(cloud);
        window->setGeometry(0, 0, 1366, 768);
        // The window system moves the window a while after it is asked to; until then, what the test aims at on the
        // screen lies beside the window.
        ASSERT_TRUE(waitUntil([&] { return window->windowHandle()->geometry() == window->geometry(); }));
        showTab(tabs(), "CAD");
        ASSERT_TRUE(waitUntil([&] { return controller().isRunning() && controller().currentTool() == 1; }));
        settle(*window->renderArea());
    }

    TriangulationDockOpener& opener() const { return *window->view().triangulationDock(); }
    cad::Controller& controller() const { return *window->view().cadController(); }
    QTabWidget& tabs() const { return find<QTabWidget>(window->view()); }

    QTemporaryDir pictures;
    ObservedScene scene;
};

TEST_F(TriangulationDockInTheWindow, DocksBesideTheViewWithTheCadTabAndComesBackFromItsToolbar) {
    // Outside the CAD tab a new current item makes nothing, and showing the tab makes nothing either.
    cad::Points(controller().session()).edit(false, 0);
    processEvents();
    EXPECT_FALSE(opener().dock());
    showTab(tabs(), "CAD");
    processEvents();
    EXPECT_FALSE(opener().dock());
    settle(*window->renderArea());

    QWidget* const typing = &keyboardFocus(*window);
    cad::Points(controller().session()).edit(false, 0);
    ASSERT_TRUE(waitUntil([&] { return opener().dock() && opener().dock()->isVisible(); }));
    QvCadItemTriangulationDockWidget& dock = *opener().dock();
    QvRenderArea& view = *window->renderArea();
    // Beside the view, on its right, and over no part of it.
    EXPECT_FALSE(dock.isFloating());
    EXPECT_EQ(window->dockWidgetArea(&dock), Qt::RightDockWidgetArea);
    settle(view);
    const QRect viewOnScreen(view.mapToGlobal(QPoint()), view.size());
    EXPECT_FALSE(QRect(dock.mapToGlobal(QPoint()), dock.size()).intersects(viewOnScreen));
    EXPECT_GT(dock.mapToGlobal(QPoint()).x(), viewOnScreen.right());
    EXPECT_EQ(&keyboardFocus(*window), typing) << "it took the focus";
    ASSERT_TRUE(waitUntil([&] { return viewsOf(dock).size() == 5; }));

    TriangulationToolbar& toolbar = *opener().toolbar();
    EXPECT_FALSE(toolbar.isVisible());
    EXPECT_EQ(toolbar.parentWidget(), &view);
    EXPECT_EQ(toolbar.x(), -8);
    EXPECT_EQ(toolbar.y(), view.height() / 2 - toolbar.height() / 2);
    EXPECT_EQ(toolbar.button()->toolTip(), "Show image triangulation panel");

    // Closed by the user it only hides, and the toolbar offers it again, with the CAD tab only.
    dock.close();
    ASSERT_TRUE(waitUntil([&] { return toolbar.isVisible(); }));
    EXPECT_FALSE(dock.isVisible());
    showTab(tabs(), "Point clouds");
    EXPECT_FALSE(toolbar.isVisible());
    showTab(tabs(), "CAD");
    EXPECT_TRUE(toolbar.isVisible());
    EXPECT_FALSE(dock.isVisible());
    cad::Points(controller().session()).edit(false, 0);
    processEvents();
    EXPECT_FALSE(dock.isVisible()) << "a new current item does not undo the user's close";
    click(*toolbar.button());
    ASSERT_TRUE(waitUntil([&] { return dock.isVisible(); }));
    EXPECT_FALSE(toolbar.isVisible());

    // Another tab hides the dock, and the CAD tab brings it back.
    showTab(tabs(), "Point clouds");
    EXPECT_FALSE(dock.isVisible());
    showTab(tabs(), "CAD");
    EXPECT_TRUE(dock.isVisible());

    window->resize(1000, 700);
    ASSERT_TRUE(waitUntil([&] { return toolbar.y() == view.height() / 2 - toolbar.height() / 2; }));
    EXPECT_EQ(toolbar.x(), -8);
    screenshot(*window, "triangulation_dock_synthetic");

    // A new project takes the dock and its toolbar with it.
    const QPointer<QvCadItemTriangulationDockWidget> gone = &dock;
    const QPointer<TriangulationToolbar> toolbarGone = &toolbar;
    window->setProject(MorvaneProject::create());
    ASSERT_TRUE(waitUntil([&] { return gone.isNull() && toolbarGone.isNull(); }));
}

/// At a laptop's size, the line tool chosen in the CAD tab: the panel that follows the line comes up beside the view as
/// the tool is chosen, so every click lands on the ground that lay under the pointer when the user aimed, across the
/// whole view, and the panel takes neither a click nor the keyboard.
TEST_F(TriangulationDockInTheWindow, ALineDrawnOnALaptopIsAsLongAsTheGroundThatWasClicked) {
    ASSERT_NO_FATAL_FAILURE(openTheCadTabOnALaptop());
    QvRenderArea& view = *window->renderArea();
    ASSERT_NO_FATAL_FAILURE(chooseTool(*window, "Draw lines tool"));
    ASSERT_TRUE(waitUntil([&] { return controller().currentTool() == cad::Controller::DrawLine; }));
    settle(view);

    // Aimed once the tool is chosen, before the first click: beside the middle (where the drawn point lies), then where
    // the floating panel once came up over the view's left, then the right, where a panel docked at the first click
    // took the view's place. The ground under a place is read through the view's projection of that moment.
    const ViewSight sight(view, scene.target.z());
    const int middle = view.height() / 2;
    std::vector<QPoint> aims;
    for (const QPoint place : {QPoint(view.width() / 2 + 80, middle + 80), QPoint(60, middle - 120),
                               QPoint(view.width() - 60, middle - 200)})
        aims.push_back(view.mapToGlobal(place));
    ASSERT_TRUE(waitUntil([&] {
        return QGuiApplication::topLevelAt(view.mapToGlobal(view.rect().center())) == window->windowHandle();
    })) << "the window is not where it was placed";
    screenshot(*window, "line_tool_chosen_on_a_laptop");

    const MorvaneGeometryData& data = *window->project()->geometryData();
    const auto linesBefore = data.lines().size();
    // Near each aim, where the pointer snaps to a point of the cloud.
    std::vector<Eigen::Vector3d> aimedGround;
    std::vector<QPoint> clickedPlaces;
    for (std::size_t k = 0; k < aims.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(QApplication::widgetAt(aims[k]), &view) << "something lies over the view";
        const std::optional<QPoint> place = clickCloudNear(aims[k], controller());
        ASSERT_TRUE(place) << "no click found ground of the cloud";
        aimedGround.push_back(sight.groundUnder(*place));
        clickedPlaces.push_back(*place);
        ASSERT_TRUE(waitUntil([&] { return opener().dock() && opener().dock()->isVisible(); }));
        EXPECT_FALSE(isWithin(&keyboardFocus(*window), *opener().dock())) << "the panel took the focus";
    }
    typeKeys(*window, {Qt::Key_Return});
    ASSERT_TRUE(waitUntil([&] { return data.lines().size() == linesBefore + 1; }));

    // Each vertex is the cloud point that the pointer snapped to, within the snapping radius of the aim as the view
    // showed it then, and the line is as long as the clicked ground's path, but for that radius at each end.
    const drawing::Line& line = data.lines().back();
    ASSERT_EQ(line.vertices.size(), aims.size());
    const auto vertex = [&](std::size_t k) -> Eigen::Vector3d {
        return line.vertices[k].position.cast<double>() + data.origin();
    };
    double length = 0;
    double clicked = 0;
    double reachOnGround = 0;
    for (std::size_t k = 0; k < aims.size(); ++k) {
        const QPointF seen = sight.whereSeen(vertex(k));
        EXPECT_LE(QLineF(seen, clickedPlaces[k]).length(), kSnapReach) << "vertex " << k;
        reachOnGround = std::max(
            reachOnGround,
            (sight.groundUnder(clickedPlaces[k] + QPoint(kSnapReach, 0)) - sight.groundUnder(clickedPlaces[k])).norm());
        if (k > 0) {
            length += (vertex(k) - vertex(k - 1)).norm();
            clicked += (aimedGround[k] - aimedGround[k - 1]).norm();
        }
    }
    EXPECT_GT(clicked, 50.0);
    EXPECT_NEAR(length, clicked, 2 * (aims.size() - 1) * reachOnGround);
    RecordProperty("line_length_m", std::to_string(length));
    RecordProperty("clicked_ground_m", std::to_string(clicked));
    const QRect frame = window->frameGeometry();
    EXPECT_LE(frame.width(), 1366) << "the window grew past the screen to hold the panel";
    EXPECT_LE(frame.height(), 768);
    QvCadItemTriangulationDockWidget& dock = *opener().dock();
    EXPECT_FALSE(dock.isFloating());
    EXPECT_FALSE(
        QRect(dock.mapToGlobal(QPoint()), dock.size()).intersects(QRect(view.mapToGlobal(QPoint()), view.size())));
    screenshot(*window, "line_tool_beside_the_panel");
}

/// At a laptop's size, the Edit tool's click on a stored line brings the panel up beside the view: the line stays
/// under the pointer as the view narrows, so the next click, where the user saw a vertex, takes that vertex, and the
/// vertex can be moved. The panel's going and coming back with the tab, and its closing, move nothing either.
TEST_F(TriangulationDockInTheWindow, AnEditClickThatBringsThePanelUpLeavesTheLineUnderThePointer) {
    ASSERT_NO_FATAL_FAILURE(openTheCadTabOnALaptop());
    QvRenderArea& view = *window->renderArea();
    ASSERT_FALSE(opener().dock());

    // A line across the left of the view, which the panel leaves uncovered, on the ground under three places.
    const ViewSight before(view, scene.target.z());
    const int middle = view.height() / 2;
    std::vector<QPoint> places;
    for (const QPoint place : {QPoint(120, middle + 100), QPoint(300, middle - 120), QPoint(520, middle + 40)})
        places.push_back(view.mapToGlobal(place));
    MorvaneGeometryData& data = *window->project()->geometryData();
    drawing::Line drawn = data.createLine();
    for (const QPoint& place : places)
        drawn.appendVertex((before.groundUnder(place) - scene.target).cast<float>());
    data.addLine(drawn, scene.target);
    const std::size_t index = data.lines().size() - 1;
    const auto vertex = [&](int k) -> Eigen::Vector3d {
        return data.lines()[index].vertices[k].position.cast<double>() + data.origin();
    };
    settle(view);
    ASSERT_TRUE(waitUntil([&] {
        return QGuiApplication::topLevelAt(view.mapToGlobal(view.rect().center())) == window->windowHandle();
    })) << "the window is not where it was placed";
    screenshot(*window, "edit_tool_before_the_panel");

    using Hovered = cad::Controller::HoveredItem;
    const auto hoversTheLine = [&] {
        return dynamic_cast<const Hovered::Item<drawing::Line, Hovered::LineParams>*>(
                   controller().hoveredItem().get()) != nullptr;
    };
    const auto hoversTheLastVertex = [&] {
        const auto* hovered = dynamic_cast<const Hovered::Item<drawing::Line, Hovered::LineVertexParams>*>(
            controller().hoveredItem().get());
        return hovered && hovered->vertex == 2;
    };
    ASSERT_TRUE(clickOnScreen((places[0] + places[1]) / 2, hoversTheLine, kHoverOnALoadedMachine));
    ASSERT_TRUE(waitUntil([&] { return opener().dock() && opener().dock()->isVisible(); }));
    QvCadItemTriangulationDockWidget& dock = *opener().dock();
    settle(view);
    screenshot(*window, "edit_tool_beside_the_panel");
    EXPECT_FALSE(
        QRect(dock.mapToGlobal(QPoint()), dock.size()).intersects(QRect(view.mapToGlobal(QPoint()), view.size())));

    // Every vertex is seen where it was before the panel came up, to the pixel.
    const auto seenAsBefore = [&](const char* when) {
        const ViewSight now(view, scene.target.z());
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(QLineF(now.whereSeen(vertex(k)), before.whereSeen(vertex(k))).length(), 1.0)
                << when << ", vertex " << k;
    };
    seenAsBefore("the panel up");

    // The click where the last vertex was seen takes that vertex; two more pick it up and drop it on the cloud.
    EXPECT_EQ(QApplication::widgetAt(places[2]), &view);
    ASSERT_TRUE(clickOnScreen(places[2], hoversTheLastVertex, kHoverOnALoadedMachine))
        << "the vertex is not where it was seen";
    using VertexItem = cad::Controller::CurrentItem::LineVertexItem;
    ASSERT_TRUE(waitUntil([&] {
        const auto* item = dynamic_cast<const VertexItem*>(controller().currentItem().item.get());
        return item && item->vertex == 2;
    }));
    ASSERT_TRUE(clickOnScreen(places[2], hoversTheLastVertex, kHoverOnALoadedMachine));
    const std::optional<QPoint> dropped =
        clickCloudNear(view.mapToGlobal(QPoint(420, middle + 150)), controller(), kHoverOnALoadedMachine);
    ASSERT_TRUE(dropped) << "no cloud point to drop the vertex on";
    const Eigen::Vector3d moved = before.groundUnder(*dropped);
    ASSERT_TRUE(waitUntil([&] { return (vertex(2) - moved).norm() < 2.0; })) << "the vertex was not moved there";
    settle(view);
    screenshot(*window, "edit_tool_vertex_moved");

    // The panel goes with the tab and comes back with it, and then is closed with its button.
    showTab(tabs(), "Point clouds");
    ASSERT_TRUE(waitUntil([&] { return !dock.isVisible(); }));
    settle(view);
    seenAsBefore("the panel gone with the tab");
    showTab(tabs(), "CAD");
    ASSERT_TRUE(waitUntil([&] { return dock.isVisible(); }));
    settle(view);
    seenAsBefore("the panel back with the tab");
    auto* close = dock.findChild<QAbstractButton*>("qt_dockwidget_closebutton");
    ASSERT_TRUE(close);
    click(*close);
    ASSERT_TRUE(waitUntil([&] { return !dock.isVisible(); }));
    settle(view);
    seenAsBefore("the panel closed");
}

/// The window of a French user on a laptop's screen, whose tabs need more room than the English ones.
class TriangulationDockInFrench : public WindowFixture {
protected:
    TriangulationDockInFrench() : scene(pictures.path()) {}

    void SetUp() override {
        SKIP_WITHOUT_OPEN_GL();
        french.load(":/translations/i18n_fr.qm");
        scene.project->saveAs(folder.filePath("scene.qvx"));
        start({folder.filePath("scene.qvx")});
        ASSERT_TRUE(waitUntil([&] {
            return window->project()->hasFilePath() && window->renderArea() && window->view().triangulationDock();
        }));
    }

    RunningLanguage french;
    QTemporaryDir pictures;
    ObservedScene scene;
};

// Chosen at 1366 x 768, the line tool brings up the panel beside the view with room for what it says: its count of
// images whole, and its views, while the view keeps room to draw in.
TEST_F(TriangulationDockInFrench, TheLineToolsPanelShowsItsTextsWholeOnALaptop) {
    window->setGeometry(0, 0, 1366, 768);
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle()->geometry() == window->geometry(); }));
    auto& tabs = find<QTabWidget>(window->view());
    showTab(tabs, QCoreApplication::translate("QvMorvane", "cad_tab"));
    cad::Controller& controller = *window->view().cadController();
    ASSERT_TRUE(waitUntil([&] { return controller.isRunning() && controller.currentTool() == 1; }));
    ASSERT_NO_FATAL_FAILURE(chooseTool(*window, QCoreApplication::translate("QvCadTab", "draw_line_tool")));
    TriangulationDockOpener& opener = *window->view().triangulationDock();
    ASSERT_TRUE(waitUntil([&] { return opener.dock() && opener.dock()->isVisible(); }));
    QvCadItemTriangulationDockWidget& dock = *opener.dock();
    processEvents();
    screenshot(*window, "line_tool_in_french_on_a_laptop");
    EXPECT_EQ(cutTextsOnShow(dock), QStringList());
    EXPECT_GE(dock.width(), dock.widget()->minimumSizeHint().width());
    EXPECT_GE(window->renderArea()->width(), window->renderArea()->sizeHint().width());
    EXPECT_LE(window->frameGeometry().width(), 1366);

    // The widest tab, back in sight, has its room again.
    showTab(tabs, QCoreApplication::translate("QvMorvane", "meshes_tab"));
    processEvents();
    EXPECT_EQ(cutTextsOnShow(*tabs.currentWidget()), QStringList());
    EXPECT_GE(tabs.currentWidget()->width(), tabs.currentWidget()->minimumSizeHint().width());
    EXPECT_LE(window->frameGeometry().width(), 1366);
    screenshot(*window, "meshes_tab_in_french_on_a_laptop");
}

/// On a processed survey, with the mouse.
class TriangulationOnTheBeach : public WindowFixture {
protected:
    using Hovered = cad::Controller::HoveredItem;
    using CloudHover = Hovered::Item<unsigned long long, Hovered::PointcloudPointParams>;

    void SetUp() override {
        // The point is picked in the 3D view, which the window makes only with OpenGL.
        SKIP_WITHOUT_OPEN_GL();
        const QString site = qEnvironmentVariable("TOLLVIK_BEACH_SITE");
        if (site.isEmpty())
            GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
        for (const QString& name : QDir(site).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(site).filePath(name), folder.filePath(name)));
        start({folder.filePath("site.qvx")});
        window->resize(1500, 950);
        ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath() && window->renderArea(); }));
        view = window->renderArea();
        layer = window->view().cadLayer();
        ASSERT_TRUE(layer);
        ASSERT_TRUE(waitUntil([&] { return !view->renderers().pointClouds().empty(); }));
        // The project opens on its textured mesh, and the CAD tab keeps what the view showed last: the cloud to pick
        // from is brought up through its own tab first.
        auto& tabs = find<QTabWidget>(window->view());
        showTab(tabs, "Point clouds");
        showTab(tabs, "CAD");
        ASSERT_TRUE(waitUntil([&] { return controller().isRunning() && controller().currentTool() == 1; }));
    }

    cad::Controller& controller() const { return *window->view().cadController(); }
    MorvaneGeometryData& data() const { return *window->project()->geometryData(); }
    const MorvaneImageSet& images() const { return *window->project()->imageSet(); }
    Eigen::Vector3d pointPosition() const { return data().points()[0].location.cast<double>() + data().origin(); }

    void chooseTool(const QString& text) { ::chooseTool(*window, text); }

    /// Hovers near `at` until a cloud point is under the pointer, and clicks it.
    void pickCloud(QPointF at) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const QPointF place = at + QPointF(attempt % 7, attempt / 7);
            const Hovered::Base* before = controller().hoveredItem().get();
            moveMouse(*view, place);
            if (waitUntil(
                    [&] {
                        const Hovered::Base* now = controller().hoveredItem().get();
                        return now != before && dynamic_cast<const CloudHover*>(now);
                    },
                    std::chrono::milliseconds(500))) {
                click(*view, place);
                return;
            }
        }
        FAIL() << "no cloud point near " << at.x() << ", " << at.y();
    }

    /// The window with the 3D view's last frame and the floating dock over it.
    void windowShot(QvCadItemTriangulationDockWidget& dock, const QString& name) {
        QImage image = screenshot(*window, name + "_grab");
        QPainter painter(&image);
        painter.drawImage(view->mapTo(window.get(), QPoint(0, 0)), view->capture());
        painter.drawImage(window->mapFromGlobal(dock.mapToGlobal(QPoint())), dock.grab().toImage());
        painter.end();
        saveScreenshot(image, name);
    }

    /// The views that see `world` inside the picture, by the scene's own cameras.
    std::set<std::uint64_t> viewsSeeing(const Eigen::Vector3d& world) const {
        std::set<std::uint64_t> seeing;
        for (const auto& [viewId, viewData] : images().bundle()->views)
            if (const std::optional<ViewCamera> camera = cameraOfView(images(), viewId);
                camera && camera->model->projectToImage(camera->pose.apply(world), false))
                seeing.insert(viewId);
        return seeing;
    }

    QvRenderArea* view = nullptr;
    QvCadLayer* layer = nullptr;
};

TEST_F(TriangulationOnTheBeach, APickedPointShowsInEveryPhotographAndFollowsItsDraggedMarks) {
    chooseTool("Draw points tool");
    ASSERT_TRUE(waitUntil([&] { return controller().currentTool() == cad::Controller::DrawPoint; }));
    pickCloud(QPointF(view->width() / 2.0 - 80, view->height() / 2.0 + 40));
    ASSERT_TRUE(waitUntil([&] { return data().points().size() == 1; }));
    const Eigen::Vector3d picked = pointPosition();

    // The edit tool makes the point current with a click on it.
    chooseTool("Edit tool");
    ASSERT_TRUE(waitUntil([&] { return controller().currentTool() == cad::Controller::Edit; }));
    const std::optional<QPointF> onScreen = view->camera().project(picked, {}, true);
    ASSERT_TRUE(onScreen);
    moveMouse(*view, *onScreen);
    ASSERT_TRUE(waitUntil(
        [&] { return view->lastMousePos() == onScreen->toPoint() && controller().hoveredItem() != nullptr; }));
    click(*view, *onScreen);
    TriangulationDockOpener& opener = *window->view().triangulationDock();
    ASSERT_TRUE(waitUntil([&] { return opener.dock() && opener.dock()->isVisible(); }));
    QvCadItemTriangulationDockWidget& dock = *opener.dock();
    QvCadItemTriangulationWidget& panel = dock.triangulationWidget();

    // Every photograph that sees the point, and no other, each with its crosshair on the projection.
    const std::set<std::uint64_t> seeing = viewsSeeing(picked);
    ASSERT_GE(seeing.size(), 3u);
    ASSERT_TRUE(waitUntil([&] { return viewsOf(dock).size() == seeing.size(); }));
    EXPECT_EQ(panel.countLabel().text(), QString("%1/%2").arg(seeing.size()).arg(images().bundle()->views.size()));
    double worst = 0;
    QScrollBar& scroll = *panel.scrollArea().verticalScrollBar();
    for (QvViewObservationRenderArea* shown : viewsOf(dock)) {
        const std::uint64_t viewId = *shown->requestedView();
        EXPECT_TRUE(seeing.contains(viewId)) << viewId;
        scroll.setValue(shown->y());
        ASSERT_TRUE(waitUntil([&] {
            return shown->imageItem().hasPicture() && shown->currentItem().crosshairs().size() == 1 &&
                   shown->currentItem().crosshairs()[0]->isVisible();
        }));
        const std::optional<ViewCamera> camera = cameraOfView(images(), viewId);
        const Eigen::Vector2d expected = camera->model->projectWithPose(camera->pose, picked);
        const QPointF at = shown->currentItem().crosshairs()[0]->scenePos();
        worst = std::max(worst, (Eigen::Vector2d(at.x(), at.y()) - expected).norm());
        EXPECT_TRUE(shown->mapToScene(shown->viewport()->rect()).boundingRect().contains(at)) << viewId;
    }
    EXPECT_LT(worst, 2.0);
    RecordProperty("worst_crosshair_offset_px", std::to_string(worst));
    scroll.setValue(0);
    ASSERT_TRUE(waitUntil([&] { return viewsOf(dock).front()->imageItem().hasPicture(); }));
    ASSERT_TRUE(waitUntilSteady(dock));
    windowShot(dock, "triangulation_dock_beach");

    // Marks dragged in three photographs to where a point 0.86 m away, mostly below, would show. Two put it there, so
    // the third crosshair is dragged aside first.
    panel.zoomSlider().setValue(20);
    processEvents();
    const Eigen::Vector3d moved = picked + Eigen::Vector3d(0.3, -0.2, -0.78);
    std::vector<ImageMark> marks;
    std::vector<double> agreements;
    const std::vector<QvViewObservationRenderArea*> shownViews = viewsOf(dock);
    for (std::size_t k = 0; k < 3; ++k) {
        QvViewObservationRenderArea* shown = shownViews[k];
        const std::uint64_t viewId = *shown->requestedView();
        scroll.setValue(shown->y());
        ASSERT_TRUE(waitUntil([&] { return shown->imageItem().hasPicture(); }));
        processEvents();
        const std::optional<ViewCamera> camera = cameraOfView(images(), viewId);
        const Eigen::Vector2d target = camera->model->projectWithPose(camera->pose, moved);
        // Each answer rebuilds the crosshairs and may refit the view.
        const auto dragToTarget = [&](const QPointF& aside) {
            const Eigen::Vector3d before = pointPosition();
            const QPointF from = shown->currentItem().crosshairs().at(0)->scenePos();
            drag(*shown->viewport(), shown->viewportTransform().map(from),
                 shown->viewportTransform().map(QPointF(target.x(), target.y())) + aside);
            ASSERT_TRUE(waitUntil([&] { return pointPosition() != before; })) << k;
            processEvents();
        };
        if (k == 2) {
            ASSERT_NO_FATAL_FAILURE(dragToTarget({30, 20}));
        }
        ASSERT_NO_FATAL_FAILURE(dragToTarget({}));
        const auto& observations = panel.landmarks().itemState().landmarks.at(0)->observations;
        ASSERT_TRUE(observations.contains(viewId));
        marks.push_back({camera->model.get(), camera->pose, observations.at(viewId).position});
        if (marks.size() >= 2)
            agreements.push_back((pointPosition() - triangulateLinear(marks)).norm());
    }
    ASSERT_EQ(agreements.size(), 2u);
    EXPECT_LT(agreements[0], 1e-3);
    EXPECT_LT(agreements[1], 1e-3);
    RecordProperty("two_marks_vs_linear_m", std::to_string(agreements[0]));
    RecordProperty("three_marks_vs_linear_m", std::to_string(agreements[1]));
    RecordProperty("vs_intended_m", std::to_string((pointPosition() - moved).norm()));
    ASSERT_TRUE(waitUntilSteady(dock));
    windowShot(dock, "triangulation_dock_beach_moved");
}

} // namespace
