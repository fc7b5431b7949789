#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/popups/processing/popup_widget_base.h"

#include <functional>

class QLabel;
class QPushButton;

/// What the georeferencing of a batch works with: the enabled images that carry telemetry, the ground control points
/// and the validation points of the project's scene, and the import of GCP data. It follows the scene that existed
/// when it was built, and remembers nothing.
class OrientationWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    /// Opens the GCP import modally over the given parent; without one, the import button is disabled.
    using ImportGcps = std::function<void(const CsHandler&, const MorvaneProject::Ptr&, QWidget* parent)>;

    OrientationWidget(const CsHandler& handler, const MorvaneProject::Ptr& project, ImportGcps importGcps = {},
                      QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void updateCounts();

private:
    CsHandler m_handler;
    const MorvaneProject::Ptr& m_project;
    QLabel* m_telemetryImages;
    QLabel* m_controlPoints;
    QLabel* m_validationPoints;
};
