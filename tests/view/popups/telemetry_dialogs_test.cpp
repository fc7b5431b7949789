/*
 * Checks the dialogs that shift, list and edit the telemetry of images, mainly against the pose
 * priors stored in a bundle. The offset tests type into spin boxes, confirm and compare the stored
 * offsets, or the camera centres that follow from them, with an independent calculation. The table
 * tests share the TelemetryTable fixture, which needs the EPSG database loaded first and prepares
 * images with full, partial and no telemetry. An edit travels from the cell or a sub-dialog into
 * the bundle, and the table is then rebuilt from there, so the tests look at both ends.
 */
#include "crs/crs.h"
#include "crs/cs_handler.h"
#include "crs/epsg/registries.h"
#include "project/project.h"
#include "support/crs/crs_oracle.h"
#include "support/gui/gui.h"
#include "support/host/fake_host.h"
#include "view/popups/images/show_telemetry_dialog.h"
#include "view/popups/images/telemetry_offset_dialog.h"
#include "view/popups/import/load_telemetry_dialog.h"

#include <Eigen/Geometry>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <numbers>

using namespace support;

namespace {

constexpr double kFoot = 0.3048;
// Easting, northing and height in metres, in the fixture's projection EPSG:32633. The fractions
// .25, .5 and .125 are exact in binary, so the three decimals shown in the table carry no
// rounding.
const Eigen::Vector3d kSite(500123.25, 5400456.5, 310.125);

/// Opens the offset dialog over `bundle`, types `typed` (object name, text) and confirms.
void confirmOffsets(const CsHandler& handler, const Bundle::Ptr& bundle,
                    const std::vector<std::pair<const char*, const char*>>& typed) {
    auto* dialog = new TelemetryOffsetDialog(handler, bundle);
    show(*dialog);
    closeWith(
        *dialog,
        [&] {
            for (const auto& [name, text] : typed) {
                auto& box = find<QDoubleSpinBox>(*dialog, name);
                // Typing has to replace the whole content, be it a number with its unit or the
                // word "mixed", and not add to it.
                box.selectAll();
                typeText(box, text);
            }
        },
        "Confirm");
}

/// Forward, right and down on a carrier turned by yaw, pitch and roll, as east, north and up.
Eigen::Vector3d carrierToWorld(const BundlePosePrior& prior, const Eigen::Vector3d& forwardRightDown) {
    const auto turn = [](double degrees, const Eigen::Vector3d& axis) {
        return Eigen::AngleAxisd(degrees * std::numbers::pi / 180, axis).toRotationMatrix();
    };
    // The vector is rolled first, then pitched, then yawed, since the rightmost matrix acts first.
    // Rotations do not commute, so another order gives another result as soon as two angles differ
    // from zero.
    const Eigen::Vector3d ned = turn(prior.yaw, Eigen::Vector3d::UnitZ()) *
                                turn(prior.pitch, Eigen::Vector3d::UnitY()) *
                                turn(prior.roll, Eigen::Vector3d::UnitX()) * forwardRightDown;
    // From north, east, down to east, north, up: the first two swap and the third changes its
    // sign. With a yaw of 90 degrees, forward 1.25, right -0.4 and down 0.35 become north 0.4,
    // east 1.25 and down 0.35, which is returned as (1.25, 0.4, -0.35).
    return {ned.y(), ned.x(), -ned.z()};
}

TEST(TelemetryOffsetDialog, MovesEveryCameraByTheTypedLeverArm) {
    auto bundle = std::make_shared<Bundle>();
    // The first row leaves the axes unturned and the second turns about one axis, so neither can
    // reveal a wrong order of rotations. The last two turn about all three.
    const double attitudes[][3] = {{0, 0, 0}, {90, 0, 0}, {37.5, -12, 4}, {-120, 8, -30}};
    for (std::size_t id = 0; id < std::size(attitudes); ++id) {
        BundlePosePrior& prior = bundle->poses_prior[id];
        prior.position = kSite + Eigen::Vector3d(id * 20.0, id * -5.0, 0);
        prior.setAngles(attitudes[id][0], attitudes[id][1], attitudes[id][2]);
    }
    int announced = 0;
    QObject::connect(bundle.get(), &Bundle::posesPriorChanged, [&] { ++announced; });
    confirmOffsets(CsHandler::metric(), bundle, {{"forward", "1.25"}, {"rightward", "-0.4"}, {"downward", "0.35"}});
    // One signal for the whole bundle, although four poses were changed.
    EXPECT_EQ(announced, 1);
    for (const auto& [id, prior] : bundle->poses_prior) {
        const Eigen::Vector3d moved = prior.center() - prior.position;
        const Eigen::Vector3d expected = carrierToWorld(prior, {1.25, -0.4, 0.35});
        // The difference is taken between coordinates of up to 5.4 million, where a double
        // resolves about 1e-9, so the tolerance of 1e-6 leaves room for rounding.
        EXPECT_LT((moved - expected).norm(), 1e-6) << id << ": " << moved.transpose() << " / " << expected.transpose();
    }
}

TEST(TelemetryOffsetDialog, ChangesOnlyWhatWasTyped) {
    auto bundle = std::make_shared<Bundle>();
    // The first three arguments are the offsets forward, right and down, the others the relative
    // yaw, pitch and roll. The two poses differ in the forward offset alone.
    bundle->poses_prior[0].setRelative(0.5, 0.123456, 0, 2, -180, 0);
    bundle->poses_prior[1].setRelative(0.7, 0.123456, 0, 2, -180, 0);
    {
        auto* dialog = new TelemetryOffsetDialog(CsHandler::metric(), bundle);
        show(*dialog);
        EXPECT_EQ(find<QDoubleSpinBox>(*dialog, "forward").text(), "mixed");
        EXPECT_EQ(find<QDoubleSpinBox>(*dialog, "rightward").text(), "0.123 m");
        // Both poses agree on -180, yet the box reads "mixed": a spin box shows its special text
        // whenever its value is its minimum. The checks after closing make sure that -180 survives
        // the confirmation all the same.
        EXPECT_EQ(find<QDoubleSpinBox>(*dialog, "pitch_relative").text(), "mixed") << "-180 is the minimum";
        screenshot(*dialog, "telemetry_offset");
        // Confirms with nothing typed. The boxes show 0.123 and "mixed", and writing those back
        // would round one offset and lose the others.
        closeWith(
            *dialog, [] {}, "Confirm");
    }
    EXPECT_EQ(bundle->poses_prior[0].position_offset.x(), 0.5);
    EXPECT_EQ(bundle->poses_prior[1].position_offset.x(), 0.7);
    EXPECT_EQ(bundle->poses_prior[1].position_offset.y(), 0.123456) << "an untouched box rounds nothing";
    EXPECT_EQ(bundle->poses_prior[1].pitch_relative, -180);

    // Lengths are typed in the handler's unit and stored in metres, so 10 ft becomes 3.048. Angles
    // are not scaled: -3.5 stays -3.5. The rightward offset was not typed and keeps all its
    // digits.
    confirmOffsets(CsHandler::fromUnit("ft", kFoot), bundle, {{"forward", "10"}, {"yaw_relative", "-3.5"}});
    for (const auto& [id, prior] : bundle->poses_prior) {
        EXPECT_NEAR(prior.position_offset.x(), 10 * kFoot, 1e-12);
        EXPECT_EQ(prior.position_offset.y(), 0.123456);
        EXPECT_EQ(prior.yaw_relative, -3.5);
    }

    auto empty = std::make_shared<Bundle>();
    auto* dialog = new TelemetryOffsetDialog(CsHandler::metric(), empty);
    show(*dialog);
    // Without any pose there is no common value to show, and the box reads the same as for
    // differing values.
    EXPECT_EQ(find<QDoubleSpinBox>(*dialog, "downward").text(), "mixed");
    closeWith(
        *dialog, [] {}, "Cancel");
}

class TelemetryTable : public testing::Test {
protected:
    // Runs once, before the first fixture object is constructed. The constructor already calls
    // epsg(), which needs the database.
    static void SetUpTestSuite() { ASSERT_TRUE(crs::loadEpsgDatabase()); }

    /// Three photographs; the first two have telemetry, and the second no metadata entry at all.
    TelemetryTable() {
        project->setProjection(epsg(32633));
        MorvaneImageSet& images = *project->imageSet();
        Bundle& bundle = *images.bundle();
        // The pose ids are the view ids plus 10, so code that confuses the two finds nothing. The
        // tests therefore look up poses 10 and 11 for rows 0 and 1.
        for (std::uint64_t id = 0; id < 3; ++id)
            bundle.views[id] = {.image_path = QString("IMG_%1.JPG").arg(id), .id_view = id, .id_pose = id + 10};
        for (std::uint64_t id = 0; id < 2; ++id) {
            BundlePosePrior& prior = bundle.poses_prior[id + 10];
            prior.position = kSite + Eigen::Vector3d(id * 30.0, 0, 0);
            prior.position_precision = {0.05, 0.06, 0.1};
            prior.height_above_ground_level = 80;
            prior.motion.velocity = {4, -1, 0};
            prior.sensor_readout_time = 0.031;
        }
        // Gives the views their metadata entries. The entry of view 1 is then erased from a copy
        // of the map, which has to be set again to take effect.
        images.syncMetadataWithViews();
        auto metadata = images.allMetadata();
        metadata.erase(1);
        images.setAllMetadata(metadata);
        metadata.erase(1);
        // The tags name another place than the position does: an easting of 500123 in zone 33 lies
        // just east of 15 degrees, the tag says 16.25. A test can thus see which source a cell
        // used.
        images.metadata(0)->setTags(ImageMetadata::Tags{.latitude = 48.5, .longitude = 16.25, .altitude = 400});
    }

    QString cell(QTableWidget& table, int row, int column) const { return table.item(row, column)->text(); }

    /// Double-clicks the cell and types `text` with Return, as a user edits it, and waits for the rebuild, or with
    /// text that is no number for the cell to show it.
    void edit(QTableWidget& table, int row, int column, const QString& text, bool number = true) {
        // The rectangle is given in viewport coordinates, so the cell must be scrolled into view
        // before its centre can be clicked.
        table.scrollToItem(table.item(row, column));
        const QRect place = table.visualItemRect(table.item(row, column));
        doubleClick(*table.viewport(), place.center());
        QLineEdit* editor = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (editor = table.viewport()->findChild<QLineEdit*>()) != nullptr; }));
        editor->selectAll();
        typeText(*editor, text);
        // A rebuild puts new items into the table, so a changed pointer shows that it has
        // happened. The old item may be deleted by then; the pointer is compared and never
        // followed.
        QTableWidgetItem* before = table.item(row, column);
        hitKey(*editor, Qt::Key_Return);
        ASSERT_TRUE(waitUntil(
            [&] { return number ? table.item(row, column) != before : table.item(row, column)->text() == text; }));
    }

    std::shared_ptr<MorvaneProject> project = MorvaneProject::create();
    support::FakeHost host;
};

TEST_F(TelemetryTable, ListsTheTelemetryOfEachImageThroughTheHandler) {
    auto* dialog = new ShowTelemetryDialog(host, CsHandler::metric(), project, false);
    show(*dialog);
    auto& table = find<QTableWidget>(*dialog, "telemetry");
    ASSERT_EQ(table.rowCount(), 2) << "the third image has no telemetry";
    ASSERT_EQ(table.columnCount(), 17);
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Latitude [deg]");
    EXPECT_EQ(table.horizontalHeaderItem(8)->text(), "X precision [m]");
    EXPECT_EQ(cell(table, 0, 0), "IMG_0.JPG");
    EXPECT_EQ(cell(table, 0, 1), "48.500000") << "the tags hold all three";
    EXPECT_EQ(cell(table, 0, 4), "500123.250");
    EXPECT_EQ(cell(table, 0, 7), "80.000");
    EXPECT_EQ(cell(table, 0, 14), "4.0");
    // The readout time is stored in seconds and shown in milliseconds: 0.031 becomes 31.
    EXPECT_EQ(cell(table, 0, 16), "31");
    // A view without a metadata entry counts as one without tags: its place comes from the project's CRS.
    const Eigen::Vector3d latLonHeight = cs2cs("EPSG:32633", "EPSG:4979", kSite + Eigen::Vector3d(30, 0, 0));
    // Six decimals of a degree are shown, which is about 0.1 m on the ground, and three of a
    // metre, hence the different tolerances.
    EXPECT_NEAR(cell(table, 1, 1).toDouble(), latLonHeight.x(), 1e-6);
    EXPECT_NEAR(cell(table, 1, 2).toDouble(), latLonHeight.y(), 1e-6);
    EXPECT_NEAR(cell(table, 1, 3).toDouble(), latLonHeight.z(), 1e-3);
    EXPECT_EQ(find<QPushButton>(*dialog, "import").text(), "Reimport");
    screenshot(*dialog, "telemetry_table");
    dialog->close();
}

TEST_F(TelemetryTable, EditedCellsAreStoredInMetresAndShownAnew) {
    const CsHandler northFirst = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:2193"), CsHandler::metric());
    // A precondition: with an easting-first system the precision check below could not tell the
    // axes apart.
    ASSERT_TRUE(northFirst.isSwapped());
    auto* dialog = new ShowTelemetryDialog(host, northFirst, project, false);
    show(*dialog);
    auto& table = find<QTableWidget>(*dialog, "telemetry");
    edit(table, 0, ShowTelemetryDialog::HeightAboveGround, "0");
    const BundlePosePrior& prior = project->imageSet()->bundle()->poses_prior.at(10);
    // Zero is stored as typed but stands for no known height, so the cell shows "N/A" after the
    // rebuild.
    EXPECT_EQ(prior.height_above_ground_level, 0);
    EXPECT_EQ(cell(table, 0, ShowTelemetryDialog::HeightAboveGround), "N/A");
    edit(table, 1, ShowTelemetryDialog::Precision1, "0.25");
    const BundlePosePrior& second = project->imageSet()->bundle()->poses_prior.at(11);
    EXPECT_EQ(second.position_precision, Eigen::Vector3d(0.05, 0.25, 0.1)) << "the first axis shows the northing";
    // Text that is no number stays visible in the cell but does not reach the bundle, and the
    // table is not rebuilt. `second` is held across this edit, so it must go on referring to the
    // pose's current entry.
    edit(table, 1, ShowTelemetryDialog::Precision3, "junk", false);
    EXPECT_EQ(second.position_precision.z(), 0.1);
    dialog->close();
}

TEST_F(TelemetryTable, WithoutACoordinateSystemTheGeographicColumnsAreNotAvailable) {
    // Takes away the projection that the fixture has set. Row 0 then shows "N/A" too, although its
    // image has tags with latitude, longitude and altitude.
    project->setProjection(MorvaneCRS());
    auto* dialog = new ShowTelemetryDialog(host, CsHandler::metric(), project, false);
    show(*dialog);
    auto& table = find<QTableWidget>(*dialog, "telemetry");
    EXPECT_THAT(textsOnShow(*dialog), testing::Contains("Projection: N/A"));
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(cell(table, 0, column), "N/A");
        EXPECT_FALSE(table.item(0, column)->flags() & Qt::ItemIsEnabled);
    }
    dialog->close();

    auto* empty = new ShowTelemetryDialog(host, CsHandler::metric(), MorvaneProject::create(), false);
    show(*empty);
    EXPECT_FALSE(find<QPushButton>(*empty, "import").isEnabled());
    EXPECT_EQ(find<QTableWidget>(*empty, "telemetry").rowCount(), 0);
    empty->close();
}

TEST_F(TelemetryTable, ASkippedImportFirstClosesTheTableToo) {
    ShowTelemetryDialog dialog(host, CsHandler::metric(), project, true);
    // The dialog lives on the stack here. With this attribute set, Qt would delete it on closing,
    // and it would then be destroyed a second time at the end of the test.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    allowDialog(dialog);
    // Must be set up before exec(), which does not return until the dialog is closed. Skipping the
    // import closes the table with it, and exec() returns Rejected.
    const auto skip =
        expectDialog<LoadTelemetryDialog>([](LoadTelemetryDialog& import) { clickButton(import, "Skip"); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(TelemetryTable, ButtonsChangeAllImagesAndTheTableFollows) {
    auto* dialog = new ShowTelemetryDialog(host, CsHandler::metric(), project, false);
    show(*dialog);
    auto& table = find<QTableWidget>(*dialog, "telemetry");
    {
        const auto precision = expectDialog([](QDialog& shown) {
            closeWith(
                shown,
                [&] {
                    auto& box = find<QDoubleSpinBox>(shown, "axis3");
                    box.selectAll();
                    typeText(box, "0.3");
                },
                "Confirm");
        });
        clickOn(find<QPushButton>(*dialog, "manually_set_precision"));
    }
    // Row 1 is looked at because the button is meant for all images, not just the first. The first
    // axis was not typed and keeps its 0.05.
    EXPECT_EQ(cell(table, 1, ShowTelemetryDialog::Precision3), "0.300");
    EXPECT_EQ(cell(table, 1, ShowTelemetryDialog::Precision1), "0.050");
    {
        const auto offset = expectDialog<TelemetryOffsetDialog>([](TelemetryOffsetDialog& shown) {
            closeWith(
                shown,
                [&] {
                    auto& box = find<QDoubleSpinBox>(shown, "downward");
                    box.selectAll();
                    typeText(box, "0.2");
                },
                "Confirm");
        });
        clickOn(find<QPushButton>(*dialog, "gps_to_camera_offset"));
    }
    for (const auto& [id, prior] : project->imageSet()->bundle()->poses_prior)
        EXPECT_EQ(prior.position_offset.z(), 0.2);
    dialog->close();
}

} // namespace
