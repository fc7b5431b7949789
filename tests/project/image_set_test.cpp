/*
 * Tests how a set of images is built from files, keeps their metadata and protects its
 * orientation. The fixture writes small grey photographs into a temporary folder and loads them
 * into one image set, where each load replaces the images of the one before. Later tests change
 * that set through its metadata or its bundle and check what is reported, signalled or restored.
 * Stopping is tested with a progress root of its own, so that the next attempt starts with one
 * that is not stopped.
 */
#include "core/progress/approximator.h"
#include "image/camera/pinhole.h"
#include "project/images/image_set.h"
#include "support/common/environment.h"

#include <QImage>
#include <gmock/gmock.h>

using namespace testing;

namespace {

class ImageSet : public Test {
protected:
    // Writes JPEG data whatever suffix the name has and creates missing subfolders. Using a name
    // twice overwrites the file and returns the same path.
    QString photograph(const QString& name, QSize size = {40, 30}) const {
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::gray);
        image.save(folder.filePath(name), "JPG");
        return folder.filePath(name);
    }

    void load(const QStringList& files) {
        Approximator::Root progress;
        images.loadMetadata(files, progress);
    }

    QTemporaryDir folder;
    MorvaneImageSet images;
};

} // namespace

TEST_F(ImageSet, MakesOneViewForEachReadableFileInOrdinalOrder) {
    support::writeBytes(folder.filePath("text.jpg"), "no image");
    // Six entries give three views: a.jpg is listed twice, one file is text and one is missing.
    load({photograph("day1/a.jpg"), photograph("day2/c.1.jpg", {62, 40}), photograph("day1/B.jpg"),
          photograph("day1/a.jpg"), folder.filePath("text.jpg"), folder.filePath("missing.jpg")});

    // Sorted by code point on the path relative to the base folder day1: '.' comes before 'B', and
    // 'B' before 'a'. Sorting by full path would put day2 last.
    EXPECT_EQ(images.imagePaths(), (QStringList{"../day2/c.1.jpg", "B.jpg", "a.jpg"}));
    EXPECT_EQ(images.imagePath(0), folder.filePath("day2/c.1.jpg"));
    // Just the last suffix is cut off. Past the end the name is empty, whereas asking for the path
    // throws.
    EXPECT_EQ(images.imageName(0), "c.1");
    EXPECT_EQ(images.imageName(3), "");
    EXPECT_THROW(images.imagePath(3), std::out_of_range);
    EXPECT_TRUE(images.isMetadataComplete());
    // The widths 62, 40 and 40 average 47.3 and the heights 40, 30 and 30 average 33.3.
    EXPECT_EQ(images.averageImageSize(), QSize(47, 33));

    load({});
    // Loading nothing empties the set but keeps the base folder.
    EXPECT_EQ(images.baseDirectory().absolutePath(), folder.filePath("day1"));
    EXPECT_FALSE(images.averageImageSize().isValid());
}

// Photographs resized after they were taken, as an editor leaves them: the tags keep the camera's 4000 x 3000.
TEST_F(ImageSet, ResizedPhotographsGetCamerasOfTheirOwnSizeAndOneNote) {
    QStringList files;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        files << photograph(name, {360, 270});
        // Changes the tags alone; the picture keeps its 360 x 270 pixels, which makes the two
        // disagree.
        const auto tagged =
            support::runTool("exiftool", {"-overwrite_original", "-Make=Maker", "-Model=M1", "-FocalLength=8.8",
                                          "-ExifImageWidth=4000", "-ExifImageHeight=3000", files.back()});
        ASSERT_EQ(tagged.exitCode, 0) << tagged.errors;
    }
    // Without tags there is nothing to disagree with, so this one is not counted in the note, but
    // it needs a camera of its own.
    files << photograph("d.jpg", {360, 270});
    load(files);
    ASSERT_EQ(images.bundle()->intrinsics_prior.size(), 2u) << "the tagged camera and the untagged one";
    for (const auto& [id, camera] : images.bundle()->intrinsics_prior) {
        EXPECT_EQ(camera.image_size, QSize(360, 270));
        EXPECT_EQ(QSize(camera.camera->width(), camera.camera->height()), QSize(360, 270));
    }
    EXPECT_EQ(images.metadata(0)->tags().value().width, 360u);
    ASSERT_EQ(images.loadNotes().size(), 1);
    EXPECT_EQ(images.loadNotes()[0].toStdString(),
              "Photographs whose size is not what their tags say: 3. The first, a.jpg, has 360 × 270 pixels where its "
              "tags say 4000 × 3000, as after a resize. Their own size is used.");

    load({photograph("e.jpg")});
    // Notes belong to one load and must not carry over to the next.
    EXPECT_TRUE(images.loadNotes().isEmpty());
}

TEST_F(ImageSet, LoadsTheJpegFilesOfAFolderAndLaterTheMissingTags) {
    // The third file holds JPEG data too, so it is left out for its suffix alone. The suffix is
    // matched without regard to case.
    for (const char* name : {"A.JPG", "b.jpeg", "c.png"})
        photograph(name);
    Approximator::Root first, stopped, second;
    images.loadImages(folder.path(), first);
    EXPECT_EQ(images.imagePaths(), (QStringList{"A.JPG", "b.jpeg"}));

    // Dropping one image's tags makes the metadata incomplete. The stopped attempt must leave it
    // so, and the second one fills the gap from the file.
    images.metadata(1)->setTags(std::nullopt);
    stopped.keys().halter().stop();
    EXPECT_THROW(images.loadMissingMetadata(stopped), StopError);
    EXPECT_FALSE(images.isMetadataComplete());
    images.loadMissingMetadata(second);
    EXPECT_EQ(images.metadata(1)->tags().value().width, 40u);
}

TEST_F(ImageSet, ABulkChangeEmitsOnce) {
    load({photograph("a.jpg"), photograph("b.jpg"), photograph("c.jpg")});
    int changes = 0;
    QObject::connect(&images, &MorvaneImageSet::metadataChanged, [&] { ++changes; });
    images.setImagesEnabled({0, 2}, false);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(images.enabledImageCount(), 1u);
    // A change to a single image is signalled by the set as well, and images 0 and 1 are then
    // enabled.
    images.metadata(0)->setEnabled(true);
    EXPECT_EQ(changes, 2);
    images.setAllImagesEnabled(false);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(images.enabledImageCount(), 0u);
}

TEST_F(ImageSet, TheBackupAndClonesAreSafeFromLaterAdjustments) {
    load({photograph("a.jpg")});
    Bundle oriented;
    oriented.copyFrom(*images.bundle());
    // Makes the prior cameras the current ones, so that camera 0 exists for the locking below.
    oriented.intrinsics = oriented.intrinsics_prior;
    oriented.poses[0].center() = {500'000, 5'000'000, 100};
    oriented.ground_control_points[0].position = {1, 2, 3};
    images.assignBundle(oriented, true);
    // Taken before the scene is changed, so that anything still shared with it would show in the
    // checks at the end.
    const MorvaneImageSet::Ptr clone = images.clone(true, true);
    EXPECT_FALSE(clone->hasBundleBackup());

    Bundle& scene = *images.bundle();
    // The second round matters: had the first reset handed out the backup's own camera, locking it
    // now would spoil the backup.
    for (int round = 0; round < 2; ++round) {
        scene.cameraModel(0)->setLocked(true);
        scene.poses.clear();
        images.resetOrientation();
        EXPECT_FALSE(scene.cameraModel(0)->isLocked());
        EXPECT_EQ(scene.poses, oriented.poses);
        // The control point itself survives the reset, but its position is cleared to NaN while
        // the poses come back.
        EXPECT_TRUE(scene.ground_control_points.at(0).position.hasNaN());
    }
    images.setAllImagesEnabled(false);
    EXPECT_FALSE(clone->bundle()->cameraModel(0)->isLocked());
    EXPECT_EQ(clone->enabledImageCount(), 1u);
    EXPECT_EQ(clone->imagePath(0), images.imagePath(0));
}
