/*
 * Checks that a camera path keeps its positions, times, description and duration through edits,
 * saving and loading, and that bad files end in a std::runtime_error. The fixture holds one
 * temporary folder and one file name; a test fills that file with saveCameraPath or with raw
 * bytes, then reads it back with loadCameraPath. Two layouts are read: the one saveCameraPath
 * writes and an older one built here as a table. Since both go to the same file, the order of
 * writes within a test decides what is being loaded or damaged.
 */
#include "core/progress/approximator.h"
#include "project/persistence/camera_path_file.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/common/stopped_job.h"
#include "support/container/container_oracle.h"
#include "support/container/legacy_table_builder.h"

#include <gmock/gmock.h>

using namespace testing;
using Table = support::LegacyTableBuilder;

namespace {

// The rotation is a quarter turn about z, so its transpose differs and swapped rows and columns
// would show. The fractions .25 and .5 are exact in binary, which lets the tests compare with
// plain equality.
const CameraPath::Position kPosition{{500'000.25, 5'000'000.5, 120}, Eigen::Matrix3d{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
const QDateTime kCreated({2020, 1, 2}, {3, 4, 5});

// Holds the same position twice, with the rotation as nine numbers row by row. There is a creation
// time but no modification time.
QByteArray olderLayout() {
    const Table position = Table()
                               .value(0, std::array{500'000.25, 5'000'000.5, 120.0})
                               .value(1, std::array<double, 9>{0, -1, 0, 1, 0, 0, 0, 0, 1});
    const Table created = Table().string(0, "2020-01-02T03:04:05");
    return Table().tables(0, {position, position}).string(1, "Old").value(2, 25).table(3, created).finish();
}

class CameraPathFile : public Test {
protected:
    // Writes the bytes at once but leaves the loading to the returned function, so that a matcher
    // can call it and catch the exception. A second call overwrites the same file, so run each
    // returned function before asking for the next.
    auto loading(const QByteArray& bytes) const {
        support::writeBytes(file, bytes);
        return [this] { return loadCameraPath(file); };
    }

    QTemporaryDir folder;
    // Needs folder to be constructed first, so the order of these two members matters.
    QString file = folder.filePath("flight.qvxpath");
};

} // namespace

TEST(CameraPath, ASimilarityLeavesRotationsAndTheModificationTime) {
    CameraPath path;
    path.addPosition(kPosition);
    path.setTimes(kCreated, kCreated);
    const Eigen::AngleAxisd turn(0.3, Eigen::Vector3d::UnitX());
    // Applied from right to left: scale, turn, then shift. The centre takes all three, the
    // rotation must take the turn alone and stay free of the factor 2.5.
    const Eigen::Affine3d similarity = Eigen::Translation3d(1, 2, 3) * turn * Eigen::Scaling(2.5);
    path.transform(similarity);
    EXPECT_EQ(path.positions()[0].center, similarity * kPosition.center);
    EXPECT_TRUE(path.positions()[0].rotation.isApprox(turn * kPosition.rotation));

    EXPECT_THROW(path.setPosition(1, {}), std::out_of_range);
    EXPECT_THROW(path.removePosition(1), std::out_of_range);
    // Neither the transformation nor the two refused calls may touch the time; the removal that
    // succeeds sets a later one.
    EXPECT_EQ(path.modified(), kCreated);
    path.removePosition(0);
    EXPECT_GT(path.modified(), kCreated);
}

TEST_F(CameraPathFile, SurvivesASaveAndAStoppedOne) {
    CameraPath path;
    path.addPosition(kPosition);
    path.setDescription("Quarry");
    path.setDuration(25);
    path.setTimes(kCreated, kCreated.addDays(1));
    saveCameraPath(path, file);

    support::StoppedJob stopped;
    // The stopped save is given an empty path, so the load below would find no position if it had
    // replaced the file.
    EXPECT_THROW(saveCameraPath({}, file, &stopped), StopError);
    EXPECT_THROW(loadCameraPath(file, &stopped), StopError);

    const CameraPath::Ptr loaded = loadCameraPath(file);
    EXPECT_THAT(loaded->positions(), ElementsAre(kPosition));
    EXPECT_EQ(std::tuple(loaded->description(), loaded->duration(), loaded->created(), loaded->modified()),
              std::tuple("Quarry", 25, kCreated, kCreated.addDays(1)));
    // Reads the file with a separate script, because a mistake made alike in saving and loading
    // would cancel out in the round trip above.
    EXPECT_EQ(support::judgeWithAvro(R"(
path = read(args[0])[1]['camera_paths']
assert path['positions'][0]['rotation']['m01'] == -1 and path['positions'][0]['center']['y'] == 5000000.5
assert path['dt_modified'] == {'datetime': '2020-01-03T03:04:05'} and path['duration'] == 25
)",
                                     {file}),
              "");
}

TEST_F(CameraPathFile, ReadsTheOlderLayout) {
    const CameraPath::Ptr path = loading(olderLayout())();
    EXPECT_THAT(path->positions(), ElementsAre(kPosition, kPosition));
    EXPECT_EQ(path->description(), "Old");
    // The table stores 25, yet the path comes back with 10: the duration of this layout is not
    // taken over.
    EXPECT_EQ(path->duration(), 10);
    EXPECT_EQ(path->created(), kCreated);
    EXPECT_FALSE(path->modified().isValid());
}

TEST_F(CameraPathFile, NamesWhatIsWrong) {
    EXPECT_THAT([&] { loadCameraPath(file); }, ThrowsMessage<std::runtime_error>(StrEq("File does not exist")));
    saveCameraPath({}, file);
    const QByteArray withoutRotation = Table().tables(0, {Table().value(0, std::array{1.0, 2.0, 3.0})}).finish();
    // Three kinds of damage share one message: bytes that are no container, a saved file short of
    // its last byte, and a readable table whose position lacks the rotation.
    for (const QByteArray& bytes : {QByteArray("Just some text"), support::fileBytes(file).chopped(1), withoutRotation})
        EXPECT_THAT(loading(bytes), ThrowsMessage<std::runtime_error>(StrEq("File corrupt")));
}

TEST_F(CameraPathFile, DamageToEitherLayoutFailsCleanly) {
    const auto load = [](const QString& damaged) { loadCameraPath(damaged); };
    // Must come before the save below: it leaves the older layout in the file for the first round
    // of damage and keeps the path that is then written in the newer layout.
    const CameraPath::Ptr path = loading(olderLayout())();
    support::forEachMutatedFile(file, 200, load);
    saveCameraPath(*path, file);
    support::forEachMutatedContainer(file, 200, load);
}

TEST_F(CameraPathFile, FramesInTheWrongPlaceEndInAnError) {
    CameraPath path;
    // Every centre differs in x, so no two positions are equal and a piece moved or repeated
    // changes the content.
    for (int i = 0; i < 1000; ++i)
        path.addPosition({kPosition.center + Eigen::Vector3d(i, 0, 0), kPosition.rotation});
    saveCameraPath(path, file);
    for (const auto kind :
         {support::FrameMutation::Swap, support::FrameMutation::Double, support::FrameMutation::Drop}) {
        int loaded = 0;
        support::forEachFrameMutation(file, kind, 400, [&](const QString& moved) {
            // A std::runtime_error counts as a proper refusal. An exception of another type leaves
            // the lambda, and a load that succeeds is counted and fails the test.
            try {
                loadCameraPath(moved);
                ++loaded;
            } catch (const std::runtime_error&) {
            }
        });
        EXPECT_EQ(loaded, 0) << static_cast<int>(kind);
    }
}
