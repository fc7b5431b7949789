/// Two programs at once on one project, as when a second window or a script saves the project that a window has open:
/// neither's saved work may go without the user being asked.
#include "support/program/program.h"
#include "window_fixture.h"

#include <QCryptographicHash>

using namespace support;

namespace {

class TwoRuns : public WindowFixture {
protected:
    QString saveSite() {
        MorvaneProject project;
        project.addPointCloud(gridCloud(10));
        project.addPointCloud(gridCloud(4));
        project.setFilePath(folder.filePath("site.qvx"));
        return project.filePath();
    }

    /// Another run of the program, a script without a window over `project`.
    void runElsewhere(const QString& project, const QByteArray& source, const QString& argument) {
        QFile script(folder.filePath("elsewhere.js"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(source);
        script.close();
        const ToolResult run = runProgram(folder.path(), {project, "--script", script.fileName(), "--", argument});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }

    /// Renames the first cloud of `site` and saves it.
    void renameFirstCloudElsewhere(const QString& site, const QString& name) {
        runElsewhere(site, "project.pointClouds[0].name = argv[1];\nproject.save();\n", name);
    }

    /// Opens `site` in the window and adds a cloud there while another run saves the file with its first cloud renamed
    /// "theirs". Returns the digest of what the other run saved.
    QByteArray openWhileAnotherRunSaves(const QString& site) {
        start({site});
        EXPECT_TRUE(waitUntil([&] { return window->project()->filePath() == site; }));
        window->project()->addPointCloud(gridCloud(3));
        renameFirstCloudElsewhere(site, "theirs");
        return digest(site);
    }

    static QStringList cloudNames(const QString& path) {
        QStringList names;
        const MorvaneProject::Ptr project = MorvaneProject::load(path);
        for (const auto& cloud : project->pointClouds())
            names << cloud->name();
        return names;
    }

    static QByteArray digest(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5)
                                              : QByteArray();
    }

    /// `button` is "Yes", "No" or "Cancel".
    static ExpectedDialog answerReplaceQuestion(const QString& button) {
        return expectDialog<QMessageBox>([button](QMessageBox& box) {
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("has been replaced by another program"));
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No)) << "the answer that keeps both";
            clickButton(box, button);
        });
    }

    ProjectCommands& commands() { return window->commands().project; }

    void hitSave() {
        show(*window);
        hitKey(*window, Qt::Key_S, Qt::ControlModifier);
    }
};

/// Cancel writes nothing, No keeps both under two names, Yes replaces; a save over the window's own file asks nothing.
TEST_F(TwoRuns, ASaveOverAProjectThatAnotherRunSavedMeanwhileAsksFirst) {
    const QString site = saveSite();
    const QByteArray theirs = openWhileAnotherRunSaves(site);
    const QStringList theirNames = cloudNames(site);
    ASSERT_EQ(theirNames.value(0), "theirs");

    {
        const auto question = answerReplaceQuestion("Cancel");
        hitSave();
    }
    EXPECT_EQ(digest(site), theirs);

    QString mine;
    {
        const auto question = answerReplaceQuestion("No");
        const auto file = expectProposalAccepted(&mine);
        hitSave();
    }
    EXPECT_EQ(mine, folder.filePath("site (1).qvx")) << "a free name is proposed";
    EXPECT_EQ(digest(site), theirs) << "No saves elsewhere";
    EXPECT_EQ(cloudNames(mine).size(), 3);
    EXPECT_EQ(window->project()->filePath(), mine);

    window->project()->addPointCloud(gridCloud(2));
    hitSave();
    EXPECT_EQ(cloudNames(mine).size(), 4) << "the window's own file is saved without a question";

    renameFirstCloudElsewhere(mine, "theirs again");
    window->project()->addPointCloud(gridCloud(1));
    {
        const auto question = answerReplaceQuestion("Yes");
        hitSave();
    }
    const QStringList replaced = cloudNames(mine);
    EXPECT_EQ(replaced.size(), 5);
    EXPECT_FALSE(replaced.contains("theirs again"));

    // A file that has gone holds nothing to lose, and the answer Yes leaves the file the window's own.
    ASSERT_TRUE(QFile::remove(mine));
    hitSave();
    EXPECT_EQ(cloudNames(mine).size(), 5);
}

/// Save As proposes the window's own file. Accepted over a version that another run saved meanwhile, it asks as Save
/// does: the file dialog's own question, whether to replace a file that exists, says nothing of the other run.
TEST_F(TwoRuns, ASaveAsOverTheWindowsOwnFileThatAnotherRunSavedMeanwhileAsksFirst) {
    const QString site = saveSite();
    const QByteArray theirs = openWhileAnotherRunSaves(site);
    show(*window);

    {
        const auto file = expectProposalAccepted();
        const auto question = answerReplaceQuestion("Cancel");
        triggerAction(*window, "Save as...");
    }
    EXPECT_EQ(digest(site), theirs);

    QString mine;
    {
        const auto file = expectProposalAccepted();
        const auto question = answerReplaceQuestion("No");
        const auto elsewhere = expectProposalAccepted(&mine);
        triggerAction(*window, "Save as...");
    }
    EXPECT_EQ(mine, folder.filePath("site (1).qvx")) << "a free name is proposed";
    EXPECT_EQ(digest(site), theirs) << "No saves elsewhere";
    EXPECT_EQ(cloudNames(mine).size(), 3);
    EXPECT_EQ(window->project()->filePath(), mine);

    window->project()->addPointCloud(gridCloud(2));
    {
        const auto file = expectProposalAccepted();
        triggerAction(*window, "Save as...");
    }
    EXPECT_EQ(cloudNames(mine).size(), 4) << "the window's own version is replaced without a question";
}

/// A project file copied beside its original holds the original's name. Save As proposes the copy's own file: the
/// original's, which it proposed, holds another project, which accepting the proposal replaced.
TEST_F(TwoRuns, SaveAsProposesTheFileThatTheProjectWasOpenedFromAndNotTheOneItsNameNames) {
    const QString site = saveSite();
    const QString copy = folder.filePath("site variant.qvx");
    ASSERT_TRUE(QFile::copy(site, copy));
    const QByteArray original = digest(site);
    start({copy});
    ASSERT_TRUE(waitUntil([&] { return window->project()->filePath() == copy; }));
    window->project()->addPointCloud(gridCloud(3));
    show(*window);
    QString chosen;
    {
        const auto file = expectProposalAccepted(&chosen);
        triggerAction(*window, "Save as...");
    }
    EXPECT_EQ(chosen, copy);
    EXPECT_EQ(digest(site), original);
    EXPECT_EQ(cloudNames(copy).size(), 3);
}

/// An autosave that another window wrote over this one's, as one of another project in the same folder does, holds the
/// other's work: saving this project leaves it.
TEST_F(TwoRuns, ASaveLeavesAnAutosaveThatAnotherRunWroteOverItsOwn) {
    const QString site = saveSite();
    const QString autosaved = folder.filePath("autosave.qvx");
    start({site});
    ASSERT_TRUE(waitUntil([&] { return window->project()->filePath() == site; }));
    window->project()->addPointCloud(gridCloud(3));
    static_cast<WindowHost&>(window->view()).autosave();
    ASSERT_EQ(cloudNames(autosaved).size(), 3);

    MorvaneProject other;
    const auto cloud = gridCloud(5);
    cloud->setName("other's");
    other.addPointCloud(cloud);
    other.setFilePath(folder.filePath("other.qvx"));
    runElsewhere(other.filePath(), "project.save(argv[1]);\n", autosaved);
    hitSave();
    EXPECT_EQ(cloudNames(site).size(), 3);
    EXPECT_EQ(cloudNames(autosaved), QStringList("other's"));
}

/// The projects of one folder share the name of their autosave: opening one offers only the autosave of its own.
TEST_F(TwoRuns, OpeningAProjectOffersNoAutosaveOfAnotherProjectOfItsFolder) {
    const QString site = saveSite();
    const QString autosaved = folder.filePath("autosave.qvx");
    // A window on a later version beside it autosaved, and was killed.
    const MorvaneProject::Ptr later = MorvaneProject::load(site);
    later->setFilePath(folder.filePath("site v2.qvx"));
    later->addPointCloud(gridCloud(3));
    later->saveAs(autosaved);
    QFile file(autosaved);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QFileInfo(site).lastModified().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();

    start({site});
    ASSERT_TRUE(waitUntil([&] { return window->project()->filePath() == site; }));
    EXPECT_EQ(window->project()->pointClouds().size(), 2u);
    {
        const auto question = expectMessage("is newer than the project", QMessageBox::Yes);
        commands().loadProjectInternal(later->filePath());
    }
    EXPECT_EQ(window->project()->pointClouds().size(), 3u) << "the autosave of the later version";
}

} // namespace
