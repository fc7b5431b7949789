#pragma once

#include "app/commands/commands.h"
#include "app/window/main_window.h"
#include "app/window/open_gl_notice.h"
#include "app/window/project_view.h"
#include "core/settings/application_settings.h"
#include "crs/epsg/registries.h"
#include "ortho/true_ortho/offscreen_renderer.h"
#include "support/gui/input.h"
#include "support/gui/screen.h"
#include "support/view/desktop.h"
#include "support/view/view_fixture.h"
#include "view/render/render_area.h"

#include <QOffscreenSurface>

#include <unistd.h>

using support::Desktop;

/// How many pixels of a 3D view's picture are not its background.
inline int drawnPixels(const QImage& picture) {
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != support::kViewBackground;
    return drawn;
}

/// Until the window's layout has settled and `view` has drawn a frame of its final size: what is placed or hovered
/// before a late resize is no longer where the test put it.
inline void settle(QvRenderArea& view) {
    for (int round = 0; round < 20; ++round) {
        const QSize size = view.size();
        ASSERT_TRUE(support::waitUntil([&] { return view.capture().size() == size * view.devicePixelRatioF(); }));
        ASSERT_TRUE(support::waitUntilSteady(*view.window()));
        if (view.size() == size)
            return;
    }
    FAIL() << "the view keeps changing its size";
}

/// The frame of `view` once its frames stay alike: what the first frames after a page opens still lack (labels, a
/// late resize) is then drawn.
inline QImage steadyCapture(QvRenderArea& view) {
    settle(view);
    const QImage steady = support::steadyPicture([&] { return view.capture(); });
    if (!steady.isNull())
        return steady;
    ADD_FAILURE() << "the view keeps changing its picture";
    return view.capture();
}

/// Where the platform gives no OpenGL surface, as with no display, a true orthophoto cannot be drawn: a job that makes
/// one ends with this error, once it has made its other results. Empty where one can be drawn.
inline QString trueOrthophotoError() {
    if (OffscreenRenderer::createSurface())
        return {};
    return QCoreApplication::translate("TrueOrthophotoCalculation", "no_opengl_surface");
}

/// The tables that start-up fills, default settings, a folder for files and, on request, the main window.
class WindowFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        registerProjectMetaTypes();
        ASSERT_TRUE(crs::loadEpsgDatabase());
    }

    WindowFixture() { ApplicationSettings::instance() = {}; }
    ~WindowFixture() override { QDir::setCurrent(QDir::tempPath()); }

    void start(const QStringList& files = {}) {
        window = std::make_unique<QvMorvane>(files);
        window->resize(900, 600);
        support::show(*window);
    }

    /// Starts on a copy of the project saved in `site` with its files; false when no folder is named.
    bool startOnCopyOf(const QString& site) {
        if (site.isEmpty())
            return false;
        for (const QString& name : QDir(site).entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(QDir(site).filePath(name), folder.filePath(name)));
        start({folder.filePath("site.qvx")});
        window->resize(1600, 1000);
        return true;
    }

    /// Three oriented photographs in `folder`, with telemetry, in a project that is yet to be saved.
    std::shared_ptr<MorvaneProject> orientedPhotographs() {
        auto project = MorvaneProject::create();
        project->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
        project->imageSet()->setBaseDirectory(folder.path());
        support::addCameras(*project->imageSet(), {{0, 0, 90}, {20, 0, 90}, {40, 0, 90}});
        for (int photo = 0; photo < 3; ++photo)
            EXPECT_TRUE(support::fourColorImage().save(folder.filePath(QString("photo%1.jpg").arg(photo))));
        return project;
    }

    /// The window of `Shown` that the window's action `action` opens, once it shows; null, with a failure, where none
    /// does.
    template <class Shown>
    Shown* shownAfter(const QString& action) {
        support::triggerAction(*window, action);
        Shown* shown = nullptr;
        EXPECT_TRUE(support::waitUntil([&] {
            shown = window->findChild<Shown*>();
            return shown && shown->isVisible();
        })) << action.toStdString();
        return shown && shown->isVisible() ? shown : nullptr;
    }

    static support::ExpectedDialog answerSaveQuestion(QMessageBox::StandardButton answer) {
        return support::expectMessage("Do you want to save changes", answer);
    }

    template <class Dialog>
    static support::ExpectedDialog answerWith(const QString& button) {
        return support::expectDialog<Dialog>([button](Dialog& dialog) { support::clickButton(dialog, button); });
    }

    QTemporaryDir folder;
    Desktop desktop;
    std::unique_ptr<QvMorvane> window;
};
