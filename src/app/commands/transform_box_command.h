/// The window's transform popup: at most one is open, coupled to the 3D view's transform box, so that dragging the
/// box and typing in the popup edit one model. The tabs open it through their host and apply what it confirms.
/// GUI thread only.
#pragma once

#include "view/popups/registration/transform_box_popup.h"

#include <QPointer>
#include <QString>

#include <memory>

class AbstractRenderedObject;
class MorvaneGeometryData;
class TabHost;

class TransformBoxCommand {
public:
    /// `host` must outlive the command.
    explicit TransformBoxCommand(TabHost& host) : m_host(host) {}

    /// Closes an open popup first. With a 3D view the box goes round the renderer and its model is the popup's;
    /// without one, or without a renderer, the popup gets a model of its own. The popup goes when it closes, when the
    /// renderer goes and when another tab is made current, and the box is hidden then.
    QvTransformBoxPopup* open(const QString& name, AbstractRenderedObject* renderer, QvTransformBoxOptions& options,
                              const std::shared_ptr<MorvaneGeometryData>* geometryData);
    /// Null when none is open.
    QvTransformBoxPopup* openPopup() const { return m_popup; }

private:
    TabHost& m_host;
    QPointer<QvTransformBoxPopup> m_popup;
};
