/*
 * Builds the side panel of point clouds and wires its widgets to the project, the view model and
 * the CAD controller. State flows in through signals: changes of the cloud list or the view
 * settings end in refreshButtonState and updatePointsText, which recompute everything from the
 * current objects. Clicks flow out through makeCommandButton to PointCloudCommands,
 * RegistrationCommands or the project. Two interactions outlast one click and keep state between
 * events: the profile line, tracked by m_awaitsProfileLine and m_profileOptions, and the colour
 * dialog, tracked by the guarded pointer m_colorDialog. Both take the polygon selection away while
 * they run, so each way of ending them has to restore it.
 */
#include "view/tabs/clouds/point_cloud_tab.h"

#include "core/event_logger.h"
#include "pointcloud/color/color_based_selection.h"
#include "view/cad/tools/controller.h"
#include "view/popups/classification/classification_wizard.h"
#include "view/popups/clouds/color_based_selection_dialog.h"
#include "view/popups/profiles/profile_calculation_dialog.h"
#include "view/render/render_area.h"
#include "view/tabs/clouds/point_cloud_list_model.h"
#include "view/tabs/clouds/point_cloud_tab_commands.h"
#include "view/tabs/registration_commands.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/event_filters.h"
#include "view/widgets/heightmap/heightmap_button.h"
#include "view/widgets/look/cursors.h"
#include "view/widgets/look/icons.h"
#include "view/widgets/models/view_model.h"
#include "view/widgets/mouse_event_handler.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTreeView>

namespace {

constexpr int kLargestPointSize = 10;

/// Rows of widgets, each taking one column.
QGroupBox* makeGroup(const QString& title, const QList<QList<QWidget*>>& rows) {
    // The group starts without a parent, so the caller has to put it into a layout. Adding the
    // widgets to the grid makes them children of the group, which moves buttons created elsewhere
    // into it.
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    // Rows may differ in length; a shorter one leaves its last cells empty, as with three, three
    // and two buttons in the selection group.
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid->addWidget(rows[row][column], row, column);
    return group;
}

/// Hands a click on a cloud point of the 3D view to the colour dialog, while the colour pick is the CAD tool.
class ColorPickClicks : public QObject, public MouseEventHandler {
public:
    // The dialog is the QObject parent, so the handler goes when the dialog goes and its reference
    // to the dialog does not outlive it.
    ColorPickClicks(QvRenderArea& view, const cad::Controller& controller, ColorBasedSelectionDialog& dialog)
        : QObject(&dialog), MouseEventHandler(&view), m_controller(controller), m_dialog(dialog) {}

    void mouseClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || m_controller.currentTool() != cad::Controller::ColorPick)
            return;
        using Hovered = cad::Controller::HoveredItem;
        // The cast gives null both when nothing is hovered and when the hovered item is of another
        // kind, so one test covers both cases.
        const auto* point = dynamic_cast<const Hovered::PointcloudPointParams*>(m_controller.hoveredItem().get());
        if (!point)
            return;
        const RgbColor& color = point->snappedPoint.point.color;
        m_dialog.setColor(QColor(color.red, color.green, color.blue));
    }

private:
    const cad::Controller& m_controller;
    ColorBasedSelectionDialog& m_dialog;
};

} // namespace

// The widgets made here have no parent yet; the layouts filled at the end of the constructor adopt
// them.
QvPointCloudTab::QvPointCloudTab(TabHost& host, WindowCommands commands, QWidget* parent)
    : QvTab(host, host.project()->pointClouds(), true, parent),
      m_commands(std::move(commands)),
      m_model(new PointCloudListModel(host.project(), this)),
      m_tree(new QTreeView),
      m_listCheckBox(new QCheckBox(tr("list_of_point_clouds"))),
      m_pointsLabel(new QLabel),
      m_pointSizeSlider(new QSlider(Qt::Horizontal)) {
    // This only makes connections. The slots behind them use buttons that are created further
    // down, so nothing before the end of the constructor may make the project or the view model
    // send these signals.
    followProject();

    m_tree->setHeaderHidden(true);
    // The rows that a laptop's screen gives the list in the languages of Latin script, in any font.
    keepRowsOnShow(*m_tree, 6);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::InternalMove);
    m_tree->setDropIndicatorShown(true);
    m_tree->setModel(m_model);
    // The filter turns context menu events of the tree into a signal with the row's index, which
    // openContextMenu handles.
    auto* contextFilter = new ItemViewContextEventFilter(m_tree, this);
    connect(contextFilter, &ItemViewContextEventFilter::openContextMenu, this, &QvPointCloudTab::openContextMenu);
    // Slots run in the order of their connection. The view connected itself in setModel, so its
    // own reset, which drops expansion and selection, comes first; then the rows are expanded, and
    // last the selection is restored. Keep setModel above these lines.
    connect(m_model, &QAbstractItemModel::modelReset, this, &QvPointCloudTab::expandRowsInTreeView);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &QvPointCloudTab::rememberSelectedRow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &QvPointCloudTab::selectRememberedRow);
    // The model was filled before the connections above existed, so its first rows need this
    // direct call.
    expandRowsInTreeView();

    m_pointSizeSlider->setRange(1, kLargestPointSize);
    m_pointSizeSlider->setSingleStep(1);
    m_pointSizeSlider->setTickPosition(QSlider::TicksBothSides);
    m_pointSizeSlider->setTickInterval(2);
    m_pointSizeSlider->setFocusPolicy(Qt::StrongFocus);
    // Connected after setRange, because raising the minimum to 1 moves the slider from its initial
    // 0 and sends valueChanged. Connected earlier, building the tab would already overwrite the
    // point size in the view model.
    connect(m_pointSizeSlider, &QSlider::valueChanged, this, &QvPointCloudTab::setPointRenderSize);

    // The last argument, false, keeps an open colour dialog open during a merge; the other command
    // buttons made here close it first.
    m_mergeButton = makeCommandButton(
        "merge", [this] { PointCloudCommands::mergeRenderedClouds(*this->host().project()); }, false);
    m_profileButton = makeCommandButton("calculate_profile", [this] { profileButtonClicked(); });
    m_classifyButton = makeCommandButton("classify", [this] { classifyButtonClicked(); });
    m_generatePointsButton =
        makeCommandButton("generate_points", [this] { PointCloudCommands::generatePoints(this->host(), this); });
    m_reduceButton = makeCommandButton("reduce_point_cloud",
                                       [this] { PointCloudCommands::reducePoints(this->host(), nullptr, this); });
    m_xrayButton = makeCommandButton("cloud_xray", [this] { pointCloudXray(); });
    m_automaticRegistrationButton = makeCommandButton("automatic_registration", [this] { registerAutomatically(); });

    // The clicked signal comes only from the user, unlike a signal for each state change. The
    // model can therefore set the box through stateChanged without selectionChanged writing that
    // state back to the clouds.
    connect(m_listCheckBox, &QCheckBox::clicked, this, &QvPointCloudTab::selectionChanged);
    // The third state is for a list that is shown only in part. It also puts that state into the
    // cycle of user clicks, which selectionChanged deals with.
    m_listCheckBox->setTristate(true);
    connect(m_model, &PointCloudListModel::stateChanged, m_listCheckBox, &QCheckBox::setCheckState);

    m_byColorAction = new QAction(programIcon(":/cursor_color_picker"), tr("by_color"), this);
    connect(m_byColorAction, &QAction::triggered, this, &QvPointCloudTab::openColorSelectDialog);
    m_selectMenu->addAction(m_byColorAction);

    // The tree takes the place of the base class's list, which stays hidden but still gets a place
    // in the layout below.
    listView()->hide();
    auto* layout = scrollingPanelLayout(*this);
    layout->addWidget(makeTopBlock(), 1);
    layout->addWidget(makeViewOptions());
    layout->addWidget(makeSelectionGroup());
    layout->addWidget(makeToolsGroup());
    layout->addWidget(listView());

    // From here on all buttons and labels exist, so the first state can be computed; later updates
    // come through the signals.
    refreshButtonState();
    m_listCheckBox->setCheckState(m_model->aggregateCheckState());
    updatePointsText();
}

QvPointCloudTab::~QvPointCloudTab() {
    // Its end would otherwise reach a tab that is half gone.
    if (m_colorDialog) {
        // The handler of the dialog's destroyed signal uses buttons and the host through this tab,
        // so the connection is cut before the delete. Left to the QWidget destructor, the dialog
        // would die as a child only after the members of this class are gone.
        m_colorDialog->disconnect(this);
        delete m_colorDialog.data();
    }
}

// Connects the tab to the project and the view model. Several signals lead to the same refresh,
// which is harmless because the slots recompute from the current state and do not count changes.
void QvPointCloudTab::followProject() {
    const auto project = host().project();
    const ObjectList<MorvanePointCloud>& clouds = project->pointClouds();
    connect(&clouds, &ObjectListSignals::modelChanged, this, &QvPointCloudTab::updatePointsText);
    connect(&clouds, &ObjectListSignals::renderedChanged, this, &QvPointCloudTab::updatePointsText);
    connect(&clouds, &ObjectListSignals::modelChanged, this, &QvPointCloudTab::refreshButtonState);
    connect(&clouds, &ObjectListSignals::renderedChanged, this, &QvPointCloudTab::refreshButtonState);
    connect(project.get(), &MorvaneProject::geomDataRenderedChanged, this, &QvPointCloudTab::refreshButtonState);
    MorViewModel* model = &host().viewModel();
    connect(model, &MorViewModel::RenderTopDownChanged, this, &QvPointCloudTab::refreshButtonState);
    // Only the second argument, whether the switch may be used, matters for noticing a cancelled
    // line; the value of the switch is dropped.
    connect(model, &MorViewModel::RenderTopDownChanged, this,
            [this](bool, bool enabled) { noticeCancelledProfileLine(enabled); });
    connect(model, &MorViewModel::RenderOrthoModeChanged, this, &QvPointCloudTab::refreshButtonState);
    // A new cloud may lie outside the visible part, so the view is fitted again; a removal or a
    // change in the bundle leaves the camera where the user put it.
    connect(&clouds, &ObjectListSignals::inserted, this, &QvPointCloudTab::requestRenderFitView);
    connect(&clouds, &ObjectListSignals::removed, this, &QvPointCloudTab::requestRenderKeepView);
    connect(project.get(), &MorvaneProject::bundleChanged, this, &QvPointCloudTab::requestRenderKeepView);
    connect(project.get(), &MorvaneProject::bundleRenderedChanged, this, &QvPointCloudTab::requestRenderKeepView);
}

void QvPointCloudTab::classifyButtonClicked() {
    // The regions are chosen in a 3D view.
    if (!QvRenderArea::isOpenGlUsable()) {
        QvUtils::warning(this, QCoreApplication::translate("QvClassificationWizard", "classification"),
                         QvRenderArea::noOpenGlNotice());
        return;
    }
    SQLITEEventLogger::instance().logEvent("openClassificationWizard", {});
    auto* wizard = new MaximizedDialog<QvClassificationWizard>(host(), this);
    wizard->exec();
}

void QvPointCloudTab::registerAutomatically() {
    const auto project = this->host().project();
    // With clouds A, B and C of which only B is shown, the reference is B; with none shown it is
    // A. An empty project gives null, though the button is disabled below two clouds.
    const MorvanePointCloud::Vector rendered = project->renderedPointClouds();
    const MorvanePointCloud::Ptr reference = !rendered.empty() ? rendered.front()
                                             : project->pointClouds().empty()
                                                 ? nullptr
                                                 : project->pointClouds().objects().front();
    RegistrationCommands::registerAutomatically(this->host(), reference, this);
}

void QvPointCloudTab::profileButtonClicked() {
    // The options are a member because a drawn line arrives long after this method has returned.
    // Each press starts from defaults, and a line still awaited from an earlier press no longer
    // counts, so it cannot be calculated with the new options.
    m_profileOptions = {};
    m_awaitsProfileLine = false;
    QvProfileCalculationDialog dialog(*host().project(), host().csHandler(), m_profileOptions, this);
    // Its lines are read after it has closed.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QVector<QPolygonF> lines = dialog.cadDefinitionLines();
    // Lines from CAD layers are complete already, so the calculation starts here and the view is
    // never asked for a line.
    if (!lines.isEmpty()) {
        PointCloudCommands::calculateProfiles(host(), m_profileOptions, lines, true);
        return;
    }
    MorViewModel& model = host().viewModel();
    // Both arguments false mean switched off and not available. The test skips the call when the
    // setting is in that state already, which avoids needless change signals.
    if (model.pointSelection.enabled || model.pointSelection.value)
        model.setPointSelectionState(false, false);
    if (model.pointDeselection.enabled || model.pointDeselection.value)
        model.setPointDeselectionState(false, false);
    // Set before the signals go out, because directly connected slots run inside the emit and may
    // already ask whether a line is awaited.
    m_awaitsProfileLine = true;
    Q_EMIT enableSelectionMode(QvRenderArea::SelectionMode::Line);
    Q_EMIT baseCursorChanged(crossHugeCursor());
}

void QvPointCloudTab::lineSelectionConfirmed(const QPolygonF& line) {
    // Lines may also arrive when no profile was asked for; those are ignored.
    if (!m_awaitsProfileLine)
        return;
    // Comes before the calculation, so the flag is down and the selection is back while the
    // command runs. The check queued by noticeCancelledProfileLine then finds nothing left to do.
    endProfileLine();
    PointCloudCommands::calculateProfiles(host(), m_profileOptions, {line}, false);
}

void QvPointCloudTab::endProfileLine() {
    // Cleared first, since the view model's signals below may lead back into this tab.
    m_awaitsProfileLine = false;
    Q_EMIT baseCursorChanged(Qt::ArrowCursor);
    MorViewModel& model = host().viewModel();
    // The counterpart of the locking in profileButtonClicked: off, but available again. It writes
    // only when the setting differs from that.
    if (!model.pointSelection.enabled || model.pointSelection.value)
        model.setPointSelectionState(false, true);
    if (!model.pointDeselection.enabled || model.pointDeselection.value)
        model.setPointDeselectionState(false, true);
}

void QvPointCloudTab::noticeCancelledProfileLine(bool topDownEnabled) {
    // The view gives the top-down switch back as the line ends, just before it sends the line. When no line has come
    // once the events of that moment are handled, the drawing was cancelled, and the selection must come back.
    if (!topDownEnabled || !m_awaitsProfileLine)
        return;
    // The zero timer fires once control is back in the event loop. After a finished line,
    // lineSelectionConfirmed has cleared the flag by then and nothing happens; after a cancel the
    // flag is still set and the selection is restored. The second look at the switch skips the
    // case in which it was locked again meanwhile. With the tab as context, the call is dropped if
    // the tab is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_awaitsProfileLine && host().viewModel().renderTopDown.enabled)
            endProfileLine();
    });
}

void QvPointCloudTab::pointCloudXray() {
    PointCloudCommands::pointCloudXray(host(), this);
}

QPushButton* QvPointCloudTab::makeCommandButton(const char* key, std::function<void()> command,
                                                bool closesColorDialog) {
    // One key serves as the text to translate and as the object name, so changing it also changes
    // the name by which the button can be found.
    auto* button = new QPushButton(tr(key));
    button->setObjectName(key);
    // The command is moved into the connection and lives as long as the button. The dialog is
    // closed before the command runs, so that its preview and colour pick do not stay active
    // beside another command.
    connect(button, &QPushButton::clicked, this, [this, command = std::move(command), closesColorDialog] {
        if (closesColorDialog)
            closeColorSelectDialog();
        command();
    });
    return button;
}

QWidget* QvPointCloudTab::makeTopBlock() {
    auto* block = new QWidget;
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins({});
    layout->addWidget(m_listCheckBox);
    // The stretch of 1 gives all spare height to the tree, as the block itself has the only
    // stretch in the panel.
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_pointsLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(m_deleteButton);
    row->addWidget(m_mergeButton);
    layout->addLayout(row);
    return block;
}

QWidget* QvPointCloudTab::makeViewOptions() {
    auto* group = makeGroup(tr("view_options"), {{m_heightmapButton, m_shadingButton, m_pointSnappingButton}});
    // The cast holds because makeGroup installs a QGridLayout. The buttons fill row 0, so the
    // label goes to row 1, column 0, and the slider spans columns 1 and 2.
    auto* grid = static_cast<QGridLayout*>(group->layout());
    grid->addWidget(new QLabel(tr("point_render_size")), 1, 0);
    grid->addWidget(m_pointSizeSlider, 1, 1, 1, 2);
    return group;
}

QWidget* QvPointCloudTab::makeSelectionGroup() {
    return makeGroup(tr("polygon_selection"), {{m_selectButton, m_deselectButton, m_clearButton},
                                               {m_deleteSelectedButton, m_deleteOtherButton, m_manipulatePointsButton},
                                               {m_undoButton, m_redoButton}});
}

QWidget* QvPointCloudTab::makeToolsGroup() {
    return makeGroup(tr("tools"), {{m_classifyButton, m_profileButton},
                                   {m_generatePointsButton, m_measurementButton},
                                   {m_reduceButton, m_xrayButton},
                                   {m_manualRegistrationButton, m_automaticRegistrationButton}});
}

void QvPointCloudTab::refreshButtonState() {
    // The base class sets the buttons it owns first; the rest of the method covers those of this
    // tab.
    QvTab::refreshButtonState();
    const auto& clouds = objects();
    const auto rendered = std::ranges::count_if(clouds, [](const auto& cloud) { return cloud->isRendered(); });
    // Merging one cloud yields a copy of it, so the same command is named after the count: 0 shown
    // gives a disabled "merge", 1 gives "duplicate", 3 gives "merge".
    m_mergeButton->setText(tr(rendered == 1 ? "duplicate" : "merge"));
    m_mergeButton->setEnabled(rendered > 0);
    // These commands need a cloud in the project, shown or not, unlike merging and profiles, which
    // need a rendered one.
    m_classifyButton->setEnabled(!clouds.empty());
    m_generatePointsButton->setEnabled(!clouds.empty());
    m_reduceButton->setEnabled(!clouds.empty());
    m_xrayButton->setEnabled(!clouds.empty());
    // The line of a profile is drawn in an orthographic view from above.
    const MorViewModel& model = host().viewModel();
    // A setting will do if it is on already or can still be switched on. A top-down view that is
    // off and locked therefore disables the profile button, while one that is on and locked does
    // not.
    const auto usable = [](const MorViewModel::Setting<bool>& entry) { return entry.value || entry.enabled; };
    m_profileButton->setEnabled(rendered > 0 && usable(model.renderTopDown) && usable(model.renderOrthoMode));
    m_automaticRegistrationButton->setEnabled(offersAutomaticRegistration());
    refreshHeightmapButtonState();
}

bool QvPointCloudTab::offersAutomaticRegistration() const {
    return objects().size() >= 2;
}

void QvPointCloudTab::refreshHeightmapButtonState() {
    const auto& clouds = objects();
    // Without clouds the button keeps the types it offered last.
    if (clouds.empty())
        return;
    // A type is offered as soon as one cloud has its attribute, rendered or not. If A has only
    // intensity and B only GPS times, both are offered, but returns are not.
    const auto any = [&clouds](bool (MorvanePointCloud::*has)() const) {
        return std::ranges::any_of(clouds, [has](const auto& cloud) { return ((*cloud).*has)(); });
    };
    m_heightmapButton->setAvailableTypes(any(&MorvanePointCloud::hasIntensity), any(&MorvanePointCloud::hasGpsTimes),
                                         any(&MorvanePointCloud::hasReturns), false);
}

void QvPointCloudTab::selectionChanged() {
    // A click on an empty box leads to the partial state first, which a user cannot mean, so it
    // counts as checked. setCheckState does not send clicked, so this does not call the method
    // again.
    if (m_listCheckBox->checkState() == Qt::PartiallyChecked)
        m_listCheckBox->setCheckState(Qt::Checked);
    const bool shown = m_listCheckBox->checkState() != Qt::Unchecked;
    for (const auto& cloud : objects()) {
        // Only clouds whose state differs are touched: with A shown and B hidden, ticking the box
        // changes and announces B alone. The flag is set before the notice, so listeners read the
        // new state.
        if (cloud->isRendered() != shown) {
            cloud->setRendered(shown);
            cloud->notifyRenderChanged();
        }
    }
    refreshButtonState();
}

void QvPointCloudTab::updatePointsText() {
    // The sum is 64 bits wide because several large clouds together can exceed 32 bits. Hidden
    // clouds do not count, and without a shown one the label says 0.
    std::uint64_t total = 0;
    for (const auto& cloud : objects())
        if (cloud->isRendered())
            total += cloud->size();
    m_pointsLabel->setText(tr("points_count").arg(QLocale().toString(static_cast<qulonglong>(total))));
}

namespace {

/// The object that a row stands for: a cloud, a group of external images or one of them; null for any other row.
const void* objectOfRow(const QModelIndex& index) {
    // The result is an identity to compare, not a pointer to use: the smart pointer taken from the
    // variant is gone on return, so nothing here keeps the object alive.
    const QVariant object = index.data(Qt::UserRole);
    if (object.canConvert<MorvanePointCloud::Ptr>())
        return object.value<MorvanePointCloud::Ptr>().get();
    if (object.canConvert<MorvaneExternalViewGroup::Ptr>())
        return object.value<MorvaneExternalViewGroup::Ptr>().get();
    if (object.canConvert<MorvaneExternalView::Ptr>())
        return object.value<MorvaneExternalView::Ptr>().get();
    return nullptr;
}

/// The row of `object` below `parent`, or an invalid index.
QModelIndex rowOfObject(const QAbstractItemModel& model, const void* object, const QModelIndex& parent = {}) {
    // Searches depth first, each row before its children, and returns the first match. The object
    // must not be null, since null would match the first row that stands for no object.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (objectOfRow(index) == object)
            return index;
        if (const QModelIndex found = rowOfObject(model, object, index); found.isValid())
            return found;
    }
    return {};
}

} // namespace

void QvPointCloudTab::rememberSelectedRow() {
    // Runs before the reset, while the indexes are still valid. Single selection makes the first
    // index sufficient. A row without an object, such as a class, is remembered as null, and its
    // selection is not restored.
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    m_selectedObject = selected.isEmpty() ? nullptr : objectOfRow(selected.front());
}

void QvPointCloudTab::selectRememberedRow() {
    // Taking the pointer and clearing the member in one step keeps no address beyond this reset.
    // An object removed meanwhile is simply not found, and the tree stays without a selection.
    const void* object = std::exchange(m_selectedObject, nullptr);
    if (!object)
        return;
    if (const QModelIndex index = rowOfObject(*m_model, object); index.isValid())
        m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void QvPointCloudTab::expandRowsInTreeView() {
    m_tree->resizeColumnToContents(0);
    // A variant can hold a null group pointer and still be convertible, hence the second test.
    const auto isViewGroup = [](const QModelIndex& index) {
        return index.data(Qt::UserRole).canConvert<MorvaneExternalViewGroup::Ptr>() &&
               index.data(Qt::UserRole).value<MorvaneExternalViewGroup::Ptr>();
    };
    // Opens the top rows and their children, except groups of external images, which stay folded
    // so that a long list of images does not push the clouds out of sight.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex top = m_model->index(row, 0);
        m_tree->setFirstColumnSpanned(row, {}, true);
        m_tree->expand(top);
        for (int child = 0; child < m_model->rowCount(top); ++child) {
            const QModelIndex index = m_model->index(child, 0, top);
            if (!isViewGroup(index))
                m_tree->expand(index);
        }
    }
}

void QvPointCloudTab::setPointRenderSize(int pointSize) {
    // The size goes two ways: into the view model as a float, and out as a signal with the
    // slider's whole number.
    host().viewModel().setRenderPointSize(static_cast<float>(pointSize));
    Q_EMIT pointRenderSize(pointSize);
}

void QvPointCloudTab::removeObjects(const Vector& clouds) {
    host().project()->removePointClouds(clouds);
}

void QvPointCloudTab::undoRendered() {
    // Undo and redo are limited to the rendered clouds, so the history of a hidden cloud stays
    // untouched.
    host().project()->undoPointClouds(renderedObjects());
}

void QvPointCloudTab::redoRendered() {
    host().project()->redoPointClouds(renderedObjects());
}

void QvPointCloudTab::deleteSelectedPoints(bool selected) {
    host().project()->deleteSelectedInPointClouds(selected);
}

void QvPointCloudTab::clearSelection() {
    host().project()->clearPointCloudSelection();
}

void QvPointCloudTab::selectInPolygons(const QVector<QPolygonF>& polygons) {
    // Hidden clouds are left out, so a polygon does not change the selection of points that the
    // user cannot see.
    for (const auto& cloud : renderedObjects())
        cloud->selectInPolygons(polygons, true);
}

void QvPointCloudTab::increaseHeight(double value) {
    // This and the next three methods differ only in the kind of manipulation and its values: one
    // height, none for the average, three offsets for a move.
    host().project()->manipulatePointClouds(Manipulation::IncreaseHeight, value);
}

void QvPointCloudTab::setHeight(double value) {
    host().project()->manipulatePointClouds(Manipulation::SetHeight, value);
}

void QvPointCloudTab::averageHeight() {
    host().project()->manipulatePointClouds(Manipulation::AverageHeight);
}

void QvPointCloudTab::movePoints(double dx, double dy, double dz) {
    host().project()->manipulatePointClouds(Manipulation::Move, dx, dy, dz);
}

// Selection by colour

void QvPointCloudTab::openColorSelectDialog() {
    // The guarded pointer turns null when the dialog is destroyed, which is what allows the next
    // one to open.
    if (m_colorDialog)
        return;
    MorViewModel& model = host().viewModel();
    m_pointSnappingButton->setChecked(false);
    // A polygon selection in progress would compete with the colour pick for clicks in the view,
    // so it is ended and its button locked. When the dialog is destroyed, the handler in
    // connectColorDialog sets the select button again from the view model.
    if (m_selectButton->isChecked()) {
        m_selectButton->setEnabled(false);
        model.setPointSelection(false);
    }
    if (m_deselectButton->isChecked()) {
        m_deselectButton->setEnabled(false);
        model.setPointDeselection(false);
    }
    // Without a controller the dialog still opens, only without picking colours from the view.
    if (cad::Controller* controller = host().cadController())
        controller->postToolSwitch(cad::Controller::ColorPick);

    // The dialog gets a bare pointer, so something else has to own the options once this method
    // returns; the copy of the shared pointer in the select connection does.
    const auto options = std::make_shared<ColorBasedSelection>();
    auto* dialog = new ColorBasedSelectionDialog(options.get(), this);
    dialog->setWindowFlag(Qt::Tool);
    m_colorDialog = dialog;
    connectColorDialog(*dialog, options);
    // Shown without exec, because the user has to click in the 3D view while the dialog is open.
    if (const QvRenderArea* view = host().renderArea())
        showBesideView(*dialog, *view);
    else
        dialog->show();
}

void QvPointCloudTab::closeColorSelectDialog() {
    if (m_colorDialog)
        m_colorDialog->close();
}

void QvPointCloudTab::connectColorDialog(ColorBasedSelectionDialog& dialog,
                                         const std::shared_ptr<ColorBasedSelection>& options) {
    using Dialog = ColorBasedSelectionDialog;
    const auto project = host().project();
    auto* observed = new Dialog::ObservedSet(options, host().renderArea(), &dialog);
    // Clouds present now are added by hand; the two connections below follow later changes.
    for (const auto& cloud : project->pointClouds())
        observed->add(cloud);
    const ObjectList<MorvanePointCloud>* clouds = &project->pointClouds();
    connect(clouds, &ObjectListSignals::inserted, observed,
            [observed, clouds](int first) { observed->add(clouds->at(first)); });
    // Uses the signal before the removal, because afterwards the index no longer leads to that
    // cloud.
    connect(clouds, &ObjectListSignals::aboutToBeRemoved, observed,
            [observed, clouds](int first) { observed->remove(clouds->at(first).get()); });

    connect(&dialog, &Dialog::settingsChanged, observed, &Dialog::ObservedSet::refresh);
    connect(&dialog, &Dialog::showPreview, observed, [observed] { observed->setValue(1); });
    connect(&dialog, &Dialog::hidePreview, observed, [observed] { observed->setValue(0); });
    // OK and Apply share this action. It reads the options when it runs, so it uses the settings
    // of that moment, not those at opening.
    const auto select = [this, options] { PointCloudCommands::selectByColor(host(), *options); };
    connect(&dialog, &QDialog::accepted, this, select);
    connect(&dialog, &Dialog::applyButtonClicked, this, select);

    cad::Controller* controller = host().cadController();
    // On a change of tab the pick tool is put down too, but only if it is still current, so a tool
    // chosen since then stays.
    connect(&host().tabSignals(), &TabHostSignals::tabChanged, &dialog, [controller, &dialog] {
        if (controller && controller->currentTool() == cad::Controller::ColorPick)
            controller->postToolSwitch(cad::Controller::NoTool);
        dialog.close();
    });
    const auto switchAndClose = [controller, &dialog] {
        if (controller)
            controller->postToolSwitch(cad::Controller::Edit);
        dialog.close();
    };
    connect(m_selectButton, &QToolButton::clicked, &dialog, switchAndClose);
    connect(m_deselectButton, &QPushButton::clicked, &dialog, switchAndClose);
    connect(m_manipulateMenu, &QMenu::aboutToShow, &dialog, &QDialog::close);
    if (controller) {
        // Any switch of the CAD tool closes the dialog, since picking is then over.
        connect(controller, &cad::Controller::toolSwitched, &dialog, &QDialog::close);
        connect(controller, &cad::Controller::hoveredItemChanged, &dialog, [this] { previewHoveredColor(); });
        // The pointer need not be kept: the dialog is the parent and deletes the handler.
        if (QvRenderArea* view = host().renderArea())
            new ColorPickClicks(*view, *controller, dialog);
    }
    // Runs from the QObject destructor, when the dialog's own part is already gone, so it may use
    // only the tab. The button follows the view model's present setting, which may have changed
    // while the dialog was open.
    connect(&dialog, &QObject::destroyed, this, [this] {
        m_selectButton->setEnabled(host().viewModel().pointSelection.enabled);
        if (cad::Controller* tool = host().cadController(); tool && tool->currentTool() == cad::Controller::ColorPick)
            tool->postToolSwitch(cad::Controller::NoTool);
    });
}

void QvPointCloudTab::previewHoveredColor() {
    const cad::Controller* controller = host().cadController();
    if (!m_colorDialog || !controller || !m_colorDialog->isLivePreviewChecked())
        return;
    using Hovered = cad::Controller::HoveredItem;
    const auto& hovered = controller->hoveredItem();
    // For a hovered item marked as current, the preview stays as it is.
    if (hovered && hovered->isCurrent)
        return;
    // A hovered cloud point lends its colour to the preview for as long as the mouse is on it;
    // moving to empty space or another kind of item takes the other branch. Only a click, through
    // ColorPickClicks, sets the colour.
    if (const auto* point = dynamic_cast<const Hovered::PointcloudPointParams*>(hovered.get())) {
        const RgbColor& color = point->snappedPoint.point.color;
        m_colorDialog->previewColor(QColor(color.red, color.green, color.blue));
    } else {
        m_colorDialog->restoreColor();
    }
}
