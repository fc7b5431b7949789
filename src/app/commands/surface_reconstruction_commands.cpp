/*
 * Triangulates chosen CAD layers into a mesh and presents it. The dialog gives the layers, a
 * calculator builds the mesh in a job that also adds it to the project, and the view is changed
 * after the job has ended. The view step looks up the renderer of the new mesh, so the mesh must
 * be in the project first.
 */
#include "app/commands/surface_reconstruction_commands.h"

#include "app/window/project_view.h"
#include "mesh/cad/delaunay_mesh_calculator.h"
#include "project/project.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/render/render_area.h"
#include "view/render/renderers/mesh_render.h"

SurfaceReconstructionCommands::SurfaceReconstructionCommands(WindowHost& host, ProjectHost& projects)
    : CommandGroup(host), m_projects(projects) {
    triangulateMeshAction =
        makeAction(tr("triangulate_mesh"), [this] { triangulateMeshFromCAD(); },
                   {.enabledWhen = [this] { return !project()->geometryData()->layers().isEmpty(); }});
}

MorvaneMesh::Ptr SurfaceReconstructionCommands::triangulateMeshFromCAD() {
    const auto project = this->project();
    const std::shared_ptr<MorvaneGeometryData> drawing = project->geometryData();
    CADLayerSelectionDialog dialog(*drawing, tr("triangulation_popup_title"), tr("triangulation_popup_notice"),
                                   tr("calculate"), mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    logEvent("triangulateMeshFromCAD");
    DelaunayMeshCalculator calculator;
    // The calculator gets a bare pointer; `drawing` holds the data until the job is over.
    calculator.setGeometryData(drawing.get());
    calculator.setLayers(dialog.selectedLayers());
    const auto mesh = host().run<MorvaneMesh::Ptr>(true, [&](MorOutStream* stream) {
        MorvaneMesh::Ptr result = calculator.calculate(&stream->begin(tr("calculating_mesh")));
        // A calculation without a result is not an error here: the null is passed on and nothing
        // is added.
        if (result)
            project->addMesh(result);
        return result;
    });
    // Comes before the check of the result, so the commands are refreshed after a failed job too.
    host().refreshCommands();
    // Two levels: the outer value is missing when the job gave no result, the inner pointer is
    // null when it ran to its end without making a mesh.
    if (!mesh || !*mesh)
        return nullptr;
    showNewMesh(**mesh);
    return *mesh;
}

void SurfaceReconstructionCommands::showNewMesh(const MorvaneMesh& mesh) {
    m_projects.view().makeTabCurrent(ObjectTab::Meshes);
    // Without a 3D view, or without a renderer for this mesh, the tab is still changed and the
    // display settings are left alone.
    if (QvRenderArea* view = host().renderArea()) {
        if (MeshRender* renderer = view->meshRenderer(&mesh)) {
            renderer->setHeightmapEnabled(true);
            renderer->setShadingEnabled(true);
        }
    }
}
