#include "app/window/image_viewer.h"
#include "app/window/image_viewer_pages.h"
#include "app/window/startup_view.h"
#include "core/files/folders.h"
#include "core/settings/recent_projects.h"
#include "support/common/damage.h"
#include "view/popups/project/image_search.h"
#include "view/widgets/controls/labels.h"
#include "view/widgets/jobs/progress_dialog.h"
#include "window_fixture.h"

#include <QCryptographicHash>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QOpenGLWidget>
#include <QStatusBar>
#include <malloc.h>
#include <set>
#include <thread>

using namespace support;

namespace {

class MainWindow : public WindowFixture {
protected:
    QString saveSite(const QString& name = "site.qvx") {
        MorvaneProject project;
        project.addPointCloud(gridCloud(10));
        project.addMesh(texturedSquare(fourColorImage()));
        project.addVolume(wedgeVolume());
        project.setProjection(MorvaneCRS::fromUserInput("EPSG:32633"));
        project.setFilePath(folder.filePath(name));
        return project.filePath();
    }

    ProjectCommands& commands() { return window->commands().project; }

    /// The autosave beside `site` that a run which was killed an hour after the last save leaves: one cloud more.
    QString newerAutosaveOf(const QString& site) {
        const MorvaneProject::Ptr project = MorvaneProject::load(site);
        project->addPointCloud(gridCloud(4));
        const QString path = QFileInfo(site).dir().filePath("autosave.qvx");
        project->saveAs(path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QFileInfo(site).lastModified().addSecs(3600), QFileDevice::FileModificationTime));
        return path;
    }

    /// Ctrl and `key` in the window, which a dialog that has closed may have left inactive.
    void hitShortcut(Qt::Key key) {
        show(*window);
        hitKey(*window, key, Qt::ControlModifier);
    }

    ElidedLabel& labelWith(const QString& text) {
        for (ElidedLabel* label : window->findChildren<ElidedLabel*>())
            if (label->text().contains(text))
                return *label;
        throw std::runtime_error("No label with " + text.toStdString());
    }
};

TEST_F(MainWindow, ShowsTheProjectOfARelativePathIn3d) {
    SKIP_WITHOUT_OPEN_GL();
    const QString path = saveSite();
    QDir::setCurrent(folder.path());
    start({"notes.txt", "site.qvx", "other.qvx"});
    EXPECT_EQ(window->windowTitle(), "Tollvik (4.0.0) - site [" + path + ']');
    EXPECT_EQ(QvUtils::recentProjects(), QStringList(path));
    EXPECT_FALSE(window->view().startupView());
    EXPECT_TRUE(labelWith("EPSG:32633").text().contains("Unit: m"));
    EXPECT_EQ(window->view().currentView(), &window->view().imageViewer().viewer()) << "a loaded project opens on it";

    support::showTab(*window->findChild<QTabWidget*>("tabs"), "Point clouds");
    QvRenderArea* view = window->view().renderArea();
    ASSERT_TRUE(view && support::waitUntilStill(*view));
    const QImage picture = view->capture();
    EXPECT_GT(drawnPixels(picture), picture.width() * picture.height() / 4);
    screenshot(*window, "main_window");

    window->project()->setProjection(MorvaneCRS::fromUserInput("EPSG:2263"));
    EXPECT_TRUE(labelWith("EPSG:2263").text().contains("Unit: ftUS"));
}

/// As a file manager's "Open with" starts it on a point cloud.
TEST_F(MainWindow, SaysThatItOpensOnlyAProjectFromTheCommandLine) {
    const QString cloud = folder.filePath("cloud.las");
    const QString notes = folder.filePath("notes.txt");
    {
        const auto notice = expectMessage("Not opened: " + cloud + ", " + notes +
                                          ". Only a Tollvik project (*.qvx) is opened from the command line.");
        start({cloud, notes});
        ASSERT_TRUE(waitUntil([&] { return notice.wasAnswered(); }));
    }
    EXPECT_FALSE(window->project()->hasFilePath());
    EXPECT_TRUE(window->view().startupView());
}

/// The photographs come first; the 3D view behind them waits on what best shows the site.
TEST_F(MainWindow, OpensTheViewOnTheTexturedMeshRatherThanTheCloud) {
    SKIP_WITHOUT_OPEN_GL();
    start({saveSite()});
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));
    QvRenderArea* view = window->view().renderArea();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tab(), TabMode::Meshes);

    support::showTab(*window->findChild<QTabWidget*>("tabs"), "Meshes");
    ASSERT_TRUE(support::waitUntilStill(*view));
    const QImage picture = view->capture();
    EXPECT_GT(drawnPixels(picture), picture.width() * picture.height() / 4);
    screenshot(*window, "opened_on_the_mesh");
}

TEST_F(MainWindow, SavesAndOpensAgain) {
    start();
    EXPECT_EQ(window->windowTitle(), "Tollvik (4.0.0) - New project");
    window->project()->addPointCloud(gridCloud(2));
    const QString path = folder.filePath("100%1.qvx");
    const auto saveTo = expectFileDialog({path});
    triggerAction(*window, "Save as...");
    EXPECT_EQ(window->windowTitle(), "Tollvik (4.0.0) - 100%1 [" + path + ']');
    EXPECT_EQ(desktop.opened, QList{QUrl::fromLocalFile(folder.path())});

    window->project()->addPointCloud(gridCloud(1));
    const auto save = answerSaveQuestion(QMessageBox::Yes);
    triggerAction(*window, "New project");
    EXPECT_TRUE(window->project()->pointClouds().empty());

    const auto open = expectFileDialog({path});
    triggerAction(*window, "Open");
    EXPECT_EQ(window->project()->pointClouds().size(), 2u);
}

TEST_F(MainWindow, ClosesOnlyAfterNoOrASaveThatSucceeded) {
    start();
    window->project()->addPointCloud(gridCloud(1));
    const QString path = folder.filePath("new.qvx");
    const auto cancel = answerSaveQuestion(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());

    const auto save = answerSaveQuestion(QMessageBox::Yes);
    const auto noFile = expectFileDialog({});
    EXPECT_FALSE(window->close());
    {
        const auto saveAgain = answerSaveQuestion(QMessageBox::Yes);
        const auto file = expectFileDialog({path});
        const FullDisk full(1000);
        EXPECT_FALSE(window->close());
        EXPECT_NE(takeJobError(), "");
    }
    EXPECT_TRUE(window->isVisible());

    // The failed save left the project without a file, so it is asked for again.
    const auto saveAtLast = answerSaveQuestion(QMessageBox::Yes);
    const auto fileAgain = expectFileDialog({path});
    EXPECT_TRUE(window->close());
    EXPECT_NO_THROW(MorvaneProject::load(path));
    EXPECT_TRUE(desktop.opened.isEmpty());

    show(*window);
    window->project()->addPointCloud(gridCloud(1));
    const auto discard = answerSaveQuestion(QMessageBox::No);
    triggerAction(*window, "Exit");
    EXPECT_FALSE(window->isVisible());
}

/// The question comes only for a change since the project was made, opened or saved, and Yes is its default: after
/// Ctrl+S and then Ctrl+N, after opening a recent project and changing nothing, and for an empty new project there is
/// none.
TEST_F(MainWindow, AsksToSaveOnlyAfterAChange) {
    const QString site = saveSite();
    QvUtils::addRecentProject(site);
    start();
    window->project()->addPointCloud(gridCloud(1));
    {
        const auto file = expectFileDialog({folder.filePath("saved.qvx")});
        hitShortcut(Qt::Key_S);
    }
    hitShortcut(Qt::Key_N);
    EXPECT_TRUE(window->project()->pointClouds().empty());

    Q_EMIT commands().recentProjectsMenu->aboutToShow();
    triggerAction(*window, "2 " + site);
    ASSERT_EQ(window->project()->filePath(), site);
    support::showTab(*window->findChild<QTabWidget*>("tabs"), "Point clouds");
    // Without OpenGL a notice stands in the view's place, and there is no drawing to wait for.
    if (QvRenderArea::isOpenGlUsable()) {
        QvRenderArea* view = window->view().renderArea();
        ASSERT_TRUE(view && waitUntil([view] { return view->isVisible() && !view->isAnimating(); }));
    }
    hitShortcut(Qt::Key_N);
    EXPECT_FALSE(window->project()->hasFilePath());

    EXPECT_TRUE(window->close()) << "an empty new project";

    show(*window);
    window->project()->addPointCloud(gridCloud(1));
    const auto question = expectDialog<QMessageBox>([](QMessageBox& box) {
        EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("Do you want to save changes"));
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
        clickButton(box, "Cancel");
    });
    EXPECT_FALSE(window->close());
}

/// An autosave is a copy for a program that did not end cleanly: once the project is saved, or let go, it goes.
TEST_F(MainWindow, RemovesTheAutosavesOfAProjectThatWasSavedOrLetGo) {
    const QString site = saveSite();
    const QString autosaved = folder.filePath("autosave.qvx");
    const auto autosave = [&] {
        window->project()->addPointCloud(gridCloud(1));
        static_cast<WindowHost&>(window->view()).autosave();
        return QFile::exists(autosaved);
    };
    const auto discard = [] { return answerSaveQuestion(QMessageBox::No); };
    start({site});
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));

    ASSERT_TRUE(autosave());
    hitShortcut(Qt::Key_S);
    EXPECT_FALSE(QFile::exists(autosaved)) << "after Save";

    ASSERT_TRUE(autosave());
    {
        const auto file = expectFileDialog({folder.filePath("elsewhere/copy.qvx")});
        QDir(folder.path()).mkdir("elsewhere");
        triggerAction(*window, "Save as...");
    }
    EXPECT_FALSE(QFile::exists(autosaved)) << "after Save as";

    commands().loadProjectInternal(site);
    ASSERT_TRUE(autosave());
    {
        const auto answer = discard();
        triggerAction(*window, "New project");
    }
    EXPECT_FALSE(QFile::exists(autosaved)) << "after New without saving";

    commands().loadProjectInternal(site);
    ASSERT_TRUE(autosave());
    {
        const auto answer = discard();
        EXPECT_TRUE(window->close());
    }
    EXPECT_FALSE(QFile::exists(autosaved)) << "after closing without saving";

    show(*window);
    commands().loadProjectInternal(site);
    ASSERT_TRUE(autosave());
    window.reset();
    EXPECT_TRUE(QFile::exists(autosaved)) << "a window that went without closing, as in a crash, leaves it";
}

/// As when a killed run's autosave is opened as a project of its own: its file is the one that autosave would write.
TEST_F(MainWindow, AProjectFiledUnderTheAutosavesNameIsWrittenOnlyBySave) {
    const QString site = saveSite("autosave.qvx");
    const QByteArray saved = fileBytes(site);
    start({site});
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));

    window->project()->addPointCloud(gridCloud(1));
    static_cast<WindowHost&>(window->view()).autosave();
    EXPECT_EQ(fileBytes(site), saved) << "the file stays as it was saved";

    hitShortcut(Qt::Key_S);
    EXPECT_EQ(MorvaneProject::load(site)->pointClouds().size(), 2u) << "saved without asking whether to replace it";
    {
        const auto answer = answerSaveQuestion(QMessageBox::No);
        window->project()->addPointCloud(gridCloud(2));
        static_cast<WindowHost&>(window->view()).autosave();
        EXPECT_TRUE(window->close());
    }
    EXPECT_EQ(MorvaneProject::load(site)->pointClouds().size(), 2u) << "what was let go is not in the file";
}

/// What a run that ended without saving left beside the project is offered on opening, and nothing is written.
TEST_F(MainWindow, OpeningAProjectWithANewerAutosaveSaysSoAndChangesNeither) {
    const QString site = saveSite();
    const QString autosaved = folder.filePath("autosave.qvx");
    {
        MorvaneProject later;
        later.setName("site");
        later.addPointCloud(gridCloud(10));
        later.addPointCloud(gridCloud(4));
        later.saveAs(autosaved);
    }
    const QDateTime saved = QFileInfo(site).lastModified();
    QFile autosave(autosaved);
    ASSERT_TRUE(autosave.open(QIODevice::ReadWrite));
    ASSERT_TRUE(autosave.setFileTime(saved.addSecs(3600), QFileDevice::FileModificationTime));
    autosave.close();
    const auto contents = [&] {
        QStringList digests;
        for (const QString& path : {site, autosaved}) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            digests << QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex() +
                           QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
        }
        return digests;
    };
    const QStringList before = contents();

    QString told;
    const auto answer = [&told](QMessageBox::StandardButton button) {
        return expectDialog<QMessageBox>([&told, button](QMessageBox& box) {
            told = box.text();
            box.button(button)->click();
        });
    };
    {
        const auto no = answer(QMessageBox::No);
        start({site});
    }
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));
    EXPECT_EQ(window->project()->filePath(), site);
    EXPECT_EQ(window->project()->pointClouds().size(), 1u);
    const QLocale locale;
    for (const QString& named :
         {QDir::toNativeSeparators(autosaved), QDir::toNativeSeparators(site),
          locale.toString(saved, QLocale::LongFormat), locale.toString(saved.addSecs(3600), QLocale::LongFormat)})
        EXPECT_THAT(told.toStdString(), testing::HasSubstr(named.toStdString()));

    {
        const auto yes = answer(QMessageBox::Yes);
        commands().loadProjectInternal(site);
    }
    EXPECT_EQ(window->project()->filePath(), site) << "the autosave stands in for the project";
    EXPECT_EQ(window->project()->pointClouds().size(), 2u);
    window.reset();
    EXPECT_EQ(contents(), before);

    // An autosave older than the project says nothing.
    ASSERT_TRUE(autosave.open(QIODevice::ReadWrite));
    ASSERT_TRUE(autosave.setFileTime(saved.addSecs(-3600), QFileDevice::FileModificationTime));
    autosave.close();
    start({site});
    ASSERT_TRUE(waitUntil([&] { return window->project()->hasFilePath(); }));
    EXPECT_EQ(window->project()->filePath(), site);
}

/// Where the two files' times read the same to the second, the question gives them with as many decimals of the second
/// as tell them apart, where it would seem to call the autosave newer than a project of the same time.
TEST_F(MainWindow, TheQuestionOfANewerAutosaveTellsItsTimeFromTheProjectsWithinASecond) {
    const QString site = saveSite();
    const QString autosaved = newerAutosaveOf(site);
    const QDateTime second(QDate(2026, 6, 1), QTime(10, 0, 0));
    const auto setTime = [](const QString& path, const QDateTime& time) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    struct Case {
        const char* locale;
        int project, autosave; ///< Milliseconds after `second`.
        const char *projectTime, *autosaveTime;
    };
    start();
    const QLocale before;
    for (const auto& [locale, project, autosave, projectTime, autosaveTime] :
         {Case{"en_GB", 100, 700, "10:00:00.1 ", "10:00:00.7 "},
          {"en_GB", 120, 150, "10:00:00.12 ", "10:00:00.15 "},
          {"en_GB", 0, 5, "10:00:00.000 ", "10:00:00.005 "},
          {"pl_PL", 990, 999, "10:00:00,990 ", "10:00:00,999 "},
          // Whose seconds come as a number before a word.
          {"ko_KR", 100, 700, " 0.1\uCD08", " 0.7\uCD08"}}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(locale));
        setTime(site, second.addMSecs(project));
        setTime(autosaved, second.addMSecs(autosave));
        QString told;
        {
            const auto no = expectDialog<QMessageBox>([&told](QMessageBox& box) {
                told = box.text();
                box.button(QMessageBox::No)->click();
            });
            commands().loadProjectInternal(site);
        }
        EXPECT_THAT(told.toStdString(), testing::HasSubstr(projectTime));
        EXPECT_THAT(told.toStdString(), testing::HasSubstr(autosaveTime));
        EXPECT_EQ(window->project()->pointClouds().size(), 1u) << "the project is opened, not its autosave";
    }
    QLocale::setDefault(before);
}

/// The autosave opened in a project's place is that project with work that its file lacks: the window names the
/// project, Save writes the project's file, and the autosave then goes as after any save.
TEST_F(MainWindow, AProjectOpenedFromItsNewerAutosaveIsSavedIntoItsOwnFile) {
    const QString site = saveSite();
    const QString autosaved = newerAutosaveOf(site);
    start();
    {
        const auto file = expectFileDialog({site});
        const auto yes = expectMessage("is newer than the project", QMessageBox::Yes);
        triggerAction(*window, "Open");
    }
    ASSERT_EQ(window->project()->pointClouds().size(), 2u);
    EXPECT_EQ(window->project()->filePath(), site);
    EXPECT_EQ(window->windowTitle(), "Tollvik (4.0.0) - site [" + site + ']');
    EXPECT_EQ(QvUtils::recentProjects(), QStringList(site));
    {
        const auto question = answerSaveQuestion(QMessageBox::Cancel);
        EXPECT_FALSE(window->close()) << "the project's file lacks the autosave's work";
    }

    hitShortcut(Qt::Key_S);
    EXPECT_EQ(MorvaneProject::load(site)->pointClouds().size(), 2u);
    EXPECT_FALSE(QFile::exists(autosaved)) << "what it held is in the project's file";
    EXPECT_TRUE(window->close()) << "nothing is left to save";

    // Opened again, the project has no newer autosave to offer.
    show(*window);
    {
        const auto file = expectFileDialog({site});
        triggerAction(*window, "Open");
    }
    EXPECT_EQ(window->project()->pointClouds().size(), 2u);
}

/// Until the project's file has the autosave's work, the autosave stays: leaving without saving keeps it, and it is
/// offered again. Saving on the way to another project, or under a new name, writes the work there.
TEST_F(MainWindow, NoPathLosesTheWorkOfAnOpenedAutosaveBeforeItIsSaved) {
    const QString site = saveSite();
    const QByteArray siteBytes = fileBytes(site);
    const QString autosaved = newerAutosaveOf(site);
    const QByteArray autosaveBytes = fileBytes(autosaved);
    const auto openTheAutosave = [&] {
        const auto file = expectFileDialog({site});
        const auto yes = expectMessage("is newer than the project", QMessageBox::Yes);
        triggerAction(*window, "Open");
        ASSERT_EQ(window->project()->pointClouds().size(), 2u);
    };
    start();
    openTheAutosave();
    {
        const auto discard = answerSaveQuestion(QMessageBox::No);
        triggerAction(*window, "Exit");
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fileBytes(site), siteBytes);
    EXPECT_EQ(fileBytes(autosaved), autosaveBytes);

    start();
    openTheAutosave();
    {
        const auto save = answerSaveQuestion(QMessageBox::Yes);
        triggerAction(*window, "New project");
    }
    EXPECT_FALSE(window->project()->hasFilePath());
    EXPECT_EQ(MorvaneProject::load(site)->pointClouds().size(), 2u);
    EXPECT_FALSE(QFile::exists(autosaved));

    writeBytes(site, siteBytes);
    ASSERT_EQ(newerAutosaveOf(site), autosaved);
    openTheAutosave();
    const QString copy = folder.filePath("copy.qvx");
    {
        const auto file = expectFileDialog({copy});
        triggerAction(*window, "Save as...");
    }
    EXPECT_EQ(window->windowTitle(), "Tollvik (4.0.0) - copy [" + copy + ']');
    EXPECT_EQ(MorvaneProject::load(copy)->pointClouds().size(), 2u);
    EXPECT_EQ(fileBytes(site), siteBytes);
    EXPECT_TRUE(window->close());
}

/// With two meshes, a mesh and a surface model, or two orthophotos shown, Export's entry of the kind stays enabled and
/// says, when the pointer is on it and when it is clicked, to show only the one to save.
TEST_F(MainWindow, ExportWithSeveralShownSaysWhatToDo) {
    start();
    QMenu* menu = nullptr;
    for (QMenu* candidate : window->findChildren<QMenu*>())
        if (candidate->title() == "Export")
            menu = candidate;
    ASSERT_TRUE(menu);
    const auto entry = [&](const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        throw std::runtime_error("No entry " + text.toStdString());
    };
    const struct {
        std::function<void(MorvaneProject&)> show;
        const char* entry;
        const char* advice;
    } cases[] = {{[](MorvaneProject& project) {
                      project.addMesh(texturedSquare(fourColorImage())), project.addMesh(siteSquare());
                  },
                  "Save mesh as...", "Can not save multiple meshes"},
                 {[](MorvaneProject& project) {
                      project.addMesh(texturedSquare(fourColorImage()));
                      project.addMesh(std::make_shared<MorvaneMeshCloud>());
                  },
                  "Save mesh as...", "Can not save multiple meshes"},
                 {[](MorvaneProject& project) {
                      for (int copy = 0; copy < 2; ++copy)
                          project.addDOF(std::make_shared<MorvaneDOF>());
                  },
                  "Save Orthophoto as...", "Can not save multiple orthophotos"}};
    for (const auto& [show, text, advice] : cases) {
        SCOPED_TRACE(text);
        window->setProject(MorvaneProject::create());
        show(*window->project());
        processEvents();
        QAction* action = entry(text);
        EXPECT_TRUE(action->isEnabled());
        menu->popup(window->mapToGlobal(QPoint(100, 100)));
        ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
        moveMouse(*menu, QPointF(menu->actionGeometry(action).center()));
        EXPECT_THAT(window->statusBar()->currentMessage().toStdString(), testing::HasSubstr(advice));
        const auto told = expectMessage(advice);
        click(*menu, QPointF(menu->actionGeometry(action).center()));
    }
}

/// A typed name with a quote, which the file dialog would read as a list of quoted names, is refused with a message;
/// the name typed next is saved where it says.
TEST_F(MainWindow, SaveAsRefusesANameWithAQuote) {
    start();
    window->project()->addPointCloud(gridCloud(1));
    const QString plain = folder.filePath("<b>&'.qvx");
    const auto dialog = expectDialog<QFileDialog>([&](QFileDialog& files) {
        auto& name = find<QLineEdit>(files, "fileNameEdit");
        {
            const auto refused = expectMessage("cannot hold the character \"");
            typeText(name, folder.filePath("<b>&\"'.qvx"));
            hitKey(name, Qt::Key_Return);
        }
        EXPECT_TRUE(files.isVisible());
        // Answered as every file dialog of the tests is: a typed Return can go to the completer's list instead.
        name.setText(plain);
        static_cast<QDialog&>(files).accept();
    });
    triggerAction(*window, "Save as...");
    EXPECT_EQ(window->project()->filePath(), plain);
    EXPECT_EQ(QDir(folder.path()).entryList({"*.qvx"}), QStringList("<b>&'.qvx"));
}

/// A screen capture made before the project has a folder lies in the program's temporary folder, which goes at quit:
/// it goes with the project when that is saved, and else quit names it and keeps it where the user says.
TEST_F(MainWindow, ACaptureMadeBeforeTheProjectHasAFolderIsKeptAtSaveOrAtQuit) {
    start();
    const QDir temporaryResults = resultsDirectory(programWorkingFolder());
    const auto capture = [&] {
        const int before = int(temporaryResults.entryList(QDir::Files).size());
        show(*window);
        showTab(*window->findChild<QTabWidget*>("tabs"), "Point clouds");
        EXPECT_TRUE(waitUntil([&] { return window->renderArea() && window->renderArea()->isVisible(); }));
        QvRenderArea& view = *window->renderArea();
        settle(view);
        EXPECT_TRUE(waitUntil([&] { return !view.hasFlashAnimation(); }));
        hitKey(view, Qt::Key_C);
        EXPECT_TRUE(waitUntil([&] { return temporaryResults.entryList(QDir::Files).size() == before + 1; }));
        return temporaryResults.entryInfoList(QDir::Files, QDir::Time).value(0).fileName();
    };

    window->project()->addPointCloud(gridCloud(1));
    const QString first = capture();
    ASSERT_FALSE(first.isEmpty());
    {
        const auto file = expectFileDialog({folder.filePath("site.qvx")});
        triggerAction(*window, "Save as...");
    }
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("Qvproject/results/" + first))) << "with the project";
    EXPECT_EQ(temporaryResults.entryList(QDir::Files), QStringList());

    triggerAction(*window, "New project");
    ASSERT_TRUE(window->project()->projectDirectory().isEmpty());
    window->project()->addPointCloud(gridCloud(1));
    const QString second = capture();
    {
        const auto discard = expectMessage("save changes", QMessageBox::No);
        const auto stay = expectMessage("before the project had a folder", QMessageBox::Cancel);
        EXPECT_FALSE(window->close());
    }
    const QString kept = folder.filePath("kept");
    ASSERT_TRUE(QDir().mkpath(kept));
    QString question;
    {
        const auto discard = expectMessage("save changes", QMessageBox::No);
        const auto keep = expectDialog<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            screenshot(box, "keep_captures_question");
            clickButton(box, "Yes");
        });
        const auto where = expectFileDialog({kept});
        EXPECT_TRUE(window->close());
    }
    EXPECT_THAT(question.toStdString(), testing::HasSubstr(second.toStdString()));
    EXPECT_TRUE(QFileInfo::exists(QDir(kept).filePath(second)));
}

/// A "Save as" onto a full disk: the message names the file and the system's reason, the project is not listed among
/// the recent ones, and the folder is not where the next dialog starts.
TEST_F(MainWindow, ASaveAsThatFailedNamesItsReasonAndIsNeitherRecentNorRemembered) {
    start();
    window->project()->addPointCloud(gridCloud(1));
    const QString full = folder.filePath("full");
    ASSERT_TRUE(QDir(folder.path()).mkdir("full"));
    const QString path = QDir(full).filePath("site.qvx");
    ASSERT_TRUE(QFile::link("/dev/full", path));
    {
        const auto file = expectFileDialog({path});
        triggerAction(*window, "Save as...");
    }
    const QString error = takeJobError();
    EXPECT_THAT(error.toStdString(), testing::HasSubstr(QDir::toNativeSeparators(path).toStdString()));
    EXPECT_THAT(error.toStdString(), testing::HasSubstr("the disk is full"));
    EXPECT_FALSE(error.contains("Writing to output file failed"));
    EXPECT_FALSE(window->project()->hasFilePath());
    EXPECT_FALSE(QvUtils::recentProjects().contains(QDir::toNativeSeparators(path)));

    QString start;
    {
        const auto open = expectDialog<QFileDialog>([&](QFileDialog& dialog) {
            start = dialog.directory().absolutePath();
            dialog.reject();
        });
        triggerAction(*window, "Load Point Cloud");
    }
    EXPECT_NE(start, full);

    // A name that is not of a project is given the project's suffix, and the saved project is listed.
    const QString plain = folder.filePath("site.v2");
    {
        const auto file = expectFileDialog({plain});
        triggerAction(*window, "Save as...");
    }
    EXPECT_EQ(window->project()->filePath(), plain + ".qvx");
    EXPECT_EQ(QvUtils::recentProjects().value(0), QDir::toNativeSeparators(plain + ".qvx"));
}

/// Every report that the bar of a progress dialog received, in the order in which they came.
class DialogReports : public QObject {
public:
    DialogReports() { qApp->installEventFilter(this); }
    const std::vector<double>& values() const { return m_values; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<MorProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && m_watched.insert(dialog).second)
            connect(dialog, &MorProgressDialog::progressReported, this,
                    [this](double progress) { m_values.push_back(progress); });
        return false;
    }

private:
    std::set<const QObject*> m_watched;
    std::vector<double> m_values;
};

/// A cloud of a quarter of a million points is read in a moment, and the bar still moves with it in several steps.
TEST_F(MainWindow, TheBarMovesWithTheReadOfAProject) {
    MorvaneProject project;
    project.addPointCloud(gridCloud(250));
    project.setFilePath(folder.filePath("cloud.qvx"));
    ASSERT_GT(QFileInfo(project.filePath()).size(), 4 * 1024 * 1024);
    start();
    const DialogReports reports;
    commands().loadProjectInternal(project.filePath());
    ASSERT_EQ(window->project()->pointClouds().size(), 1u);
    EXPECT_EQ(window->project()->pointClouds()[0]->pointCount(), 501u * 501u);
    const std::vector<double>& values = reports.values();
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_GE(std::ranges::count_if(values, [](double value) { return value > 0 && value < 1; }), 3);
    EXPECT_EQ(values.back(), 1.0);
}

TEST_F(MainWindow, AFailedLoadKeepsTheProjectAndItsFolder) {
    const QString path = saveSite();
    writeBytes(folder.filePath("cut.qvx"), fileBytes(path).chopped(100));
    writeBytes(folder.filePath("a.xqvx"), fileBytes(path));
    start({path});
    const MorvaneProject::Ptr before = window->project();
    const QString folderBefore = QDir::currentPath();
    for (const auto& [name, error] : {std::pair{"cut.qvx", "cut.qvx could not be read"},
                                      {"a.xqvx", "a.xqvx is not a project file"},
                                      {"gone.qvx", "gone.qvx does not exist"}}) {
        commands().loadProjectInternal(folder.filePath(name));
        EXPECT_THAT(takeJobError().toStdString(), testing::ContainsRegex(error));
        EXPECT_EQ(window->project(), before);
        EXPECT_EQ(QDir::currentPath(), folderBefore);
    }
    EXPECT_EQ(QvUtils::recentProjects(), QStringList(path));
}

/// The view of a pixel that has the window's composition with OpenGL prepared goes once the window has shown it.
TEST_F(MainWindow, PreparesItsCompositionAndLeavesNothingOfIt) {
    start();
    const auto pixels = [this] { return window->findChildren<QOpenGLWidget*>(QString(), Qt::FindDirectChildrenOnly); };
    EXPECT_TRUE(waitUntil([&] { return pixels().isEmpty(); }));
}

TEST_F(MainWindow, TwentyOpenAndNewCyclesLeaveNothingBehind) {
    QvUtils::addRecentProject(saveSite());
    start();
    const int widgets = window->findChildren<QWidget*>().size();
    for (int cycle = 0; cycle < 20; ++cycle) {
        click(labelWith("site"));
        processEvents();
        ASSERT_TRUE(window->project()->hasFilePath());
        if (QvRenderArea::isOpenGlUsable())
            EXPECT_FALSE(window->view().renderArea()->grabFramebuffer().isNull());
        else
            EXPECT_FALSE(window->view().renderArea()) << "a notice stands in the 3D view's place";
        const std::weak_ptr<MorvaneProject> opened = window->project();
        window->addDockWidget(Qt::RightDockWidgetArea, new QDockWidget);
        (new QDialog(window.get()))->show();

        commands().newProject();
        processEvents();
        EXPECT_TRUE(opened.expired());
    }
    EXPECT_EQ(window->findChildren<QWidget*>().size(), widgets);
}

/// What a worker thread frees, as a project's loading threads do, goes back to the system rather than staying at the
/// end of the thread's arena, also after a large block went back (which would raise what every arena keeps).
TEST_F(MainWindow, ANewProjectLetsGoOfTheSceneOfTheOneItReplaces) {
    const QString site = folder.filePath("site.qvx");
    orientedPhotographs()->setFilePath(site);
    start({site});
    ASSERT_TRUE(waitUntil([&] { return window->project()->filePath() == site; }));
    const std::weak_ptr<Bundle> scene = window->project()->imageSet()->bundle();
    ASSERT_EQ(scene.lock()->orientedViewCount(), 3u);

    hitShortcut(Qt::Key_N);
    EXPECT_FALSE(window->project()->hasFilePath());
    EXPECT_TRUE(waitUntil([&] { return scene.expired(); })) << "it is freed beside the window, not kept";
}

TEST_F(MainWindow, WhatAWorkerFreedIsNotKeptInItsArena) {
    constexpr std::size_t kLargeBlock = 30 << 20;
    constexpr std::size_t kSmallBlock = 40 << 10;
    constexpr int kSmallBlocks = 1200; // 48 MB
    constexpr long long kLeftOver = 16 << 20;
    start();
    // Written to, so that the compiler leaves no allocation out.
    const auto allocate = [](std::size_t size) {
        auto* block = static_cast<volatile char*>(std::malloc(size));
        block[0] = 1;
        return const_cast<char*>(block);
    };
    std::free(allocate(kLargeBlock));
    const auto freeBytes = [] { return static_cast<long long>(mallinfo2().fordblks); };
    const long long before = freeBytes();
    std::thread([&] {
        std::vector<char*> blocks;
        for (int block = 0; block < kSmallBlocks; ++block)
            blocks.push_back(allocate(kSmallBlock));
        for (char* block : blocks)
            std::free(block);
    }).join();
    EXPECT_LT(freeBytes() - before, kLeftOver);
}

TEST_F(MainWindow, SearchesForMovedImagesAndDisablesTheRest) {
    MorvaneProject project;
    project.imageSet()->setBaseDirectory(folder.path());
    addCameras(*project.imageSet(), {{0, 0, 9}, {5, 0, 9}, {9, 0, 9}});
    project.setFilePath(folder.filePath("flight.qvx"));
    QDir(folder.path()).mkdir("moved");
    for (const char* name : {"moved/photo0.jpg", "moved/photo2.jpg"})
        ASSERT_TRUE(fourColorImage().save(folder.filePath(name)));
    start();

    const auto browse = answerWith<QvImageSearch>("Browse");
    const auto cancelled = expectFileDialog({});
    const auto browseAgain = answerWith<QvImageSearch>("Browse");
    const auto chosen = expectFileDialog({folder.filePath("moved")});
    const auto ignore = expectDialog<QvImageSearch>([](QvImageSearch& dialog) {
        EXPECT_THAT(textsOnShow(dialog),
                    testing::IsSupersetOf({"photo1.jpg", "Missing images (1/3) will be disabled."}));
        screenshot(dialog, "image_search");
        clickButton(dialog, "Ignore");
    });
    commands().loadProjectInternal(project.filePath());

    const MorvaneImageSet& images = *window->project()->imageSet();
    EXPECT_TRUE(QFile::exists(images.imagePath(2)));
    EXPECT_FALSE(images.metadata(1)->isEnabled());
    EXPECT_EQ(images.enabledImageCount(), 2u);
}

/// The folder found for moved images is the project's until the user declines to save it; one that found none is not.
TEST_F(MainWindow, AFolderFoundForMovedImagesIsKeptAtQuit) {
    MorvaneProject project;
    project.imageSet()->setBaseDirectory(folder.path());
    addCameras(*project.imageSet(), {{0, 0, 9}, {5, 0, 9}});
    project.setFilePath(folder.filePath("flight.qvx"));
    QDir(folder.path()).mkdir("moved");
    QDir(folder.path()).mkdir("empty");
    for (const char* name : {"moved/photo0.jpg", "moved/photo1.jpg"})
        ASSERT_TRUE(fourColorImage().save(folder.filePath(name)));
    start();
    {
        const auto browse = answerWith<QvImageSearch>("Browse");
        const auto wrong = expectFileDialog({folder.filePath("empty")});
        const auto ignore = answerWith<QvImageSearch>("Ignore");
        commands().loadProjectInternal(project.filePath());
    }
    EXPECT_TRUE(window->close()) << "nothing was found, so nothing is asked";

    show(*window);
    {
        const auto browse = answerWith<QvImageSearch>("Browse");
        const auto chosen = expectFileDialog({folder.filePath("moved")});
        commands().loadProjectInternal(project.filePath());
    }
    ASSERT_EQ(window->project()->imageSet()->enabledImageCount(), 2u);
    {
        const auto question = expectDialog<QMessageBox>([](QMessageBox& box) {
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("Do you want to save changes"));
            clickButton(box, "Yes");
        });
        EXPECT_TRUE(window->close());
    }
    const MorvaneProject::Ptr saved = MorvaneProject::load(project.filePath());
    EXPECT_TRUE(saved->missingImages().empty());
}

/// As a step that a tab runs asks for it, through the host that the project's view is to its tabs.
TEST_F(MainWindow, AutosaveNeedsAFolderAndTheOption) {
    const QString path = saveSite();
    const QString copy = folder.filePath("autosave.qvx");
    const auto autosave = [this] { static_cast<WindowHost&>(window->view()).autosave(); };
    start();
    autosave();
    EXPECT_FALSE(QFile::exists("/autosave.qvx") || QFile::exists("autosave.qvx"));

    commands().loadProjectInternal(path);
    ApplicationSettings::instance().autosave = false;
    autosave();
    EXPECT_FALSE(QFile::exists(copy));

    ApplicationSettings::instance().autosave = true;
    autosave();
    EXPECT_EQ(window->project()->filePath(), path);
    EXPECT_EQ(MorvaneProject::load(copy)->meshes().size(), 1u);
}

/// The help links have no address in this build, so refreshing the commands from a tab's host disables them again.
TEST_F(MainWindow, ARefreshFromTheViewDisablesTheLinksThatHaveNoAddress) {
    start();
    const auto action = [this](const QString& text) {
        for (QAction* candidate : window->findChildren<QAction*>())
            if (candidate->text() == text)
                return candidate;
        throw std::runtime_error("No action " + text.toStdString());
    };
    QAction* manual = action("User manual");
    EXPECT_FALSE(manual->isEnabled());
    EXPECT_TRUE(action("About Tollvik")->isEnabled());

    manual->setEnabled(true);
    static_cast<WindowHost&>(window->view()).refreshCommands();
    EXPECT_FALSE(manual->isEnabled());
}

TEST_F(MainWindow, ListsRecentProjectsInTheMenuAndOnTheStartPage) {
    for (int i = 0; i < 11; ++i)
        QvUtils::addRecentProject(folder.filePath(QString("gone%1.qvx").arg(i)));
    const QString path = saveSite();
    QvUtils::addRecentProject(path);
    start();
    screenshot(*window, "start_page");

    EXPECT_EQ(labelWith("gone10").toolTip(), "File does not exist");
    triggerAction(labelWith("gone10"), "Remove from list");
    EXPECT_EQ(QvUtils::recentProjects().size(), 11);

    Q_EMIT commands().recentProjectsMenu->aboutToShow();
    const QList<QAction*> entries = commands().recentProjectsMenu->actions();
    ASSERT_EQ(entries.size(), 10);
    EXPECT_FALSE(entries[0]->font().strikeOut());
    EXPECT_TRUE(entries[1]->font().strikeOut());
    triggerAction(*window, "1 " + path);
    EXPECT_EQ(window->project()->filePath(), path);
}

} // namespace
