/*
 * Checks that camera calibrations survive a trip through their file in both the current and the
 * older form, and that damaged files yield null instead of an exception. It also covers the lookup
 * of built-in calibrations and the list of sensor widths. record makes the sample in memory and
 * legacyFile the bytes of the older form; the CalibrationFile fixture gives every test a temporary
 * folder and one path that importBytes overwrites. Registered calibrations outlive a test, so the
 * tests here use different model names.
 */
#include "image/camera/calibration_file.h"
#include "image/camera/calibration_registry.h"
#include "image/camera/camera_database.h"
#include "image/camera/pinhole.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/container/container_oracle.h"
#include "support/container/legacy_table_builder.h"

#include <gmock/gmock.h>

using multiview::IntrinsicType;
using multiview::ShutterType;
using support::LegacyTableBuilder;

namespace {

// Focal length, principal point, k1, k2, k3, t1, t2. Simpler lens kinds use only the front of the
// list, and a fisheye takes the seventh value as k4.
const std::vector<double> kParameters = {3666.6, 2736.1, 1824.2, -0.27, 0.11, -0.03, 1e-4, -2e-4};

// The umlaut puts text beyond ASCII through every format, and the empty lens make must come out as
// NA in an identifier. Each call creates a new camera, so callers may change it freely.
CameraIntrinsicParameters record(const QString& model, IntrinsicType type = IntrinsicType::BrownT2) {
    return {"Mäker", model, "", "Lens", 10, {5472, 3648}, Pinhole::create(type, {5472, 3648}, kParameters)};
}

/// Brown's coefficients, or a fisheye's with a lock where Brown has t2.
QByteArray legacyFile(std::uint8_t kind) {
    const std::array<std::int32_t, 2> size = {5472, 3648};
    LegacyTableBuilder camera;
    camera.value(0, size).value(1, kParameters[0]).value(2, std::array{kParameters[1], kParameters[2]});
    // Fields 3 to 6 hold the parameters with the same indices; the two kinds part only at field 7.
    for (int field = 3; field < 7; ++field)
        camera.value(field, kParameters[field]);
    if (kind == 4)
        camera.value(7, kParameters[7]).value(9, std::uint8_t(2)).table(10, {});
    else
        camera.value(7, true);
    LegacyTableBuilder root;
    // Field 4 is left out, so a reader must cope with an absent lens make.
    root.value(0, kind).table(1, camera).string(2, "Mäker").string(3, "Old").string(5, "Lens");
    return root.value(6, 10.0).value(7, size).finish();
}

class CalibrationFile : public testing::Test {
protected:
    std::shared_ptr<CameraIntrinsicParameters> importBytes(const QByteArray& bytes) {
        // This replaces whatever m_path held, so a test that needs a saved calibration afterwards
        // has to write it again.
        support::writeBytes(m_path, bytes);
        return importCameraParameters(m_path);
    }

    // Must stay above m_path, whose initializer asks this folder for a name.
    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath("camera.qvxcamera");
};

TEST_F(CalibrationFile, EveryKindReadsBackHereAndInPython) {
    QStringList paths;
    for (int kind = 1; kind <= 5; ++kind)
        for (const ShutterType shutter : {ShutterType::Global, ShutterType::Rolling}) {
            const auto saved = record("M", IntrinsicType(kind));
            saved.camera->setShutter(shutter);
            saved.camera->setLocked(shutter == ShutterType::Rolling);
            // The files are named 0 to 9 in writing order. The script relies on it: i // 2 selects
            // the lens kind and i % 2 the shutter and lock, so file 7 is a Brown lens, rolling and
            // locked.
            paths << m_folder.filePath(QString::number(paths.size()));
            saveCameraParameters(saved, paths.last());

            const auto read = importCameraParameters(paths.last());
            ASSERT_TRUE(read && read->camera && read->camera->intrinsic());
            EXPECT_EQ(read->identifier(true), saved.identifier(true));
            EXPECT_TRUE(read->camera->hasSameCalibration(*saved.camera));
            EXPECT_EQ(read->camera->isLocked(), saved.camera->isLocked());
        }
    // An independent reader checks the stored fields, which a round trip alone would not do: a
    // mistake made alike in writing and reading would cancel out.
    EXPECT_EQ(support::judgeWithAvro(R"(
radial = dict(k1=-0.27, k2=0.11, k3=-0.03)
lenses = [{}, dict(k1=-0.27), radial, dict(radial, t1=1e-4, t2=-2e-4), dict(radial, k4=1e-4)]
size = dict(width=5472, height=3648)
for i, path in enumerate(args):
    camera = dict(lenses[i // 2], image_size=size, locked=i % 2 == 1, focal_length=3666.6,
                  shutter_type=['GlobalShutter', 'RollingShutter'][i % 2], principal_point=dict(x=2736.1, y=1824.2))
    stored = read(path)[1]['intrinsics']
    assert stored == dict(camera_make='M\u00e4ker', camera_model='M', lens_make='', lens_model='Lens', focal_length=10,
                          image_size=size, camera=dict(BundleCameraUnion=camera)), stored
)",
                                     paths),
              "");
}

TEST_F(CalibrationFile, RecordNeedsNoModel) {
    saveCameraParameters({.focal_length = 0, .image_size = {4000, 3000}}, m_path);
    // A focal length of 0 stands for unknown and appears as NaN in the identifier; the final NA is
    // the camera that was never set.
    EXPECT_EQ(importCameraParameters(m_path)->identifier(true), "NA_NA_NA_NA_NaNmm_4000x3000_NA");
}

TEST_F(CalibrationFile, ReadsTheOlderForm) {
    const auto brown = importBytes(legacyFile(4));
    ASSERT_TRUE(brown && brown->camera);
    EXPECT_EQ(brown->identifier(true), "Mäker_Old_NA_Lens_10mm_5472x3648_PinholeBrownT2");
    EXPECT_EQ(brown->camera->intrinsic()->parameters(), kParameters);
    EXPECT_EQ(brown->camera->shutterType(), ShutterType::Rolling);
    EXPECT_FALSE(brown->camera->isLocked());

    const auto fisheye = importBytes(legacyFile(5))->camera;
    // The lens kind decides how field 7 is read: here it is the lock, while the Brown file above
    // stays unlocked.
    EXPECT_TRUE(fisheye->hasSameCalibration(*record("", IntrinsicType::Fisheye).camera));
    EXPECT_TRUE(fisheye->isLocked());
    // An unknown kind costs only the camera; the rest of the record is still returned.
    EXPECT_EQ(importBytes(legacyFile(7))->camera, nullptr);
}

TEST_F(CalibrationFile, DamagedFilesGiveNothing) {
    // Nothing has been written yet, so this is the case of a path without a file.
    EXPECT_EQ(importCameraParameters(m_path), nullptr);
    saveCameraParameters(record("M"), m_path);
    // The list is built before the first pass, so fileBytes still sees the saved calibration that
    // importBytes then overwrites.
    for (const QByteArray& bytes :
         {support::fileBytes(m_path).chopped(3), legacyFile(4).left(100), QByteArray(), QByteArray(200, '\0')})
        EXPECT_EQ(importBytes(bytes), nullptr);
    saveCameraParameters(record("M"), m_path);
    // Each frame may be sound in itself here; swapped, doubled or dropped ones must still make the
    // whole file unreadable.
    for (const auto kind : {support::FrameMutation::Swap, support::FrameMutation::Double, support::FrameMutation::Drop})
        support::forEachFrameMutation(m_path, kind, 400,
                                      [](const QString& moved) { EXPECT_EQ(importCameraParameters(moved), nullptr); });
}

TEST_F(CalibrationFile, DamageToEitherFormNeverThrows) {
    // The result is left open on purpose, since a damaged byte may still leave a readable record.
    const auto import = [](const QString& damaged) { EXPECT_NO_THROW(importCameraParameters(damaged)); };
    saveCameraParameters(record("M"), m_path);
    support::forEachMutatedContainer(m_path, 200, import);
    support::writeBytes(m_path, legacyFile(4));
    support::forEachMutatedFile(m_path, 200, import);
}

TEST_F(CalibrationFile, FolderFillsTheRegistryPastABadFile) {
    EXPECT_TRUE(listBuiltinCalibrations());
    saveCameraParameters(record("From folder"), m_folder.filePath("b.QVCAMERA"));
    // The spelling of both endings varies in case, and both files must be found. The bad one makes
    // the call return false but must not keep the good one out.
    support::writeBytes(m_folder.filePath("a.Qvcamera"), "no calibration");
    EXPECT_FALSE(listBuiltinCalibrations(m_folder.path()));
    EXPECT_NE(findBuiltinCalibration(record("From folder")), nullptr);
}

TEST(CalibrationRegistry, MatchesEquipmentAndAFocalLengthWithinATenth) {
    // The %3 looks like a placeholder of QString::arg, so an identifier put together carelessly
    // would lose or replace it.
    const auto known = std::make_shared<CameraIntrinsicParameters>(record("100%3"));
    EXPECT_EQ(known->identifier(false), "Mäker_100%3_NA_Lens_10mm_5472x3648");
    registerBuiltinCalibration(known);

    auto asked = *known;
    // The results fit a tolerance of a tenth of the asked length. 11.0 and 9.0 are both 1 away
    // from 10, but a tenth of 11.0 is 1.1 and a tenth of 9.0 only 0.9. NaN matches nothing.
    for (const auto& [focal, found] : {std::pair(9.1, true), {11.0, true}, {9.0, false}, {NAN, false}}) {
        asked.focal_length = focal;
        EXPECT_EQ(findBuiltinCalibration(asked) == known, found) << focal;
    }
    asked = *known;
    asked.image_size.transpose();
    EXPECT_EQ(findBuiltinCalibration(asked), nullptr);

    asked = *known;
    // Drops only this copy's reference; `known` keeps its camera. The identity is unchanged, so
    // registering the copy takes the place of `known`.
    asked.camera.reset();
    registerBuiltinCalibration(std::make_shared<CameraIntrinsicParameters>(asked));
    EXPECT_EQ(findBuiltinCalibration(*known), nullptr) << "replaced by a record without a model";
}

TEST(CameraDatabase, KnowsCamerasAsTheirTagsSpellThem) {
    // Tags may come with padding or doubled spaces, and neither may hinder the lookup.
    EXPECT_EQ(cameraSensorWidth("DJI", " FC6310  "), 13.2);
    EXPECT_EQ(cameraSensorWidth("Canon", "Canon  EOS 20D"), 22.5);
    EXPECT_NEAR(cameraSensorWidth("SONY", "ILCE-6000"), 23.5, 0.1);
    EXPECT_NEAR(cameraSensorWidth("NIKON CORPORATION", "NIKON D3200"), 23.2, 0.1);
    EXPECT_TRUE(std::isnan(cameraSensorWidth("DJI", "Unlisted")));
}

TEST_F(CalibrationFile, DamagedCameraListIsAnError) {
    EXPECT_THROW(loadExifDatabase(m_path), std::runtime_error);
    // The first line is well formed, so the error has to name the second, which lacks the # and a
    // width, without its line ending.
    support::writeBytes(m_path, "A B#1.5\r\nC D\r\n");
    EXPECT_THAT([&] { loadExifDatabase(m_path); },
                testing::ThrowsMessage<std::runtime_error>("Can't parse file, error parsing EXIF database (C D)"));
}

} // namespace
