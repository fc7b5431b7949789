/*
 * Exercises the models behind the widgets and the functions that turn drawing data into texts,
 * colours and pens. The model tests change a value through one entrance, such as a button, a
 * setter or a new volume, and then check what the model made of the other values and which signals
 * it sent. The text and style tests call functions with small inputs whose results can be worked
 * out by hand.
 */
#include "core/settings/languages.h"
#include "crs/crs.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "support/gui/gui.h"
#include "view/widgets/cad/element_style.h"
#include "view/widgets/models/display_texts.h"
#include "view/widgets/models/movable_item_model.h"
#include "view/widgets/models/view_model.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QCheckBox>
#include <QMimeData>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(ViewModel, ButtonsMirrorAnEntryAndCannotChangeALockedOne) {
    MorViewModel model;
    QCheckBox button;
    QAction action;
    model.mirror(&button, &MorViewModel::renderTopDown);
    model.mirror(&action, &MorViewModel::renderTopDown);
    const QSignalSpy changes(&model, &MorViewModel::RenderTopDownChanged);

    button.click();
    EXPECT_TRUE(model.renderTopDown.value && action.isChecked());
    // Setting the value it already has sends no signal, so the count stays at the one from the
    // click.
    model.setRenderTopDown(true);
    EXPECT_EQ(changes.size(), 1);

    // Switches the entry off and locks it with one signal, the second. The attempt that follows is
    // ignored without a signal, and unlocking sends the third, which carries the value and then
    // whether it is enabled.
    model.setRenderTopDownState(false, false);
    model.setRenderTopDown(true);
    EXPECT_FALSE(model.renderTopDown.value || button.isChecked() || button.isEnabled());
    model.setRenderTopDownEnabled(true);
    EXPECT_EQ(changes.last(), QVariantList({false, true}));
    EXPECT_EQ(changes.size(), 3);
}

TEST(ViewModel, DeselectionEndsBeforeSelectionIsAnnounced) {
    MorViewModel model;
    model.setPointDeselection(true);
    // Starts as true so that the test also fails when the signal never comes.
    bool deselecting = true;
    QObject::connect(&model, &MorViewModel::PointSelectionChanged, [&] { deselecting = model.pointDeselection.value; });
    model.setPointSelection(true);
    EXPECT_FALSE(deselecting);
    // The two modes exclude each other in this direction as well.
    model.setPointDeselection(true);
    EXPECT_FALSE(model.pointSelection.value);
}

// Adds a volume of two points, one at each height. Negative heights count as cut and positive ones
// as fill, so -3 and 5 mean a cut of 3 and a fill of 5. Events are handled before returning, so
// that queued updates have run when the caller reads the model.
MorvaneVolume::Ptr addVolume(MorvaneProject& project, float deepest, float highest) {
    auto volume = std::make_shared<MorvaneVolume>();
    for (const float z : {deepest, highest}) {
        PointXYZRGBL point;
        point.z = z;
        volume->meshDiff->addPoint(point, true);
    }
    volume->setRendered(true);
    project.addVolume(volume);
    support::processEvents();
    return volume;
}

TEST(VolumeHeatmapModel, ThresholdsFollowTheVolumesAndEachOther) {
    using enum VolumeHeatmapModel::Type;
    using Thresholds = std::array<double, 4>;
    const auto project = std::make_shared<MorvaneProject>();
    VolumeHeatmapModel model(project);
    // In the order fill minimum, fill maximum, cut minimum, cut maximum.
    const auto thresholds = [&] {
        return Thresholds{model.userMinimum(Fill), model.userMaximum(Fill), model.userMinimum(Cut),
                          model.userMaximum(Cut)};
    };
    EXPECT_FALSE(model.hasAnyData());

    addVolume(*project, -3, 5);
    EXPECT_EQ(thresholds(), (Thresholds{0.02, 5, 0.02, 3}));
    model.setUserMaximum(Cut, 2);
    addVolume(*project, -6, 8);
    // The fill maximum, never set by hand, follows the data from 5 to 8. The cut maximum stays at
    // the 2 set by hand although the cut now reaches 6.
    EXPECT_EQ(thresholds(), (Thresholds{0.02, 8, 0.02, 2}));
    model.setUserMinimum(Fill, 7);
    // While linked, the minimum of 7 goes to the cut too, but is held at its deepest value, 6. The
    // cut maximum rises from 2 to 6 with it, so that no minimum lies above its maximum.
    EXPECT_EQ(thresholds(), (Thresholds{7, 8, 6, 6}));

    model.setLinked(false);
    model.setUserMaximum(Cut, 1);
    // Unlinked, the change stays within the cut: its minimum comes down to the new maximum of 1
    // and the fill keeps its 7.
    EXPECT_EQ(thresholds(), (Thresholds{7, 8, 1, 1}));
    model.setLinked(true);
    // Linking again brings the fill minimum to the cut's 1. The maxima stay apart.
    EXPECT_EQ(thresholds(), (Thresholds{1, 8, 1, 1}));

    project->removeVolumes(project->volumes().objects());
    support::processEvents();
    EXPECT_FALSE(model.hasAnyData());
}

/// Two groups of three items. An item's id is the row of its group plus one.
struct Groups : MovableItemModel {
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        // The row of an invalid parent is -1, so a group gets id 0, which marks the top level. An
        // item in group 1 gets id 2, and parent() turns that back into row 1.
        return hasIndex(row, column, parent) ? createIndex(row, column, parent.row() + 1) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex& child) const override {
        return child.internalId() ? index(child.internalId() - 1, 0) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override {
        // Items report no rows of their own, which makes hasIndex() refuse anything below them.
        return !parent.isValid() ? 2 : parent.internalId() ? 0 : 3;
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // Moves nothing: it keeps the indexes the base class passes on, for the test to compare.
    bool moveItems(const QModelIndexList& indexes, const QModelIndex&, int) override {
        moved = indexes;
        return true;
    }

    QModelIndexList moved;
};

TEST(MovableItemModel, MovesItemsOnlyAmongTheirSiblings) {
    Groups model, other;
    const QModelIndex group = model.index(1, 0);
    // Listed against their row order, so the comparison at the end also covers the order in which
    // they arrive.
    const QModelIndexList items = {model.index(2, 0, group), model.index(1, 0, group)};
    const std::unique_ptr<QMimeData> data(model.mimeData(items));
    EXPECT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, group));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::CopyAction, 0, 0, group));
    // Row and column -1 mean a drop onto the group itself and not between its items.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, group));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, model.index(0, 0)));
    // The same group row in another model is refused, so equal positions are not enough.
    EXPECT_FALSE(other.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, other.index(1, 0)));
    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, 0, 0, group));
    EXPECT_TRUE(model.moved == items);
}

TEST(AreaTexts, ShowPlanAndSlopeAreasInTheGivenUnit) {
    drawing::Line ramp;
    ramp.appendVertex({0, 0, 0});
    ramp.appendVertex({4, 0, 3});
    // Two vertices enclose no area.
    EXPECT_EQ(areaText2D(ramp, {"m", 1}), "N/A");
    ramp.appendVertex({4, 1, 3});
    ramp.appendVertex({0, 1, 0});
    // The ramp covers 4 by 1 in plan, and 4 / 0.3048² is 43.056. Rising 3 over a run of 4 makes
    // its slope 5 long, so the area on the slope is 5.
    EXPECT_EQ(areaText2D(ramp, {"ft", 0.3048}), "43.056 ft²");
    EXPECT_EQ(areaText3D(ramp, {"m", 1}), "5.000 m²");
}

TEST(DisplayTexts, AreInTheInterfacesLanguageWithItsNumbers) {
    RunningLanguage running;
    running.load(":/translations/i18n_de.qm");
    EXPECT_EQ(simplifiedName("Höhenlinien_1"), "Höhenlinien_1-vereinfacht");
    EXPECT_EQ(topViewName(xrayName("Wolke", 50)), "Wolke-Röntgen-Auflösung50_oben");
    const CsHandler utm = CsHandler::fromCrs(MorvaneCRS::fromUserInput("EPSG:32633"), CsHandler::metric());
    EXPECT_EQ(QStringList({utm.axisLabel(1), utm.axisLabel(2), utm.axisLabel(3)}),
              QStringList({"Ostwert E", "Nordwert N", "Ellipsoidische Höhe H"}));
    // German numbers take a decimal comma, and the thousands are not grouped.
    EXPECT_EQ(coordinatesText(utm, {500000.25, 5094000.5, 12.125}), "E:500000,250 m N:5094000,500 m H:12,125 m");
}

TEST(CadElementStyle, FallsBackOnTheLayerAndThenOnBlack) {
    MorvaneGeometryData data;
    drawing::Layer layer;
    layer.setName("Kerbs");
    layer.lineWeight = 3;
    drawing::Line line;
    line.layerId = data.addLayer(layer);
    // Neither the line nor its layer was given a colour here, and with true as the last argument
    // the result is white.
    EXPECT_EQ(cadElementColor(data, line, true), qRgb(255, 255, 255));
    // The alpha of 0 must not make the line invisible: the pen comes out opaque and the brush half
    // transparent, both keeping the line's red, green and blue.
    line.color = qRgba(1, 2, 3, 0);
    const auto [pen, brush] = cadElementPen(data, line, true, true, true);
    EXPECT_DOUBLE_EQ(pen.widthF(), 0.2);
    EXPECT_EQ(pen.color().rgba(), qRgb(1, 2, 3));
    EXPECT_EQ(brush.color().rgba(), qRgba(1, 2, 3, 128));
}

} // namespace
