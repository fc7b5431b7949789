/*
 * Runs the working-folder functions on real files and checks above all what they leave alone. The
 * fixture has a photos folder, with working folders under Qvproject/temp, and an elsewhere folder
 * that plays the user's own data; listings taken before and after must match. Two things decide
 * whether a folder may be emptied or removed: the mark file inside it and the lock file beside it.
 * Other runs are played by OtherRun, or by this test program started a second time.
 */
#include "core/files/folders.h"
#include "core/files/working_folder.h"
#include "core/settings/languages.h"

#include "support/common/environment.h"
#include "support/common/other_run.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cerrno>

#include <sys/stat.h>

using namespace support;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// Gives the message of a std::runtime_error, or a fixed text when nothing was thrown, so that a
// matcher on the message fails readably. Exceptions of other types pass through and fail the test.
std::string failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

// GoogleTest constructs the fixture anew for each test, so no test sees the folders, marks or
// locks of another.
class WorkingFolders : public testing::Test {
protected:
    WorkingFolders() {
        QDir(root.path()).mkpath("photos");
        QDir(root.path()).mkpath("elsewhere/inner");
        writeBytes(outside("keep.txt"), "the user's");
        writeBytes(outside("inner/deep.txt"), "also the user's");
    }

    QString outside(const QString& name = {}) const { return root.filePath("elsewhere/" + name); }
    // Without a name the path ends in a slash; the test of the second run cuts it off before
    // looking for the folder in a message.
    QString temp(const QString& name = {}) const { return root.filePath("photos/Qvproject/temp/" + name); }
    QDir photos() const { return QDir(root.filePath("photos")); }

    QTemporaryDir root;
};

TEST_F(WorkingFolders, ALinkWhereAWorkingFolderBelongsIsRemovedAsALinkAndNothingIsCleanedThroughOne) {
    const auto before = folderListing(outside());
    QDir().mkpath(temp());
    // The link sits exactly where the working folder belongs. Taking the folder must replace the
    // link by a real, marked folder and leave the target untouched.
    ASSERT_TRUE(QFile::link(outside(), temp("bundle")));
    const WorkingFolder folder(photos(), "bundle");
    EXPECT_FALSE(QFileInfo(temp("bundle")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(temp("bundle/") + kWorkingFolderMark));

    // Links that a run finds inside its own folder go as links too, at the start and at the end.
    ASSERT_TRUE(QFile::link(outside(), temp("bundle/folder link")));
    ASSERT_TRUE(QFile::link(outside("keep.txt"), temp("bundle/file link")));
    QDir().mkpath(temp("bundle/features"));
    writeBytes(temp("bundle/features/a.feat"), "made by the run");
    // Made while the first object still exists: the same process may take its folder again, and
    // doing so clears everything but the mark.
    const WorkingFolder again(photos(), "bundle");
    EXPECT_EQ(QDir(temp("bundle")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{kWorkingFolderMark});
    // A link that appears during the run meets empty() and then the removal, and neither may
    // follow it to its target.
    ASSERT_TRUE(QFile::link(outside(), temp("bundle/folder link")));
    folder.empty();
    EXPECT_TRUE(removeWorkingFolder(temp("bundle")));
    EXPECT_FALSE(QFileInfo::exists(temp("bundle")));
    EXPECT_EQ(folderListing(outside()), before);
}

TEST_F(WorkingFolders, ALinkOrAFileAboveOrInPlaceOfTheFolderStopsTheRunNamed) {
    const auto before = folderListing(outside());
    // Each case puts one obstacle in the way; named is the path that the message has to mention.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString named;
    };
    const Case cases[] = {
        {"project folder a link",
         [&] {
             QDir(photos().filePath("Qvproject")).removeRecursively();
             QFile::link(outside(), photos().filePath("Qvproject"));
         },
         photos().filePath("Qvproject")},
        {"temp a link",
         [&] {
             // The empty folder has to go first, as a link cannot be made under a name that is
             // taken.
             photos().rmdir("Qvproject/temp");
             QFile::link(outside(), photos().filePath("Qvproject/temp"));
         },
         photos().filePath("Qvproject/temp")},
        {"temp a file",
         [&] {
             photos().rmdir("Qvproject/temp");
             writeBytes(photos().filePath("Qvproject/temp"), "in the way");
         },
         photos().filePath("Qvproject/temp")},
        {"the folder a file", [&] { writeBytes(temp("pc"), "in the way"); }, temp("pc")},
    };
    for (const Case& each : cases) {
        const QString project = photos().filePath("Qvproject");
        // The order matters. QFile::remove deletes a link itself and fails on a real folder, which
        // is then removed with its contents; going recursively first would reach through the link
        // into the elsewhere folder.
        if (!QFile::remove(project))
            QDir(project).removeRecursively();
        photos().mkpath("Qvproject/temp");
        each.arrange();
        // The message has to contain the word "link" also in the cases where a plain file is in
        // the way.
        EXPECT_THAT(failureOf([&] { WorkingFolder(photos(), "pc"); }),
                    AllOf(HasSubstr(each.named.toStdString()), HasSubstr("link")))
            << each.name;
        EXPECT_EQ(folderListing(outside()), before) << each.name;
    }
}

TEST_F(WorkingFolders, OnlyAFolderThatTheProgramMarkedIsEmptied) {
    // Made by hand and therefore without the mark, so its contents count as the user's.
    QDir().mkpath(temp("pc"));
    writeBytes(temp("pc/survey notes.txt"), "the user's");
    EXPECT_THAT(failureOf([&] { WorkingFolder(photos(), "pc"); }),
                AllOf(HasSubstr(temp("pc").toStdString()), HasSubstr("did not put there")));
    EXPECT_EQ(fileBytes(temp("pc/survey notes.txt")), "the user's");
    // Removal reports a refusal by returning false, where the constructor throws.
    EXPECT_FALSE(removeWorkingFolder(temp("pc")));
    EXPECT_TRUE(QFileInfo::exists(temp("pc/survey notes.txt")));

    // A finished run of an earlier version left its report alone there: such a folder is taken.
    QDir().mkpath(temp("bundle"));
    writeBytes(temp("bundle/Reconstruction_Report.html"), "<html/>");
    // Here the list names files that may lie in an unmarked folder without stopping the run. The
    // report is then cleared like anything else, and only the mark remains.
    const WorkingFolder folder(photos(), "bundle", {"Reconstruction_Report.html"});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kWorkingFolderMark});

    writeBytes(temp("bundle/Reconstruction_Report.html"), "<html/>");
    QDir().mkpath(temp("bundle/features"));
    writeBytes(temp("bundle/features/a.feat"), "");
    // In this call the same list has another meaning: it names what is kept. The features folder
    // goes, and the report stays beside the mark.
    EXPECT_TRUE(emptyWorkingFolder(folder.path(), {"Reconstruction_Report.html"}));
    // The parentheses around the expected list keep the macro from splitting it at its comma.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{kWorkingFolderMark, "Reconstruction_Report.html"}));
}

TEST_F(WorkingFolders, AFolderAnywhereGetsItsParentsAndTheSameRules) {
    // Neither "new" nor "new/temp" exists yet, so the constructor has to create the parents as
    // well.
    const WorkingFolder folder(root.filePath("new/temp/mesh"));
    EXPECT_TRUE(QFileInfo::exists(root.filePath("new/temp/mesh/") + kWorkingFolderMark));
    QDir(root.path()).mkpath("other");
    ASSERT_TRUE(QFile::link(outside(), root.filePath("other/mesh")));
    const auto before = folderListing(outside());
    const WorkingFolder replaced(root.filePath("other/mesh"));
    EXPECT_FALSE(QFileInfo(replaced.path()).isSymLink());
    EXPECT_EQ(folderListing(outside()), before);
    // The program's own temporary folder is no working folder of its own making.
    EXPECT_FALSE(removeWorkingFolder(QDir::tempPath()));
    EXPECT_TRUE(QFileInfo::exists(QDir::tempPath()));
}

TEST(WorkingFolder, APhotographsFolderWhereNothingCanBeMadeIsRefusedForTheSystemsReason) {
    // Root may write in a folder without write permissions, but not in a file system that refuses new folders, such as
    // a read-only disk; /sys stands in for one.
    const QDir photos("/sys");
    const QString project = photos.filePath("Qvproject");
    ASSERT_FALSE(QFileInfo::exists(project));
    // Tries the same creation directly to learn the reason this system gives, since it can differ
    // between machines.
    ASSERT_NE(::mkdir(QFile::encodeName(project), 0777), 0);
    // Kept at once, because later calls may overwrite errno.
    const int error = errno;
    // ENOENT would mean that the parent folder is missing, which is a different case from a
    // refused creation.
    ASSERT_NE(error, ENOENT);
    EXPECT_EQ(failureOf([&] { WorkingFolder(photos, "bundle"); }), writeFailureText(project, error).toStdString());
}

TEST_F(WorkingFolders, ASecondRunOnAFolderInUseSaysSoNamingTheOtherAndTakesOverWhenItIsGone) {
    QDir().mkpath(temp());
    OtherRun other(temp("folder.lock"));
    const std::string refusal = failureOf([&] { WorkingFolder(photos(), "bundle"); });
    // The message has to name the temp folder and identify the other run, for which the lock file
    // is the only source here.
    EXPECT_THAT(refusal, AllOf(HasSubstr("Another run"), HasSubstr(temp().chopped(1).toStdString()), HasSubstr("4242"),
                               HasSubstr("survey-pc")));
    // The refusal comes before anything is created, so no empty folder is left behind.
    EXPECT_FALSE(QFileInfo::exists(temp("bundle")));

    other.end(); // As kill -9 would end it.
    const WorkingFolder folder(photos(), "bundle");
    // Taking over rewrites the lock: it now begins with the id of this process.
    EXPECT_TRUE(fileBytes(temp("folder.lock")).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
    // The process keeps its lock for its other steps.
    EXPECT_NO_THROW(WorkingFolder(photos(), "pc"));
}

TEST_F(WorkingFolders, ARunRefusedAtTheLockCleansNothingOfTheOtherRun) {
    for (const QString name : {"depthmaps", "mesh"}) {
        QDir().mkpath(temp(name + "/data"));
        // The mark makes both folders look like the program's own, so the lock alone protects them
        // here. Its presence counts, as an empty file is enough.
        writeBytes(temp(name + "/") + kWorkingFolderMark, "");
        writeBytes(temp(name + "/data/depth0000.dmap"), "the other run's");
    }
    OtherRun other(temp("folder.lock"));
    // Listed after the other run has taken its lock, so the lock file is part of what must stay
    // the same.
    const auto before = folderListing(temp());
    EXPECT_THAT(failureOf([&] { WorkingFolder(photos(), "depthmaps"); }), HasSubstr("Another run"));
    // A folder given by its path, as meshing gives it, takes the same lock.
    EXPECT_THAT(failureOf([&] { WorkingFolder(temp("mesh")); }), HasSubstr("Another run"));
    // Removing and emptying answer false under a foreign lock, while the constructors above throw.
    EXPECT_FALSE(removeWorkingFolder(temp("depthmaps")));
    EXPECT_FALSE(emptyWorkingFolder(temp("mesh")));
    EXPECT_EQ(folderListing(temp()), before);

    // The lock of a process that is gone stops nothing.
    other.end();
    EXPECT_TRUE(removeWorkingFolder(temp("depthmaps")));
    // Emptying clears the data but keeps the mark, so that a later run still recognises the
    // folder.
    EXPECT_TRUE(emptyWorkingFolder(temp("mesh")));
    EXPECT_EQ(QDir(temp("mesh")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{kWorkingFolderMark});
}

/// Set in the second processes of the test below.
constexpr char kHoldProgramFolder[] = "TOLLVIK_HOLD_PROGRAM_FOLDER";

TEST(ProgramFolders, ThoseOfRunsThatAreGoneAreRemovedAtTheStartAndThoseOfRunningOnesKept) {
    // This test plays two parts. With the variable set it is one of the second processes: it fills
    // its program folder, tells the path and holds on until it is killed or allowed to finish.
    if (qEnvironmentVariableIsSet(kHoldProgramFolder)) {
        ensureResultsDirectory(programWorkingFolder());
        writeBytes(programWorkingFolder().filePath("Qvproject/results/a.tif"), "a run's");
        tellAndWait(programWorkingFolder().path());
        return;
    }
    const QTemporaryDir temp;
    const auto startRun = [&] {
        // Starts this very test again by its full name, so the text has to change whenever the
        // test is renamed. TMPDIR puts the program folders of both processes into the test's own
        // folder.
        return std::make_unique<SecondProcess>(
            "ProgramFolders.ThoseOfRunsThatAreGoneAreRemovedAtTheStartAndThoseOfRunningOnesKept",
            std::map<QString, QString>{{kHoldProgramFolder, "1"}, {"TMPDIR", temp.path()}});
    };
    const auto running = startRun();
    const auto killed = startRun();
    const QString runningFolder = running->told();
    const QString killedFolder = killed->told();
    ASSERT_TRUE(runningFolder.startsWith(temp.path() + '/' + QCoreApplication::applicationName() + '-'));
    ASSERT_TRUE(QFileInfo::exists(killedFolder + "/Qvproject/results/a.tif"));
    // A killed process cannot clean up after itself, which leaves the one folder that has to be
    // found as abandoned.
    killed->kill();

    // An earlier version's, which has no lock; one that another user or program put in place, as a link.
    const QString earlier = temp.filePath(QCoreApplication::applicationName() + "-a1B2c3");
    ensureResultsDirectory(earlier);
    writeBytes(earlier + "/Qvproject/results/b.tif", "an earlier version's");
    QDir(temp.path()).mkpath("elsewhere");
    // The target of the link gets a lock file that nobody holds. If the link were followed, the
    // folder would look like that of a finished run, so this checks that links are passed over.
    writeBytes(temp.filePath("elsewhere/.tollvik-run.lock"), "");
    writeBytes(temp.filePath("elsewhere/keep.txt"), "the user's");
    ASSERT_TRUE(QFile::link(temp.filePath("elsewhere"), temp.filePath(QCoreApplication::applicationName() + "-link")));
    auto before = folderListing(temp.path());
    // The expected listing is the earlier one without the killed run's folder.
    std::erase_if(before, [&](const auto& entry) { return entry.first.startsWith(killedFolder); });

    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    // The search runs in this process, which so far has used another temporary folder than the two
    // it started.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    // Only the killed run's folder counts. The running one is locked, the earlier one has no lock,
    // and the last is a link.
    EXPECT_EQ(removeAbandonedProgramFolders(), 1);
    qputenv("TMPDIR", temporaryFolder);
    EXPECT_FALSE(QFileInfo::exists(killedFolder));
    EXPECT_EQ(folderListing(temp.path()), before) << "the running run's folder and the others stay as they were";

    // Unlike the killed process, this one ends normally, so it gets to remove its folder itself.
    EXPECT_EQ(running->finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(runningFolder)) << "a run removes its own at its end";
}

TEST(WorkingFiles, AFailedWriteNamesTheFileAndTheSystemsReasonAndAFullDiskOnlyWhenItIsFull) {
    const QString path = "/survey/Qvproject/temp/pc/a.bin";
    // An exhausted quota is reported like a full disk, since both leave no room to write.
    for (const int error : {ENOSPC, EDQUOT})
        EXPECT_THAT(writeFailureText(path, error).toStdString(),
                    AllOf(HasSubstr("disk is full"), HasSubstr(path.toStdString())));
    // No other error may hint at a lack of space. EXDEV has no wording of its own and falls back
    // to the text of the system.
    for (const auto& [error, reason] : {std::pair{EACCES, "permission denied"},
                                        {EFBIG, "the file is larger than the disk or the system allows"},
                                        {EIO, "the device reported a read or write error"},
                                        {EROFS, "the disk is read-only"},
                                        {EXDEV, "Invalid cross-device link"}}) {
        const std::string text = writeFailureText(path, error).toStdString();
        EXPECT_THAT(text, AllOf(HasSubstr(path.toStdString()), HasSubstr(reason), Not(HasSubstr("full")),
                                Not(HasSubstr("disk space"))));
    }
    EXPECT_THAT(readFailureText(path, ENOENT).toStdString(),
                AllOf(HasSubstr(path.toStdString()), HasSubstr("the file or its folder does not exist")));
    // Comes last, because the checks above expect English. Both the sentence and the reason inside
    // it have to be translated.
    RunningLanguage polish;
    polish.load(":/translations/i18n_pl.qm");
    EXPECT_EQ(writeFailureText(path, EACCES), "Nie udało się zapisać " + path + ": brak uprawnień");
}

} // namespace
