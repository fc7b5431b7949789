/*
 * Covers reading and writing files, replacing them through a hidden temporary, naming them,
 * wording their errors and writing PLY. A replacement is written beside its target and takes its
 * place on commit; one that is given up removes its temporary. To see what a killed process
 * leaves, two tests start themselves again in second processes, which begin a replacement, report
 * its temporary and wait. The directory listing, hidden files included, is the common measure of
 * what was left behind.
 */
#include "core/files/file_error.h"
#include "core/files/file_io.h"
#include "core/files/file_replacement.h"
#include "core/files/names.h"
#include "core/files/ply_writer.h"
#include "core/files/replacing_file.h"
#include "core/progress/approximator.h"
#include "support/common/environment.h"
#include "support/common/other_run.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <cerrno>

using namespace support;

namespace {

struct Files : testing::Test {
    // Hidden files count as well, since the temporaries are hidden and would otherwise go
    // unnoticed.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    // The name has a letter outside ASCII and a "%1", which a careless QString::arg would replace.
    QString path = folder.filePath("šite %1.qvx");
    Approximator::Root progress;
};

} // namespace

TEST_F(Files, SeveralChunksComeBackUnchanged) {
    // An odd size, so that with any even chunk size the last chunk is a partial one.
    std::vector<char> written(3'000'001);
    std::ranges::generate(written, std::minstd_rand());
    ASSERT_TRUE(writeFileWithHalt(path, written.data(), written.size(), progress));
    std::vector<char> read;
    ASSERT_TRUE(readFile(path, read));
    EXPECT_TRUE(read == written);
    EXPECT_FALSE(readFile(folder.filePath("missing"), read));
}

TEST_F(Files, AFileShorterThanItsStatedSizeFails) {
    // Files under /sys claim a whole page and hold a few bytes.
    const QString shortFile = "/sys/devices/system/cpu/online";
    // Also skips where the file does not exist, as its size is then 0.
    if (QFileInfo(shortFile).size() < 1000)
        GTEST_SKIP() << "no such file here";
    std::vector<char> read;
    EXPECT_FALSE(readFile(shortFile, read));
}

TEST_F(Files, FailedWritesAreReported) {
    // The device takes no bytes, but a buffered write reports that only when it is flushed.
    // Success must not be told before then.
    EXPECT_FALSE(writeFile("/dev/full", "a few bytes that only the flush delivers"));
    EXPECT_FALSE(writeFile(folder.filePath("no/such/folder"), "x"));
    EXPECT_FALSE(writeImageFile(folder.filePath("a.unknown"), QImage(2, 2, QImage::Format_RGB32), progress));
    // The failed image must not leave a temporary either.
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(Files, AReplacementTouchesTheOldFileOnlyOnCommit) {
    writeBytes(path, "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Read back instead of reusing the flags above, because Qt also reports the rights of the
    // current user.
    const auto permissions = QFile::permissions(path);
    {
        // Goes out of scope without a commit, so its temporary must disappear and the old file
        // stay.
        const FileReplacement abandoned(path);
        writeBytes(abandoned.temporaryPath(), "half");
    }
    FileReplacement unwritten(path);
    EXPECT_FALSE(unwritten.commit());
    EXPECT_EQ(unwritten.errorNumber(), ENOENT) << "nothing was written beside the file";
    EXPECT_EQ(fileBytes(path), "old");
    EXPECT_EQ(entries().size(), 1);

    // A file that an export writes replaces a link in its place; a project opened through one is saved at its target.
    const QString link = folder.filePath("link.qvx");
    ASSERT_TRUE(QFile::link(path, link));
    // With Follow, the target is replaced and the link remains. Without it, as in writeFile below,
    // the link itself gives way to a regular file.
    FileReplacement followed(link, FileReplacement::Link::Follow);
    writeBytes(followed.temporaryPath(), "new");
    ASSERT_TRUE(followed.commit());
    EXPECT_EQ(fileBytes(path), "new");
    // The new content has to take over the rights of the file it replaces, here those of the owner
    // alone.
    EXPECT_EQ(QFile::permissions(path), permissions);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(entries().size(), 2);

    ASSERT_TRUE(writeFile(link, "exported"));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(link), "exported");
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(entries().size(), 2);

    // A link to a device is written through, as "/dev/stdout" is.
    ASSERT_TRUE(QFile::link("/dev/full", folder.filePath("full.bin")));
    // The failure shows that the bytes went to the device. Replacing the link by a file would have
    // succeeded.
    EXPECT_FALSE(writeFile(folder.filePath("full.bin"), "x"));
    EXPECT_TRUE(QFileInfo(folder.filePath("full.bin")).isSymLink());
}

/// Set in the second process of the tests below: the file whose replacement it begins.
constexpr char kReplaceAndWait[] = "TOLLVIK_REPLACE_AND_WAIT";

namespace {

/// The running test again, in a process that begins to replace `target` and tells where its temporary lies.
std::unique_ptr<SecondProcess> replacingProcess(const QString& target) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The full test name selects this one test in the second process, and the variable tells that
    // process which part to play.
    return std::make_unique<SecondProcess>(QString("%1.%2").arg(test.test_suite_name(), test.name()),
                                           std::map<QString, QString>{{kReplaceAndWait, target}});
}

/// In the process that `replacingProcess` started: begins the replacement, tells, waits until it is let go, and is
/// true. In the first process it is false at once.
bool replaceAndWaitWhereAsked() {
    // The variable is set in started processes alone, so its absence marks the first one.
    const QString target = qEnvironmentVariable(kReplaceAndWait);
    if (target.isEmpty())
        return false;
    // Lives until the end of the function. A process that is let go thus removes its temporary on
    // the way out, while a killed one never runs the destructor and leaves it.
    const FileReplacement replacement(target);
    writeBytes(replacement.temporaryPath(), "being written");
    tellAndWait(replacement.temporaryPath());
    return true;
}

} // namespace

TEST_F(Files, WhatAReplacementLeftIsFoundOnlyOnceItsProcessIsGone) {
    // Must come before anything else: the second process runs this same test and would otherwise
    // start processes of its own.
    if (replaceAndWaitWhereAsked())
        return;
    const QString other = folder.filePath("other.qvx");
    // The beginning of the other name, and without a suffix. A search by prefix alone would mix up
    // the temporaries of the two.
    const QString bare = folder.filePath("šite");
    writeBytes(path, "whole");
    const auto running = replacingProcess(path);
    const auto killed = replacingProcess(path);
    const auto ofOther = replacingProcess(other);
    const auto ofBare = replacingProcess(bare);
    const FileReplacement own(path);
    writeBytes(own.temporaryPath(), "this process's");
    const QString killedTemporary = killed->told();
    for (const QString& temporary : {running->told(), killedTemporary, ofOther->told(), ofBare->told()})
        ASSERT_TRUE(QFileInfo::exists(temporary)) << temporary;
    EXPECT_TRUE(killedTemporary.endsWith(".qvx"));
    // Two started processes and this one hold temporaries of the same file at this point, and a
    // running writer's must not be offered for removal.
    EXPECT_EQ(abandonedReplacementsOf(path), QStringList()) << "their writers run";

    killed->kill();
    ofOther->kill();
    ofBare->kill();
    EXPECT_EQ(abandonedReplacementsOf(path), QStringList{killedTemporary});
    // Each file gets its own leftovers and not those of its neighbours in the folder.
    EXPECT_EQ(abandonedReplacementsOf(other), QStringList{ofOther->told()});
    EXPECT_EQ(abandonedReplacementsOf(bare), QStringList{ofBare->told()});
    // Neither one of another host's processes nor one that an earlier version named without its process.
    const QString hostTag = QFileInfo(killedTemporary).fileName().section('-', 2, 2);
    // Whether a process is gone can be told on its own host only, so a foreign tag has to keep the
    // file off the list.
    writeBytes(QString(killedTemporary).replace("-" + hostTag + "-", "-0000abcd-"), "another host's");
    writeBytes(folder.filePath(".tollvik-0123456789abcdef0123456789abcdef.qvx"), "an earlier version's");
    EXPECT_EQ(abandonedReplacementsOf(path), QStringList{killedTemporary});

    EXPECT_EQ(running->finish(), 0);
    // The file itself, this process's temporary, three of killed processes and the two written by
    // hand.
    EXPECT_EQ(entries().size(), 7) << "the finished one removed its own";
}

// An export that is killed leaves its hidden temporary; the next export of the same file, once it is in place, removes
// those of processes that are gone. A save that follows a link (a project's) leaves them to its caller.
TEST_F(Files, AnExportInPlaceRemovesWhatKilledExportsOfItLeft) {
    if (replaceAndWaitWhereAsked())
        return;
    const QString exported = folder.filePath("ortofoto 東.tif");
    const QString other = folder.filePath("other.tif");
    const auto running = replacingProcess(exported);
    const auto killed = replacingProcess(exported);
    const auto ofOther = replacingProcess(other);
    const auto ofProject = replacingProcess(path);
    // The paths have to be known before the kill, as a process that has ended tells nothing more.
    const QString runningTemporary = running->told(), killedTemporary = killed->told();
    const QString otherTemporary = ofOther->told(), projectTemporary = ofProject->told();
    killed->kill();
    ofOther->kill();
    ofProject->kill();

    // writeFile commits without following links, and that commit is what clears the leftovers.
    ASSERT_TRUE(writeFile(exported, "exported again"));
    EXPECT_FALSE(QFileInfo::exists(killedTemporary));
    EXPECT_TRUE(QFileInfo::exists(runningTemporary)) << "its export runs";
    EXPECT_TRUE(QFileInfo::exists(otherTemporary)) << "of another file";

    writeBytes(path, "whole");
    // Differs from the export in following links, and so leaves the killed process's temporary in
    // place.
    FileReplacement save(path, FileReplacement::Link::Follow);
    writeBytes(save.temporaryPath(), "saved");
    ASSERT_TRUE(save.commit());
    EXPECT_TRUE(QFileInfo::exists(projectTemporary)) << "a project's save decides on its own";
    EXPECT_EQ(running->finish(), 0);
}

// A free name comes back as it is; a taken one gets the first free number. The "%1" inside the
// name itself must not be taken for the number's place.
TEST_F(Files, FreeNamesSurvivePlaceMarkersInTheName) {
    EXPECT_EQ(QvUtils::makeFileName(path, " (%1)"), path);
    writeBytes(path, "");
    writeBytes(folder.filePath("šite %1 (1).qvx"), "");
    EXPECT_EQ(QvUtils::makeFileName(path, " (%1)"), folder.filePath("šite %1 (2).qvx"));
    // A pattern without a place for the number would give the same taken name for ever.
    EXPECT_THROW(QvUtils::makeFileName(path, "copy"), std::logic_error);
}

TEST(Names, AreNumberedAndCleaned) {
    // Leading zeros keep the width, 009 to 010, and the number grows a digit when it has to, 99 to
    // 100.
    for (const auto& [name, next] : {std::pair{"Point009", "Point010"}, {"P99", "P100"}, {"abc", "abc1"}, {"", "1"}})
        EXPECT_EQ(QvUtils::nextNumberedName(name), next);

    const QStringList taken{"Cloud", "Cloud (1)", "Cloud (4)", "50%2"};
    const auto isFree = [&](const QString& name) { return !taken.contains(name); };
    // "Cloud" takes the first gap, 2, as 1 is in use. "Cloud (4)" counts on from its own number to
    // 5 and does not fall back to 2.
    for (const auto& [name, unique] :
         {std::pair{"Mesh", "Mesh"}, {"Cloud", "Cloud (2)"}, {"Cloud (4)", "Cloud (5)"}, {"50%2", "50%2 (1)"}})
        EXPECT_EQ(UniqueNameGenerator().generate(isFree, name), unique);

    // Nine forbidden characters give nine dashes; a run of them is not drawn together.
    EXPECT_EQ(QvUtils::sanitizeFileName(R"(a\/:*?"<>|b)", '-'), "a---------b");
    // The opening curly quote is replaced, while the closing one and the plain apostrophe stay.
    EXPECT_EQ(QString("A:B\t‘’'\\").replace(invalidNameCharacters(), "_"), "A_B__’'_");
}

TEST(FileErrors, NameTheReasonFirstAndTheOperationWhenItIsKnown) {
    // Until an operation is named, what() gives the technical detail and message() the words for
    // the user. After during() both give the full sentence, and the detail remains available by
    // itself.
    const DamagedFile damaged("The header is malformed");
    EXPECT_STREQ(damaged.what(), "The header is malformed");
    EXPECT_EQ(damaged.message(), "parse error");
    EXPECT_EQ(damaged.operation(), nullptr);
    EXPECT_STREQ(FileError(FileReason::kWrite).what(), "write failed");

    // The word is a name: a place marker in it stays as it is.
    const FileError reported = damaged.during("load_point_cloud_error", "P%2LY");
    EXPECT_STREQ(reported.what(), "Error loading P%2LY point cloud - parse error");
    EXPECT_EQ(reported.message(), reported.what());
    EXPECT_EQ(reported.reason(), FileReason::kParse);
    EXPECT_EQ(reported.detail(), "The header is malformed");
    // Handlers that catch std::invalid_argument must go on receiving these errors.
    EXPECT_THROW(throw reported, std::invalid_argument);
}

// The particular cause, or the system's, takes the reason's place, in the user's language, and the file is named last.
TEST(FileErrors, NameTheFileAndTheRealCause) {
    const FileError missing =
        UnreadableFile("Cannot open", systemCause(ENOENT)).during("load_point_cloud_error", "LAS");
    EXPECT_EQ(missing.message(), "Error loading LAS point cloud - the file or its folder does not exist");
    EXPECT_EQ(missing.reason(), FileReason::kFile);
    // ENOSPC is recorded where the write fails and the operation is added later by a caller. The
    // cause then stands where "write failed" would.
    const FileError full = FileError(FileReason::kWrite).atFile({}, ENOSPC).during("save_mesh_error", "PLY");
    EXPECT_STREQ(full.inFile("/data/a b/mesh.ply").what(),
                 "Error saving PLY mesh - the disk is full (/data/a b/mesh.ply)");
    // The innermost caller knows the real file, so a later name from further out must not replace
    // it.
    EXPECT_EQ(full.inFile("/data/x.ply").inFile("/data/y.ply").path(), "/data/x.ply") << "the first file named stays";
    EXPECT_EQ(FileError(FileReason::kParse).inFile("/x.e57").message(), "parse error (/x.e57)");
    // A cause that users seldom meet is said in the system's words rather than not at all.
    EXPECT_FALSE(FileError(FileReason::kFile).atFile({}, EXDEV).message().contains("file error"));
    // No wording of its own exists for this number, and the null tells atFile's side of the code
    // to look elsewhere.
    EXPECT_EQ(systemCause(EXDEV), nullptr);
    EXPECT_THROW(throw UnsupportedFile("wave packets", systemCause(EIO)), UnsupportedFile);
}

TEST(PlyWriter, WritesHeadersAndRecordsOfEitherEncoding) {
    // Properties and lists belong to the element named last, so the order of the calls is the
    // order of the header.
    const std::string header = ply::Header(ply::Encoding::Ascii)
                                   .comment("by us")
                                   .element("vertex", 2)
                                   .properties("double", {"x", "y"})
                                   .element("face", 0)
                                   .list("uchar", "int", "vertex_index")
                                   .text();
    EXPECT_EQ(header, "ply\nformat ascii 1.0\ncomment by us\nelement vertex 2\nproperty double x\nproperty double y\n"
                      "element face 0\nproperty list uchar int vertex_index\nend_header\n");

    std::string text;
    // Numbers take their shortest form, 0.1 and not 0.1000000015, and a byte is written as the
    // number 255, not as a character.
    ply::Record(text, ply::Encoding::Ascii).put(0.1, 2.5f, std::uint8_t(255), -7).end();
    ply::Record(text, ply::Encoding::Ascii).put(1e300).end();
    EXPECT_EQ(text, "0.1 2.5 255 -7\n1e+300\n");

    std::string bytes;
    ply::Record(bytes, ply::Encoding::BinaryLittleEndian).put(std::uint8_t(3), 1, 0.5f).end();
    // One byte, then four each for the int and the float, lowest byte first and without a line
    // end. The length is given because the text contains null characters.
    EXPECT_EQ(bytes, std::string("\x03\x01\0\0\0\0\0\0\x3f", 9));
}

TEST_F(Files, AFileForADeviceWriterReplacesALinkOnlyOnCommit) {
    const QString target = folder.filePath("elsewhere.pdf");
    writeBytes(target, "the user's");
    const QString link = folder.filePath("report.pdf");
    ASSERT_TRUE(QFile::link(target, link));
    {
        // Destroyed without a commit, so neither the link nor its target may have changed.
        ReplacingFile abandoned(link);
        ASSERT_TRUE(abandoned.open(QIODevice::WriteOnly));
        abandoned.write("half");
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    ReplacingFile file(link);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    ASSERT_TRUE(file.commit());
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(link), "%PDF");
    EXPECT_EQ(fileBytes(target), "the user's");
    // Only the target and the new file are left, with no temporary from either attempt.
    EXPECT_EQ(entries().size(), 2);

    ReplacingFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    // The single byte waits in the buffer, so the device's refusal first shows in the commit.
    full.write("x");
    EXPECT_FALSE(full.commit());
    EXPECT_TRUE(full.failed());
    EXPECT_EQ(full.errorNumber(), ENOSPC) << "taken at the flush that failed";
}
