/*
 * Opens the dialogs for reconstruction, contour lines, mesh tools and CAD layers and checks what
 * they hand back, what they remember and when they refuse to go on. Most tests give a dialog an
 * options object, operate it through the names of its controls and read the object after closing.
 * Remembered choices pass through settings keyed by the dialog's class, so a second dialog on
 * fresh options shows what was stored. Where lengths are entered in feet or inches, the expected
 * values are worked out in metres.
 */
#include "option_cases.h"
#include "project/cad/geometry_data.h"
#include "support/host/fake_host.h"
#include "view/popups/processing/contour_lines_options.h"
#include "view/popups/processing/mesh_calc_options_popup.h"
#include "view/popups/processing/mesh_orthophoto_texture_calc_options_popup.h"
#include "view/popups/processing/mesh_simplification_dialog.h"
#include "view/popups/processing/mesh_texturizer_dialog.h"
#include "view/popups/processing/mesh_to_point_cloud_dialog.h"
#include "view/popups/processing/reconstruction_options.h"
#include "view/widgets/cad/cad_layer_selection_widget.h"
#include "view/widgets/controls/collapsible_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>

using namespace support;

namespace {

// The first list holds the devices present, the second those enabled. kAllDisabled thus has a card
// that is switched off, while kNoDevice has none, and the dialog explains the two differently.
const ProcessingDevices kOneDevice{{0}, {0}}, kAllDisabled{{0}, {}}, kNoDevice{};

// One-step reconstruction

struct ReconstructionFixture {
    // The dialog shares the dense options through this pointer, so its choice of a level can be
    // read from the fixture while the dialog is open and after it has closed.
    DenseReconstructionOptions::Ptr dense = std::make_shared<DenseReconstructionOptionsStereo>();
    SurfaceReconstructionOptions surface;
    ProcessingDevices devices = kOneDevice;

    std::unique_ptr<QDialog> open() {
        return std::make_unique<ReconstructionOptions>(dense, surface, CsHandler::metric(), devices);
    }
};

/// The check box in the title of a section, beside which its content holds check boxes of its own.
QCheckBox& sectionBox(QDialog& dialog, const QString& section) {
    // A search through all descendants could return a check box of the section's content instead
    // of the one in its title.
    return *find<CollapsibleGroup>(dialog, section).findChild<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

Setting<bool> reconstructionKey(const QString& key) {
    // The default is true, so value() gives true for a key that was never written. Where that
    // matters, a test has to ask isStored() instead.
    return popupSetting(ReconstructionOptions::staticMetaObject, key, true);
}

TEST(ReconstructionOptions, TheLevelOfEitherPlaceReachesTheDenseOptionsAndTheChoicesAreRemembered) {
    ReconstructionFixture fixture;
    runDialog([&] { return fixture.open(); },
              [&](QDialog& dialog) {
                  EXPECT_FALSE(find<QLabel>(dialog, "noticeLabel").isVisible());
                  EXPECT_EQ(fixture.dense->level, DenseReconstructionOptions::High);
                  screenshot(dialog, "reconstruction_options");
                  find<CollapsibleGroup>(dialog, "meshSection").setCollapsed(false);
                  // The level is chosen in the mesh section and read in the point cloud section,
                  // since both boxes stand for the same setting.
                  chooseEntry(find<QComboBox>(find<CollapsibleGroup>(dialog, "meshSection"), "levelCombo"), "Low");
                  EXPECT_EQ(
                      find<QComboBox>(find<CollapsibleGroup>(dialog, "pointCloudSection"), "levelCombo").currentText(),
                      "Low");
                  setChecked(sectionBox(dialog, "pointCloudSection"), false);
              },
              "OK", [] {});
    EXPECT_EQ(fixture.dense->level, DenseReconstructionOptions::Low);
    EXPECT_FALSE(reconstructionKey("calculate_pointcloud").value());
    EXPECT_TRUE(reconstructionKey("calculate_mesh").value());
    EXPECT_EQ(fixture.surface.simplificationFactor, 20);

    // A fresh fixture with options of its own, so that whatever the second dialog knows of the
    // first can have come from the settings alone. It is never shown: its state must be complete
    // after construction.
    ReconstructionFixture again;
    ReconstructionOptions dialog(again.dense, again.surface, CsHandler::metric(), again.devices);
    EXPECT_FALSE(dialog.isPointCloudEnabled());
    EXPECT_TRUE(dialog.isMeshEnabled() && dialog.isOrthophotoEnabled() && dialog.isTextureEnabled());
    EXPECT_NEAR(dialog.desiredResolution(), 0.02, 1e-12);
    // The level too comes back, in both places and in the options that the dialog hands on.
    EXPECT_EQ(find<QComboBox>(find<CollapsibleGroup>(dialog, "pointCloudSection"), "levelCombo").currentText(), "Low");
    EXPECT_EQ(find<QComboBox>(find<CollapsibleGroup>(dialog, "meshSection"), "levelCombo").currentText(), "Low");
    EXPECT_EQ(again.dense->level, DenseReconstructionOptions::Low);
}

TEST(ReconstructionOptions, WithoutAnEnabledDeviceOnlyThePointCloudAndTheUsersChoiceStays) {
    for (const auto& [devices, notice] : {std::pair{kNoDevice, "does not have an NVIDIA graphics card"},
                                          std::pair{kAllDisabled, "currently disabled in the software settings"}}) {
        // Written anew in each round, so that the check after the dialog has a stored choice which
        // the forced one could have overwritten.
        reconstructionKey("calculate_mesh").setValue(true);
        ReconstructionFixture fixture;
        fixture.devices = devices;
        runDialog([&] { return fixture.open(); },
                  [&](QDialog& dialog) {
                      EXPECT_TRUE(find<QLabel>(dialog, "noticeLabel").text().contains(notice));
                      // Without an enabled device the mesh is switched off, and with it the
                      // orthophoto section becomes unavailable.
                      EXPECT_FALSE(sectionBox(dialog, "meshSection").isChecked());
                      EXPECT_FALSE(find<CollapsibleGroup>(dialog, "orthophotoSection").isEnabled());
                      screenshot(dialog, QString("reconstruction_options_notice_%1").arg(devices.anyPresent()));
                      // With the point cloud off as well nothing is left to calculate, so OK is
                      // disabled. It has to be checked again below, or the dialog could not be
                      // closed with OK.
                      setChecked(sectionBox(dialog, "pointCloudSection"), false);
                      EXPECT_FALSE(findButton(dialog, "OK").isEnabled());
                      setChecked(sectionBox(dialog, "pointCloudSection"), true);
                  },
                  "OK", [] {});
        EXPECT_TRUE(reconstructionKey("calculate_mesh").value()) << "not overwritten by the forced choice";
    }
}

TEST(ReconstructionOptions, NoMeshOrNoTextureTakesTheOrthophotoAndItStaysOff) {
    ReconstructionFixture fixture;
    const auto dialog = fixture.open();
    show(*dialog);
    setChecked(sectionBox(*dialog, "meshSection"), false);
    EXPECT_FALSE(sectionBox(*dialog, "orthophotoSection").isChecked());
    // Bringing the mesh back makes the orthophoto available again but does not check it; the user
    // has to choose it anew.
    setChecked(sectionBox(*dialog, "meshSection"), true);
    EXPECT_TRUE(find<CollapsibleGroup>(*dialog, "orthophotoSection").isEnabled());
    EXPECT_FALSE(sectionBox(*dialog, "orthophotoSection").isChecked());
    hitKey(*dialog, Qt::Key_Escape);
    // Escape stores nothing. value() could not show this, as it returns the default of true for a
    // missing key.
    EXPECT_FALSE(reconstructionKey("calculate_mesh").isStored());
}

TEST(ReconstructionOptions, InFeetTheResolutionIsInInches) {
    ReconstructionFixture fixture;
    ReconstructionOptions dialog(fixture.dense, fixture.surface, CsHandler::fromUnit("ft", 0.3048), kOneDevice);
    auto& resolution = find<QDoubleSpinBox>(dialog, "resolutionSpin");
    // The default of 0.02 m is 0.787 inches and is shown with two decimals as 0.79.
    EXPECT_NEAR(resolution.value(), 0.79, 0.005);
    // The upper limit is 100 m, and 100 / 0.0254 is 3937.0 inches.
    EXPECT_NEAR(resolution.maximum(), 3937.0, 0.02);
    // The result is calculated from the rounded number in the box: 0.79 * 0.0254 is 0.020066 m and
    // not exactly the 0.02 that the dialog started from.
    EXPECT_NEAR(dialog.desiredResolution(), 0.79 * 0.0254, 1e-9);
}

// Contour lines

TEST(ContourLinesOptions, WritesWhileEditingRemembersMetresAndRejectingPutsBack) {
    FakeHost host;
    // C is the only visible mesh and is added last, so finding it in the chooser shows that
    // visibility decides and not the order.
    const auto a = makeMesh("A", false), c = makeMesh("C", true);
    addToProject(*host.currentProject, {}, {a, makeMesh("B", false), c});
    // A named variable, because swap() exchanges two objects; from then on the host works in feet.
    CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    host.handler.swap(feet);
    MorContourLinesCalculation calculation;
    bool simplify = true;
    runDialog([&] { return std::make_unique<QvContourLinesOptions>(host, calculation, simplify); },
              [&](QDialog& dialog) {
                  EXPECT_EQ(find<QComboBox>(dialog, "meshCombo").currentText(), "C");
                  // The calculation starts at 1 m, which is 3.2808 ft and appears rounded to two
                  // decimals.
                  EXPECT_NEAR(find<QDoubleSpinBox>(dialog, "intervalSpin").value(), 3.28, 1e-9);
                  typeText(find<QDoubleSpinBox>(dialog, "intervalSpin"), "2");
                  // Each change is written to the calculation at once, while the dialog is still
                  // open: 2 ft are 0.6096 m.
                  EXPECT_NEAR(calculation.equidistance(), 0.6096, 1e-9);
                  typeText(find<QDoubleSpinBox>(dialog, "intervalSpin"), "0");
                  EXPECT_GT(calculation.equidistance(), 0) << "never a zero interval";
                  // Typed again, because the zero before it must not be what the dialog is
                  // accepted with.
                  typeText(find<QDoubleSpinBox>(dialog, "intervalSpin"), "2");
                  setChecked(find<QCheckBox>(dialog, "simplifyCheck"), false);
                  screenshot(dialog, "contour_lines_options");
              },
              "Continue", [] {});
    EXPECT_FALSE(simplify);
    // Remembered in metres, so that the interval keeps its length when the unit changes.
    EXPECT_NEAR(QvContourLinesOptions::rememberedInterval().value(), 0.6096, 1e-9);
    // The argument is the default for a missing value. Asking with true and getting false proves
    // that the choice was stored.
    EXPECT_FALSE(QvContourLinesOptions::rememberedSimplification(true).value());

    MorContourLinesCalculation second;
    bool secondFlag = true;
    runDialog([&] { return std::make_unique<QvContourLinesOptions>(host, second, secondFlag); },
              [&](QDialog& dialog) {
                  EXPECT_FALSE(secondFlag) << "the remembered choice overrides the caller's";
                  EXPECT_EQ(find<QDoubleSpinBox>(dialog, "intervalSpin").text(), "2.00 ft");
                  // This too is written at once. Cancel must therefore restore what the caller
                  // passed in, an interval of 1 and a flag of true, and not the remembered values
                  // shown on opening.
                  typeText(find<QDoubleSpinBox>(dialog, "intervalSpin"), "7");
              },
              "Cancel", [] {});
    EXPECT_TRUE(secondFlag);
    EXPECT_EQ(second.equidistance(), 1) << "as the caller made it";
}

// Mesh tools

TEST(MeshSimplificationDialog, APresetMeshFixesTheChooserAndStartsAtItsTriangles) {
    const auto mesh = makeMesh("small", true);
    MeshSimplification simplification;
    // Set before the dialog opens: a mesh already chosen by the caller disables the chooser.
    simplification.setMesh(mesh.get());
    runDialog([&] { return std::make_unique<MeshSimplificationDialog>(simplification, MorvaneMesh::Vector{mesh}); },
              [](QDialog& dialog) {
                  EXPECT_FALSE(find<QComboBox>(dialog, "meshCombo").isEnabled());
                  // The limit starts at the number of triangles the mesh has, here 2, so accepting
                  // without a change would ask for no reduction.
                  EXPECT_EQ(find<QSpinBox>(dialog, "maxTrianglesSpin").value(), 2);
                  screenshot(dialog, "mesh_simplification");
                  typeText(find<QSpinBox>(dialog, "maxTrianglesSpin"), "1");
              },
              "Simplify", [] {});
    EXPECT_EQ(simplification.maxTriangles(), 1u);
    EXPECT_EQ(simplification.mesh(), mesh.get());
}

TEST(MeshToolDialogs, WithoutAMeshTheyCannotBeAccepted) {
    MeshSimplification simplification;
    auto texturing = std::make_shared<MeshTexturizer>();
    MeshToPointCloudConverter converter;
    // Holds functions and not dialogs, so each dialog is created in its own turn and closed before
    // the next one. The second member is the text of the button that accepts it.
    const std::vector<std::pair<std::function<QDialog*()>, QString>> dialogs{
        {[&] { return new MeshSimplificationDialog(simplification, {}); }, "Simplify"},
        {[&] { return new MeshTexturizerDialog({}, texturing); }, "Calculate"},
        {[&] { return new MeshToPointCloudDialog(CsHandler::metric(), converter, {}); }, "Calculate"}};
    for (const auto& [open, accept] : dialogs) {
        QDialog* dialog = open();
        show(*dialog);
        EXPECT_FALSE(findButton(*dialog, accept).isEnabled()) << dialog->metaObject()->className();
        dialog->close();
    }
    // Handles what closing has left in the event queue while the objects given to the dialogs
    // still exist.
    processEvents();
}

TEST(MeshTexturizerDialog, SharesTheTextureResolutionWithTheMeshOptions) {
    // The hidden mesh comes first in the list, so a chooser that simply took the first entry would
    // fail the check below.
    const auto hidden = makeMesh("hidden", false), shown = makeMesh("shown", true);
    auto texturing = std::make_shared<MeshTexturizer>();
    runDialog(
        [&] {
            return std::make_unique<MeshTexturizerDialog>(MorvaneMesh::Vector{hidden, shown}, texturing);
        },
        [](QDialog& dialog) {
            EXPECT_EQ(find<QComboBox>(dialog, "meshCombo").currentText(), "shown");
            screenshot(dialog, "mesh_texturizer");
            chooseEntry(find<QComboBox>(dialog, "textureResolutionCombo"), "Half");
        },
        "Calculate", [] {});
    EXPECT_EQ(texturing->mesh(), shown.get());
    // "Half" is level 1. The same number is stored as the setting.
    EXPECT_EQ(texturing->level(), 1u);
    // The setting is looked up under the class of the mesh options popup and not of this dialog,
    // which is how the two share it. The default of 0 differs from the expected 1, so a missing
    // value would be noticed.
    EXPECT_EQ(popupSetting<std::uint64_t>(QvMeshCalcOptionsPopup::staticMetaObject, "texture_resolution", 0).value(),
              1u);

    auto untouched = std::make_shared<MeshTexturizer>();
    runDialog(
        [&] { return std::make_unique<MeshTexturizerDialog>(MorvaneMesh::Vector{shown}, untouched); },
        [](QDialog& dialog) { EXPECT_EQ(find<QComboBox>(dialog, "textureResolutionCombo").currentText(), "Half"); },
        "Cancel", [] {});
    // A cancelled dialog leaves the texturizer without a mesh, even though the chooser had one to
    // offer.
    EXPECT_EQ(untouched->mesh(), nullptr);
}

TEST(MeshToPointCloudDialog, TheDensityPerSquareFootIsConvertedByTheSquareOfTheFoot) {
    const auto mesh = makeMesh("ground", true, 10, 10);
    MeshToPointCloudConverter converter;
    const CsHandler feet = CsHandler::fromUnit("ft", 0.3048);
    runDialog([&] { return std::make_unique<MeshToPointCloudDialog>(feet, converter, MorvaneMesh::Vector{mesh}); },
              [](QDialog& dialog) {
                  auto& density = find<QSpinBox>(dialog, "densitySpin");
                  EXPECT_EQ(density.value(), 100);
                  EXPECT_EQ(density.suffix(), QString(" pts/ft²"));
                  screenshot(dialog, "mesh_to_point_cloud");
              },
              "Calculate", [] {});
    ASSERT_NE(converter.densityStrategy(), nullptr);
    // 100 points per square foot are 100 / (0.3048 * 0.3048) = 1076.39 per square metre, passed on
    // as the whole number 1076. Dividing by 0.3048 once would give 328.
    EXPECT_FLOAT_EQ(converter.densityStrategy()->pointCount(1, 1, 1), 1076);
    const auto cloud = converter.convertMeshToPointCloud();
    // The ground measures 10 by 10 m, so 1076 points per square metre make 107600. The two percent
    // allow for a point count that need not match exactly.
    EXPECT_NEAR(double(cloud->size()), 107'600, 107'600 * 0.02);
    // With a unit of one metre the density passes through unchanged.
    EXPECT_EQ(MeshToPointCloudDialog::pointsPerSquareMetre(250, 1), 250u);
}

TEST(MeshDofTexturePopup, WaitsForAnOrthophotoAndWarnsOfATextureToBeReplaced) {
    FakeHost host;
    const auto textured = makeMesh("textured", true);
    // One empty texture is enough for the mesh to count as textured.
    textured->textures().emplace_back();
    addToProject(*host.currentProject, {}, {makeMesh("bare", false), textured});
    QvMeshDofTextureCalcOptionsPopup popup(*host.currentProject);
    show(popup);
    // The project holds meshes but no orthophoto, and without one there is nothing to calculate
    // from. The note about the texture is independent of that and follows the chosen mesh.
    EXPECT_FALSE(findButton(popup, "Calculate").isEnabled());
    EXPECT_TRUE(find<QLabel>(popup, "overrideNote").isVisible());
    chooseEntry(find<QComboBox>(popup, "meshCombo"), "bare");
    EXPECT_FALSE(find<QLabel>(popup, "overrideNote").isVisible());
    EXPECT_EQ(popup.mesh()->name(), "bare");
    screenshot(popup, "mesh_dof_texture");
    hitKey(popup, Qt::Key_Escape);
}

// CAD layers

TEST(CadLayerSelectionWidget, ChecksTheVisibleLayersAndNeverALockedOne) {
    MorvaneGeometryData data;
    // The keys are added out of order, while the list shows them sorted as 0, 5 and 7. Layer 7 is
    // hidden and layer 5 is visible but locked, so each differs from layer 0 in one property.
    for (const int key : {7, 0, 5}) {
        drawing::Layer layer = data.layer(key);
        layer.setName(QString("layer %1").arg(key));
        layer.visible = key != 7;
        layer.locked = key == 5;
        // `layer` is a copy, so its name and flags count only once it has been set again.
        data.setLayer(key, layer);
    }
    CadLayerSelectionWidget widget(true, &data);
    QSignalSpy changes(&widget, &CadLayerSelectionWidget::selectedLayersChanged);
    show(widget);
    auto& list = find<QListWidget>(widget);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), "layer 0");
    EXPECT_EQ(list.item(2)->text(), "layer 7");
    EXPECT_EQ(list.item(1)->toolTip(), "Layer is locked");
    // Layer 5 is visible but stays out because it is locked; layer 7 is hidden and so not checked
    // at the start.
    EXPECT_EQ(widget.selectedLayers(), std::set<int>{0});
    auto& master = find<QCheckBox>(widget);
    // One of the two layers that can be chosen is checked. A click then completes the selection to
    // 0 and 7, still without the locked 5, and a second click empties it.
    EXPECT_EQ(master.checkState(), Qt::PartiallyChecked);
    clickOn(master);
    EXPECT_EQ(widget.selectedLayers(), (std::set<int>{0, 7}));
    // Checking through the master box announces the new selection once, not once for each layer,
    // and showing the widget has announced nothing.
    EXPECT_EQ(changes.count(), 1);
    clickOn(master);
    EXPECT_TRUE(widget.selectedLayers().empty());
}

} // namespace
