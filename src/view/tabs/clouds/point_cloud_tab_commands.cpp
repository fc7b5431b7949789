/*
 * Turns each point-cloud operation into one call: settings are gathered on the calling thread, a
 * lambda does the heavy work as a job of the host, and what the job made is added to the project
 * once the job has returned. The first argument of `run` and `runTask` says whether the user may
 * stop the job. The lambdas capture local variables by reference, so these functions depend on the
 * host's call returning only after the job has ended. Merging is the exception: it runs directly,
 * without a host or a job.
 */
#include "view/tabs/clouds/point_cloud_tab_commands.h"

#include "core/event_logger.h"
#include "pointcloud/color/cloud_colorizer.h"
#include "pointcloud/color/color_based_selection.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/point_cloud_xray.h"
#include "pointcloud/sampling/grid_sampling.h"
#include "pointcloud/sampling/random_sampling.h"
#include "project/cad/cad_utils.h"
#include "project/thread_affinity.h"
#include "survey/clipping/clipping.h"
#include "survey/project_calculations.h"
#include "view/camera/clip_box.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/popups/clouds/cloud_normals_dialog.h"
#include "view/popups/clouds/generate_points_dialog.h"
#include "view/popups/clouds/point_class_dialog.h"
#include "view/popups/clouds/random_sampling_dialog.h"
#include "view/popups/xray/point_cloud_xray_dialog.h"
#include "view/render/render_area.h"
#include "view/tabs/tab_host.h"
#include "view/tabs/xray/xray_tab_commands.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/out_stream.h"
#include "view/widgets/models/display_texts.h"

namespace PointCloudCommands {

namespace {

// Notifies only on a real change, so an object that is already in the wanted state sends no render
// notification.
void setShown(MorvaneRenderedObject& object, bool shown) {
    if (object.isRendered() != shown) {
        object.setRendered(shown);
        object.notifyRenderChanged();
    }
}

} // namespace

QString tr(const char* key) {
    return QCoreApplication::translate("QvPointCloudTab", key);
}

void logEvent(const QString& name, const QVariantMap& data) {
    SQLITEEventLogger::instance().logEvent(name, data);
}

bool calculateNormals(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent) {
    // The dialog and the job share these two objects: the dialog writes the user's choices into
    // them and the job reads them afterwards. Both are built from a plain pointer, so `cloud` has
    // to stay alive until the job has ended.
    auto sampling = std::make_shared<PointCloudRandomSampling>(cloud.get());
    auto calculator = std::make_shared<CloudNormalsCalculator>(cloud.get(), 7);
    CloudNormalsCalculationDialog dialog(sampling, calculator, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Comes after the dialog, so that a rejected one leaves the history alone, and before the job,
    // so that the sample's indices are drawn from the cloud as the commit leaves it.
    cloud->commitHistory();
    return host.runTask(true, [&](MorOutStream* stream) {
        Q_EMIT stream->progressEnable(true);
        // The sampling yields point indices and the calculator works from them, so they must be
        // set before it runs.
        calculator->setPointIndices(sampling->run());
        calculator->run(&stream->proxy());
    });
}

bool calculateCloudColors(TabHost& host, const MorvanePointCloud::Ptr& cloud) {
    // Logged before the job starts, so a run that is stopped or fails is recorded as well.
    logEvent("calculateCloudColors", {{"points", QVariant::fromValue<quint64>(cloud->size())}});
    const auto project = host.project();
    const CloudColorizer colorizer(cloud.get(), project->imageSet().get());
    return host.runTask(
        true, [&](MorOutStream* stream) { colorizer.run(stream->begin(tr("cloud_color_calculation_process"))); });
}

bool reducePoints(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent) {
    const auto project = host.project();
    auto sampling = std::make_shared<PointCloudRandomSampling>();
    if (cloud)
        sampling->setCloud(cloud.get());
    RandomSamplingDialog dialog(project, sampling.get(), cloud.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Read back from the dialog and not from the argument, since the user may have picked the
    // cloud there. The shared pointer keeps the source alive while the job copies from it; a null
    // one ends the command before anything is logged.
    const MorvanePointCloud::Ptr source = heldCloud(*project, dialog.cloud().get());
    if (!source)
        return false;
    logEvent("reducePointCloud", {{"points_before", static_cast<qlonglong>(source->size())},
                                  {"target_points", static_cast<qlonglong>(dialog.count())}});
    // `run` hands back what the lambda returned, or an empty value when the job did not finish.
    // This lambda never returns a null cloud, so the one test after it is enough.
    const auto reduced = host.run(true, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("filtering_points"));
        // The sampling reports no progress, so the stop is looked for around it.
        stream->proxy().checkHalt();
        const std::vector<std::size_t> indices = sampling->run();
        // A stop requested while the sampling ran takes effect here, before the points are copied.
        stream->proxy().checkHalt();
        // An empty cloud would take the source's place in the view.
        if (indices.empty())
            throw std::runtime_error(tr("reduce_no_points").toStdString());
        auto result = std::make_shared<MorvanePointCloud>(*source, indices);
        result->setName(reducedName(source->name()));
        result->notifyModelChanged();
        // Made here, so it must be handed over here: the project takes it on the GUI thread.
        handOverToMainThread(*result);
        return result;
    });
    if (!reduced)
        return false;
    // The new cloud joins the project before either rendered flag changes, and the source is
    // hidden before its replacement is shown.
    project->addPointCloud(*reduced);
    setShown(*source, false);
    setShown(**reduced, true);
    return true;
}

bool generatePoints(TabHost& host, QWidget* parent) {
    const auto project = host.project();
    // The dialog receives the addresses of `options` and `layer` and writes the choices there; the
    // layer starts as the one selected in the drawing. An accepted dialog that left no cloud in
    // the options is treated like a rejected one.
    PointCloudGridSampling options;
    int layer = project->geometryData()->selectedLayer();
    GeneratePointsDialog dialog(host.csHandler(), project, &options, &layer, parent);
    if (dialog.exec() != QDialog::Accepted || !options.cloud)
        return false;
    logEvent("generatePoints", {{"grid_cell_size", options.gridCellSize},
                                {"interpolation_radius", options.interpolationRadius},
                                {"lowest_point_selection", options.lowestPointSelection}});
    const auto generated = host.run(
        true, [&](MorOutStream* stream) { return options.generatePoints(&stream->begin(tr("generating_points"))); });
    if (!generated)
        return false;
    std::vector<MorvaneGeometryData::Point> points;
    points.reserve((*generated)->size());
    // `generated` wraps a pointer to a cloud, hence two dereferences: the first reaches the job's
    // result, the second the points. The height is the one label switched on, as these points are
    // given neither a name nor a code here.
    for (const PointXYZRGBL& made : **generated) {
        MorvaneGeometryData::Point point;
        point.layerId = layer;
        point.location = made.position();
        point.displayName = false;
        point.displayHeight = true;
        point.displayCode = false;
        points.push_back(std::move(point));
    }
    // The locations go in as the cloud stores them, and the cloud's origin goes with them in the
    // same call. The two must come from the same cloud, or the points would land in the wrong
    // place.
    project->geometryData()->addPoints(std::move(points), (*generated)->origin());
    return true;
}

// The indices are collected first and passed on in one call, so the cloud does not change while it
// is being walked. Both conditions count: a point can be selected although its class is hidden. Of
// 10 selected points with 4 in a hidden class, 6 receive the new class. With none left over, a
// code that the cloud already has keeps its entry.
void assignClassToSelectedPoints(MorvanePointCloud& cloud, std::uint8_t code, const PointClass& entry) {
    const PointClassFilter visible = PointClassFilter::fromVisibleClasses(cloud);
    std::vector<std::size_t> selected;
    for (std::size_t index = 0; index < cloud.size(); ++index)
        if (cloud.isPointSelected(index) && visible.accepts(cloud.point(index)))
            selected.push_back(index);
    if (!selected.empty())
        cloud.setClassOfPoints(selected, code, entry);
    else if (!cloud.pointClasses().contains(code))
        cloud.addPointClass(code, entry);
}

bool addSelectedPointsToClass(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent) {
    PointClassDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // `USER_DEFINED_START` coming from the dialog stands for a new user class. The code that the
    // cloud returns for it replaces this value, and it is that code which the points must get.
    auto [code, entry] = dialog.pointClass();
    if (code == MorvanePointCloud::USER_DEFINED_START)
        code = cloud->addUserPointClass(entry);
    else
        cloud->addPointClass(code, entry);
    // Fast enough to need no stop; the runner keeps the window alive on a large cloud.
    return host.runTask(false, [&](MorOutStream* stream) {
        Q_EMIT stream->streamTitle(tr("points_to_class_process"));
        // The class was added before the job began, so with nothing selected this call finds the
        // code in the table and has nothing left to do.
        assignClassToSelectedPoints(*cloud, code, entry);
    });
}

MorvanePointCloud::Ptr mergeRenderedClouds(MorvaneProject& project) {
    // A copy of the list, needed because hiding the clouds below changes which ones count as
    // rendered, while the merge still wants them all.
    const MorvanePointCloud::Vector rendered = project.renderedPointClouds();
    if (rendered.empty())
        return nullptr;
    for (const auto& cloud : rendered)
        setShown(*cloud, false);
    auto merged = mergePointClouds(rendered);
    project.addPointCloud(merged);
    return merged;
}

bool clipByCadLayers(TabHost& host, const MorvanePointCloud::Ptr& cloud, QWidget* parent) {
    const auto project = host.project();
    const MorvaneGeometryData& drawing = *project->geometryData();
    const auto clipText = [](const char* key) { return QCoreApplication::translate("QvMorvane", key); };
    CADLayerSelectionDialog dialog(drawing, clipText("clip_popup_title"), clipText("clip_popup_notice"),
                                   clipText("calculate"), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::set<int> layers = dialog.selectedLayers();
    logEvent("clipObject", {{"type", "point_cloud"}, {"count", QVariant::fromValue<quint64>(layers.size())}});
    // Filled through the captured reference and not returned by the job: a stop discards a return
    // value, but the clouds already collected here survive it.
    MorvanePointCloud::Vector results;
    const bool completed = host.runTask(true, [&](MorOutStream* stream) {
        auto& parts = *stream->begin(QCoreApplication::translate("QvTab", "clip_title")).toMain(layers.size());
        std::size_t part = 0;
        for (const int layer : layers) {
            // A layer number that the drawing does not hold gives an empty name, so `layer` is
            // asked only for layers that exist.
            const QString name = drawing.layers().contains(layer) ? drawing.layer(layer).name().trimmed() : QString();
            parts.checkHalt();
            Q_EMIT stream->streamOut(QCoreApplication::translate("QvTab", "clip_progress").arg(name));
            const std::vector<QPolygonF> polygons = CadUtils::collectPolygons(drawing, {layer});
            // `part++` stands in the condition so that it advances for every layer, including
            // those that yield no cloud. With three layers of which the second yields none, parts
            // 0, 1 and 2 are used and `results` holds two clouds.
            if (auto clipped = clipPointCloud(polygons, *cloud, &parts.part(part++))) {
                clipped->setName(clippedName(cloud->name(), name));
                clipped->notifyModelChanged();
                handOverToMainThread(*clipped);
                results.push_back(std::move(clipped));
            }
        }
    });
    // Without a single clipped cloud the source stays shown, whether the job finished or was
    // stopped.
    if (results.empty())
        return false;
    setShown(*cloud, false);
    for (const auto& clipped : results)
        project->addPointCloud(clipped);
    // After a stop this is false even though clouds were added: stopped in the third of five
    // layers, up to two new clouds are in the project and the source is hidden.
    return completed;
}

bool selectByColor(TabHost& host, ColorBasedSelection& options) {
    // Set or cleared on every run, so that a box that was hidden since limits nothing.
    options.clipBox.reset();
    if (QvRenderArea* view = host.renderArea(); view && view->getBoundingBox().isVisible())
        options.clipBox = view->getBoundingBox().clipTransform(view->rig().worldCenter());
    const MorvanePointCloud::Vector clouds = host.project()->renderedPointClouds();
    return host.runTask(true, [&](MorOutStream* stream) {
        auto& parts = *stream->begin(tr("selecting_points_by_color")).toMain(clouds.size());
        // All parts get their weights before the first is used, by the number of points: clouds of
        // 1000 and 3000 points are entered as 1000 and 3000, so the larger one counts for more of
        // the progress.
        for (std::size_t index = 0; index < clouds.size(); ++index)
            parts.setPart(index, static_cast<double>(clouds[index]->size()));
        for (std::size_t index = 0; index < clouds.size(); ++index) {
            // `options.cloud` serves as a cursor: it is overwritten for each cloud and stays on
            // the last one, so a value set by the caller is not used when clouds are rendered.
            options.cloud = clouds[index].get();
            options.selectPointsByColor(&parts.part(index));
        }
    });
}

QVariantMap profileEventData(const ProfileCalculation::Options& options, bool fromCad) {
    QVariantMap data{{"definition", fromCad ? "cad" : "user"},
                     {"points_distance", options.pointsDistance},
                     {"segment_length", options.segmentLength},
                     {"transverse", options.transverse}};
    // The two transverse values are left out when no transverse profiles are wanted, so their
    // absence can be told from a zero. The length is the mean of both sides: 4 to the left and 6
    // to the right are recorded as 5.
    if (options.transverse) {
        data["transverse_distance"] = options.transverseDistance;
        data["transverse_length"] = (options.transverseLeft + options.transverseRight) / 2;
    }
    return data;
}

bool calculateProfiles(TabHost& host, ProfileCalculation::Options& options, const QVector<QPolygonF>& lines,
                       bool fromCad) {
    logEvent("calculateProfile", profileEventData(options, fromCad));
    const auto project = host.project();
    return host.runTask(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("calculating_profiles"));
        const auto parts = progress.toMain(lines.size());
        std::size_t found = 0;
        for (qsizetype line = 0; line < lines.size(); ++line) {
            options.definitionLine = lines[line];
            // This is the overload that takes a project, not a recursion. It reads the line from
            // `options`, which is why the line is set just before.
            found += calculateProfiles(*project, options, parts->part(line)).size();
        }
        // The profiles are summed over all lines, so one line beside the clouds is no error:
        // counts of 0, 2 and 0 pass, and only a total of 0 fails. An empty list of lines passes
        // too.
        if (found == 0 && !lines.isEmpty())
            throw std::runtime_error(tr("profile_outside_clouds").toStdString());
    });
}

MorvaneDOF::Ptr pointCloudXray(TabHost& host, QWidget* parent) {
    const auto project = host.project();
    PointCloudXray calculation;
    // Starting values for the dialog, which works on this same object and may replace them.
    calculation.setCalculationParameters({.targetResolution = 0.02, .opacity = 0.3, .transparent = true});
    PointCloudXrayDialog dialog(nullptr, nullptr, host.csHandler(), *project, calculation, parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const MorvanePointCloud::Ptr cloud = heldCloud(*project, dialog.pointCloud());
    if (!cloud)
        return nullptr;
    // A reference to the values as the dialog left them. The image's name is derived from them, so
    // it can be set only after the dialog.
    const XrayParameters& parameters = calculation.calculationParameters();
    calculation.setCloud(cloud.get());
    calculation.setName(newXrayName(*cloud, parameters));
    logEvent("cloudXray", {{"target_resolution", parameters.targetResolution},
                           {"color_transparency", parameters.opacity},
                           {"transparent_background", parameters.transparent}});
    XrayCoverage coverage;
    const auto image = host.run<MorvaneDOF::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(tr("cloud_xray_process"));
        calculation.setViewMatrix(xrayViewMatrix(*cloud, MorvaneXrayView::Top));
        // `coverage` is filled beside the image and outlives the job, as the warning at the end
        // needs it.
        MorvaneDOF::Ptr result = calculation.run(Eigen::Matrix4d::Identity(), &progress, &coverage);
        if (result) {
            result->setName(topViewName(result->name()));
            result->notifyModelChanged();
            handOverToMainThread(*result);
        }
        return result;
    });
    // Two separate cases: the outer value is empty when the job did not finish, the inner pointer
    // is null when it finished without an image.
    if (!image || !*image)
        return nullptr;
    project->addDOF(*image);
    host.makeTabCurrent(ObjectTab::Orthophotos);
    // Comes after the image was added, so the warning informs but does not hold the image back.
    warnOfNearlyEmptyImages(host, tr("cloud_xray_process"), {{(*image)->name(), coverage}});
    return *image;
}

} // namespace PointCloudCommands
