/*
 * Moves a data object, with the objects it holds, to the thread of the application object. Each
 * overload moves its own object first, then passes what that holds to the overload for its type,
 * so an X-ray leads through its views to their orthophotos, and from those to the image sets of
 * their tiles. The overload is picked by the declared type: through a plain `QObject&`, only the
 * object and its Qt children move.
 */
#include "project/thread_affinity.h"

#include "project/images/image_set.h"
#include "project/results/profile.h"
#include "project/results/volume.h"
#include "project/views/external_view.h"
#include "project/views/xray.h"

#include <QCoreApplication>
#include <QThread>

namespace {

template <class Pointer>
void handOverIfPresent(const Pointer& object) {
    if (object)
        handOverToMainThread(*object);
}

/// Copies of a scene share camera models, so some may belong to a third thread, which alone can move them.
void handOverScene(Bundle& scene) {
    handOverToMainThread(scene);
    // A camera may stand in both lists. Once moved to another thread it fails the check below, so
    // it is not moved twice.
    for (const auto* cameras : {&scene.intrinsics, &scene.intrinsics_prior})
        for (const auto& [id, record] : *cameras)
            if (record.camera && record.camera->thread() == QThread::currentThread())
                handOverToMainThread(*record.camera);
}

} // namespace

void handOverToMainThread(QObject& object) {
    // Without an application object there is no thread to move to, and the object stays where it
    // is.
    if (const QCoreApplication* application = QCoreApplication::instance())
        object.moveToThread(application->thread());
}

void handOverToMainThread(MorvaneDOF& orthophoto) {
    // The cast picks the `QObject` overload. Without it this function would call itself forever.
    handOverToMainThread(static_cast<QObject&>(orthophoto));
    for (const MorvaneDOF::Subimage& tile : orthophoto.subimages())
        if (tile.data)
            handOverIfPresent(tile.data->imageSet);
}

void handOverToMainThread(MorvaneExternalViewGroup& group) {
    handOverToMainThread(static_cast<QObject&>(group));
    for (const auto& view : group.views())
        handOverIfPresent(view);
}

void handOverToMainThread(MorvaneImageSet& images) {
    handOverToMainThread(static_cast<QObject&>(images));
    handOverScene(*images.bundle());
    if (images.hasBundleBackup())
        handOverScene(*images.bundleBackup());
    for (const auto& [viewId, metadata] : images.allMetadata())
        handOverIfPresent(metadata);
}

void handOverToMainThread(MorvaneProfile& profile) {
    handOverToMainThread(static_cast<QObject&>(profile));
    handOverIfPresent(profile.points3d);
}

void handOverToMainThread(MorvaneVolume& volume) {
    handOverToMainThread(static_cast<QObject&>(volume));
    for (const auto& mesh : {volume.meshBefore, volume.meshAfter, volume.meshDiff})
        handOverIfPresent(mesh);
}

void handOverToMainThread(MorvaneXray& xray) {
    handOverToMainThread(static_cast<QObject&>(xray));
    for (MorvaneXrayView* view : xray.allViews())
        handOverToMainThread(*view);
}

void handOverToMainThread(MorvaneXrayView& view) {
    handOverToMainThread(static_cast<QObject&>(view));
    handOverIfPresent(view.orthophoto());
}
