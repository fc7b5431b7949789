/// The window on a laptop's screen: 1366 x 768 pixels with a task bar.
#include "app/window/startup_view.h"
#include "core/settings/languages.h"
#include "image/camera/pinhole.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/gui/input.h"
#include "view/popups/processing/camera_parameters_dialog.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

using namespace support;

namespace {

/// What a screen of 1366 x 768 pixels leaves to a window beside a task bar of 40 pixels.
const QRect kLaptopRoom(0, 0, 1366, 728);
/// The largest minimum size that fits such a screen and one at 150 % of 1920 x 1080, with room for a window's frame.
const QSize kLargestMinimum(1280, 700);

bool isControl(const QWidget& widget) {
    // The editors inside fields and the scroll bars of lists are parts of other controls.
    if (qobject_cast<const QScrollBar*>(&widget) || qobject_cast<const QAbstractSpinBox*>(widget.parentWidget()) ||
        qobject_cast<const QComboBox*>(widget.parentWidget()))
        return false;
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QSlider*>(&widget);
}

/// The lowest of the controls that `panel` shows, the rightmost of those on one line.
QWidget* lastControl(QWidget& panel) {
    QWidget* last = nullptr;
    QPoint lastCorner;
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&panel) || !isControl(*child))
            continue;
        const QPoint corner = child->mapTo(&panel, QPoint(child->width(), child->height()));
        if (!last || corner.y() > lastCorner.y() || (corner.y() == lastCorner.y() && corner.x() > lastCorner.x())) {
            last = child;
            lastCorner = corner;
        }
    }
    return last;
}

/// Whether the whole of `control` is on show and inside the laptop's room.
bool wholeOnScreen(const QWidget& control) {
    const QRect onScreen(control.mapToGlobal(QPoint()), control.size());
    return control.isVisible() && kLaptopRoom.contains(onScreen) &&
           control.visibleRegion().boundingRect() == control.rect();
}

/// Turns the wheel over the panel's free space, as a user would to bring a control into view, until `control` is
/// whole on the screen. False when no turn brings it there.
bool scrollUntilOnScreen(QWidget& panel, const QWidget& control) {
    constexpr int kMostNotches = 60;
    auto* scroller = panel.findChild<QAbstractScrollArea*>("panelScrollArea");
    for (int notch = 0; notch < kMostNotches && !wholeOnScreen(control); ++notch) {
        if (!scroller)
            return false;
        QWidget& viewport = *scroller->viewport();
        const bool above = control.mapTo(&viewport, QPoint()).y() < 0;
        wheel(viewport, above ? 1 : -1, QPointF(viewport.width() - 2, 2));
        processEvents();
    }
    return wholeOnScreen(control);
}

class LaptopScreen : public WindowFixture {
protected:
    /// The window at the first start, made to fill the laptop's room as a window manager would make it: with its frame,
    /// where the platform draws one, inside the room too.
    void startOnLaptop() {
        start();
        window->setGeometry(kLaptopRoom.marginsRemoved(window->windowHandle()->frameMargins()));
        processEvents();
        ASSERT_TRUE(waitUntilSteady(*window));
    }

    QTabWidget& tabs() const { return find<QTabWidget>(*window, "tabs"); }

    void expectFits(const std::string& where) const {
        const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_LE(minimum.width(), kLargestMinimum.width()) << where;
        EXPECT_LE(minimum.height(), kLargestMinimum.height()) << where;
        EXPECT_TRUE(kLaptopRoom.contains(window->frameGeometry())) << where;
    }

    /// The panel on show fits, and its last control can be brought onto the screen.
    void expectLastControlReached(const QString& name) {
        ASSERT_TRUE(waitUntilSteady(*window));
        SCOPED_TRACE(name.toStdString());
        expectFits(name.toStdString());
        QWidget& panel = *tabs().currentWidget();
        QWidget* last = lastControl(panel);
        ASSERT_TRUE(last);
        EXPECT_TRUE(scrollUntilOnScreen(panel, *last))
            << last->metaObject()->className() << " '" << last->objectName().toStdString() << "' lies at "
            << last->mapToGlobal(QPoint(0, last->height())).y() << " px";
        screenshot(*window, "laptop_" + name);
    }
};

TEST_F(LaptopScreen, TheLastControlOfEveryPanelIsReached) {
    startOnLaptop();
    screenshot(*window, "laptop_first_start");
    expectFits("first start");
    QTabBar& bar = *tabs().tabBar();
    for (int tab = 0; tab < tabs().count(); ++tab) {
        click(bar, QRectF(bar.tabRect(tab)).center());
        ASSERT_TRUE(waitUntil([&] { return tabs().currentIndex() == tab; }));
        expectLastControlReached(QString("tab_%1").arg(tab));
    }
}

/// Whatever the language, the window fits the laptop, beside its 3D views or beside the notice that stands in for them
/// where the platform offers no OpenGL; the notice is whole there.
TEST_F(LaptopScreen, TheWindowFitsInEveryLanguage) {
    RunningLanguage running;
    for (const LanguageOption& language : languageOptions()) {
        SCOPED_TRACE(language.path.toStdString());
        running.load(language.path);
        startOnLaptop();
        expectFits("first start");
        if (!QvRenderArea::isOpenGlUsable()) {
            showTab(tabs(), QCoreApplication::translate("QvMorvane", "point_clouds_tab"));
            ASSERT_TRUE(waitUntilSteady(*window));
            const QString notice = std::unique_ptr<QLabel>(makeNoOpenGlNotice())->text();
            int shown = 0;
            for (const QLabel* label : window->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == notice) {
                    ++shown;
                    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
                    EXPECT_TRUE(kLaptopRoom.contains(QRect(label->mapToGlobal(QPoint()), label->size())));
                }
            EXPECT_EQ(shown, 1);
            screenshot(*window, "laptop_no_open_gl_" + QFileInfo(language.path).completeBaseName());
        }
        window.reset();
    }
}

/// The width of the first line of text that `tile` shows, from its leftmost to its rightmost lit pixel. The line ends
/// at the first gap of a few rows, wider than that between a letter and its accent.
int firstLineWidth(QWidget& tile) {
    constexpr int kLit = 160;
    constexpr int kGapBetweenLines = 4;
    const QImage image = tile.grab().toImage();
    int left = image.width();
    int right = -1;
    int unlitRows = 0;
    for (int y = 0; y < image.height() && (right < 0 || unlitRows < kGapBetweenLines); ++y) {
        bool lit = false;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > kLit) {
                lit = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        unlitRows = lit ? 0 : unlitRows + 1;
    }
    return right - left + 1;
}

/// The titles of the start page's tiles stay whole, in every language, in a window of the first start's size on the
/// laptop and in one of its least width: a title of Chinese, Japanese or Korean, which may break between any two of
/// its characters, lost its last one to a second line.
TEST_F(LaptopScreen, TheStartPageKeepsItsTitlesWholeInEveryLanguage) {
    constexpr double kFirstStartShare = 0.8;
    RunningLanguage running;
    for (const LanguageOption& language : languageOptions()) {
        SCOPED_TRACE(language.path.toStdString());
        running.load(language.path);
        start();
        QvStartupView& page = *window->view().startupView();
        const QString name = QFileInfo(language.path).completeBaseName();
        for (const int width : {int(kLaptopRoom.width() * kFirstStartShare), window->minimumSizeHint().width()}) {
            window->resize(width, int(kLaptopRoom.height() * kFirstStartShare));
            ASSERT_TRUE(waitUntilSteady(*window));
            screenshot(*window, QString("start_page_%1_%2").arg(name).arg(width));
            int tiles = 0;
            for (QLabel* tile : page.findChildren<QLabel*>()) {
                if (tile->property("class") != "new_project" || !tile->isVisible())
                    continue;
                for (const char* key : {"new_project", "open_project"}) {
                    const QString title = QCoreApplication::translate("QvStartupView", key);
                    if (!tile->text().contains(title.toHtmlEscaped()))
                        continue;
                    ++tiles;
                    const int whole = QFontMetrics(tile->font()).tightBoundingRect(title).width();
                    EXPECT_GT(firstLineWidth(*tile), 0.95 * whole) << title.toStdString() << " at " << width;
                }
            }
            EXPECT_EQ(tiles, 2);
        }
        window.reset();
    }
}

/// A Japanese system gives the window a font of a larger line height, which made every button of the panels taller;
/// the lists of clouds and meshes then kept what room was left, two rows and a half, in place of the panel scrolling.
TEST_F(LaptopScreen, TheListsKeepTheirRowsInAFontOfTallLines) {
    const QString tallLines = "Noto Sans CJK JP";
    if (!QFontDatabase().families().contains(tallLines))
        GTEST_SKIP() << "no " << tallLines.toStdString() << " on this machine";
    const QFont before = QApplication::font();
    QFont font(tallLines);
    font.setPointSizeF(before.pointSizeF());
    QApplication::setFont(font);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    startOnLaptop();
    for (const char* tab : {"point_clouds_tab", "meshes_tab"}) {
        SCOPED_TRACE(tab);
        showTab(tabs(), QCoreApplication::translate("QvMorvane", tab));
        ASSERT_TRUE(waitUntilSteady(*window));
        expectFits(tab);
        const QTreeView& list = find<QTreeView>(*tabs().currentWidget());
        ASSERT_TRUE(list.isVisible());
        const int line = list.fontMetrics().height();
        EXPECT_GE(list.viewport()->height(), 6 * line) << "lines of " << line << " px";
        screenshot(*window, QString("laptop_tall_lines_") + tab);
    }
}

// The camera parameters open at twice their natural size where the screen has room for it; on a laptop that would
// put their buttons below the screen.
TEST_F(LaptopScreen, TheCameraParametersLieWithinTheScreen) {
    startOnLaptop();
    window->project()->imageSet()->bundle()->intrinsics_prior[1] = CameraIntrinsicParameters{
        .camera_make = "DJI",
        .camera_model = "FC300S",
        .focal_length = 3.61,
        .image_size = {4000, 2250},
        .camera = std::make_shared<PinholeBrownT2>(4000, 2250, 2285.714, 1999.5, 1124.5, 0, 0, 0, 0, 0)};
    QRect shown;
    QSize natural;
    const auto dialog = expectDialog<CameraParametersDialog>([&](CameraParametersDialog& parameters) {
        processEvents();
        natural = parameters.sizeHint();
        shown = parameters.frameGeometry();
        screenshot(parameters, "laptop_camera_parameters");
        parameters.reject();
    });
    triggerAction(*window, "Camera parameters");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(shown)) << shown.width() << " x " << shown.height() << " px at " << shown.x() << ", "
                                        << shown.y() << " on a screen of " << screen.width() << " x " << screen.height()
                                        << ", twice " << natural.width() << " x " << natural.height();
}

TEST_F(LaptopScreen, TheCadPanelIsReachedWithEveryTool) {
    startOnLaptop();
    QTabBar& bar = *tabs().tabBar();
    int cad = 0;
    while (cad < tabs().count() && tabs().tabText(cad) != "CAD")
        ++cad;
    // The CAD tab draws in the 3D view, and the window makes neither without OpenGL.
    if (cad == tabs().count() && !QvRenderArea::isOpenGlUsable())
        GTEST_SKIP() << "the platform offers no OpenGL for the 3D views";
    ASSERT_LT(cad, tabs().count()) << "no CAD tab";
    click(bar, QRectF(bar.tabRect(cad)).center());
    ASSERT_TRUE(waitUntil([&] { return tabs().currentIndex() == cad; }));
    QToolBar& toolsBar = find<QToolBar>(*tabs().currentWidget());
    int tools = 0;
    for (QAction* tool : toolsBar.actions()) {
        auto* button = qobject_cast<QToolButton*>(toolsBar.widgetForAction(tool));
        if (!tool->isCheckable() || !tool->isEnabled() || !button || !button->isVisible())
            continue;
        const QString name = tool->text();
        ASSERT_TRUE(scrollUntilOnScreen(*tabs().currentWidget(), *button)) << name.toStdString();
        if (!tool->isChecked())
            click(*button);
        ASSERT_TRUE(waitUntil([tool] { return tool->isChecked(); })) << name.toStdString();
        ++tools;
        expectLastControlReached("cad_" + name.toLower().replace(' ', '_'));
    }
    EXPECT_GE(tools, 5);
}

} // namespace
