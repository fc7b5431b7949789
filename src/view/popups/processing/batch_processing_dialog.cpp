/*
 * Builds a list of checkable steps beside a stack of option pages and judges the whole selection
 * again whenever a box is toggled or a page reports changed options. Each list item carries
 * pointers to its check box, label and page, which ties a row to its widgets. A validation turns
 * the boxes into the map m_enabled, tells the later pages whether an earlier step will supply
 * their input, and then looks for the first broken rule, which blocks Run. The queries about
 * enabled steps read that map and not the boxes. The rows, the error label and the Run button must
 * all exist before the first validation.
 */
#include "view/popups/processing/batch_processing_dialog.h"

#include "view/popups/processing/bundle_adjustment_widget.h"
#include "view/popups/processing/dense_reconstruction_widget.h"
#include "view/popups/processing/dsm_calculation_widget.h"
#include "view/popups/processing/mesh_calculation_widget.h"
#include "view/popups/processing/orientation_widget.h"
#include "view/popups/processing/orthophoto_calculation_widget.h"
#include "view/popups/processing/popup_widget_combiner.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Item data roles above Qt::UserRole (256), clear of the roles that Qt's views use themselves.
constexpr int kCheckBoxRole = 258;
constexpr int kTitleRole = 259;
constexpr int kWidgetRole = 260;
constexpr int kLeastControlTargets = 3;

// The values are row indexes of the list, so their order must be that of the addStep calls in
// addSteps.
enum Row { BundleAdjustmentRow, OrientationRow, DenseRow, MeshRow, OrthophotoRow };

QCheckBox* checkBoxOf(const QListWidgetItem* item) {
    return item->data(kCheckBoxRole).value<QCheckBox*>();
}

PopupWidgetBase* widgetOf(const QListWidgetItem* item) {
    return item->data(kWidgetRole).value<PopupWidgetBase*>();
}

// The keys are translated in the dialog's own context by validateSteps, which asks only when there
// is a problem. A new Problem needs a case here as well as a rule in findProblem.
const char* messageKey(QvBatchProcessingDialog::Problem problem) {
    using Problem = QvBatchProcessingDialog::Problem;
    switch (problem) {
    case Problem::NoSteps:
        return "no_steps_enabled";
    case Problem::OrientationWithoutScene:
        return "orientation_previous_step";
    case Problem::OrientationInLocalFrame:
        return "orientation_bundle_local";
    case Problem::DenseWithoutScene:
        return "recon_previous_step";
    case Problem::DsmWithoutCloud:
        return "dsm_previous_step";
    case Problem::MeshWithoutCloud:
        return "mesh_previous_step";
    case Problem::OrthophotoWithoutSource:
        return "orthophoto_previous_step";
    case Problem::OrthophotoOfUntexturedMesh:
        return "orthophoto_mesh_no_texturizer";
    case Problem::OrthophotoOptions:
        return "orthophoto_options_error";
    case Problem::None:
        break;
    }
    return "";
}

} // namespace

Q_DECLARE_METATYPE(QCheckBox*)
Q_DECLARE_METATYPE(QLabel*)
Q_DECLARE_METATYPE(PopupWidgetBase*)

QvBatchProcessingDialog::QvBatchProcessingDialog(const CsHandler& handler, const MorvaneProject::Ptr& project,
                                                 const BatchRecords& records, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_handler(handler),
      m_project(project),
      m_steps(new QListWidget),
      m_pages(new QStackedLayout),
      m_error(new QLabel),
      m_runButton(nullptr) {
    setUpDialog(*this, tr("title"));
    auto* outer = new QVBoxLayout(this);
    // The dialog keeps to its size hint, so it grows and shrinks as the error text comes and goes,
    // and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* columns = new QHBoxLayout;
    auto* steps = new QGroupBox(tr("steps"));
    (new QVBoxLayout(steps))->addWidget(m_steps);
    auto* options = new QGroupBox(tr("options"));
    options->setLayout(m_pages);
    columns->addWidget(steps);
    columns->addWidget(options);
    outer->addLayout(columns);

    addSteps(records);
    // addSteps has made a row current, so currentItem is not null here. The page is set by hand
    // because the connection below comes too late for that first selection.
    m_pages->setCurrentWidget(widgetOf(m_steps->currentItem()));
    connect(m_steps, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (current)
            m_pages->setCurrentWidget(widgetOf(current));
    });

    m_error->setObjectName("error");
    m_error->setStyleSheet("QLabel { color: red; }");
    m_error->setWordWrap(true);
    m_error->hide();
    outer->addWidget(m_error);
    auto* buttons = new QDialogButtonBox;
    m_runButton = buttons->addButton(tr("run"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);

    // The first validation waits until here because it writes to the error label and to
    // m_runButton, which is null until the button box has made it.
    validateSteps();
    const Bundle& bundle = *m_project->imageSet()->bundle();
    // A project that is oriented already starts at the next step, with the adjustment switched
    // off. Unchecking the box emits toggled, so the selection is validated again.
    if (bundle.hasOrientedViews()) {
        m_steps->setCurrentRow(BundleAdjustmentRow + 1);
        uncheckRow(BundleAdjustmentRow);
        // Connected after validateSteps was connected to the same signal, so by the time the
        // question appears the selection has been validated with the box checked.
        connect(checkBoxOf(m_steps->item(BundleAdjustmentRow)), &QCheckBox::toggled, this,
                &QvBatchProcessingDialog::askBeforeRebundle);
    }
    // With oriented views in a local frame the current row has gone from 0 to 1 and now goes on to
    // 2, the dense step. Without oriented views it stays at 0.
    if (bundle.local) {
        uncheckRow(OrientationRow);
        if (m_steps->currentRow() == OrientationRow)
            m_steps->setCurrentRow(OrientationRow + 1);
    }
}

void QvBatchProcessingDialog::addSteps(const BatchRecords& records) {
    const MorvanePointCloud::Vector clouds = m_project->pointClouds().objects();
    m_bundleAdjustment = new BundleAdjustmentWidget(records.bundleAdjustment);
    m_orientation = new OrientationWidget(m_handler, m_project);
    m_dense = new DenseReconstructionWidget(records.dense);
    m_dsm = new DsmCalculationWidget(m_handler, clouds, records.dsm);
    m_mesh = new MeshCalculationWidget(clouds, records.mesh, records.simplification, records.texturing,
                                       records.sampling, records.normals, nullptr);
    m_orthophoto =
        new OrthophotoCalculationWidget(m_handler, m_project->imageSet(), m_project->meshes().objects(), clouds);
    // All boxes start checked, so each of these inputs has an earlier step to come from. This is
    // done before addStep connects optionsChanged, so no validation can run on a half-built list.
    m_dsm->setPreviousStepAvailable(true);
    m_mesh->setPreviousStepAvailable(true);
    m_orthophoto->setPreviousStepAvailable(true);
    // The two calculations share one row and one check box; the combiner's current widget decides
    // which of them counts as enabled.
    m_meshes = new PopupWidgetCombiner({{tr("dsm_calculation"), m_dsm}, {tr("mesh3d_calculation"), m_mesh}});

    addStep(tr("bundle_adjustment"), m_bundleAdjustment);
    addStep(tr("orientation"), m_orientation);
    addStep(tr("dense_reconstruction"), m_dense);
    addStep(tr("mesh_calculation"), m_meshes);
    addStep(tr("orthophoto_calculation"), m_orthophoto);
    m_steps->setCurrentRow(BundleAdjustmentRow);
    // The list takes the steps' boxes after their options: the Tab key goes down the boxes first.
    QWidget* previous = m_steps;
    for (int row = 0; row < m_steps->count(); ++row) {
        QWidget::setTabOrder(previous, checkBoxOf(m_steps->item(row)));
        previous = checkBoxOf(m_steps->item(row));
    }
    // All the steps are on show at once.
    int height = 2 * m_steps->frameWidth();
    // Five rows with a hint of 24 pixels and a frame of 1 give 2 + 5 * 24 = 122. The hints come
    // from addStep, so the rows must have been added before.
    for (int row = 0; row < m_steps->count(); ++row)
        height += m_steps->sizeHintForRow(row);
    m_steps->setMinimumHeight(height);
}

void QvBatchProcessingDialog::addStep(const QString& title, PopupWidgetBase* widget) {
    widget->setParent(this);
    m_pages->addWidget(widget);
    connect(widget, &PopupWidgetBase::optionsChanged, this, &QvBatchProcessingDialog::validateSteps);

    auto* rowWidget = new QWidget;
    auto* layout = new QHBoxLayout(rowWidget);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* checkBox = new QCheckBox;
    // Checked before toggled is connected, so that no validation starts while this row is still
    // missing from the list.
    checkBox->setChecked(true);
    auto* label = new QLabel(title);
    layout->addWidget(checkBox);
    layout->addWidget(label);
    layout->addStretch();
    connect(checkBox, &QCheckBox::toggled, this, &QvBatchProcessingDialog::validateSteps);

    // Constructing the item with the list as parent appends it and gives the list ownership; the
    // order of calls therefore fixes the row index.
    auto* item = new QListWidgetItem(m_steps);
    item->setData(kCheckBoxRole, QVariant::fromValue(checkBox));
    item->setData(kTitleRole, QVariant::fromValue(label));
    item->setData(kWidgetRole, QVariant::fromValue(widget));
    m_steps->setItemWidget(item, rowWidget);
    // The view does not take a row's height from its item widget, so the hint is copied once the
    // layout is filled.
    item->setSizeHint(rowWidget->sizeHint());
}

void QvBatchProcessingDialog::validateSteps() {
    // Offering or withdrawing a placeholder changes a widget's options, which comes back here.
    if (m_validating)
        return;
    m_validating = true;
    m_error->hide();
    m_error->clear();
    m_runButton->setEnabled(true);
    // Rebuilt from nothing in each pass: the loop must fill it before the placeholders are offered
    // and the rules are checked, as both read it.
    m_enabled.clear();
    for (int row = 0; row < m_steps->count(); ++row) {
        const QListWidgetItem* item = m_steps->item(row);
        const bool checked = checkBoxOf(item)->isChecked();
        item->data(kTitleRole).value<QLabel*>()->setEnabled(checked);
        PopupWidgetBase* widget = widgetOf(item);
        widget->setEnabled(checked);
        m_enabled[widget] = checked;
        // The combiner's entries get their own places in the map. With the row checked and the
        // mesh page current, m_meshes and m_mesh are true and m_dsm is false; with the row
        // unchecked all three are false.
        if (const auto* combiner = qobject_cast<const PopupWidgetCombiner*>(widget))
            for (const PopupWidgetBase* entry : combiner->widgets())
                m_enabled[entry] = checked && entry == combiner->currentWidget();
    }
    // Done before findProblem, whose rules ask these widgets about their sources and whether they
    // use the previous step.
    m_dsm->setPreviousStepAvailable(m_enabled[m_dense]);
    m_mesh->setPreviousStepAvailable(m_enabled[m_dense]);
    m_orthophoto->setPreviousStepAvailable(m_enabled[m_meshes]);

    m_problem = findProblem();
    if (m_problem != Problem::None) {
        m_error->setText(tr(messageKey(m_problem)));
        m_error->show();
        m_runButton->setEnabled(false);
    }
    m_validating = false;
}

// The first broken rule wins, so the user sees one message at a time. A step's input may come from
// an enabled earlier step or from what the project already holds; only when both are lacking is it
// a problem.
QvBatchProcessingDialog::Problem QvBatchProcessingDialog::findProblem() const {
    const Bundle& bundle = *m_project->imageSet()->bundle();
    const bool oriented = bundle.hasOrientedViews();
    const bool adjusts = isEnabled(m_bundleAdjustment);
    // A combiner's entry is true only when its row is checked, so this holds exactly when no box
    // is checked.
    if (std::ranges::none_of(m_enabled, [](const auto& entry) { return entry.second; }))
        return Problem::NoSteps;
    if (isEnabled(m_orientation) && !adjusts && !oriented)
        return Problem::OrientationWithoutScene;
    // This applies even when bundle adjustment is enabled too: two countable targets block Run,
    // three let it pass.
    if (isEnabled(m_orientation) && bundle.local && automaticControlTargets() < kLeastControlTargets)
        return Problem::OrientationInLocalFrame;
    if (isEnabled(m_dense) && !adjusts && !oriented)
        return Problem::DenseWithoutScene;
    if (isEnabled(m_dsm) && !isEnabled(m_dense) && !m_dsm->hasPointCloud())
        return Problem::DsmWithoutCloud;
    if (isEnabled(m_mesh) && !isEnabled(m_dense) && !m_mesh->hasPointCloud())
        return Problem::MeshWithoutCloud;
    if (isEnabled(m_orthophoto) && !isEnabled(m_meshes) && !m_orthophoto->hasSource())
        return Problem::OrthophotoWithoutSource;
    // Applies to the mesh calculation alone: when the DSM is the current choice, isEnabled(m_mesh)
    // is false and the texture setting is not looked at.
    if (isEnabled(m_orthophoto) && isEnabled(m_mesh) && m_orthophoto->usesPreviousStep() && !m_mesh->isTextureEnabled())
        return Problem::OrthophotoOfUntexturedMesh;
    if (isEnabled(m_orthophoto) && m_orthophoto->validate())
        return Problem::OrthophotoOptions;
    return Problem::None;
}

// Counts the AprilTag targets that are not control points already. Of five such targets with two
// marked as control, 3 remain, which just reaches kLeastControlTargets. The parameters are tested
// for null before their kind is asked.
int QvBatchProcessingDialog::automaticControlTargets() const {
    int count = 0;
    for (const auto& [id, prior] : m_project->imageSet()->bundle()->ground_control_points_prior)
        count +=
            !prior.control && prior.parameters && prior.parameters->kind() == AbstractGCPParameters::Kind::AprilTag;
    return count;
}

// A widget without an entry counts as disabled, and looking it up adds none.
bool QvBatchProcessingDialog::isEnabled(const PopupWidgetBase* widget) const {
    const auto found = m_enabled.find(widget);
    return found != m_enabled.end() && found->second;
}

// Works through the check box, so a real change emits toggled and validates again; a box that is
// already unchecked emits nothing.
void QvBatchProcessingDialog::uncheckRow(int row) {
    checkBoxOf(m_steps->item(row))->setChecked(false);
}

// Refusing unchecks the box, which validates once more and calls this again with false; the early
// return ends it there without a second question.
void QvBatchProcessingDialog::askBeforeRebundle(bool checked) {
    if (!checked)
        return;
    // These texts belong to the translation context of QvImagesTab, where the dialog's own tr
    // would not look them up.
    const auto text = [](const char* key) { return QCoreApplication::translate("QvImagesTab", key); };
    if (!QvUtils::confirmWarning(this, text("rebundle_warning_title"), text("rebundle_warning_text"), text("continue"),
                                 text("cancel")))
        uncheckRow(BundleAdjustmentRow);
}

bool QvBatchProcessingDialog::isBundleAdjustmentEnabled() const {
    return isEnabled(m_bundleAdjustment);
}

bool QvBatchProcessingDialog::isOrientationEnabled() const {
    return isEnabled(m_orientation);
}

bool QvBatchProcessingDialog::isDenseReconstructionEnabled() const {
    return isEnabled(m_dense);
}

bool QvBatchProcessingDialog::isDsmEnabled() const {
    return isEnabled(m_dsm);
}

bool QvBatchProcessingDialog::isMeshEnabled() const {
    return isEnabled(m_mesh);
}

bool QvBatchProcessingDialog::isOrthophotoEnabled() const {
    return isEnabled(m_orthophoto);
}

// Tells what the page has chosen, whether or not its step is enabled, so it means something only
// together with isDsmEnabled. The same goes for the mesh and the orthophoto below.
bool QvBatchProcessingDialog::isDsmFromPreviousStep() const {
    return m_dsm->usesPreviousStep();
}

bool QvBatchProcessingDialog::isMeshFromPreviousStep() const {
    return m_mesh->usesPreviousStep();
}

bool QvBatchProcessingDialog::isOrthophotoFromPreviousStep() const {
    return m_orthophoto->usesPreviousStep();
}

// Makes a new record from the page's present choices at each call; later edits in the page do not
// reach a record already handed out.
OrthophotoCalculationOptions::Ptr QvBatchProcessingDialog::orthophotoOptions() const {
    return std::make_shared<OrthophotoCalculationOptions>(
        OrthophotoCalculationOptions{m_orthophoto->mesh(), m_orthophoto->pointCloud(), m_orthophoto->resolution()});
}
