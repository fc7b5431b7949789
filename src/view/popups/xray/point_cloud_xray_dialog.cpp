/*
 * Passes each choice on to the `PointCloudXray` as it is made. The cloud box drives the rest: a
 * change of its index runs `onCloudChosen`, which sets the cloud and refills the class list. The
 * constructor relies on this by connecting first and filling afterwards, so that the initial cloud
 * takes the same path as a later choice.
 */
#include "view/popups/xray/point_cloud_xray_dialog.h"

#include "project/project.h"
#include "view/popups/xray/xray_calculation_rows.h"
#include "view/widgets/controls/cloud_selection.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/models/display_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

// Lets the raw pointer travel in a `QVariant` as the item data of the cloud box.
Q_DECLARE_METATYPE(MorvanePointCloud*)

PointCloudXrayDialog::PointCloudXrayDialog(MorvanePointCloud* sourceCloud, const MorvaneXrayView* view,
                                           const CsHandler& csHandler, const MorvaneProject& project,
                                           PointCloudXray& parameters, QWidget* parent)
    : QDialog(parent), m_parameters(parameters), m_values(parameters.calculationParameters()), m_clouds(new QComboBox) {
    setUpDialog(*this, tr("title"));
    connect(m_clouds, qOverload<int>(&QComboBox::currentIndexChanged), this, &PointCloudXrayDialog::onCloudChosen);
    // Has to come before the box is filled: the first item added becomes current and runs
    // `onCloudChosen`, which fills this widget if it exists.
    if (ClassSelectionWidget::hasSeveralClasses(project.pointClouds().objects())) {
        m_classes = new ClassSelectionWidget;
        connect(m_classes, &ClassSelectionWidget::selectionChanged, this,
                [this] { m_parameters.setClasses(m_classes->selectedClasses()); });
    }
    for (const MorvanePointCloud::Ptr& cloud : project.pointClouds())
        m_clouds->addItem(cloud->name(), QVariant::fromValue(cloud.get()));

    if (view) {
        m_clouds->setEnabled(false);
        m_clouds->setCurrentIndex(-1);
        // If the source cloud is no longer in the project, `findData` gives -1, and the box stays
        // without a choice and `m_cloud` null.
        m_clouds->setCurrentIndex(m_clouds->findData(QVariant::fromValue(sourceCloud)));
    } else {
        // Prefers the first cloud shown in the view; if none is shown, the first of the project
        // stays current from the filling.
        for (const MorvanePointCloud::Ptr& cloud : project.pointClouds())
            if (cloud->isRendered()) {
                selectData(*m_clouds, QVariant::fromValue(cloud.get()));
                break;
            }
    }

    auto* form = new QFormLayout;
    if (view)
        form->addRow(tr("object_name"), new QLabel(xrayViewDirectionName(*view)));
    form->addRow(tr("point_cloud"), m_clouds);
    if (m_classes)
        form->addRow(tr("point_cloud_classes"), m_classes);
    // The callback also runs after the constructor has returned, so the values are a member and
    // not a local copy.
    addXrayCalculationRows(*form, csHandler, m_values, [this] { m_parameters.setCalculationParameters(m_values); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("generate"), tr("cancel")));
}

void PointCloudXrayDialog::onCloudChosen() {
    m_cloud = m_clouds->currentData().value<MorvanePointCloud*>();
    m_parameters.setCloud(m_cloud);
    if (m_classes) {
        // The class list depends on the cloud, so it is refilled first and its selection read
        // afterwards. Passing that on here keeps the parameters right without relying on the
        // widget to emit a signal.
        m_classes->setClasses(m_cloud);
        if (m_cloud)
            m_parameters.setClasses(m_classes->selectedClasses());
    }
}
