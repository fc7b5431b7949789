/*
 * Pairs a 3D area with a point table for each side, 0 being the cloud to move and 1 the reference,
 * and lets both sides share one PointDataSource built on the job. Selecting a point in a table
 * highlights it in the area of the same side. Changes of cloud or of errors lead to
 * updateRegisterButton(), which decides whether Register may be pressed; accept() asks it once
 * more. The two constraints go straight into the job, so cancelling does not restore them.
 */
#include "view/popups/registration/manual_pairwise_registration_dialog.h"

#include "core/files/names.h"
#include "pointcloud/registration/manual_pairwise_registration.h"
#include "project/project.h"
#include "view/popups/registration/point_picker_area.h"
#include "view/popups/registration/point_picker_widget.h"
#include "view/widgets/controls/layouts.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/host/window_host.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

constexpr int kNameColumnWidth = 40;
constexpr int kErrorColumnWidth = 100;
/// A rotation and a shift need three points that are not in a line; fewer leave the transformation undetermined.
constexpr Eigen::Index kLeastPairs = 3;

} // namespace

ManualPairwiseRegistrationDialog::ManualPairwiseRegistrationDialog(WindowHost& host, ManualPairwiseRegistration* job,
                                                                   QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(host.project()), m_job(job), m_report(tr("browse")) {
    const CsHandler& csHandler = host.csHandler();
    const std::shared_ptr<MorvaneProject>& project = m_project;
    setUpDialog(*this, tr("title"));
    keepWrappedLinesWhole(*this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_source = std::make_unique<PointDataSource>(job);

    // Within a side the area comes first, because the table takes the area's geometry as its last
    // argument.
    for (int side : {1, 0}) {
        m_areas[side] = new PointPickerWidgetArea(side, csHandler, project, *m_source);
        m_pickers[side] =
            new PointPickerWidget(side, host, *m_source, project->geometryData(), m_areas[side]->geometryData());
        PointPickerWidgetArea* area = m_areas[side];
        // The lambda holds its own copy of the area's pointer, and the area is also the
        // connection's context, so the connection ends with it. An invalid selection is passed on
        // as an empty name, whatever id came with it.
        connect(m_pickers[side], &PointPickerWidget::pointSelected, area,
                [area](bool valid, const QString& id) { area->highlightPoint(valid ? id : QString()); });
        connect(area, &PointPickerWidgetArea::cloudChanged, this,
                &ManualPairwiseRegistrationDialog::updateRegisterButton);
    }
    // The number of pairs is read from the job, so the button is checked again whenever the source
    // reports new errors.
    connect(m_source.get(), &PointDataSource::errorChanged, this,
            &ManualPairwiseRegistrationDialog::updateRegisterButton);

    auto* views = new QHBoxLayout;
    views->addWidget(m_areas[0]);
    views->addWidget(m_areas[1]);
    auto* tables = new QHBoxLayout;
    tables->addWidget(m_pickers[0], 2);
    // Needs m_source and m_report, so it cannot run before the source is created above.
    tables->addWidget(makeErrorGroup(csHandler), 1);
    tables->addWidget(m_pickers[1], 2);

    m_pairsNote = new QLabel;
    m_pairsNote->setObjectName("pairsNote");
    m_pairsNote->setStyleSheet("QLabel { color: red; }");
    m_pairsNote->setWordWrap(true);
    m_pairsNote->hide();

    auto* buttons = new QDialogButtonBox;
    m_register = buttons->addButton(tr("register"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Spare height is shared 5 to 2 between the views and the tables: of 700 pixels the views get
    // about 500.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(views, 5);
    layout->addLayout(tables, 2);
    layout->addWidget(m_pairsNote);
    layout->addWidget(buttons);

    // The project's name may hold "/" or "..": as a file name it is made safe, so the report stays in the folder.
    m_report.path->setText(registrationResultsFolder(*project) + "/" + QvUtils::sanitizeFileName(project->name(), '_') +
                           ".pdf");
    // Sets the first state of the button and the note, since no signal is certain to have done so
    // by now.
    updateRegisterButton();
}

// Members are destroyed before the base class deletes the child widgets, so the source would
// otherwise vanish under models that still refer to it.
ManualPairwiseRegistrationDialog::~ManualPairwiseRegistrationDialog() {
    // The tables and areas refer to the source: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Builds the middle column: constraints, report choice and error table. The boxes start from the
// job's present settings, so a constraint set by the opener is kept. The group has no parent until
// the caller puts it in a layout.
QWidget* ManualPairwiseRegistrationDialog::makeErrorGroup(const CsHandler& csHandler) {
    m_fixedScale = new QCheckBox;
    m_fixedScale->setObjectName("fixed_scale");
    m_fixedScale->setChecked(m_job->fixedScale());
    m_fixedYaw = new QCheckBox;
    m_fixedYaw->setObjectName("fixed_yaw");
    m_fixedYaw->setChecked(m_job->fixedYaw());
    // `clicked` answers to the user alone; a later setChecked() from code would not reach the job.
    connect(m_fixedScale, &QCheckBox::clicked, this, &ManualPairwiseRegistrationDialog::onFixedScaleToggled);
    connect(m_fixedYaw, &QCheckBox::clicked, this, &ManualPairwiseRegistrationDialog::onFixedYawToggled);
    connect(m_report.browse, &QPushButton::clicked, this, &ManualPairwiseRegistrationDialog::browseReportPath);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("fixed_scale")), 0, 0);
    grid->addWidget(m_fixedScale, 0, 1);
    grid->addWidget(new QLabel(tr("generate_report")), 0, 2);
    grid->addWidget(m_report.generate, 0, 3);
    grid->addWidget(new QLabel(tr("fixed_yaw_rotation")), 1, 0);
    grid->addWidget(m_fixedYaw, 1, 1);
    grid->addWidget(new QLabel(tr("report_path")), 1, 2);
    auto* path = new QHBoxLayout;
    path->addWidget(m_report.path);
    path->addWidget(m_report.browse);
    grid->addLayout(path, 1, 3);

    auto* errors = new QTreeView;
    errors->setObjectName("errors");
    errors->setModel(new PointErrorModel(csHandler, *m_source, errors));
    errors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    errors->header()->setVisible(true);
    errors->setIndentation(0);
    errors->setColumnWidth(0, kNameColumnWidth);
    errors->setColumnWidth(1, kErrorColumnWidth);
    widenColumnsToHeadings(*errors);
    errors->setAlternatingRowColors(true);
    errors->setUniformRowHeights(true);
    keepRowsInSight(*errors);

    auto* group = new QGroupBox(tr("error"));
    auto* column = new QVBoxLayout(group);
    column->addLayout(grid);
    column->addWidget(errors);
    return group;
}

void ManualPairwiseRegistrationDialog::setSourceObject(MorvaneCloud* object) {
    m_areas[0]->setFixedObject(object);
}

MorvaneCloud* ManualPairwiseRegistrationDialog::sourceObject() const {
    return m_areas[0]->currentObject();
}

MorvaneCloud* ManualPairwiseRegistrationDialog::referenceObject() const {
    return m_areas[1]->currentObject();
}

QString ManualPairwiseRegistrationDialog::reportPath() const {
    return m_report.chosenPath();
}

// Compares each point of one side with each of the other and appends index pairs, with the shared
// name at the same position in `names`. Neither list is cleared first. A name that occurs twice
// gives one pair per combination: from {A, B} and to {B, A, B} yield (0,1), (1,0), (1,2) and the
// names A, B, B.
void ManualPairwiseRegistrationDialog::matchedPoints(std::vector<std::pair<int, int>>& pairs,
                                                     QStringList& names) const {
    const auto& from = m_areas[0]->geometryData()->points();
    const auto& to = m_areas[1]->geometryData()->points();
    for (int i = 0; i < int(from.size()); ++i)
        for (int j = 0; j < int(to.size()); ++j)
            if (from[std::size_t(i)].name == to[std::size_t(j)].name) {
                pairs.emplace_back(i, j);
                names << from[std::size_t(i)].name;
            }
}

// The job must have the new constraint before the errors are recomputed, or the table would still
// show those of the old one. The yaw handler keeps the same order.
void ManualPairwiseRegistrationDialog::onFixedScaleToggled(bool checked) {
    m_job->setFixedScale(checked);
    m_source->recomputeErrors();
}

void ManualPairwiseRegistrationDialog::onFixedYawToggled(bool checked) {
    m_job->setFixedYaw(checked);
    m_source->recomputeErrors();
}

// Points are stored one per column. Taking the column count as the number of pairs requires that
// the job holds no source point without a partner.
Eigen::Index ManualPairwiseRegistrationDialog::completePairs() const {
    return m_job->sourcePoints().cols();
}

// Register needs a cloud to move, a different one on the other side and at least kLeastPairs
// pairs. With two pairs the button is off and the note is given the numbers 3 and 2; a third pair
// hides the note, which depends on the count alone.
void ManualPairwiseRegistrationDialog::updateRegisterButton() {
    // Covers signals that arrive while the constructor is still at work, as the connections are
    // made before the button exists. The note is created before the button, so it needs no check
    // of its own.
    if (!m_register || !m_areas[0] || !m_areas[1])
        return;
    const MorvaneCloud* from = m_areas[0]->currentObject();
    const MorvaneCloud* to = m_areas[1]->currentObject();
    const Eigen::Index pairs = completePairs();
    m_register->setEnabled(from && from != to && pairs >= kLeastPairs);
    // Chained arg() calls fill the lowest numbered marker first: the required count, then the
    // present one.
    m_pairsNote->setText(tr("too_few_pairs").arg(kLeastPairs).arg(pairs));
    m_pairsNote->setVisible(pairs < kLeastPairs);
}

// The button box is connected to QDialog::accept, which is virtual, so pressing Register ends up
// here. When the conditions are not met, the dialog simply stays open.
void ManualPairwiseRegistrationDialog::accept() {
    // However it was reached, a transformation of fewer pairs is not offered.
    updateRegisterButton();
    if (m_register->isEnabled())
        QDialog::accept();
}

// Cancelling returns an empty path, and the field keeps the one it had.
void ManualPairwiseRegistrationDialog::browseReportPath() {
    const QString path = QvUtils::getSaveFileName(
        "project", this, tr("select_dir"), registrationResultsFolder(*m_project),
        QvUtils::sanitizeFileName(m_project->name(), '_'), QvExtensionFilter::filterString(false, {FileFormats::pdf}));
    if (!path.isEmpty())
        m_report.path->setText(path);
}
