/// The small windows that a tool of the 3D view opens and works beside, on a laptop's screen.
#include "app/window/project_view.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/view/view_fixture.h"
#include "view/popups/clouds/color_based_selection_dialog.h"
#include "view/popups/orthoplane/orthoplane_calc_options_popup.h"
#include "view/popups/registration/transform_box_popup.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/widgets/toolbar/viewer_toolbar.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

using namespace support;

namespace {

// The points lie on a 20 by 20 grid with steps of 1, held as small floats beside the large origin.
// At 5000000 a float can only step by 0.5, so coordinates with the origin added in would collapse
// the grid. Point 47, for example, gets x = 47 % 20 = 7, y = 47 / 20 = 2 by integer division, and
// z = 0.1 * (47 % 3) = 0.2.
MorvanePointCloud::Ptr surveyedPatch() {
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setName("patch");
    cloud->setOrigin({500000, 5000000, 300});
    for (int i = 0; i < 400; ++i) {
        PointXYZRGBL point;
        point.setPosition({float(i % 20), float(i / 20), 0.1f * float(i % 3)});
        cloud->storedPoints().push_back(point);
    }
    cloud->resetHistory();
    return cloud;
}

/// Counts the windows that the window system makes active, which then take the keys.
class ActivationCount : public QObject {
public:
    // A filter on the application object sees the events of the widgets before they do, so one
    // counter covers windows that are only created later.
    ActivationCount() { qApp->installEventFilter(this); }
    ~ActivationCount() override { qApp->removeEventFilter(this); }
    // Only addresses are compared and none is followed, so an entry for a window that has since
    // been deleted does no harm.
    int of(const QWidget* window) const { return int(std::count(m_activated.begin(), m_activated.end(), window)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The application's filter also sees objects that are no widgets, such as a QWindow, so
        // the type is checked before the cast below.
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType())
            m_activated.push_back(static_cast<QWidget*>(watched));
        // False lets the event go on to its receiver, so counting doesn't change what the windows
        // do.
        return false;
    }

private:
    std::vector<const QObject*> m_activated;
};

/// The window over a small cloud, filling a screen of 1366 x 768 or the top left of a larger one, on its Point
/// clouds tab.
class ToolWindows : public WindowFixture {
protected:
    // The order matters: the render area must exist before the cloud's renderer can be waited for,
    // and the window must have its final size before a test measures positions on the screen. A
    // failed ASSERT here ends the set-up, and the test body doesn't run.
    void SetUp() override {
        SKIP_WITHOUT_OPEN_GL();
        start();
        ASSERT_TRUE(waitUntil([&] { return window->view().renderArea(); }));
        cloud = surveyedPatch();
        window->project()->addPointCloud(cloud);
        window->setGeometry(0, 0, 1366, 768);
        // The window system applies a geometry in its own time, so this waits until the native
        // window agrees with the widget.
        ASSERT_TRUE(waitUntil([&] { return window->windowHandle()->geometry() == window->geometry(); }));
        ASSERT_TRUE(waitUntil([&] { return view().pointCloudRenderer(cloud.get()) != nullptr; }));
        showTab(find<QTabWidget>(window->view()), "Point clouds");
        settle(view());
    }

    QvRenderArea& view() const { return *window->view().renderArea(); }
    QvPointCloudTab& cloudTab() const { return window->view().pointCloudTab(); }

    // Titles and entries are matched by their exact text, including any "&" that marks a shortcut.
    // The ASSERT and FAIL macros return from this function only, so a caller has to check for
    // fatal failures itself.
    void chooseFromMenuBar(const QString& title, const QString& item) const {
        QMenuBar& bar = *window->menuBar();
        for (QAction* action : bar.actions())
            if (action->text() == title) {
                click(bar, QRectF(bar.actionGeometry(action)).center());
                QMenu* menu = action->menu();
                ASSERT_TRUE(waitUntil([menu] { return menu->isVisible(); }));
                for (QAction* entry : menu->actions())
                    if (entry->text() == item)
                        return click(*menu, QRectF(menu->actionGeometry(entry)).center());
                // An open menu would hold on to the mouse and keys, so it is closed before the
                // failure is reported.
                menu->close();
                FAIL() << "no entry " << item.toStdString();
            }
        FAIL() << "no menu " << title.toStdString();
    }

    MorvanePointCloud::Ptr cloud;
};

// One tool to try: `open` starts it the way a user would, and `shown` looks its window up afresh
// at each call, giving null until there is one. `open` returns nothing, which the ASSERT macros
// inside it need.
struct ToolWindowCase {
    const char* name;
    std::function<void()> open;
    std::function<QWidget*()> shown;
};

TEST_F(ToolWindows, OpenBesideTheViewAndLeaveItTheKeys) {
    const std::vector<ToolWindowCase> cases{
        {"select by color",
         [this] {
             QToolButton* found = nullptr;
             // Other buttons may carry the same text, so only a visible one counts; with several,
             // the last one found is used.
             for (QToolButton* button : cloudTab().findChildren<QToolButton*>())
                 if (button->text() == "Select" && button->isVisible())
                     found = button;
             ASSERT_TRUE(found);
             QToolButton& select = *found;
             ASSERT_EQ(select.popupMode(), QToolButton::MenuButtonPopup);
             // The arrow at the button's right end opens its menu.
             ASSERT_TRUE(chooseFromPoppedMenu(
                 "By color", [&] { click(select, QPointF(select.width() - 5, select.height() / 2)); }));
         },
         [this]() -> QWidget* { return cloudTab().findChild<ColorBasedSelectionDialog*>(); }},
        {"transform",
         [this] {
             QTreeView& tree = cloudTab().tree();
             const QModelIndex group = tree.model()->index(0, 0);
             const QModelIndex row = tree.model()->index(0, 0, group);
             ASSERT_EQ(row.data().toString(), "patch");
             // The row's rectangle is in the coordinates of the viewport, while the context menu
             // is requested on the tree itself, so the point is converted.
             const QPoint place = tree.viewport()->mapTo(&tree, tree.visualRect(row).center());
             ASSERT_TRUE(chooseFromPoppedMenu("Transform", [&] { requestContextMenu(tree, QPointF(place)); }));
         },
         [this]() -> QWidget* { return window->findChild<QvTransformBoxPopup*>(); }},
        {"orthophoto on a custom plane", [this] { chooseFromMenuBar("Orthophoto", "Calculate new (custom plane)"); },
         [this]() -> QWidget* { return window->findChild<QvOrthoplaneCalcOptionsPopup*>(); }},
    };
    const QRect room = view().screen()->availableGeometry();
    for (const ToolWindowCase& tool : cases) {
        SCOPED_TRACE(tool.name);
        // Made before the tool opens, so that an activation during the opening is counted too.
        ActivationCount activations;
        // An ASSERT that fails inside the lambda only leaves the lambda; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(tool.open());
        // Becomes null by itself if closing deletes the window, which the wait at the end of the
        // loop relies on.
        QPointer<QWidget> popup;
        ASSERT_TRUE(waitUntil([&] { return (popup = tool.shown()) && popup->isVisible(); }));
        ASSERT_TRUE(waitUntil([&] { return popup->windowHandle() && popup->windowHandle()->isExposed(); }));
        const QRect shown = popup->frameGeometry();
        const QRect viewOnScreen(view().mapToGlobal(QPoint(0, 0)), view().size());
        saveScreenshot(view().screen()->grabWindow(0).toImage(),
                       QString("tool_window_%1").arg(QString(tool.name).replace(' ', '_')));
        // Where the room beside the view is too narrow for it, it covers no more of the view than it must.
        const int besideRoom = std::max(viewOnScreen.left() - room.left(), room.right() - viewOnScreen.right());
        // With the room from x = 0 to 1365 and the view from 300 to 1365, the wider side is 300. A
        // window 380 wide must then cover 80 of the view, and one up to 300 wide must cover
        // nothing.
        const int unavoidable = std::max(0, shown.width() - besideRoom);
        const QRect covered = shown.intersected(viewOnScreen);
        EXPECT_LE(covered.isEmpty() ? 0 : covered.width(), unavoidable)
            << "the window at " << shown.x() << ", " << shown.y() << " " << shown.width() << " x " << shown.height()
            << " over the view at " << viewOnScreen.x() << ", " << viewOnScreen.y() << " " << viewOnScreen.width()
            << " x " << viewOnScreen.height();
        for (const QWidget* bar : view().findChildren<QvViewerToolbar*>()) {
            const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            EXPECT_FALSE(bar->isVisible() && shown.intersects(barOnScreen)) << "over a tool bar of the view";
        }
        EXPECT_TRUE(room.contains(shown)) << "inside the screen";
        EXPECT_EQ(activations.of(popup), 0) << "the tool window took the keys from the window";
        popup->close();
        // Whether the tool deletes its window on closing or only hides it, the next case starts
        // without it.
        ASSERT_TRUE(waitUntil([&] { return !popup || !popup->isVisible(); }));
        showTab(find<QTabWidget>(window->view()), "Point clouds");
    }
}

} // namespace
