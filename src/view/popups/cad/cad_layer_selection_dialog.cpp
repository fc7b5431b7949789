/*
 * Lays out a notice, a layer list and the buttons, and keeps the action button disabled while no
 * layer is selected.
 */
#include "view/popups/cad/cad_layer_selection_dialog.h"

#include "view/widgets/cad/cad_layer_selection_widget.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CadLayerSelectionDialog::CadLayerSelectionDialog(const MorvaneGeometryData& data, const QString& title,
                                                 const QString& notice, const QString& actionText, QWidget* parent)
    : QDialog(parent), m_layers(new CadLayerSelectionWidget(false, &data)) {
    setUpDialog(*this, title);
    auto* label = new QLabel(notice);
    label->setWordWrap(true);
    auto* buttons = makeDialogButtons(this, actionText, tr("cancel"));
    // Relies on the action button being the first in the box's list. The box pointer is copied
    // into the lambda, because the connection outlives the constructor.
    const auto updateAction = [buttons](const std::set<int>& layers) {
        buttons->buttons().front()->setEnabled(!layers.empty());
    };
    connect(m_layers, &CadLayerSelectionWidget::selectedLayersChanged, this, updateAction);
    // Sets the starting state, since the signal comes only with a later change of the selection.
    updateAction(m_layers->selectedLayers());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_layers, 1);
    layout->addWidget(buttons);
}

std::set<int> CadLayerSelectionDialog::selectedLayers() const {
    return m_layers->selectedLayers();
}
