#include "view/tabs/tab_base.h"

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/cad/tools/controller.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/clouds/cloud_offset_dialog.h"
#include "view/tabs/registration_commands.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/heightmap/heightmap_button.h"
#include "view/widgets/models/view_model.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr double kLowestHeight = -1000;
constexpr double kHighestHeight = 10000;
constexpr int kHeightDecimals = 3;

QPushButton* makeButton(const char* key, QWidget* parent, bool checkable = false) {
    auto* button = new QPushButton(QvTabBase::tabText(key), parent);
    button->setCheckable(checkable);
    return button;
}

} // namespace

MenuToolButton::MenuToolButton(QWidget* parent) : QToolButton(parent) {
    setPopupMode(QToolButton::MenuButtonPopup);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize MenuToolButton::sizeHint() const {
    return QToolButton::sizeHint() + QSize(0, 4);
}

QString QvTabBase::tabText(const char* key) {
    return QCoreApplication::translate("QvTab", key);
}

QvTabBase::QvTabBase(TabHost& host, bool showAuxiliaryObjects, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_showAuxiliaryObjects(showAuxiliaryObjects), m_host(host) {
    m_deleteButton = makeButton("delete", this);
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { deleteRenderedObjects(); });
    m_undoButton = makeButton("undo", this);
    connect(m_undoButton, &QPushButton::clicked, this, [this] { undoRendered(); });
    m_redoButton = makeButton("redo", this);
    connect(m_redoButton, &QPushButton::clicked, this, [this] { redoRendered(); });

    m_heightmapButton = new HeightmapButton(this);
    connect(m_heightmapButton, &HeightmapButton::typeChanged, this, &QvTabBase::heightmapTypeChanged);
    createToggles();
    createSelectionBlock();
    createManipulations();

    m_manualRegistrationButton = makeButton("manual_registration", this);
    connect(m_manualRegistrationButton, &QPushButton::clicked, this,
            [this] { RegistrationCommands::registerByPoints(m_host, nullptr, this); });
}

void QvTabBase::createToggles() {
    MorViewModel& model = m_host.viewModel();
    m_shadingButton = makeButton("shading", this, true);
    model.mirror(m_shadingButton, &MorViewModel::renderShading);

    m_pointSnappingButton = makeButton("point_snapping", this, true);
    // Before the mirror, so that measuring has ended when snapping begins.
    connect(m_pointSnappingButton, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            m_measurementButton->setChecked(false);
    });
    model.mirror(m_pointSnappingButton, &MorViewModel::pointSnapping);

    m_measurementButton = makeButton("measurement", this, true);
    const cad::Controller* controller = m_host.cadController();
    m_measurementButton->setChecked(controller && controller->isMeasureTool());
    m_measurementButton->setEnabled(controller != nullptr);
    connect(m_measurementButton, &QPushButton::toggled, this, [this](bool on) {
        if (on) {
            MorViewModel& switches = m_host.viewModel();
            switches.setPointSnapping(false);
            switches.setPointSelection(false);
        }
        switchTool(on ? cad::Controller::Measure : cad::Controller::NoTool);
    });
    if (controller)
        connect(controller, &cad::Controller::toolSwitchFinalized, this, [this] {
            if (isVisible())
                syncMeasurementButton();
        });
}

void QvTabBase::createSelectionBlock() {
    MorViewModel& model = m_host.viewModel();
    m_selectButton = new MenuToolButton(this);
    m_selectButton->setText(tabText("select"));
    model.mirror(m_selectButton, &MorViewModel::pointSelection);
    m_selectMenu = new QMenu(m_selectButton);
    m_fromCadAction = m_selectMenu->addAction(tabText("from_cad"), this, [this] { selectPointsFromCad(); });
    m_selectButton->setMenu(m_selectMenu);

    m_deselectButton = makeButton("deselect", this, true);
    model.mirror(m_deselectButton, &MorViewModel::pointDeselection);

    m_deleteSelectedButton = makeButton("delete_selected", this);
    connect(m_deleteSelectedButton, &QPushButton::clicked, this, [this] { deleteSelectedPoints(true); });
    m_deleteOtherButton = makeButton("delete_other", this);
    connect(m_deleteOtherButton, &QPushButton::clicked, this, [this] { deleteSelectedPoints(false); });
    m_clearButton = makeButton("clear", this);
    connect(m_clearButton, &QPushButton::clicked, this, [this] { clearSelection(); });
}

void QvTabBase::createManipulations() {
    m_setHeightAction = new QAction(tabText("set_height"), this);
    connect(m_setHeightAction, &QAction::triggered, this, [this] {
        if (const auto height = askHeight("set_planar_to_dialog", "height_dialog"))
            setHeight(*height);
    });
    m_increaseHeightAction = new QAction(tabText("increase_height"), this);
    connect(m_increaseHeightAction, &QAction::triggered, this, [this] {
        if (const auto change = askHeight("increase_height_dialog", "increase_height_for_dialog"))
            increaseHeight(*change);
    });
    m_averageHeightAction = new QAction(tabText("average_height"), this);
    connect(m_averageHeightAction, &QAction::triggered, this, [this] { averageHeight(); });
    m_moveAction = new QAction(tabText("move"), this);
    connect(m_moveAction, &QAction::triggered, this, &QvTabBase::showMoveDialog);

    // Without a parent, so that it is no child window of the button; it goes with the tab.
    m_manipulateMenu = new QMenu;
    connect(this, &QObject::destroyed, m_manipulateMenu, &QObject::deleteLater);
    m_manipulateMenu->addActions({m_setHeightAction, m_increaseHeightAction, m_averageHeightAction, m_moveAction});
    m_manipulatePointsButton = makeButton("manipulate_points", this);
    m_manipulatePointsButton->setMenu(m_manipulateMenu);
}

void QvTabBase::showHeightmapType(HeightmapType type) {
    const QSignalBlocker quiet(m_heightmapButton);
    m_heightmapButton->setHeightmapType(type);
}

void QvTabBase::switchTool(int tool) {
    if (cad::Controller* controller = m_host.cadController())
        controller->postToolSwitch(tool);
}

void QvTabBase::syncMeasurementButton() {
    const cad::Controller* controller = m_host.cadController();
    const QSignalBlocker blocker(m_measurementButton);
    m_measurementButton->setChecked(controller && controller->isMeasureTool());
}

void QvTabBase::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!visible)
        return;
    Q_EMIT renderRequested(std::exchange(m_renderPending, false));
    m_host.viewModel().setPointSnapping(false);
    m_host.viewModel().setPointSelection(false);
    switchTool(cad::Controller::NoTool);
    syncMeasurementButton();
}

void QvTabBase::requestRender(bool resetCamera) {
    if (isVisible())
        Q_EMIT renderRequested(resetCamera);
    else
        m_renderPending = true;
}

void QvTabBase::refreshButtonState() {
    m_deleteButton->setEnabled(hasRenderedObjects());
    m_manualRegistrationButton->setEnabled(hasObjects());
    m_undoButton->setEnabled(anyRenderedObjectHas(true));
    m_redoButton->setEnabled(anyRenderedObjectHas(false));
}

void QvTabBase::selectPointsFromCad() {
    const auto shapes = CADLayerSelectionDialog::askForClosedLines(
        *m_host.project()->geometryData(),
        {tabText("cad_selection_popup_title"), tabText("cad_selection_popup_notice"), tabText("calculate"),
         tabText("cad_selection_popup_title"), tabText("cad_selection_no_data")},
        this);
    if (!shapes)
        return;
    m_host.runTask(true, [&](MorOutStream* stream) {
        Q_EMIT stream->progressEnable(true);
        selectInPolygons(*shapes);
    });
}

std::optional<double> QvTabBase::askHeight(const char* title, const char* label) {
    const CsHandler::Axis& axis = m_host.csHandler().axis(3);
    const double factor = axis.unitFactor;
    bool accepted = false;
    const double value =
        QInputDialog::getDouble(this, tabText(title), tabText(label).arg(axis.unitSymbol), 0, kLowestHeight / factor,
                                kHighestHeight / factor, kHeightDecimals, &accepted);
    if (!accepted)
        return std::nullopt;
    return value * factor;
}

void QvTabBase::showMoveDialog() {
    CloudOffsetDialog dialog(m_host.csHandler(), movesVerticallyOnly(), this);
    if (dialog.exec() == QDialog::Accepted)
        movePoints(dialog.offsetX(), dialog.offsetY(), dialog.offsetZ());
}
