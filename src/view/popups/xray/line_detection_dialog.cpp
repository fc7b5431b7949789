/*
 * Ties a threshold field directly to the detector and offers the CAD layers by name, with their
 * keys as item data. The threshold is thus already in the detector when the dialog closes, while
 * the opener has to fetch the layer with `layer`.
 */
#include "view/popups/xray/line_detection_dialog.h"

#include "project/cad/geometry_data.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

constexpr double kBrightest = 255;

} // namespace

AutomaticLineDetectionDialog::AutomaticLineDetectionDialog(AutomaticLineDetection& detector,
                                                           const MorvaneGeometryData& cad, QWidget* parent)
    : QDialog(parent), m_layers(new QComboBox) {
    setUpDialog(*this, tr("title"));
    auto* threshold = new QDoubleSpinBox;
    threshold->setRange(0, kBrightest);
    threshold->setDecimals(0);
    // Set before the connection, so that merely opening the dialog does not write the rounded
    // value back: 127.4 shows as 127 but stays 127.4 until edited.
    threshold->setValue(detector.binaryThreshold);
    connect(threshold, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [&detector](double value) { detector.binaryThreshold = value; });
    for (auto layer = cad.layers().begin(); layer != cad.layers().end(); ++layer)
        m_layers->addItem(layer.value().name(), layer.key());
    selectData(*m_layers, cad.selectedLayer());
    auto* form = new QFormLayout;
    form->addRow(tr("binary_threshold"), threshold);
    form->addRow(tr("layer"), m_layers);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("detect"), tr("cancel")));
}

// Gives the key, not the row; with no layer in the box the result is 0.
int AutomaticLineDetectionDialog::layer() const {
    return m_layers->currentData().toInt();
}
