#include "view/popups/processing/mesh_chooser.h"

#include "view/popups/processing/option_popup.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

/// The entries hold raw pointers, which a preset outside the list also has; the meshes outlive the dialog.
QVariant dataOf(const MorvaneMesh* mesh) {
    return QVariant::fromValue(quintptr(mesh));
}

} // namespace

QComboBox* makeMeshChooser(const MorvaneMesh::Vector& meshes, const MorvaneMesh* preset) {
    auto* chooser = new QComboBox;
    chooser->setObjectName("meshCombo");
    for (const MorvaneMesh::Ptr& mesh : meshes)
        chooser->addItem(mesh->name(), dataOf(mesh.get()));
    for (std::size_t row = 0; row < meshes.size(); ++row)
        if (meshes[row]->isRendered()) {
            chooser->setCurrentIndex(int(row));
            break;
        }
    if (preset) {
        int row = chooser->findData(dataOf(preset));
        if (row < 0) {
            chooser->addItem(preset->name(), dataOf(preset));
            row = chooser->count() - 1;
        }
        chooser->setCurrentIndex(row);
        chooser->setEnabled(false);
    }
    return chooser;
}

MorvaneMesh* chosenMesh(const QComboBox& chooser) {
    return reinterpret_cast<MorvaneMesh*>(chooser.currentData().value<quintptr>());
}

QDialogButtonBox* makeMeshToolButtons(QDialog* dialog, const QComboBox& chooser, const QString& acceptText,
                                      const QString& rejectText) {
    QDialogButtonBox* buttons = makeDialogButtons(dialog, acceptText, rejectText);
    acceptButton(*buttons)->setEnabled(chosenMesh(chooser) != nullptr);
    return buttons;
}
