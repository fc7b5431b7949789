/// What the images tab asks of the window beyond its host: the import and dialog commands, and the processing steps
/// that start from the photographs. The window runs them; the tab only triggers them and follows the image set.
#pragma once

#include <QList>

class QAction;

class ImagesTabCommands {
public:
    /// Those that the window may not offer yet, because their dialogs are missing.
    enum class Optional { ImportTelemetry, ImportGroundControlPoints, ImportGroundControlPointObservations };

    virtual ~ImagesTabCommands() = default;

    /// The tab disables a command that is not offered.
    virtual bool offers(Optional command) const = 0;

    virtual void loadImages() = 0;
    virtual void importTelemetry() = 0;
    virtual void openCameraParameters() = 0;
    virtual void importGroundControlPoints() = 0;
    virtual void importGroundControlPointObservations() = 0;

    /// Asks first when the images are oriented already.
    virtual void bundleAdjustment() = 0;
    /// The dense cloud, the mesh and the true orthophoto in one command.
    virtual void reconstruction() = 0;
    /// The window's actions of georeferencing with GCPs and with telemetry, in this order, which the tab's Orientate
    /// menu runs and follows in their enabling. Empty where the window has none.
    virtual QList<QAction*> georeferencingActions() const = 0;
};
