/*
 * Shows the offset, rotation, scale and center of a `TransformModel` in number boxes and writes
 * edits straight back to it. An edit runs from its box through `connectEdit` to a handler and into
 * the model; a change from elsewhere comes back by `changed` and `refreshFromModel`. `m_updating`
 * and signal blockers keep the two ways from feeding each other. The boxes show rounded values, so
 * the handlers of points and angles write only what still differs after rounding. Confirming just
 * saves the project check box and accepts, as the model holds the edits by then.
 */
#include "view/popups/registration/transform_box_popup.h"

#include "core/event_logger.h"
#include "core/settings/setting.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "pointcloud/registration/transform_model.h"
#include "view/popups/popup_settings.h"
#include "view/popups/registration/calculate_transformation_parameters_dialog.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Without a range of its own a `QDoubleSpinBox` stops at 99.99, far too low for map coordinates.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kLengthDecimals = 3;
constexpr int kAngleDecimals = 6;
// Also sets the smallest scale, 1e-9. Rounding to nine decimals is off by 5e-10 at most, which
// moves a point 1,000 km from the center by 0.5 mm.
constexpr int kScaleDecimals = 9;
constexpr double kScaleStep = 0.01;

QDoubleSpinBox* makeBox(int decimals, double minimum, double step, const QString& suffix) {
    auto* box = new DecimalField;
    box->setRange(minimum, kLargest);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setSuffix(unitSuffix(suffix));
    return box;
}

// The cast is unchecked: only for groups whose own layout is a form, as those of the axes,
// rotation and scale are. The project group has a `QVBoxLayout` and must not come here.
QFormLayout* formOf(QWidget* group) {
    return static_cast<QFormLayout*>(group->layout());
}

} // namespace

// `options` and `geometryData` are kept as pointers and used long after the constructor, so what
// they point to must outlive the dialog.
QvTransformBoxPopup::QvTransformBoxPopup(WindowHost& host, const QString& objectName, QvTransformBoxOptions* options,
                                         const std::shared_ptr<MorvaneGeometryData>* geometryData, QWidget* parent,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_host(host),
      m_csHandler(&host.csHandler()),
      m_objectName(objectName),
      m_geometryData(geometryData),
      m_options(options),
      m_model(options->model) {
    setUpDialog(*this, tr("transform_title"));
    keepWrappedLinesWhole(*this);
    // Accepting, rejecting and closing all delete the dialog, so it has to be made with `new`, and
    // a pointer to it is stale once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    TransformModel* model = options->model;
    connect(model, &QObject::destroyed, this, &QDialog::close);
    connect(model, &TransformModel::changed, this, &QvTransformBoxPopup::refreshFromModel);
    // Axis names, units and suffixes are read once, while the boxes are made; after a change of
    // the system they would label the numbers wrongly.
    connect(m_csHandler, &CsHandler::changed, this, &QDialog::close);

    auto* nameGroup = new QGroupBox(tr("object_name"));
    (new QVBoxLayout(nameGroup))->addWidget(new QLabel(objectName));
    QWidget* offsetGroup = makeAxesGroup("offset", m_offset, "offset");
    QWidget* rotationGroup = makeRotationGroup();
    QWidget* scaleGroup = makeScaleGroup();
    QWidget* centerGroup = makeAxesGroup("center_of_transformation", m_center, "center");
    QvUtils::setFormLabelsWidth({formOf(offsetGroup), formOf(rotationGroup), formOf(scaleGroup), formOf(centerGroup)},
                                true, true);

    auto* calculate = new QPushButton(tr("calculate_parameters"));
    connect(calculate, &QPushButton::clicked, this, &QvTransformBoxPopup::calculateParameters);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("confirm"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QvTransformBoxPopup::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(calculate);
    bottom->addWidget(buttons);

    // Unfolded, the groups are taller than a small screen: they scroll there, above buttons that stay in reach.
    auto* body = new QWidget;
    auto* groups = new QVBoxLayout(body);
    groups->setContentsMargins({});
    groups->addWidget(nameGroup);
    groups->addWidget(offsetGroup);
    groups->addWidget(rotationGroup);
    groups->addWidget(scaleGroup);
    groups->addWidget(makeProjectGroup());
    groups->addWidget(new ShowMoreWidget(centerGroup, false));
    groups->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollingDialogBody(body));
    layout->addLayout(bottom);

    // Needs every box to exist, so it comes after the groups are made.
    refreshFromModel();
    m_applyToProject->setChecked(PopupSettings::kTransformProject.value());
    // `setChecked` does not emit `clicked`, so the remembered choice is copied into the options by
    // hand.
    m_options->transformProject = m_applyToProject->isChecked();
}

// `QObject` drops connections only in its own destructor, after the members of this class are
// gone. Cutting them here keeps a late signal of the model from reaching a half-destroyed dialog.
QvTransformBoxPopup::~QvTransformBoxPopup() {
    if (m_model)
        m_model->disconnect(this);
}

QWidget* QvTransformBoxPopup::makeAxesGroup(const char* key, std::array<QDoubleSpinBox*, 3>& boxes,
                                            const char* prefix) {
    auto* group = new QGroupBox(tr(key));
    auto* form = new QFormLayout(group);
    // Told by address, here and in `stored`: `boxes` must be the member array itself, as a copy of
    // `m_offset` would be taken for the center.
    const bool isOffset = &boxes == &m_offset;
    for (int id = 1; id <= 3; ++id) {
        QDoubleSpinBox* box = makeBox(kLengthDecimals, -kLargest, 1, ' ' + m_csHandler->axisUnit(id));
        box->setObjectName(QString("%1_%2").arg(prefix).arg(id));
        form->addRow(QvUtils::labelled(m_csHandler->axisAbbreviation(id), QString()).trimmed(), box);
        boxes[std::size_t(id - 1)] = box;
        connectEdit(box, isOffset ? &QvTransformBoxPopup::offsetEdited : &QvTransformBoxPopup::centerEdited);
    }
    return group;
}

QWidget* QvTransformBoxPopup::makeRotationGroup() {
    auto* group = new QGroupBox(tr("rotation"));
    auto* form = new QFormLayout(group);
    // The order omega, phi, kappa is that of `m_rotation`, which `rotationEdited` and
    // `refreshFromModel` index in the same way.
    const char* keys[] = {"omega_rotation", "phi_rotation", "kappa_rotation"};
    const char* names[] = {"omega", "phi", "kappa"};
    for (std::size_t i = 0; i < 3; ++i) {
        QDoubleSpinBox* box = makeBox(kAngleDecimals, -kLargest, 1, QString(QChar(0x00B0)));
        box->setObjectName(names[i]);
        form->addRow(tr(keys[i]), box);
        m_rotation[i] = box;
        connectEdit(box, &QvTransformBoxPopup::rotationEdited);
    }
    return group;
}

QWidget* QvTransformBoxPopup::makeScaleGroup() {
    auto* group = new QGroupBox(tr("scale"));
    auto* form = new QFormLayout(group);
    // The minimum is the smallest step that the box can show, so a scale of zero or below cannot
    // be entered.
    m_scale = makeBox(kScaleDecimals, std::pow(10.0, -kScaleDecimals), kScaleStep, {});
    m_scale->setObjectName("scale");
    form->addRow(tr("factor"), m_scale);
    connectEdit(m_scale, &QvTransformBoxPopup::scaleEdited);
    return group;
}

QWidget* QvTransformBoxPopup::makeProjectGroup() {
    auto* group = new QGroupBox(tr("transform_project"));
    auto* column = new QVBoxLayout(group);
    m_applyToProject = new QCheckBox(tr("apply_to_project"));
    // Goes into the options at once, while the setting remembered for the next dialog waits for
    // `confirm`.
    connect(m_applyToProject, &QCheckBox::clicked, this,
            [this](bool checked) { m_options->transformProject = checked; });
    auto* description = new QLabel(QString("(%1)").arg(tr("apply_to_project_description")));
    description->setWordWrap(true);
    // What the list leaves out is said too, so that nobody takes a surface model left behind for a moved one.
    QString stays = tr("apply_to_project_stays");
    if (!m_options->keptObjectName.isEmpty())
        stays = tr("apply_to_project_keeps_reference").arg(m_options->keptObjectName) + " " + stays;
    auto* left = new QLabel(stays);
    left->setObjectName("project_stays");
    left->setWordWrap(true);
    column->addWidget(m_applyToProject);
    column->addWidget(description);
    column->addWidget(left);
    return group;
}

// Runs `handler` with `m_updating` set, so that the `changed` it causes in the model does not make
// `refreshFromModel` rewrite the box in which the user is still typing.
void QvTransformBoxPopup::connectEdit(QDoubleSpinBox* box, void (QvTransformBoxPopup::*handler)()) {
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, handler] {
        m_updating = true;
        (this->*handler)();
        m_updating = false;
    });
}

Eigen::Vector3d QvTransformBoxPopup::stored(const std::array<QDoubleSpinBox*, 3>& boxes) const {
    // Only the box that changed differs from the model once rounded: the others keep the model's full value.
    const TransformModel& model = *m_options->model;
    Eigen::Vector3d value = &boxes == &m_offset ? model.translation() : model.center();
    for (int id = 1; id <= 3; ++id) {
        const QDoubleSpinBox* box = boxes[std::size_t(id - 1)];
        const double shown = m_csHandler->toAxis(id, value.x(), value.y(), value.z());
        if (QString::number(shown, 'f', box->decimals()) != QString::number(box->value(), 'f', box->decimals()))
            m_csHandler->fromAxis(id, box->value(), value.x(), value.y(), value.z());
    }
    return value;
}

void QvTransformBoxPopup::offsetEdited() {
    m_options->model->setTranslation(stored(m_offset));
}

// Keeps unedited angles at full precision as `stored` does: a kappa of 30.12345678, shown as
// 30.123457, survives an edit of omega. The three angles go to the model in one call.
void QvTransformBoxPopup::rotationEdited() {
    TransformModel::Rotation rotation = m_options->model->rotation();
    double* angles[] = {&rotation.omega, &rotation.phi, &rotation.kappa};
    for (std::size_t i = 0; i < 3; ++i)
        if (QString::number(*angles[i], 'f', kAngleDecimals) !=
            QString::number(m_rotation[i]->value(), 'f', kAngleDecimals))
            *angles[i] = m_rotation[i]->value();
    m_options->model->setRotation(rotation);
}

// Needs no comparison: with a single box, its signal already means that this value was changed.
void QvTransformBoxPopup::scaleEdited() {
    m_options->model->setScale(m_scale->value());
}

void QvTransformBoxPopup::centerEdited() {
    m_options->model->setCenter(stored(m_center));
}

void QvTransformBoxPopup::showPoint(const Eigen::Vector3d& point, const std::array<QDoubleSpinBox*, 3>& boxes) {
    for (int id = 1; id <= 3; ++id) {
        QDoubleSpinBox* box = boxes[std::size_t(id - 1)];
        // Unblocked, the first box set would run its edit handler while the other two still show
        // old values; `stored` would take those for edits and write them back over the model's new
        // point.
        const QSignalBlocker blocker(box);
        box->setValue(m_csHandler->toAxis(id, point.x(), point.y(), point.z()));
    }
}

void QvTransformBoxPopup::refreshFromModel() {
    // The change came from one of the boxes, which already shows it.
    if (m_updating)
        return;
    const TransformModel& model = *m_options->model;
    showPoint(model.translation(), m_offset);
    showPoint(model.center(), m_center);
    const double angles[] = {model.rotation().omega, model.rotation().phi, model.rotation().kappa};
    for (std::size_t i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(m_rotation[i]);
        m_rotation[i]->setValue(angles[i]);
    }
    // Holds to the end of the function. Otherwise a scale of 0.1234567891 would return to the
    // model as the 0.123456789 that the box shows.
    const QSignalBlocker blocker(m_scale);
    m_scale->setValue(model.scale());
}

void QvTransformBoxPopup::calculateParameters() {
    // Declared before the dialog that is given its address, so that it is destroyed after it; the
    // result is read from here once the dialog is accepted. Any other ending leaves the model as
    // it was.
    ManualPairwiseRegistration job;
    CalculateTransformationParametersDialog dialog(m_host, &job, m_geometryData, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TransformModel& model = *m_options->model;
    const Eigen::Affine3d matrix(job.transformation());
    // The second argument is where the matrix takes the model's present center: a pure shift by
    // (5, 0, 0) with the center at (10, 0, 0) gives (15, 0, 0). `m_updating` is not set here, so
    // the boxes follow the model's `changed`.
    model.setFromMatrix(matrix, matrix * model.center());
    SQLITEEventLogger::instance().logEvent("objectTransformParameterCalculation",
                                           {{"points_count", static_cast<int>(job.sourcePoints().cols())}});
}

// Only here is the check box remembered, so a cancelled dialog leaves the stored setting as it
// was.
void QvTransformBoxPopup::confirm() {
    PopupSettings::kTransformProject.setValue(m_applyToProject->isChecked());
    accept();
}
