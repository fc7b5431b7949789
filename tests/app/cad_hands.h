/// The hands of a user who draws in the window's CAD tab: choosing tools and clicking snapped points of the cloud.
#pragma once

#include "app/window/triangulation_dock_opener.h"
#include "project/cloud/cloud.h"
#include "support/gui/gui.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/panel/cad_tab.h"
#include "view/cad/panel/triangulation/triangulation_dock.h"
#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"
#include "view/render/renderers/point_cloud_render.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

class CadHands {
public:
    using Hovered = cad::Controller::HoveredItem;
    using CloudHover = Hovered::Item<unsigned long long, Hovered::PointcloudPointParams>;

    /// Shows the CAD tab of the window's 3D view, over its first cloud, and waits for its tools.
    void takeUp(QvMorvane& shown) {
        mainWindow = &shown;
        view = mainWindow->renderArea();
        ASSERT_TRUE(view);
        layer = mainWindow->view().cadLayer();
        ASSERT_TRUE(layer);
        controller = layer->controller();
        ASSERT_TRUE(support::waitUntil([&] { return !view->renderers().pointClouds().empty(); }));
        cloud = view->renderers().pointClouds().front()->cloud();
        tab = mainWindow->view().cadTab();
        ASSERT_TRUE(tab);
        support::showTab(support::find<QTabWidget>(mainWindow->view()), "CAD");
        ASSERT_TRUE(support::waitUntil([&] { return controller->isRunning() && controller->currentTool() == 1; }));
        settle(*view);
    }

    /// Makes a side tab of the window current, and returns it.
    static QWidget& showObjectTab(QvMorvane& shown, const QString& title) {
        auto& tabs = support::find<QTabWidget>(shown.view());
        support::showTab(tabs, title);
        return *tabs.currentWidget();
    }

    /// Shows or hides every object of a tab with the check box over its list.
    static void showAllOf(QvMorvane& shown, const QString& tabTitle, bool rendered) {
        QWidget& tab = showObjectTab(shown, tabTitle);
        QCheckBox* all = nullptr;
        for (QCheckBox* box : tab.findChildren<QCheckBox*>())
            if (box->isTristate() && box->isVisible())
                all = box;
        ASSERT_TRUE(all) << tabTitle.toStdString();
        const Qt::CheckState wanted = rendered ? Qt::Checked : Qt::Unchecked;
        for (int turn = 0; turn < 3 && all->checkState() != wanted; ++turn)
            support::clickOn(*all);
        ASSERT_EQ(all->checkState(), wanted) << tabTitle.toStdString();
    }

    /// Hides the meshes, whose triangles would be snapped to before the cloud's points, and shows the clouds.
    void showCloudsAlone() const {
        showAllOf(*mainWindow, "Meshes", false);
        showAllOf(*mainWindow, "Point clouds", true);
    }

    /// Clicks the tool's button in the tab's tool bars, and waits for the cloud snapper that it turns on and for the
    /// window to take the tool's options.
    void chooseTool(const QString& text) {
        for (QToolBar* bar : tab->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (action->text() == text) {
                    support::click(*bar->widgetForAction(action));
                    ASSERT_TRUE(support::waitUntil([&] { return layer->cloudAggregator().point.isReady(); },
                                                   std::chrono::seconds(120)));
                    // A tool's options can make the side panel taller than the window, which grows to hold them a
                    // few turns of the event loop after the click (the tools' machine takes the switch on one, the
                    // layouts follow): only then do points of the view stay where they are seen.
                    for (int turn = 0; turn < 5; ++turn)
                        support::processEvents();
                    ASSERT_TRUE(support::waitUntil([&] {
                        const QSize least = mainWindow->minimumSizeHint();
                        return mainWindow->height() >= least.height() && mainWindow->width() >= least.width();
                    }));
                    settle(*view);
                    if (closesTriangulationPanel) {
                        ASSERT_NO_FATAL_FAILURE(closeTriangulationPanel());
                    }
                    return;
                }
        FAIL() << "no tool " << text.toStdString();
    }

    /// A drawing tool brings the image triangulation panel up beside the view, which gives up its right part. A user
    /// who draws across the whole view and does not need the panel closes it with its button, and the view has its
    /// width and its ground back.
    void closeTriangulationPanel() const {
        TriangulationDockOpener* opener = mainWindow->view().triangulationDock();
        QvCadItemTriangulationDockWidget* dock = opener ? opener->dock() : nullptr;
        if (!dock || !dock->isVisible())
            return;
        auto* close = dock->findChild<QAbstractButton*>("qt_dockwidget_closebutton");
        ASSERT_TRUE(close);
        support::click(*close);
        ASSERT_TRUE(support::waitUntil([&] { return !dock->isVisible(); }));
        settle(*view);
    }

    /// Moves the pointer to `at` or near it until it hovers a cloud point, and returns that point.
    Eigen::Vector3d hoverCloud(QPointF at) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const QPointF place = at + QPointF(attempt % 7, attempt / 7);
            const Hovered::Base* before = controller->hoveredItem().get();
            support::moveMouse(*view, place);
            const auto hoversAnew = [&] {
                const Hovered::Base* now = controller->hoveredItem().get();
                return now != before && dynamic_cast<const CloudHover*>(now);
            };
            if (support::waitUntil(hoversAnew, std::chrono::milliseconds(500))) {
                lastPlace = place;
                return dynamic_cast<CloudHover&>(*controller->hoveredItem()).snappedPoint.absolute();
            }
        }
        const Hovered::Base* hovered = controller->hoveredItem().get();
        ADD_FAILURE() << "no cloud point near " << at.x() << ", " << at.y() << " but "
                      << (hovered ? typeid(*hovered).name() : "nothing") << " cloud snapper "
                      << layer->cloudAggregator().point.isEnabled() << " tool " << controller->currentTool()
                      << " modes " << controller->session().snapModes().modes().size() << " by modes "
                      << controller->session().isSnapByModes() << " blocked " << layer->isInputBlocked();
        windowShot("cad_no_hover");
        return Eigen::Vector3d::Zero();
    }

    /// Moves the pointer to `at`, and waits until the view has taken the move and something is hovered there.
    [[nodiscard]] bool hoverAt(QPointF at) {
        support::moveMouse(*view, at);
        return support::waitUntil(
            [&] { return view->lastMousePos() == at.toPoint() && controller->hoveredItem() != nullptr; });
    }

    /// Until the view's frames stay alike.
    [[nodiscard]] bool framesSettle() const {
        return !support::steadyPicture([&] { return view->capture(); }).isNull();
    }

    /// Hovers and clicks a cloud point near `at`; returns it.
    Eigen::Vector3d pick(QPointF at) {
        const Eigen::Vector3d point = hoverCloud(at);
        support::click(*view, lastPlace);
        return point;
    }

    /// How far the nearest point of the cloud lies from `absolute`.
    double distanceToCloud(const Eigen::Vector3d& absolute) const {
        double nearest = std::numeric_limits<double>::max();
        for (const PointXYZRGBL& point : *cloud)
            nearest =
                std::min(nearest, (Eigen::Vector3d(point.x, point.y, point.z) + cloud->origin() - absolute).norm());
        return nearest;
    }

    /// The window with the view's last frame: a grab of the window paints the view without what is painted over it.
    void windowShot(const QString& name) const {
        const QImage frame = view->capture();
        QImage image = support::screenshot(*mainWindow, name + "_grab");
        QPainter painter(&image);
        painter.drawImage(view->mapTo(mainWindow, QPoint(0, 0)), frame);
        painter.end();
        support::saveScreenshot(image, name);
    }

    Eigen::Vector3d absolute(const Eigen::Vector3f& position) const {
        return position.cast<double>() + data().origin();
    }

    MorvaneGeometryData& data() const { return *mainWindow->project()->geometryData(); }

    QvMorvane* mainWindow = nullptr;
    QvRenderArea* view = nullptr;
    QvCadLayer* layer = nullptr;
    ControllerHandle controller;
    QvCadTab* tab = nullptr;
    std::shared_ptr<MorvaneCloud> cloud;
    QPointF lastPlace;
    /// Whether `chooseTool` closes the image triangulation panel that a drawing tool brings up.
    bool closesTriangulationPanel = false;
};

/// The window on a copy of the processed beach (`TOLLVIK_BEACH_SITE`), at 1400 x 900, with the hands on its views;
/// skipped where there is none.
class CadOnTheBeach : public WindowFixture, public CadHands {
protected:
    void SetUp() override {
        if (!startOnCopyOf(qEnvironmentVariable("TOLLVIK_BEACH_SITE")))
            GTEST_SKIP() << "TOLLVIK_BEACH_SITE names no processed beach project";
        SKIP_WITHOUT_OPEN_GL();
        window->resize(1400, 900);
        ASSERT_TRUE(support::waitUntil([&] { return window->project()->hasFilePath() && window->renderArea(); }));
        takeUp(*window);
    }
};
