/*
 * Drives the orientation page and the camera parameters dialog as a user would, by typing,
 * clicking and choosing files, and checks labels, stored calibrations and saved files. The
 * orientation test fills a project's bundle by hand and announces a later change through the
 * bundle's own signal. Most camera tests start from CameraFixture, whose bundle holds a prior and
 * an adjusted calibration, open a dialog on the fixture's host and read the outcome back from that
 * same bundle. Data that a dialog is to show is put into the bundle before the dialog is opened.
 */
#include "core/settings/languages.h"
#include "image/camera/calibration_file.h"
#include "image/camera/pinhole.h"
#include "option_cases.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/camera_parameters_dialog.h"
#include "view/popups/processing/orientation_widget.h"
#include "view/widgets/controls/double_line_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTranslator>

using namespace support;

namespace {

// Orientation page

TEST(OrientationWidget, CountsTheEnabledTelemetryAndBothKindsOfPointsAndFollowsTheScene) {
    auto project = MorvaneProject::create();
    OrientationWidget empty(CsHandler::metric(), project);
    EXPECT_EQ(find<QLabel>(empty, "telemetryImagesLabel").text(), "0");

    MorvaneImageSet& images = *project->imageSet();
    MorvaneImageSet::MetadataMap metadata;
    // View 1 is the one created as disabled, so of the three images two remain to be counted.
    for (std::uint64_t view = 0; view < 3; ++view)
        metadata[view] = std::make_shared<ImageMetadata>(view, view != 1);
    images.setAllMetadata(std::move(metadata));
    Bundle& scene = *images.bundle();
    for (std::uint64_t view = 0; view < 3; ++view)
        scene.poses_prior[view] = BundlePosePrior{.id_view = view};
    // Points 0 to 2 have `control` false and are counted in controlPointsLabel as 3. Points 3 and
    // 4 have it true and are counted in validationPointsLabel as 2. The unequal numbers would
    // reveal swapped labels.
    for (int point = 0; point < 5; ++point)
        scene.ground_control_points_prior[std::uint64_t(point)] = BundleGroundControlPointPrior{.control = point >= 3};

    int imports = 0;
    OrientationWidget widget(CsHandler::metric(), project,
                             [&](const CsHandler&, const MorvaneProject::Ptr&, QWidget*) { ++imports; });
    // The spy is attached after construction, so whatever the constructor emits is not counted.
    QSignalSpy changes(&widget, &PopupWidgetBase::optionsChanged);
    show(widget);
    EXPECT_EQ(find<QLabel>(widget, "telemetryImagesLabel").text(), "2") << "the disabled image is left out";
    EXPECT_EQ(find<QLabel>(widget, "controlPointsLabel").text(), "3");
    EXPECT_EQ(find<QLabel>(widget, "validationPointsLabel").text(), "2");
    screenshot(widget, "orientation_widget");
    clickButton(widget, "Import GCP data");
    EXPECT_EQ(imports, 1);

    // Point 0 is one of the three behind controlPointsLabel, which therefore falls to 2. Erasing
    // from the map tells nobody; the signal on the next line is what makes the widget count again.
    scene.ground_control_points_prior.erase(0);
    Q_EMIT scene.posesPriorChanged();
    EXPECT_EQ(find<QLabel>(widget, "controlPointsLabel").text(), "2");
    // One signal in total since the spy was attached: the change of the scene is passed on, and
    // the click on the import button added none.
    EXPECT_EQ(changes.count(), 1);
}

// Camera parameters

/// A project with two cameras: a Brown model that was adjusted, and a radial one that was not.
struct CameraFixture {
    // Mutable so that the const open() can still hand the host on as a non-const object. It has to
    // be declared before `project`, which is initialised from it.
    mutable support::FakeHost host;
    MorvaneProject::Ptr project = host.project();
    QTemporaryDir folder;

    CameraFixture() {
        Bundle& scene = *project->imageSet()->bundle();
        // The model holds a slash, a space and dots to test the file name suggested on saving. The
        // empty lens fields make the dialog show its text for missing data.
        CameraIntrinsicParameters brown{
            .camera_make = "Maker",
            .camera_model = "M/2 ../x",
            .lens_make = {},
            .lens_model = {},
            .focal_length = 8.8,
            .image_size = {5472, 3648},
            .camera = std::make_shared<PinholeBrownT2>(5472, 3648, 3648, 2736, 1824, 0.01, 0.02, 0.03, 0.001, 0.002)};
        scene.intrinsics_prior[1] = brown;
        CameraIntrinsicParameters adjusted = brown;
        // Each parameter differs a little from the prior, for example 3650 against 3648 for the
        // focal length, so a test can tell from one number which of the two calibrations it sees.
        adjusted.camera =
            std::make_shared<PinholeBrownT2>(5472, 3648, 3650, 2737, 1825, 0.011, 0.021, 0.031, 0.0011, 0.0021);
        scene.intrinsics[1] = adjusted;
        // Camera 2 has an entry in intrinsics_prior but none in intrinsics. Its focal length of 0
        // is shown as missing data, not as a length of 0 mm.
        scene.intrinsics_prior[2] =
            CameraIntrinsicParameters{.focal_length = 0,
                                      .image_size = {4000, 3000},
                                      .camera = std::make_shared<PinholeRadialK1>(4000, 3000, 3000, 2000, 1500, -0.1)};
    }
    Bundle& scene() const { return *project->imageSet()->bundle(); }
    std::unique_ptr<QDialog> open() const { return std::make_unique<CameraParametersDialog>(host); }
};

// The first tab of camera 1 shows and edits intrinsics_prior[1], as its focal length of 3648
// tells. The adjusted calibration with 3650 is on another tab.
QWidget& initialTab(QDialog& dialog) {
    return *find<QTabWidget>(dialog, "camera1").widget(0);
}

TEST(CameraParametersDialog, ShowsBothCalibrationsAndAcceptingWithoutChangesReplacesNothing) {
    CameraFixture fixture;
    // Holds the shared pointer and not a copy of the values. The comparison at the end is
    // therefore one of identity and would also fail if accepting put in a new model with equal
    // numbers.
    const auto before = fixture.scene().intrinsics_prior.at(1).camera;
    runDialog([&] { return fixture.open(); },
              [](QDialog& dialog) {
                  const QStringList texts = textsOnShow(dialog);
                  EXPECT_TRUE(texts.contains("<i>(no data)</i>")) << "lens and focal length of the second camera";
                  EXPECT_TRUE(texts.contains("8.8 mm"));
                  EXPECT_TRUE(texts.contains(QString("5472×3648 px")));
                  EXPECT_EQ(find<DoubleLineEdit>(initialTab(dialog), "f").text(), "3648.000");
                  EXPECT_EQ(find<DoubleLineEdit>(initialTab(dialog), "t2").text(), "0.002000000");
                  screenshot(dialog, "camera_parameters");
              },
              "OK", [] {});
    EXPECT_EQ(fixture.scene().intrinsics_prior.at(1).camera, before);
}

/// Many cameras write their maker at the start of the model too: the maker is named once.
TEST(CameraParametersDialog, NamesTheMakerOnce) {
    struct Case {
        const char* make;
        const char* model;
        const char* shown;
    };
    // The second case shows that the first word of the maker is enough for a match, the fourth
    // that the match must end at a word: "Sonya" does not count as a repeated "Sony". The fifth
    // has blanks around the maker, which are ignored, and the last has no maker, which must not
    // leave a leading blank.
    for (const auto& [make, model, shown] : {Case{"Canon", "Canon EOS 5D Mark IV", "Canon EOS 5D Mark IV"},
                                             {"NIKON CORPORATION", "NIKON D850", "NIKON D850"},
                                             {"DJI", "FC6310", "DJI FC6310"},
                                             {"Sony", "Sonya 7", "Sony Sonya 7"},
                                             {" Canon ", "Canon", "Canon"},
                                             {"", "FC6310", "FC6310"}}) {
        SCOPED_TRACE(model);
        CameraFixture fixture;
        CameraIntrinsicParameters& camera = fixture.scene().intrinsics_prior.at(1);
        camera.camera_make = make;
        camera.camera_model = model;
        camera.lens_make = make;
        camera.lens_model = model;
        // Camera and lens are given the same maker and model, so the expected text has to appear
        // exactly twice, once for each.
        runDialog([&] { return fixture.open(); },
                  [&](QDialog& dialog) { EXPECT_EQ(textsOnShow(dialog).count(shown), 2); }, "Cancel", [] {});
    }
}

TEST(CameraParametersDialog, AnEditedTabBecomesANewModelOfTheSameKindOnAcceptOnly) {
    CameraFixture fixture;
    runDialog([&] { return fixture.open(); },
              [](QDialog& dialog) {
                  auto& focal = find<DoubleLineEdit>(initialTab(dialog), "f");
                  // The field needs the focus first, because the message about a refused entry is
                  // checked after Tab has moved the focus away.
                  focal.setFocus();
                  typeText(focal, "0");
                  // While the text reads "0", value() still returns the last acceptable number.
                  EXPECT_EQ(focal.value(), 3648) << "a focal length of 0 is not acceptable";
                  hitKey(focal, Qt::Key_Tab);
                  EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
                  EXPECT_EQ(QToolTip::text(),
                            "Not taken: 0. This field takes numbers greater than 0 with at most 3 decimals.");
                  chooseEntry(find<QComboBox>(initialTab(dialog), "shutterCombo"), "Rolling shutter");
                  EXPECT_TRUE(textsOnShow(dialog).contains("Camera shutter type*:"));
              },
              "Cancel", [] {});
    // The shutter was changed in the dialog and then cancelled. The model in the bundle is still
    // global, so edits stay in the dialog until it is accepted.
    EXPECT_EQ(fixture.scene().intrinsics_prior.at(1).camera->shutterType(), multiview::ShutterType::Global);

    runDialog([&] { return fixture.open(); },
              [](QDialog& dialog) {
                  typeText(find<DoubleLineEdit>(initialTab(dialog), "k1"), "0.5");
                  setChecked(find<QCheckBox>(initialTab(dialog), "lockedCheck"), true);
              },
              "OK", [] {});
    const CameraModel& edited = *fixture.scene().intrinsics_prior.at(1).camera;
    EXPECT_EQ(edited.intrinsicType(), multiview::IntrinsicType::BrownT2);
    EXPECT_TRUE(edited.isLocked());
    // The parameters follow the constructor's order after the image size: index 0 is the focal
    // length, 3 is k1 and 7 is t2. So 0.5 is the typed k1, and 0.002 shows that an untouched field
    // kept its value.
    EXPECT_EQ(edited.parameters()[3], 0.5);
    EXPECT_EQ(edited.parameters()[7], 0.002);
    EXPECT_EQ(fixture.scene().intrinsics.at(1).camera->parameters()[0], 3650) << "the other tab is untouched";
}

TEST(CameraParametersDialog, SavesTheShownCalibrationUnderASafeNameAndLoadsOnlyACompatibleOne) {
    CameraFixture fixture;
    const QString path = fixture.folder.filePath("saved.qvxcamera");
    auto dialog = fixture.open();
    show(*dialog);
    QString suggested;
    {
        // The expectation is set up before the click, so that it is in place when the chooser
        // opens.
        const auto chooser = expectDialog<QFileDialog>([&](QFileDialog& files) {
            suggested = files.findChild<QLineEdit*>("fileNameEdit")->text();
            files.setOption(QFileDialog::DontConfirmOverwrite);
            files.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            // QFileDialog declares accept() as protected. Through the base class it is public, and
            // the virtual call still reaches the file dialog's own version.
            static_cast<QDialog&>(files).accept();
        });
        clickButton(*dialog, "Save camera parameters");
    }
    // Maker and model are joined and the characters unfit for a file name replaced: "Maker" and
    // "M/2 ../x" begin as "Maker_M_2".
    EXPECT_TRUE(suggested.startsWith("Maker_M_2") && !suggested.contains('/')) << suggested.toStdString();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(path); }));
    const auto saved = importCameraParameters(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->camera->parameters()[0], 3650) << "the optimized calibration";

    // Same kind and image size as camera 1, so the file is accepted. Focal length 3700 and k1 0.2
    // occur in neither stored calibration, so they can come only from the file.
    saved->camera = std::make_shared<PinholeBrownT2>(5472, 3648, 3700, 2736, 1824, 0.2, 0.02, 0.03, 0.001, 0.002);
    saveCameraParameters(*saved, path);
    {
        const auto chooser = expectFileDialog({path});
        clickButton(*dialog, "Load camera parameters");
    }
    EXPECT_EQ(find<DoubleLineEdit>(initialTab(*dialog), "f").value(), 3700);
    EXPECT_TRUE(textsOnShow(*dialog).contains("k1*:"));

    // Changing the image size alone is enough for a refusal; the model inside the file is still
    // the one accepted above.
    saved->image_size = {100, 100};
    saveCameraParameters(*saved, path);
    {
        const auto chooser = expectFileDialog({path});
        const auto refusal = expectMessage("This file is incompatible with current camera.");
        clickButton(*dialog, "Load camera parameters");
    }
    hitKey(*dialog, Qt::Key_Escape);
}

/// In languages for which the system's Qt has no text of its standard buttons, and with a camera whose name is long.
TEST(CameraParametersDialog, ShowsItsButtonsAndItsCamerasWholeInTheLanguage) {
    // The last translator below the application is taken out, so that it cannot supply a text that
    // the language under test lacks. The guard puts it back even when the test is left early.
    // last() needs a list that is not empty.
    QTranslator& ofTests = *qApp->findChildren<QTranslator*>().last();
    QCoreApplication::removeTranslator(&ofTests);
    const QScopeGuard restore([&] { QCoreApplication::installTranslator(&ofTests); });
    for (const char* language : {"sk", "gr"}) {
        SCOPED_TRACE(language);
        // Declared inside the loop, so that the object for one language is gone before the next
        // one is loaded.
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        const auto tr = [](const char* key) { return QCoreApplication::translate("CameraParametersDialog", key); };
        CameraFixture fixture;
        CameraIntrinsicParameters& camera = fixture.scene().intrinsics_prior.at(1);
        camera.camera_make = "Canon";
        camera.camera_model = "Canon PowerShot SX260 HS";
        camera.lens_model = "EF-S 18-135mm f/3.5-5.6 IS USM";
        // The button to press is looked up by its translated text, so tr() must run after the
        // language has been loaded.
        runDialog([&] { return fixture.open(); },
                  [&](QDialog& dialog) {
                      const QStringList texts = textsOnShow(dialog);
                      EXPECT_TRUE(texts.contains(tr("cancel"))) << texts.join(", ").toStdString();
                      EXPECT_FALSE(texts.contains("Cancel"));
                      const auto& list = find<QListWidget>(dialog, "cameraList");
                      for (int row = 0; row < list.count(); ++row) {
                          const QWidget& item = *list.itemWidget(list.item(row));
                          // A row that asks for more width than the viewport has would have its
                          // text cut off.
                          EXPECT_GE(list.viewport()->width(), item.sizeHint().width()) << "camera " << row << " is cut";
                      }
                      screenshot(dialog, QString("camera_parameters_%1").arg(language));
                  },
                  tr("cancel"), [] {});
    }
}

TEST(CameraParametersDialog, WithoutCamerasBothGroupsAreDisabled) {
    support::FakeHost host;
    CameraParametersDialog dialog(host);
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        EXPECT_FALSE(group->isEnabled());
    // The ids are not consecutive: 10 follows directly on 7. They must not be taken for positions
    // in a list.
    EXPECT_EQ(CameraParametersDialog::parameterIds(PinholeFisheye(10, 10, 5, 5, 5, 0, 0, 0, 0)),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 10}));
}

} // namespace
