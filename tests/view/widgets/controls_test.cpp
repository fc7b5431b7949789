/*
 * Builds one control at a time, plays the user on it with simulated clicks and keys, and reads the
 * outcome from its state, its signals or its painted pixels. Signal spies are made after the
 * set-up, so their counts cover just the steps that follow them. The outermost widget of a test
 * lives on the stack and owns what is handed to it with new. A control that opens a modal dialog
 * needs its answer prepared before the click that opens it.
 */
#include "crs/cs_handler.h"
#include "project/cad/geometry_data.h"
#include "support/gui/gui.h"
#include "view/widgets/cad/cad_input_widget.h"
#include "view/widgets/cad/cad_layer_selection_widget.h"
#include "view/widgets/controls/cloud_selection.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/controls/colorbox_selector.h"
#include "view/widgets/controls/grouped_combo_box.h"
#include "view/widgets/controls/labels.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/event_filters.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QListWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace support;

namespace {

TEST(CollapsibleGroup, FoldsByTitleOrArrowAndDisablesByCheckBox) {
    auto* content = new ElidedLabel(Qt::ElideMiddle);
    // Each pair is a pattern and its argument. The angle brackets of the argument must come out
    // escaped while the bold tag of the pattern stays markup, and the path of 217 characters
    // cannot fit a group at most 300 pixels wide, so its middle is elided.
    content->setLines({{"<b>%1</b>", "Pit <north>"}, {"%1", "/surveys/" + QString(200, 'x') + "/pit.qvx"}});
    auto* extra = new IconifiedButton(":/icon_delete", ":/icon_delete_hover");
    CollapsibleGroup group("Project", content, extra);
    group.addCheckBox(true);
    group.setMaximumWidth(300);
    show(group);
    screenshot(group, "collapsible_group");
    EXPECT_TRUE(content->text().startsWith("<b>Pit &lt;north&gt;</b><br>/surveys/") &&
                content->text().endsWith("/pit.qvx"));
    EXPECT_LT(content->text().size(), 120);

    click(find<ClickableLabel>(group));
    EXPECT_FALSE(content->isVisible() || extra->isVisible());
    // Title and arrow share one folded state: the arrow undoes what the click on the title did.
    click(find<IndicatorButton>(group));
    EXPECT_TRUE(content->isVisible());

    const QSignalSpy toggles(&group, &CollapsibleGroup::toggled);
    group.setChecked(false);
    EXPECT_FALSE(content->isEnabled() || extra->isEnabled());
    EXPECT_EQ(toggles.size(), 1);
}

TEST(ShowMoreWidget, RevealsItsContent) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    auto* name = new DirtyLabel("Name%1:");
    auto* visible = new IconifiedCheckbox(":/icon_visible_off", ":/icon_visible_on");
    auto* clear = new QvColorboxSelector;
    clear->setTransparent();
    for (QWidget* widget : QWidgetList{name, new SelfSelectableLineEdit("Kerb"), visible, clear})
        row->addWidget(widget);
    ShowMoreWidget more(content, false);
    show(more);
    EXPECT_FALSE(content->isVisible());
    clickButton(more, "Show more");
    EXPECT_TRUE(content->isVisible() && textsOnShow(more).contains("Show less"));

    // The star takes the place of %1. The hint must stay the same, or the row would shift at the
    // first edit.
    const QSize clean = name->sizeHint();
    name->markDirty();
    EXPECT_EQ(name->text(), "Name*:");
    EXPECT_EQ(name->sizeHint(), clean);
    click(*visible);
    // If the right button toggled too, it would undo the left click and leave the box unchecked.
    click(*visible, {}, Qt::RightButton);
    EXPECT_TRUE(visible->isChecked());
    screenshot(more, "show_more");
}

TEST(GroupedComboBox, PlacesEntriesAtTheEndOfTheirGroup) {
    SimpleGroupedComboBox combo;
    auto* group = combo.addGroup("G");
    combo.addGroup("H");
    group->addItem("a");
    auto* subgroup = group->addGroup("S");
    group->addItem("c", 7);
    // Added after "c" and yet listed before it: the rows were G, a, S, c, H, and "b" goes in at
    // row 3, the end of S, which moves "c" with its data 7 from row 3 to row 4.
    subgroup->addItem("b");
    QStringList rows;
    for (int row = 0; row < combo.count(); ++row)
        rows << combo.itemText(row);
    EXPECT_EQ(rows, QStringList({"G", "    a", "    S", "        b", "    c", "H"}));
    EXPECT_EQ(combo.findData(7), 4);
    EXPECT_FALSE(subgroup->isEnabled());
}

TEST(ClassSelectionWidget, StartsWithTheVisibleClasses) {
    MorvanePointCloud cloud;
    // A class number maps to its visibility and name. Class 6 is hidden and so starts unselected.
    cloud.pointClasses() = {{2, {true, {}}}, {6, {false, "Sheds"}}, {12, {true, {}}}};
    ClassSelectionWidget classes;
    classes.setClasses(&cloud);
    show(classes);
    screenshot(classes, "class_selection");
    EXPECT_EQ(classes.selectedClasses(), std::set<std::uint8_t>({2, 12}));

    const QSignalSpy changes(&classes, &ClassSelectionWidget::selectionChanged);
    auto& list = find<QListWidget>(classes);
    // Row 1 is class 6. A point 8 pixels from the left edge hits its check box, and the set grows
    // from two classes to three; either other row would shrink it to one.
    click(*list.viewport(), QPointF(8, list.visualItemRect(list.item(1)).center().y()));
    EXPECT_EQ(classes.selectedClasses().size(), 3u);
    EXPECT_EQ(changes.size(), 1);
}

TEST(CadLayerSelectionWidget, NeverSelectsALockedLayer) {
    MorvaneGeometryData data;
    const auto addLayer = [&](const QString& name, bool visible, bool locked) {
        drawing::Layer layer;
        layer.setName(name);
        layer.visible = visible;
        layer.locked = locked;
        return data.addLayer(layer);
    };
    const int hidden = addLayer("Hidden", false, false);
    addLayer("Locked", true, true);
    // The data brings a layer 0 of its own, visible and unlocked. The hidden layer starts
    // unselected but may be chosen, hence the partly checked box; the locked one stays out even
    // when the box selects all.
    CadLayerSelectionWidget layers(true, &data);
    show(layers);
    screenshot(layers, "layer_selection");
    EXPECT_EQ(layers.selectedLayers(), std::set({0}));
    EXPECT_EQ(find<QCheckBox>(layers).checkState(), Qt::PartiallyChecked);
    clickButton(layers, "List of layers:");
    EXPECT_EQ(layers.selectedLayers(), std::set({0, hidden}));
    clickButton(layers, "List of layers:");
    EXPECT_TRUE(layers.selectedLayers().empty());
}

TEST(CadInputWidget, ReportsALengthOnEnterEvenWhenThatEndsTheInput) {
    CADInputWidget input(&CsHandler::metric());
    input.setType(CADInputWidget::Length);
    show(input);
    const QSignalSpy values(&input, &CADInputWidget::inputValueSet);
    // Ends the input from inside the signal, while Return is still being handled. The spy is
    // connected first and so records the value before this runs.
    QObject::connect(&input, &CADInputWidget::inputValueSet, [&] { input.setType(CADInputWidget::None); });
    input.startInput("1");
    auto& box = find<TextDoubleSpinBox>(input);
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_Period, Qt::Key_5, Qt::Key_Return})
        hitKey(box, key);
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0][0].toDouble(), 12.5);
    EXPECT_TRUE(input.enterPressed() && input.isHidden());
}

TEST(ColorboxSelector, KeepsItsColourWhenCancelled) {
    QvColorboxSelector selector;
    int changes = 0;
    QObject::connect(&selector, &QvColorboxSelector::colorChanged, [&] { ++changes; });
    // Accepting red comes first, so that rejecting green has a colour to keep and the count of
    // changes stays at 1.
    for (const auto result : {QDialog::Accepted, QDialog::Rejected}) {
        const auto choice = expectDialog<QColorDialog>([result](QColorDialog& dialog) {
            dialog.setCurrentColor(result == QDialog::Accepted ? Qt::red : Qt::green);
            // QColorDialog makes done() protected; in QDialog it is public.
            static_cast<QDialog&>(dialog).done(result);
        });
        doubleClick(selector);
        EXPECT_EQ(selector.color(), qRgb(255, 0, 0));
    }
    EXPECT_EQ(changes, 1);
}

TEST(ColorboxSelector, SwatchesShowTheirPatterns) {
    // The alpha of 0 must not show: the inside is painted as opaque blue. Pixel 1 lies in the
    // border of 2, pixel 8 inside it.
    const QImage plain = colorSwatch(qRgba(0, 0, 255, 0), 16, 2).toImage();
    const QImage checkers = transparencySwatch(16).toImage();
    const QImage byDefault = defaultColorSwatch(16).toImage();
    const struct {
        const QImage& swatch;
        QPoint pixel;
        QColor expected;
    } cases[] = {
        {plain, {1, 8}, Qt::black},       {plain, {8, 8}, Qt::blue},      {checkers, {4, 4}, Qt::gray},
        {checkers, {12, 4}, Qt::white},   {checkers, {12, 12}, Qt::gray}, {byDefault, {3, 3}, Qt::black},
        {byDefault, {12, 12}, Qt::white}, {byDefault, {9, 2}, Qt::black}, {byDefault, {2, 9}, Qt::black},
    };
    for (const auto& [swatch, pixel, expected] : cases)
        EXPECT_EQ(swatch.pixelColor(pixel), expected) << pixel.x() << ", " << pixel.y();
}

TEST(Layouts, FlowWrapsAndClearingDeletesNestedWidgets) {
    QWidget window;
    auto* outer = new QVBoxLayout(&window);
    auto* flow = new FlowLayout(0, 10, 10);
    outer->addLayout(flow);
    for (int count = 0; count < 3; ++count) {
        auto* tile = new QLabel;
        tile->setFixedSize(80, 20);
        flow->addWidget(tile);
    }
    show(window);
    // Three tiles of 80 and two gaps of 10 need exactly 260. At a width of 200 the third tile
    // wraps to y = 20 + 10 = 30.
    EXPECT_EQ(flow->heightForWidth(260), 20);
    flow->setGeometry({0, 0, 200, 100});
    EXPECT_EQ(flow->itemAt(1)->geometry().topLeft(), QPoint(90, 0));
    EXPECT_EQ(flow->itemAt(2)->geometry().topLeft(), QPoint(0, 30));

    // The tiles sit in the nested flow, so clearing has to descend into it. No event loop runs
    // before the check, so a tile still waiting in the window for a deferred deletion would be
    // found.
    QvUtils::clearLayout(outer);
    EXPECT_TRUE(window.findChildren<QLabel*>().isEmpty());
}

TEST(Layouts, FormsShareTheWidestLabel) {
    QWidget first, second;
    auto* narrow = new QFormLayout(&first);
    auto* wide = new QFormLayout(&second);
    narrow->addRow("A:", new QLineEdit);
    wide->addRow("A much longer label:", new QLineEdit);
    alignFormLabels({narrow, wide});
    EXPECT_EQ(find<QLabel>(first).minimumWidth(), find<QLabel>(second).sizeHint().width());
}

TEST(EventFilters, ForwardKeysAndReportTheItemUnderAContextMenu) {
    QListWidget list;
    list.addItems({"a", "b"});
    show(list);
    QLineEdit target;
    new EventTypeInterceptor(&list, &target, QEvent::KeyPress, &list);
    // Without the interceptor the list would take the key for its own search and jump to the entry
    // "b", row 1.
    hitKey(list, Qt::Key_B);
    EXPECT_EQ(target.text(), "b");
    EXPECT_NE(list.currentRow(), 1);

    const QSignalSpy menus(new ItemViewContextEventFilter(&list, &list), &ItemViewContextEventFilter::openContextMenu);
    requestContextMenu(list, list.visualItemRect(list.item(1)).center());
    // A request away from the items is reported as well, with an invalid index, so receivers must
    // check the index first.
    requestContextMenu(list);
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0][0].toModelIndex().row(), 1);
    EXPECT_FALSE(menus[1][0].toModelIndex().isValid());
}

} // namespace
