/*
 * Carries a mesh command from its dialog to its result through a few shared helpers. `runDialog`
 * reads a dialog before deleting it, `heldMesh` turns the raw pointer left in an engine into an
 * owning one, and `workOnCopy` with `adoptTextures` or `adoptColors` changes a mesh already in the
 * project. A job's result comes back as an optional: empty when the job gave nothing, and for
 * contour lines, simplification and point clouds possibly a null pointer inside, so both are
 * tested before the project is touched. Merging and flattening start no job and run directly on
 * the calling thread.
 */
#include "view/tabs/meshes/mesh_tab_commands.h"

#include "core/event_logger.h"
#include "mesh/cad/cad_to_mesh_projection.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_simplification.h"
#include "mesh/mesh_texturizer_orthophoto.h"
#include "mesh/mesh_to_point_cloud_converter.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "project/cad/cad_utils.h"
#include "project/thread_affinity.h"
#include "survey/clipping/clipping.h"
#include "survey/contour/contour_lines_calculation.h"
#include "survey/project_calculations.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/processing/contour_lines_options.h"
#include "view/popups/processing/mesh_orthophoto_texture_calc_options_popup.h"
#include "view/popups/processing/mesh_simplification_dialog.h"
#include "view/popups/processing/mesh_texturizer_dialog.h"
#include "view/popups/processing/mesh_to_point_cloud_dialog.h"
#include "view/popups/volumes/volume_calculation_dialog.h"
#include "view/popups/volumes/volume_result_dialog.h"
#include "view/tabs/clip_by_layers.h"
#include "view/tabs/object_list_widget.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"
#include "view/widgets/models/display_texts.h"
#include "view/widgets/models/view_model.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStatusBar>

namespace MeshCommands {

namespace {

using TabParts::setShown;

// The triangle limit that `simplify` sets before its dialog opens. The run and the usage event use
// whatever limit the engine holds after the dialog, which need not be this one.
constexpr std::uint64_t kSimplificationTarget = 2'000'000;

/// The project's own pointer to a mesh, which keeps it alive while a job works on it.
MorvaneMesh::Ptr heldMesh(const MorvaneProject& project, const MorvaneMesh* mesh) {
    // Compares addresses, not names or contents, so two meshes with the same name are never
    // confused.
    for (const auto& held : project.meshes())
        if (held.get() == mesh)
            return held;
    // The mesh is not in the project's list, so there is no owning pointer to give. Callers treat
    // this like a rejected dialog and stop.
    return nullptr;
}

/// Puts the look that a worker computed on a copy into the shown mesh.
void adoptTextures(MorvaneMesh& target, MorvaneMesh& computed) {
    // The ids, coordinates and images belong together, so all three are replaced before the first
    // signal; a listener called between them would meet new ids with old coordinates. They are
    // moved out, which leaves `computed` unusable as a textured mesh afterwards.
    target.triangleUvIds() = std::move(computed.triangleUvIds());
    target.uvs() = std::move(computed.uvs());
    target.textures() = std::move(computed.textures());
    Q_EMIT target.texturesChanged();
    target.notifyModelChanged();
}

// Takes over only the colours, matched by index, so the copy must keep the vertex order of the
// shown mesh. The loop ends at the shorter list: with 100 shown points and 90 coloured ones,
// points 0 to 89 change and the last ten keep their colour.
void adoptColors(MorvaneMesh& target, const MorvaneMesh& computed) {
    auto& points = target.storedPoints();
    const auto& colored = computed.storedPoints();
    for (std::size_t index = 0; index < points.size() && index < colored.size(); ++index)
        points[index].setRgb(colored[index].red(), colored[index].green(), colored[index].blue());
    target.notifyModelChanged();
}

/// Runs `work` on a copy of `mesh` in a job, and returns the copy once it is the main thread's.
template <class Work>
std::optional<MorvaneMesh::Ptr> workOnCopy(TabHost& host, const MorvaneMesh& mesh, Work work) {
    return host.run(true, [&](MorOutStream* stream) {
        // The copy is made inside the job, so as a QObject it belongs to the worker's thread. Qt
        // lets an object be moved only from the thread it lives in, which is why the hand-over is
        // also done here and not after `run` returns.
        auto copy = std::make_shared<MorvaneMesh>(mesh);
        work(*copy, *stream);
        handOverToMainThread(*copy);
        return copy;
    });
}

/// Runs a dialog that deletes itself when closed, and keeps it until it has been read.
template <class Dialog, class Read>
bool runDialog(Dialog* dialog, Read read) {
    // Without this the dialog could be gone once `exec` returns, and both `read` and the `delete`
    // below would touch freed memory.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Runs after a rejection too, so callers must check the returned flag before using what was
    // read. Dialogs that write straight into an engine object pass an empty `read`.
    read(*dialog);
    delete dialog;
    return accepted;
}

/// What a volume from the selections needs: a region selected on each surface, overlapping in plan, or on the one
/// surface when the other is generated from it.
QString expectedSelection(const MorvaneMesh::Vector& surfaces) {
    const auto named = [](const MorvaneMesh::Ptr& mesh) { return mesh ? mesh->name() : QString(); };
    // Three cases: two surfaces name both; one surface beside a null names the one that is there;
    // no surface at all gives the text with an empty name.
    if (surfaces.size() == 2 && surfaces[0] && surfaces[1])
        return tr("volumes_selection_expected_both").arg(named(surfaces[0]), named(surfaces[1]));
    const auto given = std::ranges::find_if(surfaces, [](const MorvaneMesh::Ptr& mesh) { return mesh != nullptr; });
    return tr("volumes_selection_expected_one").arg(given == surfaces.end() ? QString() : named(*given));
}

} // namespace

// The context is fixed to "QvMeshTab" so that these free functions share the tab's translations.
// For a key without a translation, Qt returns the key itself.
QString tr(const char* key) {
    return QCoreApplication::translate("QvMeshTab", key);
}

void logEvent(const QString& name, const QVariantMap& data) {
    SQLITEEventLogger::instance().logEvent(name, data);
}

bool calculateVolume(TabHost& host, QWidget* parent) {
    const auto project = host.project();
    MorvaneMesh::Vector surfaces;
    QVector<NamedPolygon> polygons;
    const bool accepted =
        runDialog(new QvVolumeCalculationDialog(*project, parent), [&](QvVolumeCalculationDialog& dialog) {
            // Copied out while the dialog still exists; the job and the warning text further down
            // use these copies.
            surfaces = dialog.surfaces();
            polygons = dialog.perimeters();
        });
    if (!accepted)
        return false;
    logEvent("calculateVolume", {{"from", polygons.empty() ? "selection" : "CAD"}});
    const auto volumes = host.run(true, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("calculating_volumes"));
        auto& progress = stream->begin(tr("calculating_volumes"));
        // The calls below index surfaces 0 and 1 without a bounds check, so any other count has to
        // throw first. No perimeters means that the regions selected on the surfaces are used.
        if (surfaces.size() != 2)
            throw std::invalid_argument(tr("illegal_vector_size").toStdString());
        auto result = polygons.empty() ? calculateVolumes(*project, surfaces[0], surfaces[1], progress)
                                       : calculateVolumes(*project, surfaces[0], surfaces[1], polygons, progress);
        Q_EMIT stream->streamOut(tr("volumes_calculated"));
        return result;
    });
    if (!volumes)
        return false;
    if (volumes->empty()) {
        // The job ran to its end, but what it found is refused: the status bar must not go on saying it finished.
        host.statusBar()->showMessage(
            QString("%1 (%2)").arg(tr("calculating_volumes"), tr("volumes_calculation_empty_selection_title")));
        QvUtils::warning(parent, tr("volumes_calculation_empty_selection_title"),
                         tr("volumes_calculation_empty_selection_message") + "\n\n" + expectedSelection(surfaces));
        // True although no volume was found: the job completed and the user has been told, which
        // counts as having run to the end.
        return true;
    }
    QvVolumeResult result(host.csHandler(), *volumes, parent);
    // The dialog lives on the stack, so it must not delete itself on closing.
    result.setAttribute(Qt::WA_DeleteOnClose, false);
    result.exec();
    return true;
}

bool calculateContourLines(TabHost& host, QWidget* parent) {
    const auto project = host.project();
    auto calculation = std::make_shared<MorContourLinesCalculation>();
    bool simplify = true;
    auto* dialog =
        new QvContourLinesOptions(host.csHandler(), *calculation, simplify, project->meshes().objects(), parent);
    logEvent("calculateContourLines", {{"interval", calculation->equidistance()}});
    if (dialog->exec() != QDialog::Accepted)
        return false;
    const auto lines = host.run(true, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("calculating_contours"));
        // One part of the progress for each stage: two with simplification, otherwise only part 0.
        // Part 1 may therefore be asked for only inside the `simplify` branch.
        auto& parts = *stream->begin(tr("calculating_contours")).toMain(simplify ? 2 : 1);
        auto result = calculation->calculate(parts.part(0));
        if (result && simplify) {
            Q_EMIT stream->streamOut(tr("simplifying_contour_lines"));
            result = MorContourLinesCalculation::simplify({}, result, parts.part(1));
            result->setName(simplifiedName(result->name()));
            result->notifyModelChanged();
        }
        if (result)
            handOverToMainThread(*result);
        return result;
    });
    // The first test catches a job without a result, the second a calculation that returned no
    // lines.
    if (!lines || !*lines)
        return false;
    project->addContourLines(*lines);
    return true;
}

bool clipByCadLayers(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent) {
    // The shared helper does the dialog and the job; this command supplies only how one mesh is
    // clipped and how the clipped meshes enter the project.
    return TabParts::clipByCadLayers(
        host, mesh, parent, "mesh",
        [](std::span<const QPolygonF> polygons, const MorvaneMesh& source, Approximator::Proxy* progress) {
            return clipMesh(polygons, source, progress);
        },
        [](MorvaneProject& project, const MorvaneMesh::Vector& meshes) {
            for (const auto& clipped : meshes)
                project.addMesh(clipped);
        });
}

bool mergeRenderedMeshes(TabHost& host, QWidget* parent) {
    const auto project = host.project();
    const MorvaneMesh::Vector rendered = project->renderedMeshes();
    if (rendered.empty())
        return false;
    // `rendered` is a separate list of owning pointers, so hiding the meshes does not shorten what
    // is merged below.
    for (const auto& mesh : rendered)
        setShown(*mesh, false);
    const bool merged = QvUtils::showingErrors(parent, tr(rendered.size() == 1 ? "duplicate" : "merge"),
                                               [&] { project->addMesh(mergeMeshes(rendered)); });
    // Every mesh in the list was rendered at the start, so showing them all restores the earlier
    // state.
    if (!merged)
        for (const auto& mesh : rendered)
            setShown(*mesh, true);
    return merged;
}

bool flatten(TabHost& host, QWidget* parent) {
    const auto project = host.project();
    return QvUtils::showingErrors(parent, tr("flatten"), [&] { project->flattenMeshClouds(); });
}

bool simplify(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent) {
    const auto project = host.project();
    MeshSimplification simplification;
    simplification.setMaxTriangles(kSimplificationTarget);
    simplification.setMesh(mesh.get());
    const bool accepted = runDialog(new MeshSimplificationDialog(simplification, {}, parent), [](auto&) {});
    // Asked of the engine after the dialog, not taken from `mesh`, because the dialog works on the
    // engine and may leave another mesh in it.
    const MorvaneMesh::Ptr source = heldMesh(*project, simplification.mesh());
    if (!accepted || !source)
        return false;
    logEvent("simplifyMesh", {{"current_triangles_count", QVariant::fromValue<quint64>(source->triangleCount())},
                              {"target_triangles_count", QVariant::fromValue<quint64>(simplification.maxTriangles())}});
    // Remembered because the source may have been hidden already; a failed run must then leave it
    // hidden. After a success it stays hidden and the new mesh is added.
    const bool wasShown = source->isRendered();
    setShown(*source, false);
    const auto simplified = host.run(true, [&](MorOutStream* stream) {
        auto result = simplification.run(stream->begin(tr("simplify")));
        if (result)
            handOverToMainThread(*result);
        return result;
    });
    if (!simplified || !*simplified) {
        setShown(*source, wasShown);
        return false;
    }
    project->addMesh(*simplified);
    return true;
}

bool convertToPointCloud(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent) {
    const auto project = host.project();
    MeshToPointCloudConverter converter;
    converter.setMesh(mesh.get());
    const bool accepted = runDialog(new MeshToPointCloudDialog(host.csHandler(), converter, {}, parent), [](auto&) {});
    const MorvaneMesh::Ptr source = heldMesh(*project, converter.mesh());
    if (!accepted || !source)
        return false;
    const auto cloud = host.run(true, [&](MorOutStream* stream) {
        auto result = converter.convertMeshToPointCloud(&stream->begin(tr("convert_point_cloud")));
        if (result) {
            // Named before the hand-over, while the cloud still belongs to this thread. `source`
            // keeps the converted mesh alive until the job is done.
            result->setName(convertedName(source->name()));
            handOverToMainThread(*result);
        }
        return result;
    });
    if (!cloud || !*cloud)
        return false;
    project->addPointCloud(*cloud);
    host.makeTabCurrent(ObjectTab::PointClouds);
    return true;
}

bool calculateTexture(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent) {
    const auto project = host.project();
    auto texturizer = std::make_shared<MeshTexturizer>();
    texturizer->setImageSet(project->imageSet().get());
    texturizer->setMesh(mesh.get());
    const bool accepted =
        runDialog(new MeshTexturizerDialog(project->meshes().objects(), texturizer, parent), [](auto&) {});
    const MorvaneMesh::Ptr target = heldMesh(*project, texturizer->mesh());
    if (!accepted || !target)
        return false;
    const auto textured = workOnCopy(host, *target, [&](MorvaneMesh& copy, MorOutStream& stream) {
        // Points the engine away from the shown mesh, which it still holds from the dialog, so
        // that `run` writes into the copy.
        texturizer->setMesh(&copy);
        texturizer->run(&stream.begin(tr("calculate_texture")));
    });
    if (!textured)
        return false;
    adoptTextures(*target, **textured);
    host.viewModel().setRenderTexture(true);
    return true;
}

bool calculateColors(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent) {
    if (QvUtils::warning(parent, tr("calculate_mesh_color"), tr("calculate_mesh_color_confirm"),
                         QvUtils::Yes | QvUtils::No, QvUtils::Yes) != QvUtils::Yes)
        return false;
    logEvent("calculateMeshColors", {{"vertices", QVariant::fromValue<quint64>(mesh->size())}});
    const auto project = host.project();
    const auto colored = workOnCopy(host, *mesh, [&](MorvaneMesh& copy, MorOutStream& stream) {
        MeshColorizer(&copy, project->imageSet().get()).run({}, &stream.begin(tr("mesh_color_calculation_process")));
    });
    if (!colored)
        return false;
    // No view option is switched here, unlike after texturing; only the points' colours change.
    adoptColors(*mesh, **colored);
    return true;
}

bool projectCadToMesh(TabHost& host, const MorvaneMesh::Ptr& mesh, QWidget* parent) {
    const auto project = host.project();
    MorvaneGeometryData& drawing = *project->geometryData();
    CadToMeshProjection projection(&drawing, mesh.get());
    QvProjectCadToMeshDialog dialog(projection, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const ProjectionMethod method = projection.method();
    // Any method other than lowest or highest is recorded as an empty text.
    logEvent("projectCadToMesh", {{"projection_method", method == ProjectionMethod::Lowest    ? "lowest"
                                                        : method == ProjectionMethod::Highest ? "highest"
                                                                                              : ""}});
    const auto moved = host.run(true, [&](MorOutStream* stream) {
        Q_EMIT stream->streamOut(tr("projecting_cad_elements_to_mesh"));
        return projection.compute(&stream->begin({}));
    });
    if (!moved) {
        // Nothing is stored in this case, but listeners of the drawing are still told to read it
        // again.
        Q_EMIT drawing.geomDataModelChanged();
        return false;
    }
    projection.store(*moved);
    return true;
}

bool drapeOrthophoto(TabHost& host, QWidget* parent) {
    const auto project = host.project();
    QvMeshDofTextureCalcOptionsPopup dialog(*project, parent);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // An accepted dialog can still lack a mesh or an orthophoto, and the work needs both.
    if (dialog.exec() != QDialog::Accepted || !dialog.mesh() || !dialog.orthophoto())
        return false;
    // Owning pointers, so both objects outlast the job whatever happens to the project's lists
    // meanwhile.
    const MorvaneMesh::Ptr target = dialog.mesh();
    const MorvaneDOF::Ptr orthophoto = dialog.orthophoto();
    logEvent("drapeOrthophoto");
    const auto textured = workOnCopy(host, *target, [&](MorvaneMesh& copy, MorOutStream& stream) {
        MeshTexturizerDof(orthophoto.get(), &copy).calculateMeshTexture(stream.begin(tr("calculating_texture")));
    });
    if (!textured)
        return false;
    adoptTextures(*target, **textured);
    host.viewModel().setRenderTexture(true);
    return true;
}

} // namespace MeshCommands
