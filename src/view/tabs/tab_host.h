/// What the object tabs need of the main window beyond `WindowHost`: the CAD tool controller of the 3D view, and the
/// window's row of tabs, of which they may make another one current and whose changes they follow.
///
/// The window implements it; tests give a fake. GUI thread only. Keep no pointer from it past the project.
#pragma once

#include "view/widgets/host/window_host.h"

#include <QObject>

class AbstractRenderedObject;
class MorvaneGeometryData;
class QvTransformBoxPopup;
class VolumeHeatmapModel;
struct QvTransformBoxOptions;

namespace cad {
class Controller;
}

/// The side tabs that the window holds, in their order.
enum class ObjectTab { Images, PointClouds, Meshes, Orthophotos, ContourLines, Profiles, Volumes, Xrays, Cad };

/// Signals of the host, which an interface that is not a QObject cannot declare.
class TabHostSignals : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    /// Another tab was made current.
    void tabChanged();
};

class TabHost : public WindowHost {
public:
    /// The CAD tool controller of the main 3D view; null where there is no 3D view.
    virtual cad::Controller* cadController() const = 0;
    /// Makes that tab current, and emits `tabChanged`.
    virtual void makeTabCurrent(ObjectTab tab) = 0;
    virtual TabHostSignals& tabSignals() = 0;
    /// Opens the transform popup of an object, in place of one that is open, on the 3D view's transform box around
    /// `renderer` (which may be null), and sets the options' model. The popup goes when it closes, when another tab is
    /// made current and when the renderer goes; the caller connects to its `accepted` and applies the transform.
    /// `options` must outlive the popup.
    virtual QvTransformBoxPopup* openTransformBoxPopup(const QString& name, AbstractRenderedObject* renderer,
                                                       QvTransformBoxOptions& options,
                                                       const std::shared_ptr<MorvaneGeometryData>* geometryData) = 0;
    /// How the views colour the volumes' fill and cut, which the volumes tab edits. It lasts as long as the project.
    virtual VolumeHeatmapModel& volumeHeatmapModel() = 0;
};
