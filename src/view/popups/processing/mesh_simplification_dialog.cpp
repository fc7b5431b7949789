#include "view/popups/processing/mesh_simplification_dialog.h"

#include "project/project.h"
#include "view/popups/processing/common_mesh_options_widget.h"
#include "view/popups/processing/mesh_chooser.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

MeshSimplificationDialog::MeshSimplificationDialog(MeshSimplification& simplification,
                                                   const MorvaneMesh::Vector& meshes, QWidget* parent,
                                                   Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_simplification(simplification),
      m_mesh(makeMeshChooser(meshes, simplification.mesh())),
      m_maxTriangles(simplification.maxTriangles()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    if (const MorvaneMesh* mesh = simplification.mesh(); mesh && mesh->triangleCount() < m_maxTriangles)
        m_maxTriangles = mesh->triangleCount();

    auto* form = new QFormLayout;
    form->addRow(tr("mesh"), m_mesh);
    (new FieldForm(*form, {}, this))->addRow(maxTrianglesRow(tr("max_triangles")), m_maxTriangles);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeMeshToolButtons(this, *m_mesh, tr("simplify"), tr("cancel")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MeshSimplificationDialog::accept() {
    m_simplification.setMaxTriangles(m_maxTriangles);
    m_simplification.setMesh(chosenMesh(*m_mesh));
    QDialog::accept();
}

MeshSimplificationDialog::MeshSimplificationDialog(WindowHost& host, MeshSimplification& simplification)
    : MeshSimplificationDialog(simplification, host.project()->meshes().objects(), host.mainWindow()) {}
