/*
 * Edits the plane box of the 3D view through number fields and picks the mesh or point cloud to
 * compute from. Changes travel both ways: the box's `changed` signal fills the fields with their
 * signals blocked, and an edited field sends its whole group back to the box through an `apply`
 * method. The box works in metres and world coordinates, and the conversion to display units and
 * axes happens where the fields are filled and read. `checkSource` decides whether Calculate is
 * enabled, and `mesh`, `pointCloud`, `resolution` and `boxTransform` give the choices to the
 * caller.
 */
#include "view/popups/orthoplane/orthoplane_calc_options_popup.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "ortho/true_ortho/true_orthophoto_calculation.h"
#include "project/mesh/mesh_cloud.h"
#include "view/cad/tools/controller.h"
#include "view/popups/processing/orthophoto_calculation_widget.h"
#include "view/render/boxes/orthoplane_box.h"
#include "view/render/render_area.h"
#include "view/widgets/controls/grouped_combo_box.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/display_units.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace {

constexpr int kResolutionDecimals = 2;
constexpr int kBoxDecimals = 3;
constexpr double kMostMetresPerPixel = 100;
constexpr double kLeastSize = 0.001;
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kToolOff = 0;

QDoubleSpinBox* makeBoxField(double minimum, double maximum, const QString& suffix = {}) {
    auto* field = new DecimalField;
    field->setRange(minimum, maximum);
    field->setDecimals(kBoxDecimals);
    field->setSingleStep(1);
    field->setSuffix(unitSuffix(suffix));
    return field;
}

/// Leaves a field that shows the value already alone, so that the text that the user types is not rewritten under
/// the cursor.
void setQuietly(QDoubleSpinBox* field, double value, const QString& suffix) {
    // With signals on, filling the field would call its `apply` method and send the rounded number
    // back to the box.
    const QSignalBlocker blocker(field);
    if (field->suffix() != unitSuffix(suffix))
        field->setSuffix(unitSuffix(suffix));
    // The threshold is half of the last shown digit. At three decimals that is 0.0005: a field
    // showing 12.345 is left alone for 12.3453 and rewritten for 12.346.
    if (std::abs(field->value() - value) >= 0.5 * std::pow(10.0, -field->decimals()))
        field->setValue(value);
}

/// The point of a cloud or a surface under the cursor, in the world.
std::optional<Eigen::Vector3d> hoveredPoint(const cad::Controller& controller) {
    using Hovered = cad::Controller::HoveredItem;
    // The cast of a null item is null too, so nothing under the cursor ends in `nullopt`, as does
    // an item of any other kind.
    const Hovered::Base* item = controller.hoveredItem().get();
    if (const auto* point = dynamic_cast<const Hovered::PointcloudPointParams*>(item))
        return point->snappedPoint.absolute();
    if (const auto* point = dynamic_cast<const Hovered::TrianglePointParams*>(item))
        return point->snappedPoint.absolute();
    return std::nullopt;
}

/// Of the points looked at, at most this many; a box around the one found is on the data all the same.
constexpr std::size_t kMostPointsLookedAt = 1'000'000;

/// A point of the object near `target` (world coordinates): the middle of a box may be where nothing is, as between
/// the wings of a building.
Eigen::Vector3d pointNearestTo(const MorvaneCloud& object, const Eigen::Vector3d& target) {
    // The object needs at least one shown point, because the search starts from the first.
    const std::span<const PointXYZRGBL> points = object.shownPoints();
    // The step grows with the cloud: 2,500,000 points give a step of 3 and about 833,000 looked
    // at, while anything below a million gives 1 and looks at them all.
    const std::size_t step = points.size() / kMostPointsLookedAt + 1;
    // The origin is subtracted in double before the cast. A float near 5,000,000 can only move in
    // steps of 0.5, so casting a world coordinate directly would lose the detail that the
    // comparison needs.
    const Eigen::Vector3f offset = (target - object.origin()).cast<float>();
    Eigen::Vector3f nearest = points.front().position();
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < points.size(); index += step)
        if (const float distance = (points[index].position() - offset).squaredNorm(); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = points[index].position();
        }
    return object.origin() + nearest.cast<double>();
}

} // namespace

// The view and the controller may both be null; the dialog then opens without a box or without
// tools. The box is switched on before the controls are built, because `buildControls` ends in
// `checkSource`, which looks for it.
QvOrthoplaneCalcOptionsPopup::QvOrthoplaneCalcOptionsPopup(const CsHandler& handler, MorvaneMesh::Vector meshes,
                                                           MorvanePointCloud::Vector clouds, QvRenderArea* view,
                                                           cad::Controller* controller, QWidget* parent,
                                                           Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_handler(handler),
      m_meshes(std::move(meshes)),
      m_clouds(std::move(clouds)),
      m_view(view),
      m_controller(controller),
      m_sizeUnit(displayLengthUnit(handler)),
      m_resolutionUnit(displayResolutionUnit(handler)),
      m_resolution(new DecimalField),
      m_size(new QLabel("0")),
      m_source(new GroupedComboBox),
      m_definitionLine(new QPushButton(tr("definition_line"))),
      m_flip(new QPushButton(tr("flip_box"))),
      m_error(new QLabel) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (view) {
        // The dialog has no use without its view and closes with it.
        connect(view, &QObject::destroyed, this, &QWidget::close);
        view->toggleOrthoplaneBox(true);
        QvOrthoplaneBox* box = view->orthoplaneBox().get();
        connect(box, &QvOrthoplaneBox::changed, this, [this] {
            updateSizeLabel();
            updateFromBox();
        });
        // Unchecking the button also switches the tool off, through the `toggled` connection made
        // in `buildControls`.
        connect(box, &QvOrthoplaneBox::definitionLineConfirmed, m_definitionLine,
                [this] { m_definitionLine->setChecked(false); });
    }
    switchTool(kToolOff);
    followDefinitionLine();
    buildControls();

    // As a page of a tab widget, the dialog takes the tool up again when the tab changes. The tool
    // is switched explicitly because `setChecked` emits nothing when the button is already
    // checked.
    if (auto* tabs = qobject_cast<QTabWidget*>(parent))
        connect(tabs, &QTabWidget::currentChanged, this, [this] {
            switchTool(QvOrthoplaneBox::kDefinitionLineTool);
            m_definitionLine->setChecked(true);
            checkSource();
            updateResolutionUnit();
            updateFromBox();
        });
    updateResolutionUnit();
    updateFromBox();
    // This must follow `buildControls`: only then is `toggled` connected, and it is that signal
    // which starts the definition line tool.
    m_definitionLine->setChecked(true);
    // A change of coordinate system can alter the units, the axis names and the shown position
    // while the box stays where it is, so all of them are derived again.
    connect(&m_handler, &CsHandler::changed, this, [this] {
        updateResolutionUnit();
        updateFromBox();
        updateSizeLabel();
    });
}

// Undoes what the constructor did to the view and the controller: the box goes away and no tool
// stays active.
QvOrthoplaneCalcOptionsPopup::~QvOrthoplaneCalcOptionsPopup() {
    if (m_view)
        m_view->toggleOrthoplaneBox(false);
    switchTool(kToolOff);
}

// The box is the receiver of both connections, so they end with it. Positions over anything but a
// cloud or a surface are not passed on, and the box keeps the last point it was given.
void QvOrthoplaneCalcOptionsPopup::followDefinitionLine() {
    if (!m_view || !m_controller)
        return;
    QvOrthoplaneBox* box = m_view->orthoplaneBox().get();
    connect(m_controller, &cad::Controller::toolSwitched, box, &QvOrthoplaneBox::onToolSwitched);
    connect(m_controller, &cad::Controller::hoveredItemChanged, box, [box, controller = m_controller] {
        if (const auto point = hoveredPoint(*controller))
            box->onHoveredPoint(*point);
    });
}

void QvOrthoplaneCalcOptionsPopup::switchTool(int tool) {
    if (m_controller)
        m_controller->postToolSwitch(tool);
}

// Null when there is no view, no box or a disabled box. The `apply` and `update` methods go
// through this, so they do nothing without a box on show.
QvOrthoplaneBox* QvOrthoplaneCalcOptionsPopup::shownBox() const {
    if (!m_view || !m_view->orthoplaneBox() || !m_view->orthoplaneBox()->isEnabled())
        return nullptr;
    return m_view->orthoplaneBox().get();
}

void QvOrthoplaneCalcOptionsPopup::buildControls() {
    setWindowTitle(tr("orthoplane_calculation"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_resolution->setObjectName("resolutionSpin");
    m_resolution->setDecimals(kResolutionDecimals);
    m_resolution->setMinimum(leastShownValue(kResolutionDecimals));
    m_resolution->setSingleStep(1);
    // One step above the minimum is the starting value. It is set before the signal is connected,
    // so `updateSizeLabel` is not called while the controls are still being built.
    m_resolution->stepUp();
    connect(m_resolution, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &QvOrthoplaneCalcOptionsPopup::updateSizeLabel);
    m_size->setObjectName("sizeLabel");
    m_error->setObjectName("errorLabel");
    m_error->setStyleSheet("QLabel { color: red; }");
    m_error->setWordWrap(true);
    m_error->hide();

    auto* buttons = new QDialogButtonBox(Qt::Horizontal);
    m_calculate = buttons->addButton(tr("calculate"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_source->setObjectName("sourceCombo");
    // The list is filled and its first choice made before `currentIndexChanged` is connected;
    // `checkSource` uses the Calculate button and the error label and is called once at the end
    // instead.
    addOrthophotoSources(*m_source, m_meshes, m_clouds, m_sizeUnit);
    selectSource();
    connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QvOrthoplaneCalcOptionsPopup::checkSource);

    m_definitionLine->setCheckable(true);
    // The button's state drives the tool whether the user clicks it or the code checks it.
    connect(m_definitionLine, &QPushButton::toggled, this,
            [this](bool on) { switchTool(on ? QvOrthoplaneBox::kDefinitionLineTool : kToolOff); });
    connect(m_flip, &QPushButton::clicked, this, [this] {
        if (m_view && m_view->orthoplaneBox())
            m_view->orthoplaneBox()->flip();
    });

    auto* form = new QFormLayout;
    form->addRow(tr("desired_resolution"), m_resolution);
    form->addRow(tr("dof_size"), m_size);
    form->addRow(tr("source"), m_source);
    auto* lineButtons = new QHBoxLayout;
    lineButtons->addWidget(m_definitionLine);
    lineButtons->addWidget(m_flip);
    lineButtons->addStretch();
    form->addRow(lineButtons);

    auto* groups = new QHBoxLayout;
    groups->addWidget(makeRotationGroup());
    groups->addWidget(makeSizeGroup());
    groups->addWidget(makePositionGroup());
    QList<QFormLayout*> groupForms;
    // Each widget in this row must have a `QFormLayout`, since the cast does not check it. A group
    // added here with another layout would break the label alignment.
    for (int item = 0; item < groups->count(); ++item)
        groupForms << static_cast<QFormLayout*>(groups->itemAt(item)->widget()->layout());
    QvUtils::setFormLabelsWidth(groupForms, false, true);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    // The dialog keeps to its size hint, so it grows and shrinks as the error label appears and
    // goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form);
    layout->addLayout(groups);
    layout->addWidget(m_error);
    layout->addLayout(bottom);
    checkSource();
}

// Title and labels arrive as untranslated keys, marked by the callers with `QT_TR_NOOP`, and are
// translated here. The three fields must exist already. They share one `apply` method, because the
// box takes its three values together.
QWidget* QvOrthoplaneCalcOptionsPopup::makeGroup(const char* title, const std::array<const char*, 3>& labels,
                                                 std::array<QDoubleSpinBox*, 3>& fields, const QString& name,
                                                 void (QvOrthoplaneCalcOptionsPopup::*apply)()) {
    auto* group = new QGroupBox(tr(title));
    auto* form = new QFormLayout(group);
    for (std::size_t axis = 0; axis < fields.size(); ++axis) {
        fields[axis]->setObjectName(name + QString::number(axis));
        connect(fields[axis], qOverload<double>(&QDoubleSpinBox::valueChanged), this, apply);
        form->addRow(tr(labels[axis]), fields[axis]);
    }
    return group;
}

// The order yaw, pitch, roll is the index order in which `updateFromBox` reads the angles and
// `applyRotation` writes them.
QWidget* QvOrthoplaneCalcOptionsPopup::makeRotationGroup() {
    for (QDoubleSpinBox*& field : m_rotation)
        field = makeBoxField(-180, 180, QString(QChar(0x00B0)));
    return makeGroup(QT_TR_NOOP("rotation"),
                     {QT_TR_NOOP("yaw_rotation"), QT_TR_NOOP("pitch_rotation"), QT_TR_NOOP("roll_rotation")},
                     m_rotation, "rotation", &QvOrthoplaneCalcOptionsPopup::applyRotation);
}

// These fields hold display units, so the minimum of 0.001 is in that unit and not in metres. It
// keeps every side above zero.
QWidget* QvOrthoplaneCalcOptionsPopup::makeSizeGroup() {
    for (QDoubleSpinBox*& field : m_sizes) {
        field = makeBoxField(kLeastSize, kLargest);
        // A width of 0 becomes the least one, not the one before.
        field->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }
    return makeGroup(QT_TR_NOOP("size"),
                     {QT_TR_NOOP("width_size"), QT_TR_NOOP("height_size"), QT_TR_NOOP("depth_size")}, m_sizes, "size",
                     &QvOrthoplaneCalcOptionsPopup::applySize);
}

// Built apart from `makeGroup` because its labels are not fixed: they name the axes of the
// coordinate system and stay empty until `updateResolutionUnit` fills them.
QWidget* QvOrthoplaneCalcOptionsPopup::makePositionGroup() {
    auto* group = new QGroupBox(tr("position"));
    auto* form = new QFormLayout(group);
    for (std::size_t axis = 0; axis < m_position.size(); ++axis) {
        m_position[axis] = makeBoxField(-kLargest, kLargest);
        m_position[axis]->setObjectName(QString("position%1").arg(axis));
        connect(m_position[axis], qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &QvOrthoplaneCalcOptionsPopup::applyPosition);
        m_positionLabels[axis] = new QLabel;
        form->addRow(m_positionLabels[axis], m_position[axis]);
    }
    return group;
}

// Null when the current row holds a point cloud or the list is empty, since a variant of another
// type converts to an empty pointer. `pointCloud` works the same way for meshes.
MorvaneMesh::Ptr QvOrthoplaneCalcOptionsPopup::mesh() const {
    return m_source->currentData().value<MorvaneMesh::Ptr>();
}

MorvanePointCloud::Ptr QvOrthoplaneCalcOptionsPopup::pointCloud() const {
    return m_source->currentData().value<MorvanePointCloud::Ptr>();
}

// In metres per pixel: 2 in a unit with factor 0.01 gives 0.02.
double QvOrthoplaneCalcOptionsPopup::resolution() const {
    return m_resolution->value() * m_resolutionUnit.factor;
}

// The matrix is copied, so moving the box later does not change what the caller received.
std::shared_ptr<Eigen::Matrix4d> QvOrthoplaneCalcOptionsPopup::boxTransform() const {
    if (!m_view || !m_view->orthoplaneBox())
        return nullptr;
    return std::make_shared<Eigen::Matrix4d>(m_view->orthoplaneBox()->boxMatrix());
}

// The selection may stay on the same row, which emits no signal, so the check is made explicitly.
void QvOrthoplaneCalcOptionsPopup::setPreferMesh(bool preferMesh) {
    m_preferMesh = preferMesh;
    selectSource();
    checkSource();
}

void QvOrthoplaneCalcOptionsPopup::selectSource() {
    // A mesh without texture gives no orthophoto on a plane: a source that can give one comes first, of the preferred
    // kind before the other, and on show before hidden.
    const auto firstRow = [this](bool meshes, bool needsRendered, bool needsUsable) {
        for (int row = 0; row < m_source->count(); ++row) {
            const QVariant data = m_source->itemData(row);
            const MorvaneMesh::Ptr mesh = data.value<MorvaneMesh::Ptr>();
            // The raw pointer stays valid through this turn of the loop because `data` holds the
            // object. A row of the other kind gives null and is passed over.
            const MorvaneCloud* object =
                meshes ? static_cast<const MorvaneCloud*>(mesh.get()) : data.value<MorvanePointCloud::Ptr>().get();
            // A point cloud always counts as usable here; only a mesh is asked for textures.
            if (object && (!needsRendered || object->isRendered()) && (!needsUsable || !mesh || mesh->hasTextures()))
                return row;
        }
        return -1;
    };
    const bool preferred = m_preferMesh;
    // Each entry is kind, rendered, usable. With meshes preferred, a visible mesh without texture
    // and a hidden cloud, the first three find nothing and the fourth picks the cloud. The last
    // two accept a mesh without texture when nothing better exists, and `sourceError` then
    // explains it.
    const std::array<std::array<bool, 3>, 6> choices{{{preferred, true, true},
                                                      {preferred, false, true},
                                                      {!preferred, true, true},
                                                      {!preferred, false, true},
                                                      {preferred, true, false},
                                                      {preferred, false, false}}};
    // If no entry matches, the current row is left as it is.
    for (const auto& [meshes, rendered, usable] : choices)
        if (const int row = firstRow(meshes, rendered, usable); row >= 0)
            return m_source->setCurrentIndex(row);
}

MorvaneCloud* QvOrthoplaneCalcOptionsPopup::sourceObject() const {
    if (const MorvaneMesh::Ptr mesh = this->mesh())
        return mesh.get();
    return pointCloud().get();
}

// Moves the box to the source only when the two are apart, for instance after choosing a source
// elsewhere. An empty source has no place to move to and is ignored.
void QvOrthoplaneCalcOptionsPopup::placeBoxOnSource() {
    QvOrthoplaneBox* box = shownBox();
    const MorvaneCloud* source = sourceObject();
    if (!box || !source || !source->size())
        return;
    // The bounding box is relative to the object's origin: 0 to 20 with an origin of 500,000
    // becomes 500,000 to 500,020, which can be compared with the box in the world.
    const Eigen::AlignedBox3d data = source->boundingBox().translated(source->origin());
    Eigen::Vector3d least, most;
    box->boundingBox(least, most);
    // A box that the user placed over this source stays where it is.
    if (data.intersects(Eigen::AlignedBox3d(least, most)))
        return;
    box->resetAround(pointNearestTo(*source, data.center()));
}

// Returns the first reason that prevents a calculation, or an empty text when there is none. The
// source is judged before the box, so a missing source is reported even if the box is missing too.
QString QvOrthoplaneCalcOptionsPopup::sourceError() const {
    const MorvaneMesh::Ptr mesh = this->mesh();
    if (!mesh && !pointCloud())
        return tr("error_no_mesh_or_point_cloud");
    // On a custom plane only a true orthophoto is made, which a DSM without texture cannot give.
    if (mesh && !mesh->hasTextures())
        return tr("error_no_texture");
    if (!shownBox())
        return tr("error_no_box");
    return {};
}

// The box is placed first, since the size label and the checks read it afterwards. The line and
// flip buttons depend on the box alone, so the plane can still be set up while the source is
// refused.
void QvOrthoplaneCalcOptionsPopup::checkSource() {
    placeBoxOnSource();
    const QString error = sourceError();
    updateSizeLabel();
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    m_calculate->setEnabled(error.isEmpty());
    m_definitionLine->setEnabled(shownBox() != nullptr);
    m_flip->setEnabled(shownBox() != nullptr);
}

void QvOrthoplaneCalcOptionsPopup::updateResolutionUnit() {
    m_sizeUnit = displayLengthUnit(m_handler);
    m_resolutionUnit = displayResolutionUnit(m_handler);
    m_resolution->setSuffix(unitSuffix(m_resolutionUnit.symbol + "/px"));
    // The limit is fixed in metres and converted to the unit on display: with a factor of 0.01 the
    // field goes up to 10,000.
    m_resolution->setMaximum(kMostMetresPerPixel / m_resolutionUnit.factor);
    for (std::size_t axis = 0; axis < m_positionLabels.size(); ++axis)
        m_positionLabels[axis]->setText(
            QvUtils::labelled(m_handler.axisAbbreviation(int(axis) + 1), QString()).trimmed());
}

void QvOrthoplaneCalcOptionsPopup::updateSizeLabel() {
    // Set first, so that both the missing box and the exception below leave this text standing.
    m_size->setText(tr("n_a"));
    const QvOrthoplaneBox* box = shownBox();
    if (!box)
        return;
    try {
        const QSize size = TrueOrthophotoCalculation::imageSize(box->boxMatrix(), resolution());
        const QLocale locale;
        m_size->setText(
            QStringLiteral("%1%2%3").arg(locale.toString(size.width()), QChar(0x00D7), locale.toString(size.height())));
    } catch (const std::invalid_argument&) {
        // A size that no image can have stays "N/A".
    }
}

// The fields are written with their signals blocked, so following the box does not move it again.
void QvOrthoplaneCalcOptionsPopup::updateFromBox() {
    const QvOrthoplaneBox* box = shownBox();
    if (!box)
        return;
    std::array<double, 3> angles{};
    box->angles(angles[0], angles[1], angles[2]);
    for (std::size_t axis = 0; axis < angles.size(); ++axis)
        setQuietly(m_rotation[axis], angles[axis], m_rotation[axis]->suffix());
    const Eigen::Vector3d sizes = box->sizes();
    // Metres divided by the factor give the shown number: 2.5 m at a factor of 0.01 reads 250.
    // `applySize` multiplies by the same factor on the way back.
    for (std::size_t axis = 0; axis < m_sizes.size(); ++axis)
        setQuietly(m_sizes[axis], sizes[int(axis)] / m_sizeUnit.factor, m_sizeUnit.symbol);
    const Eigen::Vector3d& p = box->position();
    // The height conversion takes x and y as well, as the third axis may depend on the place.
    const std::array<double, 3> shown{m_handler.toAxis1(p.x(), p.y()), m_handler.toAxis2(p.x(), p.y()),
                                      m_handler.toAxis3(p.x(), p.y(), p.z())};
    for (std::size_t axis = 0; axis < m_position.size(); ++axis)
        setQuietly(m_position[axis], shown[axis], m_handler.axisUnit(int(axis) + 1));
}

// All three angles are sent, whichever field was edited.
void QvOrthoplaneCalcOptionsPopup::applyRotation() {
    if (QvOrthoplaneBox* box = shownBox())
        box->setAngles(m_rotation[0]->value(), m_rotation[1]->value(), m_rotation[2]->value());
}

void QvOrthoplaneCalcOptionsPopup::applySize() {
    if (QvOrthoplaneBox* box = shownBox()) {
        const double f = m_sizeUnit.factor;
        box->setSizes(m_sizes[0]->value() * f, m_sizes[1]->value() * f, m_sizes[2]->value() * f);
    }
}

void QvOrthoplaneCalcOptionsPopup::applyPosition() {
    QvOrthoplaneBox* box = shownBox();
    if (!box)
        return;
    // Starting from the present position gives each conversion a full point to work on. The third
    // axis comes last because it takes the x and y that the first two have settled.
    Eigen::Vector3d point = box->position();
    m_handler.fromAxis1(m_position[0]->value(), point.x(), point.y());
    m_handler.fromAxis2(m_position[1]->value(), point.x(), point.y());
    m_handler.fromAxis3(m_position[2]->value(), point.x(), point.y(), point.z());
    box->setPosition(point);
}
