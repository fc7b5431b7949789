/*
 * Checks what saving and opening a project do to the disk and to the project that is already open.
 * The fixture saves a small project in site/work and keeps the bytes of that file; most tests then
 * disturb a save or a load and compare the file, its folder, the current folder and the open
 * project's paths with that start. Interrupted saves run in a child process that is killed, and
 * the parent examines what is left. Other tests move folders, go through symbolic links, or
 * compare error messages word for word.
 */
#include "core/files/file_error.h"
#include "core/files/file_replacement.h"
#include "core/progress/approximator.h"
#include "core/settings/languages.h"
#include "core/tr_exception.h"
#include "project/project.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/common/stopped_job.h"

#include <gmock/gmock.h>

#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <thread>

using namespace testing;
using support::fileBytes;

namespace {

constexpr qint64 kMegabyte = 1 << 20;

/// A failure of the container, named by its key, whose message names the file.
auto failsWith(const char* key) {
    return ThrowsMessage<NamedError>(StrEq(key));
}

/// An open project with one photograph in site/photos and an orthophoto of those in site/older, saved in site/work.
class ProjectFile : public Test {
protected:
    void SetUp() override {
        for (const char* name : {"site/photos", "site/older", "site/work"})
            QDir(folder.path()).mkpath(name);
        support::writeBytes(folder.filePath("site/photos/a.jpg"), "pixels");
        project.rebasePaths(folder.filePath("site/photos"), true);
        project.imageSet()->bundle()->views[0].image_path = "a.jpg";
        // Has to follow the new view, since it brings the metadata in line with the views that
        // exist at the time of the call.
        project.imageSet()->syncMetadataWithViews();

        const auto data = std::make_shared<MorvaneDOF::Data>();
        data->imageSet = std::make_shared<MorvaneImageSet>();
        data->imageSet->setBaseDirectory(folder.filePath("site/older"));
        // Both orthophotos hold the same `data`. Code that rebases folders once per orthophoto
        // would move this one folder twice, which `expectFolders` would notice.
        for (int sharing = 0; sharing < 2; ++sharing)
            project.insertDOF(MorvaneDOF::create({{std::make_unique<CompressedRgbaImageContainer>(), {}, data}}, {}));
        // Setting the path also writes the project there, so the bytes can be read on the next
        // line.
        project.setFilePath(file);
        saved = fileBytes(file);
    }
    void TearDown() override { QDir::setCurrent(startFolder); }

    /// It fills three batches of the file.
    void addLargeCloud() {
        const auto cloud = std::make_shared<MorvanePointCloud>();
        // The points keep their default values, as only their number matters for the size of the
        // file.
        cloud->storedPoints().resize(1'400'000);
        cloud->resetHistory();
        project.insertPointCloud(cloud);
    }

    void expectFolders(const MorvaneProject& open, const QString& site) const {
        EXPECT_EQ(open.imageSet()->imagePath(0), folder.filePath(site + "/photos/a.jpg"));
        for (const MorvaneDOF::Ptr& orthophoto : open.dofs())
            EXPECT_EQ(orthophoto->tileData()->imageSet->baseDirectory().absolutePath(),
                      folder.filePath(site + "/older"));
    }

    /// Runs `work` in a process that is killed at its end, or where it raises SIGKILL, as kill -9 kills a program. The
    /// process runs this test anew, with `inThisFolder` naming the files of this test's folder there.
    void killedAfter(const std::function<void()>& work) {
        // In this style the child starts the program again and repeats the test up to the
        // EXPECT_EXIT, including SetUp. It inherits TMPDIR, so its own temporary folder lies
        // inside this test's folder.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        const QByteArray temporaryFolder = QDir::tempPath().toLocal8Bit();
        qputenv("TMPDIR", folder.path().toLocal8Bit());
        EXPECT_EXIT(
            {
                work();
                std::raise(SIGKILL);
            },
            KilledBySignal(SIGKILL), "");
        // Without this, later temporary folders would be sought in a folder that is deleted with
        // this test.
        qputenv("TMPDIR", temporaryFolder);
    }
    /// In the process of `killedAfter`, whose temporary folder is this test's, `name` in this test's folder. Taken
    /// before `killedAfter`, which moves the temporary folder.
    static QString inThisFolder(const QString& name) { return QDir::temp().filePath(name); }

    // Interrupted saves leave files whose names begin with a dot, which QDir lists only when asked
    // for hidden ones. Sorting by name lets two lists be compared directly.
    QStringList hiddenInWork() const {
        return QDir(folder.filePath("site/work")).entryList({".*"}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Holds only while the test has not changed the current folder itself. Points added to the
    // open project do not matter, as the file is compared with the bytes from SetUp.
    void expectNothingChanged() const {
        EXPECT_TRUE(fileBytes(file) == saved);
        // Hidden files are listed too, so a temporary file left behind by a failed save is
        // noticed.
        EXPECT_EQ(QDir(folder.filePath("site/work")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"quarry.v2.qvx"});
        EXPECT_EQ(QDir::currentPath(), startFolder);
        expectFolders(project, "site");
    }

    QString startFolder = QDir::currentPath();
    QTemporaryDir folder;
    QString file = folder.filePath("site/work/quarry.v2.qvx");
    MorvaneProject project;
    QByteArray saved;
};

} // namespace

TEST_F(ProjectFile, AMovedSiteFindsItsImagesAlsoByARelativePath) {
    // Only the last ending is cut off, so the dot inside the name stays.
    EXPECT_EQ(project.name(), "quarry.v2");
    expectNothingChanged();
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(QDir().rename("site", "moved"));
    // The upper-case ending must be accepted as that of a project file.
    ASSERT_TRUE(QDir().rename("moved/work/quarry.v2.qvx", "moved/work/QUARRY.QVX"));

    const MorvaneProject::Ptr loaded = MorvaneProject::load("moved/work/QUARRY.QVX");
    EXPECT_EQ(loaded->filePath(), folder.filePath("moved/work/QUARRY.QVX"));
    EXPECT_EQ(QDir::currentPath(), folder.path());
    // The whole site moved, so the folders can only be found relative to the project file: from
    // moved/work, the photographs are in ../photos.
    expectFolders(*loaded, "moved");

    // A relative path is taken from the current folder, which the load left where it was.
    loaded->setFilePath("moved/copy.qvx");
    EXPECT_EQ(loaded->filePath(), folder.filePath("moved/copy.qvx"));
    // The copy lies one level higher than the original, so its way to the photographs is photos
    // and no longer ../photos.
    expectFolders(*MorvaneProject::load(loaded->filePath()), "moved");
}

TEST_F(ProjectFile, SymbolicLinksDoNotMisleadTheRelativeFolders) {
    ASSERT_TRUE(QFile::link(folder.filePath("site/work"), folder.filePath("shortcut")));
    ASSERT_TRUE(QFile::link(file, folder.filePath("link.qvx")));
    // The first path reaches the file through a linked folder, the second through a link to the
    // file itself. Taken from where the links lie, ../photos would lead to a place outside site.
    for (const char* path : {"shortcut/quarry.v2.qvx", "link.qvx"}) {
        project.saveAs(folder.filePath(path));
        expectNothingChanged();
        expectFolders(*MorvaneProject::load(folder.filePath(path)), "site");
    }
}

TEST_F(ProjectFile, AnUnpluggedImageFolderIsRemembered) {
    QDir::setCurrent(folder.path());
    QDir(folder.filePath("site/photos")).removeRecursively();
    const MorvaneProject::Ptr loaded = MorvaneProject::load(file);
    expectFolders(*loaded, "site");
    // The folder is gone, yet its path must be written as before: losing it in the load or the
    // save would change the bytes.
    loaded->save();
    EXPECT_TRUE(fileBytes(file) == saved);
}

// Another thread finds the photograph while the project is saved, as a view that loads it during an autosave does,
// after the current folder moved elsewhere, as opening another project moves it.
TEST_F(ProjectFile, APhotographReadDuringSavesIsFoundInItsFolder) {
    const QString photograph = QFileInfo(folder.filePath("site/photos/a.jpg")).canonicalFilePath();
    // Canonical paths make the comparison independent of links in the temporary folder's path. For
    // a file that does not exist the result is empty, so a wrong path counts as not found.
    const auto found = [&] { return QFileInfo(project.imageSet()->imagePath(0)).canonicalFilePath() == photograph; };
    std::atomic<bool> saving = false;
    std::atomic<bool> done = false;
    std::atomic<int> misses = 0;
    std::thread reader([&] {
        while (!done) {
            // A miss counts only if a save was under way both before and after the look-up.
            const bool during = saving;
            if (!found() && during && saving)
                ++misses;
        }
    });
    for (int round = 0; round < 200 && misses == 0; ++round) {
        // Each round starts from the folder above site, where a path relative to the photographs'
        // folder leads nowhere.
        QDir::setCurrent(folder.path());
        saving = true;
        project.save();
        saving = false;
    }
    // Must come before the join, as the reader loops until it is set.
    done = true;
    reader.join();
    EXPECT_EQ(misses, 0);
    EXPECT_TRUE(found());
    EXPECT_EQ(QDir::currentPath(), folder.path());
    expectFolders(*MorvaneProject::load(file), "site");
}

TEST_F(ProjectFile, AFullDiskLeavesTheOldFile) {
    // Only the open project grows. The file on the disk still holds the bytes from SetUp, which is
    // what `expectNothingChanged` expects.
    addLargeCloud();
    // The cloud spans several batches, so the three sizes let the disk run full at different
    // depths of the file.
    for (const qint64 size : {kMegabyte, 15 * kMegabyte, 21 * kMegabyte}) {
        const support::FullDisk disk(size);
        EXPECT_THAT([&] { project.save(); }, failsWith("file_write_failed"));
        expectNothingChanged();
    }
}

TEST_F(ProjectFile, AStopInTheLastOrAnEarlierBatchLeavesTheOldFile) {
    // The first round stops a save of the small project, the second a save with the large cloud,
    // which has further batches to come.
    for (int round = 0; round < 2; ++round) {
        support::StoppedJob progress;
        EXPECT_THROW(project.save(&progress), StopError);
        expectNothingChanged();
        addLargeCloud();
    }
}

TEST_F(ProjectFile, AKilledSaveLeavesTheOldFile) {
    addLargeCloud();
    // The child runs this test anew, so it gets its own temporary folders: they lie in ours, whose file it attacks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString victim = QDir::temp().filePath("site/work/quarry.v2.qvx");
    const QByteArray temporaryFolder = QDir::tempPath().toLocal8Bit();
    qputenv("TMPDIR", folder.path().toLocal8Bit());
    const auto saveUntilKilled = [&] {
        const support::FullDisk disk(15 * kMegabyte);
        // The system sends SIGXFSZ when a write goes past the file size limit. Turning it into
        // SIGKILL ends the process in the middle of the write, with no chance to clean up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        project.saveAs(victim);
    };
    EXPECT_EXIT(saveUntilKilled(), KilledBySignal(SIGKILL), "");
    qputenv("TMPDIR", temporaryFolder);
    EXPECT_TRUE(fileBytes(file) == saved);
}

TEST_F(ProjectFile, WhatAKilledSaveLeftGoesOnceTheProjectIsReadWholeAndASaveThatRunsKeepsItsOwn) {
    addLargeCloud();
    const QString victim = inThisFolder("site/work/quarry.v2.qvx");
    killedAfter([&] {
        const support::FullDisk disk(15 * kMegabyte);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        project.saveAs(victim);
    });
    const QStringList left = hiddenInWork();
    ASSERT_EQ(left.size(), 1);
    // Stands for a save still running in this process. Its temporary file must outlive a load that
    // clears away what the killed save left.
    FileReplacement running(file);
    support::writeBytes(running.temporaryPath(), "a save that runs");
    const QStringList runningAndLeft = hiddenInWork();

    // A damaged project file may leave the only whole copy of the project in what the save left.
    support::writeBytes(file, saved.chopped(5));
    EXPECT_THAT([&] { MorvaneProject::load(file); }, failsWith("file_corrupt"));
    EXPECT_EQ(hiddenInWork(), runningAndLeft);
    support::writeBytes(file, saved);
    const MorvaneProject::Ptr opened = MorvaneProject::load(file);
    // The old project without the large cloud is opened: the unfinished save is neither used nor
    // mentioned.
    EXPECT_EQ(opened->pointClouds().size(), 0u);
    EXPECT_EQ(opened->interruptedSavesNote(), "");
    EXPECT_EQ(hiddenInWork(), QStringList{QFileInfo(running.temporaryPath()).fileName()});
}

/// Killed while it forced the whole file to the disk, or just before the rename, a save leaves the whole project aside:
/// it may hold work that the file lacks, or be the only copy of the project.
TEST_F(ProjectFile, AWholeProjectThatAKilledSaveLeftIsKeptAndNamedAtEachOpen) {
    const QString first = folder.filePath("site/work/first.qvx");
    const QString victim = inThisFolder("site/work/first.qvx");
    killedAfter([&] {
        // Only the temporary path is used and nothing is moved to `victim`, as if the save had
        // died just before its rename.
        const FileReplacement whole(victim);
        project.saveAs(whole.temporaryPath());
        const FileReplacement unfinished(victim);
        support::writeBytes(unfinished.temporaryPath(), saved.chopped(100));
        // Killing the process here skips the destructors of both replacements, so their files
        // stay.
        std::raise(SIGKILL);
    });
    ASSERT_EQ(hiddenInWork().size(), 2);
    QString left;
    // The unfinished file is recognised by its bytes. That works because the child's project,
    // though in another folder, is saved with the same bytes as this one.
    for (const QString& name : hiddenInWork())
        if (fileBytes(folder.filePath("site/work/" + name)) != saved.chopped(100))
            left = folder.filePath("site/work/" + name);
    EXPECT_THAT(
        [&] { MorvaneProject::load(first); },
        ThrowsMessage<std::runtime_error>(StrEq(
            ("The project file " + first + " does not exist. A save of it that was interrupted left it whole as " +
             left + ": rename that file to " + first + " to open it")
                .toStdString())));
    // The leftovers belong to first.qvx, so a missing file of another name in the same folder gets
    // the plain message.
    EXPECT_THAT([&] { MorvaneProject::load(folder.filePath("site/work/other.qvx")); },
                ThrowsMessage<std::runtime_error>(EndsWith("does not exist")));
    // The leftover can be opened like any project. Doing so removes neither file.
    EXPECT_EQ(MorvaneProject::load(left)->interruptedSavesNote(), "");
    EXPECT_EQ(hiddenInWork().size(), 2);

    // Once the file is whole the unfinished one goes; the whole one stays, and each open names it.
    project.saveAs(first);
    EXPECT_EQ(hiddenInWork(), QStringList{QFileInfo(left).fileName()});
    EXPECT_EQ(MorvaneProject::load(first)->interruptedSavesNote(),
              "An interrupted save of " + first + " left a whole project in " + left +
                  ". It is kept, as it may hold work "
                  "that " +
                  first + " lacks: open it to see, and delete it once it is not needed");
    EXPECT_EQ(hiddenInWork(), QStringList{QFileInfo(left).fileName()});
    EXPECT_EQ(MorvaneProject::load(file)->interruptedSavesNote(), "");
}

TEST_F(ProjectFile, RefusedSavesChangeNothing) {
    // A project that has never had a path is the caller's mistake, hence a logic_error and not a
    // message for the user.
    EXPECT_THROW(MorvaneProject().save(), std::logic_error);
    const auto refusal = [&](const QString& path, const std::string& message) {
        EXPECT_THAT([&] { project.saveAs(path); }, ThrowsMessage<std::runtime_error>(StrEq(message)));
    };
    refusal(file + ".txt",
            (file + ".txt is not a project file: the name of a project file ends in .qvx").toStdString());
    const QString absent = folder.filePath("absent/a.qvx");
    refusal(absent, ("The project could not be saved as " + absent + ": the folder does not exist").toStdString());
    const QString aFolder = folder.filePath("site/work/folder.qvx");
    QDir().mkpath(aFolder);
    refusal(aFolder, ("The project could not be saved as " + aFolder + ": " + systemErrorText(EISDIR)).toStdString());
    {
        // The braces end the translation, so the checks after them meet the earlier language
        // again.
        RunningLanguage polish;
        polish.load(":/translations/i18n_pl.qm");
        refusal(absent, ("Nie można zapisać projektu jako " + absent + ": folder nie istnieje").toStdString());
    }

    const auto broken = std::make_shared<MorvaneMesh>();
    // The triangle refers to vertices 0 to 2 of a mesh that has none, so this save fails in the
    // encoder and not on the disk.
    broken->triangles().push_back({0, 1, 2});
    project.insertMesh(broken);
    EXPECT_THAT([&] { project.save(); }, failsWith("data_encoding_failed"));
    // The folder named folder.qvx does not disturb this check, which lists files only.
    expectNothingChanged();
}

TEST_F(ProjectFile, AFailedLoadLeavesTheOpenProjectUsable) {
    // Writes the bytes at once but returns the load as a callable, so that the caller decides
    // where it may throw. The path is captured by value because `name` is gone by then.
    const auto loading = [&](const QString& name, const QByteArray& bytes) {
        support::writeBytes(folder.filePath(name), bytes);
        return [path = folder.filePath(name)] { MorvaneProject::load(path); };
    };
    EXPECT_THAT([] { MorvaneProject::load("absent.qvx"); },
                ThrowsMessage<std::runtime_error>(StrEq("The project file absent.qvx does not exist")));
    // The content is a whole project, so the refusal rests on the name alone.
    EXPECT_THAT(loading("other.txt", saved),
                ThrowsMessage<std::runtime_error>(StrEq(
                    (folder.filePath("other.txt") + " is not a project file: the name of a project file ends in .qvx")
                        .toStdString())));
    {
        RunningLanguage japanese;
        japanese.load(":/translations/i18n_jp.qm");
        EXPECT_THAT([] { MorvaneProject::load("absent.qvx"); },
                    ThrowsMessage<std::runtime_error>(StrEq("プロジェクトファイル absent.qvx が存在しません")));
    }
    EXPECT_THAT(loading("cut.qvx", saved.chopped(5)), failsWith("file_corrupt"));
    EXPECT_THAT(loading("text.qvx", "Just some text"), failsWith("data_decoding_failed"));
    try {
        RunningLanguage polish;
        polish.load(":/translations/i18n_pl.qm");
        loading("cut.qvx", saved.chopped(5))();
    } catch (const NamedError& error) {
        // The translation was destroyed when the exception left the try block, before this handler
        // ran. A Polish text here means that the message was composed when the error was thrown.
        EXPECT_EQ(error.message(), "Nie można odczytać pliku projektu " + folder.filePath("cut.qvx") +
                                       ": Plik wejściowy jest uszkodzony");
    }
    try {
        loading("text.qvx", "Just some text")();
    } catch (const NamedError& error) {
        EXPECT_EQ(exceptionText(error).count('\n'), 1) << "the decoder's reason below the message";
        EXPECT_THAT(error.message().toStdString(),
                    testing::StartsWith("The project file " + folder.filePath("text.qvx").toStdString() +
                                        " could not be read: Input file is invalid"));
    }
    support::StoppedJob progress;
    EXPECT_THROW(MorvaneProject::load(file, &progress), StopError);

    // After all the failed and stopped loads the open project must still save to its own path,
    // with the same bytes as at the start.
    project.save();
    expectNothingChanged();
}
