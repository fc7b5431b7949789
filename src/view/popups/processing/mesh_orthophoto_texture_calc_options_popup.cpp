#include "view/popups/processing/mesh_orthophoto_texture_calc_options_popup.h"

#include "view/popups/processing/option_popup.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

template <class Object>
void fill(QComboBox& combo, const std::vector<std::shared_ptr<Object>>& objects) {
    for (const auto& object : objects)
        combo.addItem(object->name(), QVariant::fromValue(object));
    for (std::size_t row = 0; row < objects.size(); ++row)
        if (objects[row]->isRendered())
            return combo.setCurrentIndex(int(row));
}

} // namespace

QvMeshDofTextureCalcOptionsPopup::QvMeshDofTextureCalcOptionsPopup(const MorvaneProject& project, QWidget* parent,
                                                                   Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_mesh(new QComboBox),
      m_orthophoto(new QComboBox),
      m_note(new QLabel(tr("note_override_texture"))) {
    setUpDialog(*this, tr("title"));
    m_note->setObjectName("overrideNote");
    QDialogButtonBox* buttons = makeDialogButtons(this, tr("calculate"), tr("cancel"));
    m_calculate = acceptButton(*buttons);
    m_mesh->setObjectName("meshCombo");
    m_orthophoto->setObjectName("orthophotoCombo");
    connect(m_mesh, qOverload<int>(&QComboBox::currentIndexChanged), this, &QvMeshDofTextureCalcOptionsPopup::update);
    connect(m_orthophoto, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QvMeshDofTextureCalcOptionsPopup::update);
    fill(*m_mesh, project.meshes().objects());
    fill(*m_orthophoto, project.dofs().objects());

    auto* form = new QFormLayout;
    form->addRow(tr("mesh"), m_mesh);
    form->addRow(tr("orthophoto"), m_orthophoto);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    update();
}

QvMeshDofTextureCalcOptionsPopup::QvMeshDofTextureCalcOptionsPopup(WindowHost& host)
    : QvMeshDofTextureCalcOptionsPopup(*host.project(), host.mainWindow()) {}

MorvaneMesh::Ptr QvMeshDofTextureCalcOptionsPopup::mesh() const {
    return m_mesh->currentData().value<MorvaneMesh::Ptr>();
}

MorvaneDOF::Ptr QvMeshDofTextureCalcOptionsPopup::orthophoto() const {
    return m_orthophoto->currentData().value<MorvaneDOF::Ptr>();
}

void QvMeshDofTextureCalcOptionsPopup::update() {
    const MorvaneMesh::Ptr mesh = this->mesh();
    m_calculate->setEnabled(mesh && orthophoto());
    m_note->setVisible(mesh && mesh->hasTextures());
}
