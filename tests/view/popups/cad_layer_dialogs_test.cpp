/*
 * Exercises the three dialogs that work on CAD layers: line detection, layer selection and
 * projection onto a mesh. All start from the same three layers, one selected and one locked, and
 * the tests check how each dialog treats them and what it writes back to the object it was given.
 * Some dialogs are run to a button press, while others are only constructed to read their initial
 * state.
 */
#include "view/popups/cad/cad_layer_dialogs.h"

#include "project/cad/geometry_data.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/gui/screen.h"
#include "survey/line_detection/automatic_line_detection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

/// Layers 0 "Default", 1 "walls" (selected), 2 "kerbs" (locked), all visible.
void addLayers(MorvaneGeometryData& data) {
    // Builds a layer with only the properties the tests depend on.
    const auto layer = [](const char* name, bool locked) {
        drawing::Layer layer;
        layer.setName(name);
        layer.visible = true;
        layer.locked = locked;
        return layer;
    };
    // The second argument makes "walls" the selected layer, which a new line detection dialog then
    // offers first.
    data.addLayer(layer("walls", false), true);
    data.addLayer(layer("kerbs", true));
}

// Returns the entries in row order, so one comparison checks their number, names and order.
QStringList entriesOf(const QComboBox& combo) {
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

TEST(CadLayerDialogs, LineDetectionTakesTheLayerAndWritesTheThresholdAtOnce) {
    MorvaneGeometryData data;
    addLayers(data);
    AutomaticLineDetection detector;
    // A fractional value shows how the spin box converts it: 150.7 appears as 150, cut off and not
    // rounded to 151.
    detector.binaryThreshold = 150.7;
    {
        AutomaticLineDetectionDialog dialog(&detector, data);
        EXPECT_EQ(entriesOf(support::find<QComboBox>(dialog)), QStringList({"Default", "walls", "kerbs"}));
        EXPECT_EQ(support::find<QSpinBox>(dialog).value(), 150);
        support::screenshot(dialog, "automatic_line_detection_dialog");
    }
    // The dialog is cancelled after both controls were changed. The chosen "kerbs", index 2, does
    // not come back as the result, but the threshold of 200 stays in the detector because it is
    // written as the slider moves.
    const int layer =
        support::runDialog([&] { return std::make_unique<AutomaticLineDetectionDialog>(&detector, data); },
                           [](QDialog& dialog) {
                               support::chooseEntry(support::find<QComboBox>(dialog), "kerbs");
                               support::find<QSlider>(dialog).setValue(200);
                           },
                           "Cancel", [] { return 0; });
    EXPECT_EQ(layer, 0);
    EXPECT_EQ(detector.binaryThreshold, 200);
    AutomaticLineDetectionDialog dialog(&detector, data);
    // A new dialog starts from the layer selected in the data, not from the one picked in the
    // cancelled dialog.
    EXPECT_EQ(dialog.selectedLayer(), 1);
}

TEST(CadLayerDialogs, LayerSelectionCanBeAcceptedOnlyWithALayer) {
    MorvaneGeometryData data;
    addLayers(data);
    const auto chosen = support::runDialog(
        [&] { return std::make_unique<CADLayerSelectionDialog>(data, "Clip", "Closed lines only.", "Clip"); },
        [](QDialog& dialog) {
            QAbstractButton& accept = support::findButton(dialog, "Clip");
            EXPECT_TRUE(accept.isEnabled());
            // One click on this box leaves no layer selected, which disables the button, and the
            // second click brings the selection back.
            support::clickOn(support::find<QCheckBox>(dialog));
            EXPECT_FALSE(accept.isEnabled());
            support::screenshot(dialog, "cad_layer_selection_dialog");
            support::clickOn(support::find<QCheckBox>(dialog));
            EXPECT_TRUE(accept.isEnabled());
        },
        "Clip", [] { return 0; });
    (void)chosen;
    CADLayerSelectionDialog dialog(data, "Clip", "Closed lines only.", "Clip");
    // The locked layer 2 is included here, unlike in the projection dialog below.
    EXPECT_EQ(dialog.selectedLayers(), std::set<int>({0, 1, 2}));
}

TEST(CadLayerDialogs, ProjectionTakesUnlockedLayersAndTheMethod) {
    MorvaneGeometryData data;
    addLayers(data);
    CadToMeshProjection projection(&data, nullptr);
    support::runDialog([&] { return std::make_unique<QvProjectCadToMeshDialog>(projection); },
                       [](QDialog& dialog) {
                           // Row 2 is the locked "kerbs". It is listed but cannot be chosen, so
                           // the resulting set holds only 0 and 1.
                           EXPECT_FALSE(support::find<QListWidget>(dialog).item(2)->flags() & Qt::ItemIsEnabled);
                           support::chooseEntry(support::find<QComboBox>(dialog), "Highest point");
                       },
                       "Project", [] { return 0; });
    EXPECT_EQ(projection.layers(), std::optional(std::set<int>({0, 1})));
    EXPECT_EQ(projection.method(), ProjectionMethod::Highest);

    // With every layer locked nothing can be projected.
    MorvaneGeometryData locked;
    // This is a copy, so the lock takes effect only once it is stored with setLayer(). New data
    // holds just the default layer, and locking that one locks them all.
    drawing::Layer layer = locked.layer(0);
    layer.locked = true;
    locked.setLayer(0, layer);
    CadToMeshProjection none(&locked, nullptr);
    QvProjectCadToMeshDialog dialog(none);
    EXPECT_FALSE(support::findButton(dialog, "Project").isEnabled());
    // The optional holds an empty set, which is different from holding no value.
    EXPECT_EQ(none.layers(), std::optional(std::set<int>()));
    EXPECT_EQ(none.method(), ProjectionMethod::Lowest);
    support::screenshot(dialog, "project_cad_to_mesh_dialog");
}

} // namespace
