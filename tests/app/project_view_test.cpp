/*
 * Exercises a ProjectView placed inside a fake window, mostly through the WindowHost interface it
 * offers to its own tabs and views. The fixture builds a fresh window, project and shown view for
 * each test. The checks separate what the view answers itself (project, coordinate handler, view
 * model) from what it passes on to the window (autosave, command refresh, jobs), and then follow
 * the start page, the tabs and the recorder. Where OpenGL is not usable, the tests either expect a
 * notice in place of the 3D view, stop early or skip.
 */
#include "app/window/project_view.h"
#include "app/window/startup_view.h"
#include "crs/epsg/registries.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "support/view/view_fixture.h"
#include "view/popups/recorder/recorder.h"
#include "view/render/render_area.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/render2d/profile/profile_viewer.h"
#include "view/render2d/xray/xray_render_area_aggregator.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>

using namespace support;

namespace {

class ProjectViewOnAFakeHost : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the EPSG database is loaded before the
    // constructor looks up a code in it.
    static void SetUpTestSuite() {
        registerProjectMetaTypes();
        ASSERT_TRUE(crs::loadEpsgDatabase());
    }

    // The members are initialised before this body runs, so the view already exists when the
    // project gets its projection.
    ProjectViewOnAFakeHost() {
        project->setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
        centre.resize(640, 480);
        support::show(centre);
    }

    // Declaration order matters: the view takes the project and the window, so both must be built
    // before it and destroyed after it.
    FakeHost window;
    MorvaneProject::Ptr project = MorvaneProject::create();
    ProjectView centre{project, true, window};
    /// What the tabs and views built by the centre see of it.
    WindowHost& host = centre;
};

TEST_F(ProjectViewOnAFakeHost, AnswersForItsOwnProjectAndItsViews) {
    EXPECT_EQ(host.project(), project);
    // The window has a project answer of its own, so this shows that the view does not forward the
    // question.
    EXPECT_NE(host.project(), window.project());
    EXPECT_TRUE(centre.startupView());

    const CsHandler& handler = host.csHandler();
    EXPECT_EQ(handler.axisUnit(1), "m");
    // The spy starts after the fixture set EPSG:32633, so it counts only the switch to EPSG:2263.
    // The handler must stay the same object and update in place: its unit goes from "m" to "ftUS"
    // with one signal.
    const QSignalSpy rebuilt(&handler, &CsHandler::changed);
    project->setProjection(MorvaneCRS::fromUserInput("EPSG:2263"));
    EXPECT_EQ(&host.csHandler(), &handler);
    EXPECT_EQ(handler.axisUnit(1), "ftUS");
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_NE(&host.viewModel(), &window.viewModel());

    QvRenderArea* view = host.renderArea();
    // Where the platform offers no OpenGL, no 3D view is made: a notice stands in its place.
    if (!QvRenderArea::isOpenGlUsable()) {
        EXPECT_FALSE(view);
        return;
    }
    ASSERT_TRUE(view);
    EXPECT_EQ(view->project(), project);
    EXPECT_EQ(view->csHandler(), &handler);
    EXPECT_EQ(&view->viewModel(), &host.viewModel());
}

TEST_F(ProjectViewOnAFakeHost, HandsTheWindowsServicesToTheWindow) {
    EXPECT_EQ(host.mainWindow(), &window.window);
    EXPECT_EQ(host.statusBar(), window.window.statusBar());

    host.autosave();
    // One autosave against two refreshes gives the counters different values, so a mix-up or a
    // merged call would show.
    host.refreshCommands();
    host.refreshCommands();
    EXPECT_EQ(window.autosaves, 1);
    EXPECT_EQ(window.refreshes, 2);

    const auto answer = host.run(true, [](MorOutStream*) { return 42; });
    EXPECT_EQ(answer, 42);
    // The explicit int return type is needed because a body that only throws would deduce void.
    // The exception must not escape run: the result tests false, the task still counts, and the
    // message is left for takeJobError.
    const auto failed = host.run<bool>(true, [](MorOutStream*) -> int { throw std::runtime_error("Disk full"); });
    EXPECT_FALSE(failed);
    EXPECT_EQ(window.tasks, 2);
    EXPECT_EQ(window.window.findChildren<MorProgressDialog*>().size(), 1);
    EXPECT_TRUE(takeJobError().contains("Disk full"));
}

TEST_F(ProjectViewOnAFakeHost, TheViewsRecorderButtonOpensOneRecorder) {
    SKIP_WITHOUT_OPEN_GL();
    QvRenderArea* view = host.renderArea();
    ASSERT_TRUE(view);
    // Behind the start page, so clicked without the mouse.
    findButton(*view, "Recorder").click();
    // The second click must reuse the recorder. findChildren also returns hidden widgets, so an
    // extra one would be counted even if it were not showing.
    findButton(*view, "Recorder").click();
    const auto recorders = centre.findChildren<QvRenderAreaRecorder*>();
    ASSERT_EQ(recorders.size(), 1);
    EXPECT_TRUE(recorders[0]->isVisible());
    recorders[0]->close();
}

/// The 3D view, a page of the views beside the tabs; where the platform offers no OpenGL, the notice in its place.
QWidget* threeDPage(ProjectView& centre) {
    if (QvRenderArea::isOpenGlUsable())
        return centre.renderArea();
    // EXPECT is used because a fatal ASSERT needs a function returning void. The notice is then
    // sought by its text among the siblings of the orthophoto view; with no match the result is
    // null, which the caller asserts against.
    EXPECT_FALSE(centre.renderArea());
    for (QLabel* label :
         centre.orthophotoView().parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->text() == QvRenderArea::noOpenGlNotice())
            return label;
    return nullptr;
}

/// The start page stays until photographs come or another tab is chosen; from then on each tab shows its own view.
TEST_F(ProjectViewOnAFakeHost, TheStartPageGivesWayToThePhotographsAndEachTabShowsItsView) {
    ASSERT_TRUE(centre.startupView());
    EXPECT_EQ(centre.currentView(), centre.startupView());
    MorvaneImageSet& images = *project->imageSet();
    // The signal alone, with no views in the bundle, must not dismiss the start page.
    Q_EMIT images.rawFilesModelChanged();
    EXPECT_TRUE(centre.startupView()) << "no photographs yet";

    images.bundle()->views[0] = View{.image_path = "a.jpg", .id_view = 0, .id_pose = 0, .id_intrinsic = 0};
    images.syncMetadataWithViews();
    Q_EMIT images.rawFilesModelChanged();
    EXPECT_FALSE(centre.startupView());
    QWidget* const threeD = threeDPage(centre);
    ASSERT_TRUE(threeD);
    EXPECT_EQ(centre.currentView(), threeD) << "the point-cloud tab is current without an images tab";

    TabHost& tabs = centre;
    // Meshes comes last because the 3D page is already current here; after the other three tabs,
    // selecting it is a real switch.
    const std::pair<ObjectTab, QWidget*> pages[] = {{ObjectTab::Orthophotos, &centre.orthophotoView()},
                                                    {ObjectTab::Profiles, &centre.profileViewer()},
                                                    {ObjectTab::Xrays, &centre.xrayViews()},
                                                    {ObjectTab::Meshes, threeD}};
    for (const auto& [tab, page] : pages) {
        tabs.makeTabCurrent(tab);
        EXPECT_EQ(centre.currentView(), page) << int(tab);
        EXPECT_TRUE(waitUntil([page] { return page->isVisible(); })) << int(tab);
    }
}

} // namespace
