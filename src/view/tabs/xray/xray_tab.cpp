/*
 * Builds the side panel and turns its tool buttons, tree rows and menu entries into work on the
 * X-rays. A checked tool button opens a dialog first and then starts the aggregator's tool; the
 * aggregator answers with a model, which is attached to that dialog. When the model is confirmed,
 * the matching handler turns its geometry into a matrix, runs the calculation through the host and
 * stores the result in the project's X-ray. The dialogs sit in QPointers that double as the state
 * "this dialog is open", and a dialog's destruction unchecks its button, which in turn stops the
 * tool. Dialogs that hold raw view pointers have to be deleted before views are replaced or
 * removed.
 */
#include "view/tabs/xray/xray_tab.h"

#include "core/event_logger.h"
#include "core/tr_exception.h"
#include "survey/line_detection/automatic_line_detection.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/xray/xray_align_dialog.h"
#include "view/popups/xray/xray_layout_section_dialog.h"
#include "view/popups/xray/xray_properties_dialog.h"
#include "view/tabs/row_menus.h"
#include "view/tabs/xray/xray_list_model.h"
#include "view/tabs/xray/xray_tab_commands.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/event_filters.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/jobs/out_stream.h"
#include "view/widgets/look/icons.h"

#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

using QvXrayRenderUtility::AlignmentModel;

namespace {

// One snap button: its translation key, its icon resource and the mode number passed to the
// aggregator.
struct SnapModeEntry {
    const char* text;
    const char* icon;
    int mode;
};

// The order here is the order of the buttons; the mode numbers are independent of it, so rows can
// move but their numbers cannot. The macro only marks the keys, and tr() looks them up when the
// buttons are made.
const SnapModeEntry kSnapModes[] = {
    {QT_TRANSLATE_NOOP("QvXrayTab", "snap_mode_point"), ":/icon_cad_snapper_point", 4},
    {QT_TRANSLATE_NOOP("QvXrayTab", "snap_mode_endpoint"), ":/icon_cad_snapper_endpoint", 0},
    {QT_TRANSLATE_NOOP("QvXrayTab", "snap_mode_midpoint"), ":/icon_cad_snapper_midpoint", 1},
    {QT_TRANSLATE_NOOP("QvXrayTab", "snap_mode_nearest"), ":/icon_cad_snapper_nearest", 2},
    {QT_TRANSLATE_NOOP("QvXrayTab", "snap_mode_perpendicular"), ":/icon_cad_snapper_perpendicular", 6},
};

// Indexed by the alignment model's view number, in the same order as the cases of alignmentAxis;
// the names go to the event log.
const char* const kDirectionNames[] = {"top", "front", "right"};

QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QToolBar* toolBar(QWidget* parent) {
    auto* bar = new QToolBar(parent);
    const int size = bar->style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    bar->setIconSize({size, size});
    return bar;
}

/// The axis about which the alignment turns, and the point of the view's plane where it crosses: 0 top, 1 front,
/// 2 right.
std::pair<Eigen::Vector3d, Eigen::Vector3d> alignmentAxis(int direction, const QPointF& position) {
    // The two plane coordinates go to the two axes that the view shows, and the third stays 0: the
    // position (3, 5) is (3, 5, 0) from the top, (3, 0, 5) from the front and (0, 3, 5) from the
    // right. Any number other than 1 or 2 is taken as the top.
    switch (direction) {
    case 1:
        return {-Eigen::Vector3d::UnitY(), {position.x(), 0, position.y()}};
    case 2:
        return {Eigen::Vector3d::UnitX(), {0, position.x(), position.y()}};
    default:
        return {Eigen::Vector3d::UnitZ(), {position.x(), position.y(), 0}};
    }
}

// Notifies only on a real change, so switching a whole X-ray on does not announce the views that
// were already shown.
void setRenderedNotifying(MorvaneRenderedObject& object, bool rendered) {
    if (object.isRendered() == rendered)
        return;
    object.setRendered(rendered);
    object.notifyRenderChanged();
}

} // namespace

// The order matters. The aggregator's handlers use the draw actions, which exist only after
// createToolsBox, so nothing may make the aggregator emit before that. createViewsBox can lead to
// activateXray, which needs the tools bar.
QvXrayTab::QvXrayTab(TabHost& host, QvXrayRenderAreaAggregator& aggregator, WindowCommands commands, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_project(host.project()),
      m_aggregator(aggregator),
      m_commands(std::move(commands)) {
    connectAggregator();
    connect(&host.tabSignals(), &TabHostSignals::tabChanged, this, &QvXrayTab::closeDialogs);
    auto* layout = scrollingPanelLayout(*this);
    layout->addWidget(createToolsBox());
    layout->addWidget(createViewsBox(), 1);
    // Starts with no X-ray: the tools stay disabled until one is activated.
    activateXray(nullptr);
}

// The dialogs are children of the main window, so destroying the tab would not remove them.
// close() only schedules their deletion, hence the explicit deletes: a dialog's destroyed signal
// unchecks its button, whose handler uses the tab's members, and this must happen while they still
// exist. Deleting an empty QPointer does nothing.
QvXrayTab::~QvXrayTab() {
    closeDialogs();
    delete m_alignDialog;
    delete m_layoutSectionDialog;
    delete m_propertiesDialog;
}

template <class Model, class Dialog, class Confirmed>
void QvXrayTab::takeToolModel(Model* model, Dialog* dialog, void (Dialog::*attach)(QObject*), Confirmed confirmed) {
    if (!model)
        return;
    // The dialog may have been closed between the start of the tool and this call. Nobody would
    // then own the model, so it is released here, deferred because its sender may still be using
    // it.
    if (!dialog) {
        model->deleteLater();
        return;
    }
    (dialog->*attach)(model);
    // The signal comes from the common base, so the lambda keeps the concrete pointer to give the
    // handler its own type. The model is also the sender, so the connection ends with it and the
    // pointer is not used afterwards.
    connect(model, &XrayToolModel::confirmed, this, [model, confirmed] { confirmed(*model); });
}

void QvXrayTab::connectAggregator() {
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::alignmentToolStarted, this, [this](AlignmentModel* model) {
        takeToolModel(model, m_alignDialog.data(), &QvXrayAlignDialog::setAlignmentModel,
                      [this](const AlignmentModel& confirmed) { onAlignmentConfirmed(confirmed); });
    });
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::layoutToolStarted, this, [this](EditableAxisAlignedBox* box) {
        takeToolModel(box, m_layoutSectionDialog.data(), &QvXrayLayoutSectionDialog::setBox,
                      [this](const EditableAxisAlignedBox& confirmed) { onLayoutConfirmed(confirmed); });
    });
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::sectionToolStarted, this,
            [this](EditableAxisUnalignedBox* box) {
                takeToolModel(box, m_layoutSectionDialog.data(), &QvXrayLayoutSectionDialog::setBox,
                              [this](const EditableAxisUnalignedBox& confirmed) { onSectionConfirmed(confirmed); });
            });
    // A properties box has nothing to confirm, so it bypasses takeToolModel, but the ownership
    // rule is the same: without a dialog the box is deleted.
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::xrayPropertiesStarted, this, [this](QObject* box) {
        if (!box)
            return;
        if (m_propertiesDialog)
            m_propertiesDialog->setBox(box);
        else
            box->deleteLater();
    });
    // The button is already checked here, and setChecked(true) would emit nothing, so the
    // aggregator is told directly which drawing mode is on.
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::reassessGeometryDataDraw, this, [this] {
        if (m_drawPointsAction->isChecked())
            m_aggregator.setDrawPoints(true);
        else if (m_drawLinesAction->isChecked())
            m_aggregator.setDrawLines(true);
    });
    // Unchecking goes back to the aggregator through the actions' toggled signals, which switch
    // the drawing off there.
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::cancelGeometryDataDraw, this, [this] { uncheckDrawTools(); });
}

QWidget* QvXrayTab::createToolsBox() {
    auto* box = new QGroupBox(tr("tools"));
    m_toolsBar = toolBar(box);
    auto* tools = new QActionGroup(m_toolsBar);
    tools->setExclusive(true);
    // An action made with the group as its parent joins the group by itself, so the order of these
    // calls is the order of the buttons. The texts are looked up at run time from their keys.
    const auto addTool = [&](const char* text, const char* icon) {
        auto* action = new QAction(programIcon(icon), tr(text), tools);
        action->setCheckable(true);
        return action;
    };
    QAction* align = addTool("align_xray_tooltip", ":/icon_xray_align_project");
    // Both directions stop the running tool first: checking clears what another tool left,
    // unchecking ends this one. The action is passed on so that the dialog can uncheck it when it
    // goes.
    connect(align, &QAction::toggled, this, [this, align](bool checked) {
        m_aggregator.stopTools();
        openAlignDialog(checked, align);
    });
    QAction* layoutSection = addTool("layout_section_tooltip", ":/icon_xray_layout_section");
    connect(layoutSection, &QAction::toggled, this, [this, layoutSection](bool checked) {
        m_aggregator.stopTools();
        openLayoutSectionDialog(checked, layoutSection);
    });
    m_drawPointsAction = addTool("cad_draw_points_tooltip", ":/icon_cad_tool_draw_point");
    // Drawing needs no dialog, so the checked state goes straight to the aggregator.
    connect(m_drawPointsAction, &QAction::toggled, &m_aggregator, &QvXrayRenderAreaAggregator::setDrawPoints);
    m_drawLinesAction = addTool("cad_draw_lines_tooltip", ":/icon_cad_tool_draw_line");
    connect(m_drawLinesAction, &QAction::toggled, &m_aggregator, &QvXrayRenderAreaAggregator::setDrawLines);
    // Unchecking by a click, which an exclusive group forbids.
    tools->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_toolsBar->addActions(tools->actions());

    QToolBar* snapping = toolBar(box);
    auto* modes = new QActionGroup(snapping);
    // Snap modes combine freely, unlike the tools above.
    modes->setExclusive(false);
    // Shared, because the handler below needs the map long after this function has returned.
    auto actionsByMode = std::make_shared<std::map<int, QAction*>>();
    for (const SnapModeEntry& entry : kSnapModes) {
        auto* action = new QAction(programIcon(entry.icon), tr(entry.text), modes);
        action->setCheckable(true);
        // Set before the connection is made, so that reading the aggregator's state does not write
        // it back.
        action->setChecked(m_aggregator.isSnapModeActive(entry.mode));
        snapping->addAction(action);
        (*actionsByMode)[entry.mode] = action;
        connect(action, &QAction::toggled, this,
                [this, mode = entry.mode](bool on) { m_aggregator.setSnapMode(mode, on); });
    }
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::currentSnapModeChanged, this,
            [actionsByMode](const RenderUtility::SnapModeOptions& active) {
                // Brings the buttons in line with modes changed elsewhere. A button that changes
                // here calls setSnapMode again, but with the state the aggregator has just
                // reported.
                for (const auto& [mode, action] : *actionsByMode)
                    if (action->isChecked() != active.contains(mode))
                        action->setChecked(active.contains(mode));
            });

    auto* ucsRow = new QWidget;
    auto* ucsLayout = new QHBoxLayout(ucsRow);
    ucsLayout->setContentsMargins(0, 0, 0, 0);
    auto* ucs = new QPushButton(QStringLiteral("%1 %2").arg(QChar(0x27C0), tr("object_ucs")));
    ucs->setCheckable(true);
    ucs->setChecked(m_aggregator.isUCS());
    // Uses clicked rather than toggled: clicked comes from the user only, so the setChecked below
    // cannot call setUCS again.
    connect(ucs, &QPushButton::clicked, &m_aggregator, &QvXrayRenderAreaAggregator::setUCS);
    connect(&m_aggregator, &QvXrayRenderAreaAggregator::UCSChanged, ucs,
            [this, ucs] { ucs->setChecked(m_aggregator.isUCS()); });
    ucsLayout->addWidget(ucs);

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(m_toolsBar);
    layout->addWidget(separator());
    layout->addWidget(new QLabel(tr("snapper_settings")));
    layout->addWidget(snapping);
    layout->addWidget(separator());
    layout->addWidget(new QLabel(tr("ucs_settings")));
    layout->addWidget(ucsRow);
    return box;
}

QWidget* QvXrayTab::createViewsBox() {
    auto* box = new QGroupBox(tr("views"));
    m_tree = new QTreeView;
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_model = new XrayListModel(m_project, m_tree);
    m_tree->setModel(m_model);
    // Connected after setModel on purpose: slots run in the order of connection, so the view has
    // handled the reset itself before the rows are expanded again. The other way round, the view's
    // own reset would collapse them.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QvXrayTab::expandRows);
    connect(m_model, &XrayListModel::activeXrayChanged, this, &QvXrayTab::activateXray);
    // Rows the model already held before the connection was made have to be expanded by hand.
    expandRows();
    auto* filter = new ItemViewContextEventFilter(m_tree, this);
    connect(filter, &ItemViewContextEventFilter::openContextMenu, this, &QvXrayTab::openContextMenu);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(m_tree);
    return box;
}

// Makes an X-ray the one the tools work on; null means none and disables the bar.
void QvXrayTab::activateXray(const MorvaneXray::Ptr& xray) {
    // The tools are unchecked before the aggregator changes its X-ray, so their handlers stop the
    // tools and close the dialogs while the previous X-ray is still set.
    for (QAction* action : m_toolsBar->actions())
        if (action->isCheckable())
            action->setChecked(false);
    m_toolsBar->setEnabled(xray != nullptr);
    m_aggregator.setXray(xray);
}

void QvXrayTab::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // The flag is read only when the tab is being shown, so a hide before the first show does not
    // use it up. Later shows leave the active X-ray alone.
    if (!visible || !std::exchange(m_firstShow, false))
        return;
    // The first rendered X-ray wins; if none is rendered, the tools stay as they are.
    for (const MorvaneXray::Ptr& xray : m_project->xrays())
        if (xray->isRendered()) {
            activateXray(xray);
            return;
        }
}

// Spans and expands the top-level rows only. It has to run after each model reset, since the view
// forgets both settings then.
void QvXrayTab::expandRows() {
    m_tree->resizeColumnToContents(0);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        m_tree->setFirstColumnSpanned(row, {}, true);
        m_tree->setExpanded(m_model->index(row, 0), true);
    }
}

// Only a button that was checked emits toggled, so the aggregator hears nothing when neither
// drawing tool is on.
void QvXrayTab::uncheckDrawTools() {
    m_drawPointsAction->setChecked(false);
    m_drawLinesAction->setChecked(false);
}

// Closing defers the deletion to the event loop, so the QPointers stay set for a while after this
// returns. Callers that need the dialogs gone at once use closeObjectDialogs.
void QvXrayTab::closeDialogs() {
    for (QDialog* dialog : std::initializer_list<QDialog*>{m_alignDialog, m_layoutSectionDialog, m_propertiesDialog})
        if (dialog)
            dialog->close();
}

// Deletes immediately instead of closing. The alignment dialog is left alone, since it is built
// without an X-ray or a view.
void QvXrayTab::closeObjectDialogs() {
    // They hold raw pointers to the views they show: gone before the views may go.
    delete m_propertiesDialog;
    // If a tool button opened this dialog, its destruction also unchecks that button, and so stops
    // the tool.
    delete m_layoutSectionDialog;
    uncheckDrawTools();
}

// Dialogs

template <class Dialog>
void QvXrayTab::showDialog(QPointer<Dialog>& slot, Dialog* dialog, QAction* opener) {
    // The slot is filled before anything starts a tool, because takeToolModel looks there for the
    // dialog that receives the model.
    slot = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // This is how closing the dialog ends its tool: the button is unchecked, and its toggled
    // handler stops the tools. By the time destroyed is emitted the QPointer is already null, so
    // that handler finds no dialog to close again. Dialogs opened from the menu pass no opener.
    if (opener)
        connect(dialog, &QObject::destroyed, opener, [opener] { opener->setChecked(false); });
    dialog->show();
}

void QvXrayTab::openAlignDialog(bool checked, QAction* opener) {
    if (m_alignDialog)
        m_alignDialog->close();
    if (!checked)
        return;
    showDialog(m_alignDialog, new QvXrayAlignDialog(m_host.mainWindow()), opener);
    // Comes after showDialog: a model that arrives while the slot is empty would be deleted.
    m_aggregator.startAlignmentTool();
}

void QvXrayTab::openLayoutSectionDialog(bool checked, QAction* opener) {
    if (m_layoutSectionDialog)
        m_layoutSectionDialog->close();
    // Without an active X-ray the dialog would have nothing to take its parameters from.
    if (!checked || !m_aggregator.xray())
        return;
    // Starts from the X-ray's own parameters, in a separate calculation object, so edits in the
    // dialog do not touch the X-ray. The null view passed below means that no existing view is
    // being recalculated.
    auto calculation = std::make_shared<PointCloudXray>();
    calculation->setCalculationParameters(m_aggregator.xray()->parameters());
    showDialog(m_layoutSectionDialog,
               new QvXrayLayoutSectionDialog(m_aggregator.xray().get(), nullptr, calculation, m_host.csHandler(),
                                             m_host.mainWindow()),
               opener);
    m_aggregator.startLayoutSectionTool();
}

// Reuses the layout and section dialog for an existing view, with that view's parameters instead
// of the X-ray's. It has no opener, since it comes from the menu.
void QvXrayTab::openViewRecalculationDialog(const MorvaneXray::Ptr& xray, MorvaneXrayView* view) {
    if (m_layoutSectionDialog)
        m_layoutSectionDialog->close();
    auto calculation = std::make_shared<PointCloudXray>();
    calculation->setCalculationParameters(view->parameters());
    showDialog(m_layoutSectionDialog,
               new QvXrayLayoutSectionDialog(xray.get(), view, calculation, m_host.csHandler(), m_host.mainWindow()),
               nullptr);
    m_aggregator.showViewBox(view, true);
}

void QvXrayTab::openViewPropertiesDialog(MorvaneXrayView* view) {
    if (m_propertiesDialog)
        m_propertiesDialog->close();
    showDialog(m_propertiesDialog, new XrayProperitesDialog(m_host.csHandler(), *view, m_host.mainWindow()), nullptr);
    // The dialog must be in its slot by now, because a box announced by xrayPropertiesStarted
    // without a dialog is deleted.
    m_aggregator.showViewBox(view, false);
}

// The X-ray as a whole has no view box to show, so the aggregator is not involved.
void QvXrayTab::openXrayPropertiesDialog(const MorvaneXray& xray) {
    if (m_propertiesDialog)
        m_propertiesDialog->close();
    showDialog(m_propertiesDialog, new XrayProperitesDialog(m_host.csHandler(), xray, m_host.mainWindow()), nullptr);
}

// Context menu

QList<QAction*> QvXrayTab::contextActions(const QModelIndex& index, QObject* parent) {
    const XrayItemRef item = m_model->itemAt(index);
    if (!item.xray)
        return {};
    // The lambdas below copy this shared pointer, which keeps the X-ray alive as long as the
    // actions exist. The view is a raw pointer, null on the row of the X-ray itself.
    const MorvaneXray::Ptr xray = item.xray;
    MorvaneXrayView* view = item.view;
    QList<QAction*> actions;
    // The actions belong to `parent`, usually the menu, and go with it.
    const auto add = [&](const QString& text, const std::function<void()>& run) {
        auto* action = new QAction(text, parent);
        connect(action, &QAction::triggered, this, run);
        actions << action;
        return action;
    };
    const auto separate = [&] {
        auto* line = new QAction(parent);
        line->setSeparator(true);
        actions << line;
    };
    // The views are switched before the X-ray, so its notification comes when they already have
    // their new state. The rebuild then refreshes the tree once for the whole change.
    const auto renderAll = [this, xray](bool rendered) {
        for (MorvaneXrayView* shown : xray->allViews())
            setRenderedNotifying(*shown, rendered);
        setRenderedNotifying(*xray, rendered);
        m_model->rebuild();
    };
    add(tr("select_all"), [renderAll] { renderAll(true); });
    add(tr("deselect_all"), [renderAll] { renderAll(false); });
    if (view) {
        separate();
        // A standard view has a fixed box and needs only the modal dialog. Any other view also
        // gets its box shown in the render area, so running tools are stopped first.
        QAction* recalculate = add(tr("recalculate"), [this, xray, view] {
            closeObjectDialogs();
            if (view->standardView() == MorvaneXrayView::Other) {
                m_aggregator.stopTools();
                openViewRecalculationDialog(xray, view);
            } else {
                recalculateXrayStandardView(m_host, *xray, *view);
            }
        });
        if (!xray->pointCloud()) {
            recalculate->setEnabled(false);
            recalculate->setToolTip(tr("cannot_recalculate_xray_with_no_pointcloud_tooltip"));
        }
        add(tr("detect_lines"), [this, xray, view] { detectLines(*xray, *view); });
    }
    separate();
    // The entry needs a window command and an image. The image is captured as a shared pointer, so
    // it does not depend on the view staying alive.
    if (view && m_commands.saveImageAs && view->orthophoto())
        add(tr("save_as"), [this, image = view->orthophoto()] { m_commands.saveImageAs(image); });
    QAction* remove = add(tr("delete"), [this, xray, view] {
        const QString name = view ? view->name() : xray->name();
        // No is the default button, so a stray Enter deletes nothing.
        if (QvUtils::warning(this, tr("delete"), tr("confirm_delete").arg(name), QvUtils::Yes | QvUtils::No,
                             QvUtils::No) != QvUtils::Yes)
            return;
        closeObjectDialogs();
        // closeObjectDialogs leaves the alignment dialog open, but its X-ray may be about to go.
        if (m_alignDialog)
            m_alignDialog->close();
        // Both calls belong to this branch: the comma joins the removal and its notification into
        // one statement.
        if (view)
            xray->removeOtherView(view), xray->notifyModelChanged();
        else
            m_project->removeXray(xray);
    });
    remove->setIcon(TabParts::deleteIcon());
    if (view && view->standardView() != MorvaneXrayView::Other) {
        remove->setEnabled(false);
        remove->setToolTip(tr("cannot_delete_standard_view_tooltip"));
    }
    separate();
    add(tr("properties"), [this, xray, view] {
        closeObjectDialogs();
        if (view) {
            m_aggregator.stopTools();
            openViewPropertiesDialog(view);
        } else {
            openXrayPropertiesDialog(*xray);
        }
    });
    return actions;
}

void QvXrayTab::openContextMenu(const QModelIndex& index, const QPoint& position) {
    QMenu* menu = TabParts::newRowMenu(this);
    menu->addActions(contextActions(index, menu));
    TabParts::runRowMenu(menu, position);
}

// Calculations

void QvXrayTab::onAlignmentConfirmed(const AlignmentModel& model) {
    const auto [axis, pivot] = alignmentAxis(model.view(), model.position());
    // The model's angle is in degrees and the matrix undoes it, hence the minus sign.
    const double angle = -model.angle() * M_PI / 180;
    const Eigen::Matrix3d rotation = Eigen::AngleAxisd(angle, axis).toRotationMatrix();
    Eigen::Matrix4d alignment = Eigen::Matrix4d::Identity();
    alignment.topLeftCorner<3, 3>() = rotation;
    // Together with the rotation this maps p to R(p - pivot), so the pivot becomes the origin.
    // With the top view, pivot (10, 5) and angle 90, R turns (x, y) into (y, -x) and the
    // translation is (-5, 10): the pivot goes to (0, 0), and (10, 7) goes to (2, 0), so a line
    // running up the view ends up along X.
    alignment.block<3, 1>(0, 3) = -rotation * pivot;
    // The clamp keeps the index inside the array of names.
    cloudXrayAlign(kDirectionNames[std::clamp(model.view(), 0, 2)], alignment);
}

void QvXrayTab::cloudXrayAlign(const QString& direction, const Eigen::Matrix4d& alignment) {
    // A shared pointer, so the X-ray outlives the job even if the project drops it meanwhile.
    const MorvaneXray::Ptr xray = m_aggregator.xray();
    if (!xray)
        return;
    SQLITEEventLogger::instance().logEvent("cloudXrayAlign", {{"direction", direction}});
    // The views that the dialogs and the tools show are replaced below.
    closeObjectDialogs();
    // The product applies the existing transform first, so the alignment is relative to the X-ray
    // as it is currently shown, and repeated alignments accumulate.
    const Eigen::Matrix4d transform = alignment * xray->transform();
    PointCloudXray calculation;
    calculation.setCalculationParameters(xray->parameters());
    const MorvanePointCloud::Ptr cloud = heldCloud(*m_project, xray->pointCloud());
    XrayCoverages coverages;
    // The lambda refers to locals of this function, which works because run returns only with the
    // job's result. The missing cloud is thrown inside the job, leaving the handling of it to the
    // host.
    auto views = m_host.run(true, [&](MorOutStream* stream) {
        if (!cloud)
            throw tr_exception("QvXrayTab", "no_point_cloud_in_xray");
        calculation.setCloud(cloud.get());
        return computeStandardXrayViews(calculation, *cloud, transform, *stream, &coverages);
    });
    // Nothing has been stored yet, so a job without a result leaves the X-ray's views and
    // transform as they were.
    if (!views)
        return;
    // The views, the transform and the parameters are stored together, because the images are only
    // valid for the transform they were computed with.
    storeStandardXrayViews(*xray, std::move(*views), transform, calculation.calculationParameters());
    warnOfNearlyEmptyImages(m_host, tr("calculating_xray"), coverages);
}

void QvXrayTab::onLayoutConfirmed(const EditableAxisAlignedBox& box) {
    const Eigen::Matrix4d matrix =
        viewMatrixForBox(MorvaneXrayView::Top, Eigen::AlignedBox3d(box.minimum(), box.maximum()));
    // The offset is measured down from the top of the box: with the top at 12 and the plane at 9.5
    // it is 2.5.
    calculateXrayView("layout", matrix, box.maximum().z() - box.snappingPlaneHeight());
}

void QvXrayTab::onSectionConfirmed(const EditableAxisUnalignedBox& box) {
    // The snapping plane is on the section line, as deep as the band reaches to its right.
    calculateXrayView("section", box.sectionBox(), box.value(EditableAxisUnalignedBox::RightOffset));
}

// Computes one view for the box just confirmed, then either adds it to the X-ray or replaces the
// contents of the view the dialog was opened for.
void QvXrayTab::calculateXrayView(const QString& kind, const Eigen::Matrix4d& viewMatrix, double planeOffset) {
    QvXrayLayoutSectionDialog* dialog = m_layoutSectionDialog;
    // Everything needed from the dialog is read before the job, since the dialog may be gone when
    // it ends.
    if (!dialog || !dialog->xray())
        return;
    MorvaneXray* xray = dialog->xray();
    MorvaneXrayView* view = dialog->view();
    const bool createNew = dialog->createAsNew();
    const std::shared_ptr<PointCloudXray> calculation = dialog->parameters();
    QVariantMap event = xrayParametersEvent(calculation->calculationParameters());
    event["type"] = kind;
    if (view)
        event["create_new"] = createNew;
    SQLITEEventLogger::instance().logEvent(view ? "cloudXrayRecalculation" : "cloudXray", event);
    // The X-ray or the view may be deleted while the job runs; these pointers turn null then and
    // are checked before storing. The job itself works on a copied transform and a held cloud.
    const QPointer<MorvaneXray> guardedXray(xray);
    const QPointer<MorvaneXrayView> guardedView(view);
    const Eigen::Matrix4d transform = xray->transform();
    const MorvanePointCloud::Ptr cloud = heldCloud(*m_project, xray->pointCloud());
    XrayCoverages coverages;
    auto computed = m_host.run(true, [&, calculation](MorOutStream* stream) {
        if (!cloud)
            throw tr_exception("QvXrayTab", "no_point_cloud_in_xray");
        calculation->setCloud(cloud.get());
        Approximator::Proxy& progress = stream->begin(tr("calculating_xray"));
        return computeXrayView(*calculation, transform, viewMatrix, planeOffset, MorvaneXrayView::Other, {}, progress,
                               &coverages);
    });
    if (!computed || !guardedXray)
        return;
    // A new view is reported under its kind, a recalculated one under its own name. The single
    // computed view has its entry at the front of the list.
    coverages.front().first = createNew || !guardedView ? tr(kind.toUtf8().constData()) : guardedView->name();
    std::unique_ptr<MorvaneXrayView> made = std::move(*computed);
    if (createNew) {
        made->setName(tr(kind.toUtf8().constData()));
        made->orthophoto()->setName(made->name());
        {
            // Adding emits nothing while signals are blocked; the one notification has to follow
            // outside this scope, or it would be swallowed too.
            const QSignalBlocker blocker(guardedXray.data());
            guardedXray->addOtherView(std::move(made));
        }
        guardedXray->notifyModelChanged();
    } else if (guardedView) {
        // The existing view object is kept and only its contents change. If that view has gone
        // meanwhile, the result is dropped.
        storeRecalculatedView(*guardedView, *made);
    }
    // After the dialog's confirmation has returned: the dialog may go in the message box's event loop.
    QTimer::singleShot(0, this,
                       [this, coverages] { warnOfNearlyEmptyImages(m_host, tr("calculating_xray"), coverages); });
}

void QvXrayTab::detectLines(const MorvaneXray& xray, const MorvaneXrayView& view) {
    const MorvaneDOF::Ptr image = view.orthophoto();
    if (!image)
        return;
    auto detector = std::make_shared<AutomaticLineDetection>();
    // A raw pointer: the local `image` must stay alive until the last job below has finished.
    detector->source = image.get();
    m_host.runTask(true, [detector](MorOutStream* stream) {
        // The optimal threshold is computed first, so the dialog opens with a usable value.
        detector->binaryThreshold = detector->optimalThreshold(&stream->begin(tr("detecting_lines")));
    });
    MorvaneGeometryData& cad = *m_project->geometryData();
    AutomaticLineDetectionDialog dialog(detector.get(), cad, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Logged after the dialog, so the event carries the threshold as the dialog left it.
    SQLITEEventLogger::instance().logEvent("automaticLineDetection", {{"binary_threshold", detector->binaryThreshold}});
    const int layer = dialog.selectedLayer();
    // Worked out before the job, which then turns the lines found in the image into world lines
    // without reading the view.
    const XrayViewPlacement placement = placeXrayView(xray.transform(), view);
    auto result = m_host.run(true, [&](MorOutStream* stream) {
        const std::vector<QPolygonF> found = detector->run(&stream->begin(tr("detecting_lines")));
        return linesInWorld(found, placement, *image, layer);
    });
    // No result and no lines are treated alike: the drawing is not touched. The lines are passed
    // with the origin they belong to.
    if (result && !result->lines.empty())
        cad.addLines(std::move(result->lines), result->origin, true);
}
