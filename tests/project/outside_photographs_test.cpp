// A project file can name any folder as its photographs' and any path as a photograph: opening it touches none of them.
#include "core/progress/approximator.h"
#include "project/project.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <unistd.h>

using testing::AllOf;
using testing::HasSubstr;

namespace {

/// Records whatever any process does in a folder: opening, reading, writing, creating or removing an entry.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(), IN_ALL_EVENTS), 0);
    }
    ~FolderWatch() { ::close(m_descriptor); }

    /// The names of the entries that something happened to.
    QStringList touched() const {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t count; (count = ::read(m_descriptor, buffer, sizeof buffer)) > 0;) {
            for (char* next = buffer; next < buffer + count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(next);
                names << (event->len ? QString::fromUtf8(event->name) : QString("."));
                next += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_descriptor;
};

TEST(OutsidePhotographs, OpeningReadsAndWritesNothingWhereTheProjectReachesAndNamesItsPhotographsThere) {
    const QTemporaryDir folder;
    const QTemporaryDir outside;
    support::writeBytes(outside.filePath("passwd"), "root:x:0:0");
    support::writeBytes(outside.filePath("IMG_0001.JPG"), "pixels");
    QDir(folder.path()).mkpath("site/photos");
    QDir(folder.path()).mkpath("site/work");
    support::writeBytes(folder.filePath("site/photos/a.jpg"), "pixels");

    MorvaneProject project;
    project.rebasePaths(folder.filePath("site/photos"), true);
    auto& views = project.imageSet()->bundle()->views;
    views[0].image_path = "a.jpg";
    views[1].image_path = outside.filePath("passwd");
    views[2].image_path = QDir(folder.filePath("site/photos")).relativeFilePath(outside.filePath("IMG_0001.JPG"));
    project.imageSet()->syncMetadataWithViews();
    const QString file = folder.filePath("site/work/site.qvx");
    project.setFilePath(file);
    ASSERT_TRUE(views[2].image_path.startsWith("../"));

    const FolderWatch watch(outside.path());
    const MorvaneProject::Ptr opened = MorvaneProject::load(file);
    // What the window and a script do next on opening.
    Approximator::Root progress;
    opened->imageSet()->loadMissingMetadata(progress);
    EXPECT_EQ(opened->missingImages().size(), 0u);
    EXPECT_EQ(watch.touched(), QStringList());

    EXPECT_EQ(opened->imageSet()->imagesOutsideFolder().size(), 2u);
    EXPECT_THAT(opened->imageSet()->outsideFolderNote().toStdString(),
                AllOf(HasSubstr("2 photographs outside its photographs' folder"),
                      HasSubstr(outside.filePath("passwd").toStdString()),
                      HasSubstr(outside.filePath("IMG_0001.JPG").toStdString())));

    // A project whose photographs all lie in their folder has nothing to say.
    views.erase(1);
    views.erase(2);
    EXPECT_TRUE(project.imageSet()->outsideFolderNote().isEmpty());
}

} // namespace
