#include "view/popups/processing/mesh_texturizer_dialog.h"

#include "project/project.h"
#include "view/popups/processing/common_mesh_options_widget.h"
#include "view/popups/processing/mesh_calc_options_popup.h"
#include "view/popups/processing/mesh_chooser.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

MeshTexturizerDialog::MeshTexturizerDialog(const MorvaneMesh::Vector& meshes,
                                           std::shared_ptr<MeshTexturizer>& texturing, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QDialog(parent, flags),
      MorSettingsClient(&QvMeshCalcOptionsPopup::staticMetaObject),
      m_texturing(texturing),
      m_mesh(makeMeshChooser(meshes, texturing->mesh())) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    auto* form = new QFormLayout;
    form->addRow(tr("mesh"), m_mesh);
    m_resolution = static_cast<QComboBox*>((new FieldForm(*form, {}, this))->addRow(textureResolutionRow(), m_level));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeMeshToolButtons(this, *m_mesh, tr("calculate"), tr("cancel")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(this, &QDialog::accepted, this, &MeshTexturizerDialog::saveSettings);
    loadSettings();
}

void MeshTexturizerDialog::loadSettings() {
    const auto level = remembered<std::uint64_t>("texture_resolution", m_texturing->level()).value();
    m_resolution->setCurrentIndex(m_resolution->findData(int(level)));
}

void MeshTexturizerDialog::saveSettings() {
    remembered<std::uint64_t>("texture_resolution", 0).setValue(std::uint64_t(m_resolution->currentData().toInt()));
}

void MeshTexturizerDialog::accept() {
    m_texturing->setMesh(chosenMesh(*m_mesh));
    m_texturing->setLevel(std::uint64_t(std::max(m_level, 0)));
    QDialog::accept();
}

MeshTexturizerDialog::MeshTexturizerDialog(WindowHost& host, std::shared_ptr<MeshTexturizer>& texturing)
    : MeshTexturizerDialog(host.project()->meshes().objects(), texturing, host.mainWindow()) {}
