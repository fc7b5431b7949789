/*
 * Places the options widget of the normal calculation above a translated pair of buttons; the
 * widget works directly on the two objects the dialog holds.
 */
#include "view/popups/clouds/cloud_normals_dialog.h"

#include "view/popups/processing/cloud_normals_calculation_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QCoreApplication>
#include <QLayout>

CloudNormalsCalculationDialog::CloudNormalsCalculationDialog(std::shared_ptr<PointCloudRandomSampling> sampling,
                                                             std::shared_ptr<CloudNormalsCalculator> calculator,
                                                             QWidget* parent)
    : QDialog(parent), m_sampling(std::move(sampling)), m_calculator(std::move(calculator)) {
    setUpDialog(*this, tr("title"));
    // Both pointers are dereferenced here, so neither may be null.
    auto* options = new CloudNormalsCalculationWidget(*m_sampling, *m_calculator);
    // The dialog's layout has margins of its own, and the widget's would add to them.
    if (QLayout* inner = options->layout())
        inner->setContentsMargins({});
    // The buttons are the widget's, as it names them in its own context.
    const auto widgetText = [](const char* key) {
        return QCoreApplication::translate("CloudNormalsCalculationWidget", key);
    };
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to its size hint: the user cannot resize it, and it follows the options when
    // they need more or less room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(options);
    layout->addWidget(makeDialogButtons(this, widgetText("calculate"), widgetText("cancel")));
}
