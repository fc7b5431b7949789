/*
 * Tests the popup that sets up a mesh calculation, the widgets it is made of and the surface
 * reconstruction dialog. The pattern is to build step objects, open a popup over references to
 * them, work its controls by object name or label, press a button and then read the objects.
 * Confirming has to leave the chosen values in the objects, and cancelling has to leave them as
 * they were. Some values are also remembered in the settings for the next popup, so those are
 * checked apart from the objects. The last tests cover translations and the writing of single
 * fields.
 */
#include "core/settings/languages.h"
#include "option_cases.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/cloud_normals_calculation_widget.h"
#include "view/popups/processing/common_mesh_options_widget.h"
#include "view/popups/processing/mesh_calc_options_popup.h"
#include "view/popups/processing/mesh_calculation_widget.h"
#include "view/popups/processing/popup_widget_combiner.h"
#include "view/popups/processing/surface_reconstruction_dialog.h"
#include "view/popups/processing/surface_reconstruction_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedLayout>

#include <map>

using namespace support;

namespace {

// Given to `popupSetting` to say whose remembered values are meant.
const QMetaObject& meshPopup = QvMeshCalcOptionsPopup::staticMetaObject;

/// The step objects that the window's mesh command makes for one opening.
struct MeshFixture {
    FakeHost host;
    MeshCalculation mesh{QDir("/tmp")};
    MeshSimplification simplification;
    std::shared_ptr<MeshTexturizer> texturing = std::make_shared<MeshTexturizer>();
    PointCloudRandomSampling sampling;
    CloudNormalsCalculator normals;
    // Empty means that there are no oriented images to build from; `open` then passes a null
    // pointer. The popup's choice of source depends on this.
    std::optional<SurfaceReconstructionOptions> surface;
    // 1000 points with the classes 1 and 2, and no normals, so that the popup has to offer to
    // calculate them.
    MorvanePointCloud::Ptr classified = makeCloud("classified", true, 1000, 2);
    MorvanePointCloud::Ptr withNormals = makeCloud("with normals", false, 100);

    // `oriented` stands for a finished bundle adjustment: it fills `surface`, and with it the
    // images can be the source of the mesh.
    explicit MeshFixture(bool oriented = false) {
        if (oriented)
            surface.emplace();
        withNormals->setHasNormals(true);
        // The cloud with normals goes in first but is not among the shown ones. A popup that
        // simply took the first cloud of the project would therefore be caught choosing the wrong
        // one.
        addToProject(*host.currentProject, {withNormals, classified});
    }
    std::unique_ptr<QvMeshCalcOptionsPopup> open() {
        // The popup works on the fixture's own members by reference, so a test can read the
        // results after the popup is gone. The fixture has to outlive it.
        return std::make_unique<QvMeshCalcOptionsPopup>(host, mesh, simplification, texturing, sampling, normals,
                                                        surface ? &*surface : nullptr);
    }
};

/// In the options of a mesh from a cloud, which hold the same controls as those from the images.
template <class Widget>
Widget& inCloudOptions(QDialog& popup, const QString& name) {
    // Searched in two steps, because the name alone would also match the control of the same name
    // in the options for the images.
    return find<Widget>(find<CommonMeshOptionsWidget>(popup, "cloudMeshOptions"), name);
}

// The combo box lists a cloud with four spaces before its name, so the plain name would not be
// found.
QString indented(const QString& name) {
    return "    " + name;
}

using Case = PopupCase<MeshFixture>;

// Each case gives a name, the change made in the popup, what the step objects must hold
// afterwards, what the settings must remember and what a popup opened later must show. Empty
// functions stand where a case has nothing to check.
std::vector<Case> cases() {
    return {
        {"LevelIsRemembered",
         [](QDialog& popup) {
             // The control lies among the options that are hidden until this button is pressed.
             clickButton(popup, "Show more");
             chooseEntry(find<QComboBox>(popup, "meshLevelCombo"), "Low");
         },
         [](MeshFixture& fixture) {
             EXPECT_EQ(fixture.mesh.level(), 3);
             // The triangle limit was not touched, so it must still be the default.
             EXPECT_EQ(fixture.simplification.maxTriangles(), MeshSimplification::kDefaultMaxTriangles);
         },
         [] { EXPECT_EQ(popupSetting(meshPopup, "level", 0).value(), 3); },
         [](QDialog& popup) { EXPECT_EQ(find<QComboBox>(popup, "meshLevelCombo").currentText(), "Low"); }},
        {"TextureResolutionIsRemembered",
         [](QDialog& popup) {
             clickButton(popup, "Show more");
             chooseEntry(inCloudOptions<QComboBox>(popup, "textureResolutionCombo"), "Half");
         },
         [](MeshFixture& fixture) {
             ASSERT_NE(fixture.texturing, nullptr);
             EXPECT_EQ(fixture.texturing->level(), 1u);
             // The texture's resolution and the mesh's level are separate: "Half" sets the texture
             // to 1, and the mesh stays at the level 1 that it has without a change.
             EXPECT_EQ(fixture.mesh.level(), 1);
         },
         [] { EXPECT_EQ(popupSetting<std::uint64_t>(meshPopup, "texture_resolution", 0).value(), 1u); },
         [](QDialog& popup) {
             EXPECT_EQ(inCloudOptions<QComboBox>(popup, "textureResolutionCombo").currentText(), "Half");
         }},
        {"MaxTriangles",
         [](QDialog& popup) {
             clickButton(popup, "Show more");
             // The limit holds for this calculation only. The object gets 300000, but nothing is
             // stored, and the next popup shows 2000000 again.
             typeText(inCloudOptions<QSpinBox>(popup, "maxTrianglesSpin"), "300000");
         },
         [](MeshFixture& fixture) { EXPECT_EQ(fixture.simplification.maxTriangles(), 300000u); },
         [] { EXPECT_FALSE(popupSetting(meshPopup, "max_triangles", 0).isStored()); },
         [](QDialog& popup) { EXPECT_EQ(inCloudOptions<QSpinBox>(popup, "maxTrianglesSpin").value(), 2000000); }},
        {"NoTextureEmptiesTheCallersPointer",
         [](QDialog& popup) {
             clickButton(popup, "Show more");
             // The popup holds the caller's shared pointer by reference and resets it. A null
             // pointer afterwards is how the caller learns that no texture is wanted.
             setChecked(inCloudOptions<QCheckBox>(popup, "textureCheck"), false);
         },
         [](MeshFixture& fixture) { EXPECT_EQ(fixture.texturing, nullptr); }, [] {}, [](QDialog&) {}},
        {"UncheckedClassesGiveAnEmptyFilter",
         [](QDialog& popup) {
             auto& list = find<QListWidget>(find<QWidget>(popup, "classList"));
             // With every class unchecked the filter is an empty set, which is not the same as no
             // filter at all (`std::nullopt`).
             for (int row = 0; row < list.count(); ++row)
                 list.item(row)->setCheckState(Qt::Unchecked);
         },
         [](MeshFixture& fixture) { EXPECT_EQ(fixture.mesh.classes(), std::set<std::uint8_t>{}); }, [] {},
         [](QDialog&) {}},
    };
}

class MeshPopup : public testing::TestWithParam<Case> {};

TEST_P(MeshPopup, AChangeWritesItsStepObject) {
    runCase(GetParam(), "Calculate");
}

INSTANTIATE_TEST_SUITE_P(EveryControl, MeshPopup, testing::ValuesIn(cases()), caseName<Case>);

TEST(MeshPopup, WithoutOrientationTheFirstShownCloudIsChosenWithItsNormalsAndClasses) {
    MeshFixture fixture;
    runDialog([&] { return fixture.open(); },
              [&](QDialog& popup) {
                  auto& source = find<QComboBox>(popup, "sourceCombo");
                  EXPECT_EQ(source.currentText(), indented("classified"));
                  // Entry 0 is the images. Without orientation its tool tip says what has to be
                  // done first.
                  EXPECT_EQ(source.itemData(0, Qt::ToolTipRole).toString(),
                            "Import images and run bundle adjustment first");
                  clickButton(popup, "Show more");
                  EXPECT_TRUE(find<QGroupBox>(popup).isVisible()) << "the normals of a cloud without them";
                  screenshot(popup, "mesh_popup_from_cloud");
                  chooseEntry(source, indented("with normals"));
                  EXPECT_FALSE(find<QGroupBox>(popup).isVisible());
                  // Goes back to the first cloud, so that the checks below also prove that the
                  // switch to the other cloud and back leaves nothing of it behind.
                  chooseEntry(source, indented("classified"));
              },
              "Calculate", [] {});
    EXPECT_EQ(fixture.mesh.pointCloud(), fixture.classified.get());
    EXPECT_EQ(fixture.normals.cloud(), fixture.classified.get());
    EXPECT_EQ(fixture.sampling.count(), 100u) << "10 % of 1000 points";
    // This 20 comes from the popup. A calculator that the popup has not written to, or has
    // restored, has 7, as the test of Cancel shows.
    EXPECT_EQ(fixture.normals.neighbourhoodSize(), 20);
    EXPECT_EQ(fixture.mesh.level(), 1);
    // All classes of the cloud are checked at first, so the filter names both of them.
    EXPECT_EQ(fixture.mesh.classes(), (std::set<std::uint8_t>{1, 2}));
    EXPECT_EQ(fixture.texturing->level(), 0u);
}

TEST(MeshPopup, FromTheImagesShowsTheSurfaceOptions) {
    MeshFixture fixture(true);
    // Built before `runDialog` and then moved into it, so the popup's state straight after
    // construction is what gets shown.
    auto popup = fixture.open();
    runDialog([&] { return std::move(popup); },
              [&](QDialog& shown) {
                  clickButton(shown, "Show more");
                  EXPECT_TRUE(find<SurfaceReconstructionWidget>(shown).isVisible());
                  // The two sources have a level control each, "meshLevelCombo" for a cloud and
                  // "levelCombo" for the images, and only the one that fits the source may be
                  // visible.
                  EXPECT_FALSE(find<QComboBox>(shown, "meshLevelCombo").isVisible());
                  screenshot(shown, "mesh_popup_from_images");
                  chooseEntry(find<QComboBox>(shown, "levelCombo"), "Low");
              },
              "Calculate", [] {});
}

TEST(MeshPopup, FromTheImagesFillsTheOptionsOfTheMeshAsItsAccessorsTellThem) {
    MeshFixture fixture(true);
    // An unusual id that can be followed: it must turn up both in the depth maps' options and in
    // the surface's.
    fixture.surface->deviceIds = {3};
    MeshFromImagesOptions fromImages;
    int level = 0, triangles = 0;
    // Stays empty if the texture is off, and is then comparable with `textureLevel` as it is.
    std::optional<std::uint64_t> texture;
    runDialog(
        [&] {
            return std::make_unique<QvMeshCalcOptionsPopup>(fixture.host, fixture.mesh, fixture.simplification,
                                                            fixture.texturing, fixture.sampling, fixture.normals,
                                                            &*fixture.surface, &fromImages);
        },
        [&](QDialog& shown) {
            clickButton(shown, "Show more");
            chooseEntry(find<QComboBox>(shown, "levelCombo"), "Low");
            // As they stand when Calculate is pressed.
            const auto& popup = static_cast<QvMeshCalcOptionsPopup&>(shown);
            level = popup.level();
            triangles = popup.maxTriangles();
            if (popup.isTextureEnabled())
                texture = std::uint64_t(popup.textureDownscaleFactor());
        },
        "Calculate", [] {});
    // An assertion, because the lines below dereference the pointer.
    ASSERT_NE(fromImages.depthMaps, nullptr);
    EXPECT_EQ(level, DenseReconstructionOptions::Low);
    EXPECT_EQ(fromImages.depthMaps->level, level);
    EXPECT_EQ(fromImages.depthMaps->deviceIds, std::vector<int>{3});
    EXPECT_EQ(fromImages.surface.deviceIds, std::vector<int>{3});
    // The accessor returns an `int` while the option is a 64-bit number, so the value is converted
    // before the comparison.
    EXPECT_EQ(fromImages.maxTriangles, std::uint64_t(triangles));
    EXPECT_EQ(fromImages.textureLevel, texture);
    EXPECT_TRUE(fromImages.colours);
}

TEST(MeshPopup, WithoutSourceCalculateIsDisabledAndRejectingRestoresTheObjects) {
    MeshFixture fixture;
    // This was the only shown cloud, and there is no orientation either, so the popup opens with
    // no source chosen.
    fixture.classified->setRendered(false);
    auto popup = fixture.open();
    EXPECT_FALSE(popup->isFromImages());
    EXPECT_FALSE(popup->widget().hasPointCloud());
    runDialog([&] { return std::move(popup); },
              [](QDialog& shown) {
                  EXPECT_FALSE(findButton(shown, "Calculate").isEnabled());
                  // A cloud that is not shown can still be chosen by hand, and this is enough to
                  // enable Calculate.
                  chooseEntry(find<QComboBox>(shown, "sourceCombo"), indented("classified"));
                  EXPECT_TRUE(findButton(shown, "Calculate").isEnabled());
              },
              "Cancel", [] {});
    // The choice above had been made when Cancel was pressed. The cloud is null again, the
    // neighbourhood is back at 7 instead of the popup's 20, and nothing has been remembered.
    EXPECT_EQ(fixture.mesh.pointCloud(), nullptr);
    EXPECT_EQ(fixture.normals.neighbourhoodSize(), 7);
    EXPECT_FALSE(popupSetting(meshPopup, "level", 0).isStored());
}

TEST(MeshCalculationWidget, OffersThePreviousStepAndFallsBackWhenItIsWithdrawn) {
    MeshFixture fixture(true);
    MeshCalculationWidget widget({fixture.withNormals, fixture.classified}, fixture.mesh, fixture.simplification,
                                 fixture.texturing, fixture.sampling, fixture.normals, &*fixture.surface);
    EXPECT_TRUE(widget.isFromImages());
    // Once the previous step is offered it is chosen at once, without a click, in place of the
    // images.
    widget.setPreviousStepAvailable(true);
    EXPECT_TRUE(widget.usesPreviousStep());
    // The previous step's cloud has no list of classes to choose from, so there is no filter at
    // all rather than an empty one.
    EXPECT_EQ(fixture.mesh.classes(), std::nullopt);
    // The choice that was in use has gone. The widget falls back to the images, not to one of the
    // two clouds it was given.
    widget.setPreviousStepAvailable(false);
    EXPECT_TRUE(widget.isFromImages());
    EXPECT_FALSE(widget.hasPointCloud());
}

TEST(SurfaceReconstructionWidget, WritesTheShownReductionAndReportsItsLevel) {
    SurfaceReconstructionOptions options;
    SurfaceReconstructionWidget widget(&options);
    // The constructor alone has already written to the options, so that they agree with the 50 %
    // on show: 1000 / 50 = 20.
    EXPECT_EQ(options.simplificationFactor, 20) << "50 % is shown";
    QSignalSpy levels(&widget, &SurfaceReconstructionWidget::levelChanged);
    show(widget);
    chooseEntry(find<QComboBox>(widget, "levelCombo"), "Low");
    ASSERT_EQ(levels.count(), 1);
    // "Low" is reported as 4 here, whereas the same word in the combo box for a cloud stands for
    // level 3. The two scales must not be mixed.
    EXPECT_EQ(levels.at(0).at(0).toInt(), 4);
    auto& percentage = find<QSpinBox>(widget, "simplificationSpin");
    typeText(percentage, "25");
    // Return ends the edit, so the typed number counts as entered before the options are read.
    hitKey(percentage, Qt::Key_Return);
    // 1000 / 25 = 40: the smaller the share that is kept, the larger the factor.
    EXPECT_EQ(options.simplificationFactor, 40);
    EXPECT_EQ(find<QSlider>(widget).value(), 25);
    // The ends of the range: 1 % gives 1000 / 1 and 100 % gives 1000 / 100. The factor is never
    // below 10 for a percentage up to 100.
    EXPECT_FLOAT_EQ(SurfaceReconstructionWidget::simplificationFactor(1), 1000);
    EXPECT_EQ(SurfaceReconstructionWidget::simplificationFactor(100), 10);
    const SurfaceReconstructionOptions defaults;
    // After both edits, no field that `differingFields` compares has left its default.
    EXPECT_EQ(differingFields(options, defaults), std::set<std::string>{});
}

TEST(CommonMeshOptionsWidget, TextureOffDisablesTheResolutionAndWithoutReductionThreeRows) {
    // The first argument leaves out the reduction, which brings the form down to three rows. The
    // limit of 2000 is still returned by `maxTriangles` below.
    CommonMeshOptionsWidget widget(false, 2000);
    QSignalSpy texture(&widget, &CommonMeshOptionsWidget::textureEnabledChanged);
    show(widget);
    setChecked(find<QCheckBox>(widget, "textureCheck"), false);
    EXPECT_FALSE(find<QComboBox>(widget, "textureResolutionCombo").isEnabled());
    ASSERT_EQ(texture.count(), 1);
    EXPECT_FALSE(texture.at(0).at(0).toBool());
    // 0 stands for no texture, so it must not be used as a divisor.
    EXPECT_EQ(widget.downscaleFactor(), 0);
    EXPECT_EQ(widget.form().rowCount(), 3);
    EXPECT_EQ(widget.maxTriangles(), 2000);
}

TEST(CloudNormalsCalculationWidget, IsActiveOnlyForACloudWithoutNormals) {
    const auto cloud = makeCloud("points", true, 1000);
    PointCloudRandomSampling sampling;
    CloudNormalsCalculator normals;
    CloudNormalsCalculationWidget widget(sampling, normals);
    // Neither object has a cloud yet, which counts as inactive just as a cloud with normals does.
    EXPECT_FALSE(widget.isActive());
    EXPECT_FALSE(find<QDoubleSpinBox>(widget, "samplePercentageSpin").isEnabled());
    // Both objects need the cloud before `updateActive` is called, because the widget does not
    // notice by itself that they have been given one.
    sampling.setCloud(cloud.get());
    normals.setCloud(cloud.get());
    widget.updateActive();
    EXPECT_TRUE(widget.isActive());
    show(widget);
    typeText(find<QDoubleSpinBox>(widget, "samplePercentageSpin"), "25");
    // 25 % of the 1000 points. The count is written while typing, with no button or Return needed.
    EXPECT_EQ(sampling.count(), 250u);
    typeText(find<QDoubleSpinBox>(widget, "samplePercentageSpin"), "0");
    // 0 % is accepted and gives no points, not at least one.
    EXPECT_EQ(sampling.count(), 0u);
}

TEST(PopupWidgetCombiner, ShowsTheCheckedEntryAndPassesOnItsChanges) {
    // With no entries there is no page to show, so the current widget is null and callers have to
    // allow for it.
    PopupWidgetCombiner empty({});
    EXPECT_EQ(empty.currentWidget(), nullptr);
    EXPECT_TRUE(empty.widgets().isEmpty());

    auto* first = new CloudNormalsCalculationWidget(*new PointCloudRandomSampling, *new CloudNormalsCalculator);
    auto* second = new SurfaceReconstructionWidget(nullptr);
    PopupWidgetCombiner combiner({{"DSM", first}, {"3D mesh", second}});
    QSignalSpy changes(&combiner, &PopupWidgetBase::optionsChanged);
    show(combiner);
    EXPECT_EQ(combiner.currentWidget(), first);
    // The buttons are numbered from 1, so "choice2" belongs to the second entry.
    setChecked(find<QRadioButton>(combiner, "choice2"), true);
    EXPECT_EQ(combiner.currentWidget(), second);
    // Choosing another entry is itself one change, and it is reported once.
    EXPECT_EQ(changes.count(), 1);
    // `first` is hidden by now. Its changes must still come through, so the combiner has to be
    // connected to all its pages and not only to the current one.
    Q_EMIT first->optionsChanged();
    EXPECT_EQ(changes.count(), 2) << "from a hidden page too";
    EXPECT_EQ(combiner.widgets(), (QList<PopupWidgetBase*>{first, second}));
}

TEST(PopupWidgetBase, WidgetsWithoutRememberedValuesNeitherReadNorWriteAny) {
    PointCloudRandomSampling sampling;
    CloudNormalsCalculator normals;
    auto* surface = new SurfaceReconstructionWidget(nullptr);
    PopupWidgetCombiner combiner({{"3D mesh", surface}});
    CloudNormalsCalculationWidget normalsWidget(sampling, normals);
    // The combiner is in the list as well, because its own load and save could reach the settings
    // through its page.
    for (PopupWidgetBase* widget : std::initializer_list<PopupWidgetBase*>{&combiner, surface, &normalsWidget}) {
        widget->loadSettings();
        widget->saveSettings();
    }
    // Looks at all keys and not at certain names, so a value stored under an unexpected name is
    // caught too.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST(SurfaceReconstructionDialog, ShowsTheDefaultsAndWritesTheVoxelsInMillions) {
    SurfaceReconstructionOptions options;
    options.maxVoxelsInMemory = 2'500'000;
    runDialog([&] { return std::make_unique<SurfaceReconstructionDialog>(options); },
              [](QDialog& dialog) {
                  const QStringList texts = textsOnShow(dialog);
                  EXPECT_TRUE(texts.contains("Note: Scene range can be set by defining a bounding box."));
                  EXPECT_EQ(find<QSpinBox>(dialog, "Iterations:").value(), 500);
                  auto& voxels = find<QSpinBox>(dialog, "Max voxels in memory:");
                  // The box counts whole millions, so 2 500 000 is shown as 2.
                  EXPECT_EQ(voxels.value(), 2);
                  // Ten decimals are needed, as a tolerance of 0.000001 would look like zero with
                  // the usual two.
                  EXPECT_EQ(find<QDoubleSpinBox>(dialog, "TGV Tolerance:").text(), "0.0000010000");
                  screenshot(dialog, "surface_reconstruction_dialog");
                  typeText(voxels, "5");
              },
              "Calculate", [] {});
    // The 5 that was typed is written as 5 000 000 voxels.
    EXPECT_EQ(options.maxVoxelsInMemory, 5'000'000u);
    SurfaceReconstructionOptions expected;
    EXPECT_EQ(differingFields(options, expected), std::set<std::string>{});

    // Opened again over the same options, with a 9 typed and then cancelled, the dialog must leave
    // the 5 000 000 in place.
    runDialog([&] { return std::make_unique<SurfaceReconstructionDialog>(options); },
              [](QDialog& dialog) { typeText(find<QSpinBox>(dialog, "Max voxels in memory:"), "9"); }, "Cancel", [] {});
    EXPECT_EQ(options.maxVoxelsInMemory, 5'000'000u);
}

// The scene's rows, the title and the buttons speak the user's language, and the corners are in its numbers.
TEST(SurfaceReconstructionDialog, SpeaksTheUsersLanguage) {
    for (const QString language : {"pl", "jp", "fr"}) {
        // Made anew on each pass, so that no language is loaded on top of the one before it.
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        const auto text = [](const char* key) {
            return QCoreApplication::translate("SurfaceReconstructionDialog", key);
        };
        // Without a range the corners read as not available, and with one they are numbers, so
        // both have to be looked at.
        for (const bool ranged : {false, true}) {
            SCOPED_TRACE((language + (ranged ? " with a range" : "")).toStdString());
            SurfaceReconstructionOptions options;
            if (ranged)
                options.sceneRange = Eigen::AlignedBox3d(Eigen::Vector3d(500000.25, 5094000.5, 150.75),
                                                         Eigen::Vector3d(500100.5, 5094100.25, 170.5));
            runDialog([&] { return std::make_unique<SurfaceReconstructionDialog>(options); },
                      [&](QDialog& dialog) {
                          const QString texts = textsOnShow(dialog).join('\n');
                          for (const char* english : {"Scene min", "Scene max", "N/A", "Note: Scene range"})
                              EXPECT_FALSE(texts.contains(english)) << english << " in " << texts.toStdString();
                          EXPECT_NE(dialog.windowTitle(), "Surface Reconstruction");
                          EXPECT_TRUE(texts.contains(text("scene_max")));
                          // The larger easting, 500100.5, must be written as the language writes
                          // it; Polish, for instance, has a comma before the decimal. Without a
                          // range the translated text for a missing value stands there.
                          EXPECT_TRUE(texts.contains(ranged ? QLocale().toString(500100.5) : text("n_a")))
                              << texts.toStdString();
                          screenshot(dialog, "surface_reconstruction_dialog_" + language + (ranged ? "_range" : ""));
                      },
                      text("cancel"), [] {});
        }
    }
}

/// Each parameter row's label, tool tip and entries, by the name of its control.
std::map<QString, QStringList> parameterTexts(QDialog& dialog) {
    std::map<QString, QStringList> texts;
    for (auto* form : dialog.findChildren<QFormLayout*>())
        for (int row = 0; row < form->rowCount(); ++row) {
            auto* label = form->itemAt(row, QFormLayout::LabelRole);
            auto* field = form->itemAt(row, QFormLayout::FieldRole);
            // Rows that lack a label or a field, and fields without an object name, are no
            // parameters. The name is the key that joins the rows of two languages, as the label
            // itself is translated.
            if (!label || !field || !field->widget() || field->widget()->objectName().isEmpty())
                continue;
            QStringList& shown = texts[field->widget()->objectName()];
            // Label and tool tip come first and the combo box's entries follow, so equal indices
            // mean equal texts in each language.
            shown << qobject_cast<QLabel*>(label->widget())->text() << field->widget()->toolTip();
            if (auto* combo = qobject_cast<QComboBox*>(field->widget()))
                for (int entry = 0; entry < combo->count(); ++entry)
                    shown << combo->itemText(entry);
        }
    return texts;
}

// Every parameter's label, help and entries are in the user's language; only the method's names (TGV, CTF, GPU) stay.
TEST(SurfaceReconstructionDialog, EveryParameterSpeaksTheUsersLanguage) {
    SurfaceReconstructionOptions options;
    std::map<QString, QStringList> english;
    // The English texts are read before a language is loaded, since they are what the others are
    // compared with.
    runDialog([&] { return std::make_unique<SurfaceReconstructionDialog>(options); },
              [&](QDialog& dialog) { english = parameterTexts(dialog); }, "Cancel", [] {});
    // If the rows were not found, the loops below would have nothing to compare and would pass.
    // The count rules this out, and it has to be changed when a parameter is added or removed.
    ASSERT_EQ(english.size(), 28u);
    for (const QString language : {"pl", "jp", "de"}) {
        SCOPED_TRACE(language.toStdString());
        RunningLanguage running;
        running.load(QString(":/translations/i18n_%1.qm").arg(language));
        runDialog([&] { return std::make_unique<SurfaceReconstructionDialog>(options); },
                  [&](QDialog& dialog) {
                      const auto shown = parameterTexts(dialog);
                      ASSERT_EQ(shown.size(), english.size());
                      for (const auto& [name, texts] : shown) {
                          // `at` throws for an unknown name, so a control whose object name
                          // changed with the language would fail the test.
                          const QStringList& before = english.at(name);
                          // An assertion, because the loop below indexes both lists with the same
                          // `i`.
                          ASSERT_EQ(texts.size(), before.size()) << name.toStdString();
                          // Every single text must differ from the English one. A word that is
                          // rightly the same in both languages would therefore fail here as well.
                          for (int i = 0; i < texts.size(); ++i)
                              EXPECT_NE(texts[i], before[i]) << name.toStdString() << ": " << texts[i].toStdString();
                      }
                      if (language == "jp")
                          screenshot(dialog, "surface_reconstruction_dialog_parameters_jp");
                  },
                  QCoreApplication::translate("SurfaceReconstructionDialog", "cancel"), [] {});
    }
}

// One control of the dialog with the change made to it. `fields` lists every compared field that
// may differ afterwards, and `expect` is for what that comparison does not cover.
struct SurfaceRow {
    const char* name;
    std::function<void(QDialog&)> change;
    /// Of `visitFields`: none for a field that scripts do not set.
    std::set<std::string> fields;
    // Does nothing unless a row sets it, so most rows can end after their fields.
    std::function<void(const SurfaceReconstructionOptions&)> expect = [](const auto&) {};
};

class SurfaceDialogRows : public testing::TestWithParam<SurfaceRow> {};

TEST_P(SurfaceDialogRows, EachControlWritesExactlyItsField) {
    const SurfaceRow& row = GetParam();
    SurfaceReconstructionOptions options;
    runDialog([&] { return std::make_unique<SurfaceReconstructionDialog>(options); }, row.change, "Calculate", [] {});
    // The sets must be equal, so a field that was not written fails the row just as one that was
    // changed by accident does.
    EXPECT_EQ(differingFields(options, SurfaceReconstructionOptions{}), row.fields);
    row.expect(options);
}

// "Theta" lists no field, because the comparison does not cover it, and reads the value 0.5 from
// the options itself. The names become parts of the tests' names, so they have to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    SomeOfEachKind, SurfaceDialogRows,
    testing::Values(
        SurfaceRow{"Iterations", [](QDialog& d) { typeText(find<QSpinBox>(d, "Iterations:"), "800"); }, {"iterations"}},
        SurfaceRow{"Alpha0", [](QDialog& d) { typeText(find<QDoubleSpinBox>(d, "TGV Alpha 0:"), "0.75"); }, {"alpha0"}},
        SurfaceRow{"Theta",
                   [](QDialog& d) { typeText(find<QDoubleSpinBox>(d, "TGV theta:"), "0.5"); },
                   {},
                   [](const SurfaceReconstructionOptions& options) { EXPECT_EQ(options.theta, 0.5f); }},
        SurfaceRow{"Tgv", [](QDialog& d) { setChecked(find<QCheckBox>(d, "Use TGV:"), false); }, {"tgv"}},
        SurfaceRow{"Balancing",
                   [](QDialog& d) { chooseEntry(find<QComboBox>(d, "Balancing mode:"), "Edge"); },
                   {"balancingMode"}},
        SurfaceRow{"Extraction",
                   [](QDialog& d) { chooseEntry(find<QComboBox>(d, "Mesh extraction method:"), "MarchingTetrahedra"); },
                   {"meshExtractionMethod"}}),
    [](const testing::TestParamInfo<SurfaceRow>& info) { return info.param.name; });

} // namespace
