/*
 * Builds the CAD side panel and ties its buttons to the tools' controller. A click posts a request
 * to the controller or changes its session; the controller's signals then set check marks, icons
 * and enabled states, so the panel also follows changes made elsewhere. The constructor creates
 * the layer and property views first and then stacks the bars and groups that the make functions
 * return. Showing or hiding the tab switches the tool as well. Because marks are set from code as
 * well as by clicks, the choice between `toggled`, `triggered` and `clicked` decides whether a
 * change is posted back.
 */
#include "view/cad/panel/cad_tab.h"

#include "view/widgets/host/window_host.h"

#include "project/project.h"
#include "view/cad/panel/layers_tree_view.h"
#include "view/cad/panel/properties/property_value_delegate.h"
#include "view/cad/panel/properties/tool_properties_widget.h"
#include "view/cad/tools/controller.h"
#include "view/cad/tools/tool_table.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/look/icons.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <map>

namespace {

// Translates in the tab's context without needing a QvCadTab, so the free functions here can use
// it. A key without a translation comes back as it stands.
QString text(const char* key) {
    return QCoreApplication::translate("QvCadTab", key);
}

using Tool = cad::Controller::Tool;
using ActionMap = std::map<int, QAction*>;

QToolBar* toolBar(QStyle::PixelMetric metric) {
    auto* bar = new QToolBar;
    const int side = bar->style()->pixelMetric(metric);
    bar->setIconSize({side, side});
    return bar;
}

QAction* addToolAction(QToolBar* bar, const char* key, const QString& icon, bool checkable) {
    QAction* action = bar->addAction(programIcon(icon), text(key));
    action->setCheckable(checkable);
    return action;
}

/// The checkable button of `tool`, with the text and icon of its tool-bar entry.
QAction* addToolAction(QToolBar* bar, Tool tool) {
    const cad::ToolbarEntry entry = cad::toolbarEntry(tool);
    return addToolAction(bar, entry.textKey, entry.icon, true);
}

QIcon toolIcon(Tool tool) {
    return programIcon(cad::toolbarEntry(tool).icon);
}

QString toolText(Tool tool) {
    return text(cad::toolbarEntry(tool).textKey);
}

/// Checks the action of `tool` and unchecks the others, without posting anything back.
void followTool(const ActionMap& actions, int tool) {
    // A tool that is not in the map unchecks everything. That is how the drawing tools lose their
    // mark when Trim is switched on, and Trim its own when a drawing tool is: each bar looks only
    // for its own tools.
    const auto found = actions.find(tool);
    for (const auto& [id, action] : actions) {
        const QSignalBlocker blocker(action);
        action->setChecked(found != actions.end() && action == found->second);
    }
}

QPushButton* snapperTypeButton(const char* icon, const char* key) {
    auto* button = new QPushButton(programIcon(icon), text(key));
    button->setCheckable(true);
    button->setIconSize({30, 30});
    return button;
}

/// The radius of the interpolating snapper, in pixels, with its value beside it; disabled at first.
struct SnapRadius {
    QWidget* box;
    QSlider* slider;
};

SnapRadius makeSnapRadius() {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins({});
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(20);
    slider->setSingleStep(10);
    slider->setPageStep(10);
    slider->setRange(5, 100);
    slider->setValue(5);
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto pixels = [](int value) { return QString("%1 [px]").arg(value); };
    // The label is measured with its widest text, "100 [px]", before it shows the real value.
    // Otherwise it would grow when the value gains a digit, and the slider beside it would shrink
    // during the drag.
    label->setText(pixels(slider->maximum()));
    label->setMinimumSize(label->sizeHint());
    label->setText(pixels(slider->value()));
    layout->addWidget(slider);
    layout->addWidget(label);
    box->setEnabled(false);
    QObject::connect(slider, &QSlider::valueChanged, label,
                     [label, pixels](int value) { label->setText(pixels(value)); });
    return {box, slider};
}

} // namespace

// The parameter is empty once it has been moved from, so the body goes through `m_controller`. The
// views are created before the bars because `makeLayerBar` connects its actions to `m_layers`.
QvCadTab::QvCadTab(WindowHost& host, std::shared_ptr<cad::Controller> controller, QWidget* parent)
    : QvWidget(parent), m_controller(std::move(controller)), m_project(host.project()) {
    m_layers = new QvCadLayersTreeView(m_project);
    m_toolProperties = new QvCadToolPropertiesWidget(host, m_controller, m_project);
    m_properties = new QvCadPropertiesTreeView(&host.csHandler(), m_controller, m_project);
    connect(m_layers, &QvCadLayersTreeView::selectedChanged, m_properties,
            &QvCadPropertiesTreeView::selectedLayerChanged);
    // The callback holds its own shared pointer, so the controller lives at least as long as the
    // callback does. `makeLayerBar` calls it too, before its bulk removals.
    m_layers->beforeLayerRemoval = [controller = m_controller] {
        // Removing a layer renumbers the elements after it: nothing may keep pointing at them by index.
        controller->session().clearSelection();
        controller->session().clearCurrentAndHoveredItem();
    };
    // Keeps the layer id in the tool properties equal to the layer chosen in the tree. The index
    // is read from the geometry data, which must already hold the new choice when the signal
    // arrives.
    connect(m_layers, &QvCadLayersTreeView::selectedChanged, this, [this] {
        const int layer = m_project->geometryData()->selectedLayer();
        m_controller->toolProperties().edit<drawing::ElementLayerId>(
            [layer](drawing::ElementLayerId& element) { element.layerId = layer; });
    });

    auto* layout = scrollingPanelLayout(*this);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(makeToolsBar());
    layout->addWidget(makeFunctionsBar());
    layout->addWidget(new CollapsibleGroup(text("snapper_settings"), makeSnapperSettings()));
    auto* toolSettings = new CollapsibleGroup(text("tool_settings"), m_toolProperties);
    connect(m_toolProperties, &QvCadToolPropertiesWidget::viewChanged, toolSettings, &QWidget::setVisible);
    // The properties widget was built before the connection above, so a view it already has was
    // not announced here. Its layout tells whether there is one; an empty group stays hidden.
    toolSettings->setVisible(m_toolProperties->layout()->count() > 0);
    layout->addWidget(toolSettings);
    layout->addWidget(new CollapsibleGroup(text("plane_options"), makePlaneOptions()));
    layout->addWidget(new CollapsibleGroup(text("list_of_layers"), m_layers, makeLayerBar()));
    layout->addWidget(new CollapsibleGroup(text("element_properties"), m_properties));
}

QvCadTab::~QvCadTab() = default;

void QvCadTab::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // `isVisible()` is false while a parent is hidden, even after a call with true, so a frame is
    // requested only when the tab can really be seen. The tool below follows the argument instead:
    // showing the tab starts with Edit, whatever was on before, and hiding it leaves no tool.
    if (isVisible())
        Q_EMIT renderRequested(false);
    m_controller->postToolSwitch(visible ? Tool::Edit : Tool::NoTool);
}

QWidget* QvCadTab::makeToolsBar() {
    QToolBar* bar = toolBar(QStyle::PM_LargeIconSize);
    auto* group = new QActionGroup(bar);
    // The lambdas hold a plain pointer. Each connection has the controller as its sender or its
    // context, so Qt drops it when the controller is destroyed and the pointer is not used
    // afterwards.
    cad::Controller* controller = m_controller.get();
    // Only switching on is posted. When the exclusive group checks one action it unchecks another,
    // and the `toggled(false)` of that one must not ask for a second tool switch.
    const auto post = [controller](QAction* action, int tool) {
        QObject::connect(action, &QAction::toggled, controller, [controller, tool](bool on) {
            if (on)
                controller->postToolSwitch(tool);
        });
    };

    QAction* edit = addToolAction(bar, Tool::Edit);
    edit->setChecked(true);
    auto* editMenu = new QMenu(this);
    QAction* similar = editMenu->addAction(toolIcon(Tool::Edit), text("select_similar"));
    QAction* similarLayer = editMenu->addAction(toolIcon(Tool::Edit), text("select_similar_layer"));
    similar->setEnabled(false);
    similarLayer->setEnabled(false);
    edit->setMenu(editMenu);
    connect(similar, &QAction::triggered, controller, [controller] { controller->session().selectSimilar(false); });
    connect(similarLayer, &QAction::triggered, controller, [controller] { controller->session().selectSimilar(true); });
    connect(controller, &cad::Controller::currentItemChanged, similar, [controller, similar, similarLayer] {
        // Looking for similar elements needs one to compare with, so both entries wait for a
        // current item in the Edit tool.
        const bool on = !controller->isCurrentItemEmpty() && controller->currentTool() == Tool::Edit;
        similar->setEnabled(on);
        similarLayer->setEnabled(on);
    });

    QAction* selection = addToolAction(bar, Tool::Selection);
    group->addAction(selection);

    QAction* measure = addToolAction(bar, Tool::Measure);
    measure->setChecked(true);
    measure->setData(int(Tool::Measure));
    auto* measureMenu = new QMenu(this);
    QAction* measureLine = measureMenu->addAction(toolIcon(Tool::Measure), toolText(Tool::Measure));
    QAction* measureArea = measureMenu->addAction(toolIcon(Tool::MeasureArea), toolText(Tool::MeasureArea));
    measure->setMenu(measureMenu);
    connect(measureLine, &QAction::triggered, controller, [controller] { controller->postToolSwitch(Tool::Measure); });
    connect(measureArea, &QAction::triggered, controller,
            [controller] { controller->postToolSwitch(Tool::MeasureArea); });
    // Uses `triggered`, which `setChecked` does not emit, so the handler of toolSwitched below can
    // mark this button without a signal blocker. The tool is read at the click, since the data
    // changes with the last kind of measuring.
    connect(measure, &QAction::triggered, controller,
            [controller, measure] { controller->postToolSwitch(measure->data().toInt()); });

    QAction* point = addToolAction(bar, Tool::DrawPoint);
    QAction* line = addToolAction(bar, Tool::DrawLine);
    QAction* circle = addToolAction(bar, Tool::DrawCircle);
    for (QAction* action : {point, line, circle})
        group->addAction(action);

    // Connected only after Edit has been checked above; the other way round, building the bar
    // would already post a tool switch.
    post(edit, Tool::Edit);
    post(selection, Tool::Selection);
    post(point, Tool::DrawPoint);
    post(line, Tool::DrawLine);
    post(circle, Tool::DrawCircle);

    const ActionMap tools{{Tool::Edit, edit},
                          {Tool::Selection, selection},
                          {Tool::DrawPoint, point},
                          {Tool::DrawLine, line},
                          {Tool::DrawCircle, circle}};
    connect(controller, &cad::Controller::toolSwitched, bar, [tools, measure](Tool tool) {
        // The measuring tools are not in the map, so switching to one of them clears all five
        // marks here.
        followTool(tools, tool);
        if (tool == Tool::Measure || tool == Tool::MeasureArea) {
            // One button stands for both kinds of measuring. After MeasureArea was picked from the
            // menu, the button shows its icon and a later click posts MeasureArea again.
            measure->setIcon(toolIcon(tool));
            measure->setChecked(true);
            measure->setData(int(tool));
        } else {
            // Icon and data stay as they are, so the button still offers the kind of measuring
            // used last.
            measure->setChecked(false);
        }
    });
    return bar;
}

QWidget* QvCadTab::makeFunctionsBar() {
    QToolBar* bar = toolBar(QStyle::PM_LargeIconSize);
    auto* group = new QActionGroup(bar);
    cad::Controller* controller = m_controller.get();
    QAction* move = addToolAction(bar, "function_move", ":/icon_cad_function_move", false);
    QAction* copy = addToolAction(bar, "function_copy", ":/icon_cad_function_copy", false);
    connect(move, &QAction::triggered, controller, [controller] { controller->session().postMoveEvent(); });
    connect(copy, &QAction::triggered, controller, [controller] { controller->session().postCopyEvent(); });
    ActionMap functions;
    for (const Tool tool : {Tool::Trim, Tool::Extend, Tool::Intersect}) {
        QAction* action = addToolAction(bar, tool);
        connect(action, &QAction::toggled, controller, [controller, tool](bool on) {
            if (on)
                controller->postToolSwitch(tool);
        });
        functions[tool] = action;
    }
    // Move and copy join the group too, but as they are not checkable they never become its
    // checked action. Exclusion works among trim, extend and intersect alone.
    for (QAction* action : bar->actions())
        group->addAction(action);
    // The selection is kept by kind, and a kind may be listed with no indices, so the lists
    // themselves are looked at. Two kinds with 0 and 3 indices enable both actions; two empty ones
    // disable them.
    const auto followSelection = [controller, move, copy] {
        bool any = false;
        for (const auto& [kind, indices] : controller->selection())
            any = any || !indices.empty();
        move->setEnabled(any);
        copy->setEnabled(any);
    };
    // The signal reports changes only, so the first state has to be set by hand.
    followSelection();
    connect(controller, &cad::Controller::selectedItemsChanged, bar, followSelection);
    connect(controller, &cad::Controller::toolSwitched, bar, [functions](Tool tool) { followTool(functions, tool); });
    return bar;
}

QWidget* QvCadTab::makeSnapperSettings() {
    cad::Controller* controller = m_controller.get();
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins({});

    auto* buttons = new QHBoxLayout;
    QPushButton* pointButton = snapperTypeButton(":/icon_cad_snapper_element", "snapper_point");
    QPushButton* interpolateButton = snapperTypeButton(":/icon_cad_snapper_average", "snapper_interpolate");
    buttons->addWidget(pointButton);
    buttons->addWidget(interpolateButton);
    pointButton->setChecked(true);
    layout->addLayout(buttons);

    auto* modes = new QHBoxLayout;
    modes->addWidget(makeSnapModeBar(), 0);
    const SnapRadius radius = makeSnapRadius();
    modes->addWidget(radius.box, 1);
    layout->addLayout(modes);

    // The radius is not stored in the session here: it travels as a signal of the controller,
    // emitted on its behalf.
    connect(radius.slider, &QSlider::valueChanged, controller,
            [controller](int value) { Q_EMIT controller->interpolateSnapperRadiusChanged(value); });
    const auto choose = [controller, radius](QPushButton* chosen, QPushButton* other, int type) {
        // The click has already flipped the button when this runs. If it is now unchecked, it was
        // the active one: it is checked again and nothing else happens, so one of the two stays
        // chosen. `setChecked` does not emit `clicked`, so neither call comes back here.
        if (!chosen->isChecked()) {
            chosen->setChecked(true);
            return;
        }
        other->setChecked(false);
        // Type 1 is the interpolating snapper and the only one with a radius; the point snapper is
        // type 2.
        radius.box->setEnabled(type == 1);
        controller->session().setPointSnapperType(type);
        // The slider reports only movements, so its present value is sent along with the type. A
        // slider that was never touched thus still announces its 5 pixels.
        Q_EMIT controller->interpolateSnapperRadiusChanged(radius.slider->value());
    };
    connect(pointButton, &QPushButton::clicked, widget, [=] { choose(pointButton, interpolateButton, 2); });
    connect(interpolateButton, &QPushButton::clicked, widget, [=] { choose(interpolateButton, pointButton, 1); });
    enableWhileDrawing(widget);
    return widget;
}

/// One check action for each snap mode, following the controller's modes both ways.
QToolBar* QvCadTab::makeSnapModeBar() {
    cad::Controller* controller = m_controller.get();
    QToolBar* modeBar = toolBar(QStyle::PM_ToolBarIconSize);
    auto* modeGroup = new QActionGroup(modeBar);
    // Several snap modes may be on at once.
    modeGroup->setExclusive(false);
    ActionMap snaps;
    // The first number is the mode's id in the session, while the order of the list is the order
    // of the buttons. An entry can therefore be moved freely, but its number has to stay with it.
    for (const auto& [mode, key, icon] :
         {std::tuple{4, "snap_mode_point", ":/icon_cad_snapper_point"},
          std::tuple{0, "snap_mode_endpoint", ":/icon_cad_snapper_endpoint"},
          std::tuple{1, "snap_mode_midpoint", ":/icon_cad_snapper_midpoint"},
          std::tuple{2, "snap_mode_nearest", ":/icon_cad_snapper_nearest"},
          std::tuple{3, "snap_mode_center", ":/icon_cad_snapper_center"},
          std::tuple{5, "snap_mode_triangle", ":/icon_cad_snapper_triangle"},
          std::tuple{6, "snap_mode_perpendicular", ":/icon_cad_snapper_perpendicular"}}) {
        QAction* action = addToolAction(modeBar, key, icon, true);
        modeGroup->addAction(action);
        // Taken from the session before `toggled` is connected, so that reading the mode does not
        // write it back.
        action->setChecked(controller->session().hasSnapMode(mode));
        connect(action, &QAction::toggled, controller,
                [controller, mode = mode](bool on) { controller->session().setSnapMode(mode, on); });
        snaps[mode] = action;
    }
    // No signal blocker is needed: `toggled` is emitted only by an action whose state really
    // changes. If the session turns mode 2 on, that one action is checked and asks for mode 2 to
    // be on, which it already is; the other actions stay silent.
    connect(controller, &cad::Controller::currentSnapModeChanged, modeBar, [snaps, controller] {
        for (const auto& [mode, action] : snaps)
            action->setChecked(controller->session().hasSnapMode(mode));
    });
    return modeBar;
}

/// The settings apply to drawing: they are enabled while an item or a plane is being made, or another tool than
/// editing and selecting is on.
void QvCadTab::enableWhileDrawing(QWidget* widget) {
    cad::Controller* controller = m_controller.get();
    const auto followTool = [controller, widget] {
        const int tool = controller->currentTool();
        // With Edit on, nothing current and no plane being defined, the settings are disabled. A
        // current item is enough to enable them in Edit as well, and so is a plane being defined,
        // which needs snapping whatever the tool.
        widget->setEnabled(controller->isPlaneChanging() || !controller->isCurrentItemEmpty() ||
                           (tool != Tool::Edit && tool != Tool::Selection));
    };
    for (auto signal : {&cad::Controller::currentItemChanged, &cad::Controller::currentToolChanged,
                        &cad::Controller::planeChangingChanged})
        connect(controller, signal, widget, followTool);
}

QWidget* QvCadTab::makePlaneOptions() {
    cad::Controller* controller = m_controller.get();
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins({});
    auto* define = new QPushButton(text("define_plane"));
    define->setCheckable(true);
    auto* reset = new QPushButton(text("reset_plane"));
    auto* ucs = new QPushButton(QString("%1 %2").arg(QChar(0x27c0)).arg(text("object_ucs")));
    ucs->setCheckable(true);
    for (QPushButton* button : {define, reset, ucs})
        layout->addWidget(button);
    // `clicked` carries the new check state: true starts the definition of a plane, false confirms
    // it. Because `setChecked` does not emit it, the handler below can set the mark without
    // posting again.
    connect(define, &QPushButton::clicked, controller,
            [controller](bool on) { controller->postPlaneDefinitionEvent(on); });
    connect(reset, &QPushButton::clicked, controller, [controller] { controller->session().resetPlaneDefinition(); });
    connect(ucs, &QPushButton::clicked, controller, [controller](bool on) { controller->session().setToolUcs(on); });
    // The tool's coordinate system needs a finished plane: points must be there, and they must not
    // be in the middle of being chosen.
    const auto enableUcs = [controller, ucs] {
        ucs->setEnabled(controller->session().hasPlanePoints() && !controller->isPlaneChanging());
    };
    enableUcs();
    connect(controller, &cad::Controller::planeDataChanged, ucs, enableUcs);
    connect(controller, &cad::Controller::planeChangingChanged, define, [controller, define, enableUcs] {
        const bool changing = controller->isPlaneChanging();
        // A new definition starts without the points of the previous plane. On confirming, this is
        // skipped, so the points just chosen remain and `enableUcs` finds them.
        if (changing)
            controller->session().clearPlanePoints();
        define->setText(text(changing ? "confirm_plane" : "define_plane"));
        define->setChecked(changing);
        enableUcs();
    });
    connect(controller, &cad::Controller::toolUCSChanged, ucs, [controller, ucs] {
        if (ucs->isEnabled())
            ucs->setChecked(controller->session().isToolUCSEnabled());
    });
    return widget;
}

QWidget* QvCadTab::makeLayerBar() {
    QToolBar* bar = toolBar(QStyle::PM_SmallIconSize);
    QAction* add = addToolAction(bar, "add_layer", ":/icon_layer_add", false);
    QAction* remove = addToolAction(bar, "delete_layer", ":/icon_layer_remove", false);
    connect(add, &QAction::triggered, m_layers, &QvCadLayersTreeView::add);
    connect(remove, &QAction::triggered, m_layers, &QvCadLayersTreeView::remove);
    auto* menu = new QMenu(this);
    QAction* all = menu->addAction(text("delete_all_layers"));
    QAction* empty = menu->addAction(text("delete_empty_layers"));
    // The button itself still removes through the tree view; its menu adds the two bulk removals.
    remove->setMenu(menu);
    const auto confirmed = [this](const char* title, const char* body) {
        return QvUtils::warning(this, text(title), text(body), QvUtils::Yes | QvUtils::No, QvUtils::Yes) ==
               QvUtils::Yes;
    };
    connect(all, &QAction::triggered, this, [this, confirmed] {
        if (!confirmed("delete_all_layers", "delete_all_layers_text"))
            return;
        // The geometry data is changed directly here, not through the tree view, so the callback
        // has to be called by hand. It must come before `clear()`, while the indices in the
        // selection and the current item still mean something, and after the question, so that
        // answering No keeps the selection.
        m_layers->beforeLayerRemoval();
        m_project->geometryData()->clear();
    });
    connect(empty, &QAction::triggered, this, [this, confirmed] {
        if (!confirmed("delete_empty_layers", "delete_empty_layers_text"))
            return;
        // Removing even empty layers can shift the numbering that the selection relies on, so the
        // same order applies here.
        m_layers->beforeLayerRemoval();
        m_project->geometryData()->removeUnusedLayers();
    });
    return bar;
}
