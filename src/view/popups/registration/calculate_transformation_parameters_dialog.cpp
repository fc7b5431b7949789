/*
 * Puts two point tables side by side with a table of errors between them, the three sharing one
 * PointDataSource built on the caller's job. Calculate and Cancel merely close the dialog with a
 * result code; no computation is started at that point.
 */
#include "view/popups/registration/calculate_transformation_parameters_dialog.h"

#include "pointcloud/registration/manual_pairwise_registration.h"
#include "view/popups/registration/point_picker_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>

CalculateTransformationParametersDialog::CalculateTransformationParametersDialog(
    WindowHost& host, ManualPairwiseRegistration* job, const std::shared_ptr<MorvaneGeometryData>* geometryData,
    QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_job(job) {
    setUpDialog(*this, tr("title"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    job->setFixedScale(false);
    job->setFixedYaw(false);
    m_source = std::make_unique<PointDataSource>(job);

    // There is no 3D view here, so the last argument, for which the manual registration dialog
    // passes its area's geometry, is null.
    for (int side : {0, 1})
        m_pickers[side] = new PointPickerWidget(side, host, *m_source, *geometryData, nullptr);

    auto* errorGroup = new QGroupBox(tr("error"));
    auto* errorColumn = new QVBoxLayout(errorGroup);
    // Never shown: it only makes the error table start at the height of the point tables beside it.
    auto* toolbar = new QToolBar;
    toolbar->addAction(QIcon(":/icon_camera_parameters_save"), tr("export_points"));
    errorColumn->addWidget(new DummyWidget(toolbar));
    auto* errors = new QTreeView;
    errors->setObjectName("errors");
    // A view does not own its model; the view is passed as the parent so that both are deleted
    // together.
    errors->setModel(new PointErrorModel(host.csHandler(), *m_source, errors));
    errors->setAlternatingRowColors(true);
    errors->setUniformRowHeights(true);
    errors->setRootIsDecorated(false);
    errorColumn->addWidget(errors);

    auto* tables = new QHBoxLayout;
    tables->addWidget(m_pickers[0], 2);
    tables->addWidget(errorGroup, 1);
    tables->addWidget(m_pickers[1], 2);

    auto* buttons = new QDialogButtonBox;
    m_calculate = buttons->addButton(tr("calculate"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tables);
    layout->addWidget(buttons);
}

// Members are destroyed before the base class deletes the child widgets, so without this the
// models would outlive m_source. Direct children are enough: each deletes its own descendants, and
// listing those too would delete them twice.
CalculateTransformationParametersDialog::~CalculateTransformationParametersDialog() {
    // The widgets' models refer to the source: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}
