/// The clip command that the tabs of point clouds, meshes and orthophotos share: the CAD layers are chosen, and each
/// layer's closed lines cut one new object out of the source, named "<source>-clip-<layer>" in the interface's
/// language. The results are handed to the main thread in the job and added on the GUI thread; the source is hidden
/// only when something came of it.
#pragma once

#include "core/event_logger.h"
#include "project/cad/cad_utils.h"
#include "project/project.h"
#include "project/thread_affinity.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/tabs/object_list_widget.h"
#include "view/tabs/tab_host.h"
#include "view/widgets/jobs/out_stream.h"
#include "view/widgets/models/display_texts.h"

#include <QCoreApplication>

namespace TabParts {

/// `clip(polygons, source, progress)` returns the clipped object, or null when nothing remains; `add` puts the
/// results into the project. `type` names the kind in the usage event. Returns whether the job ran to its end.
template <class T, class Clip, class Add>
bool clipByCadLayers(TabHost& host, const std::shared_ptr<T>& source, QWidget* parent, const char* type, Clip clip,
                     Add add) {
    const auto project = host.project();
    const MorvaneGeometryData& drawing = *project->geometryData();
    const auto text = [](const char* context, const char* key) { return QCoreApplication::translate(context, key); };
    CADLayerSelectionDialog dialog(drawing, text("QvMorvane", "clip_popup_title"),
                                   text("QvMorvane", "clip_popup_notice"), text("QvMorvane", "calculate"), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::set<int> layers = dialog.selectedLayers();
    SQLITEEventLogger::instance().logEvent("clipObject",
                                           {{"type", type}, {"count", QVariant::fromValue<quint64>(layers.size())}});
    std::vector<std::shared_ptr<T>> results;
    const bool completed = host.runTask(true, [&](MorOutStream* stream) {
        auto& parts = *stream->begin(text("QvTab", "clip_title")).toMain(layers.size());
        std::size_t part = 0;
        for (const int layer : layers) {
            const QString name = drawing.layers().contains(layer) ? drawing.layer(layer).name().trimmed() : QString();
            parts.checkHalt();
            Q_EMIT stream->streamOut(text("QvTab", "clip_progress").arg(name));
            if (auto clipped = clip(CadUtils::collectPolygons(drawing, {layer}), *source, &parts.part(part++))) {
                clipped->setName(clippedName(source->name(), name));
                clipped->notifyModelChanged();
                handOverToMainThread(*clipped);
                results.push_back(std::move(clipped));
            }
        }
    });
    if (results.empty())
        return false;
    setShown(*source, false);
    add(*project, results);
    return completed;
}

} // namespace TabParts
