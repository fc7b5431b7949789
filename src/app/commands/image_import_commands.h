#pragma once

#include "app/commands/command_group.h"

/// What feeds the project's image set: photographs, frames of a video, telemetry, and the image observations of the
/// ground control points; and the windows of the cameras and of the telemetry. Loading replaces the images that were
/// there, and only once the new ones have been read: a failed or stopped load leaves the project as it was. The folder
/// of the first file becomes the base folder of the images.
///
/// Their texts are in the window's context, "QvMorvane".
class ImageImportCommands : public CommandGroup {
public:
    ImageImportCommands(WindowHost& host, ProjectHost& projects);

    /// Asks for JPEG files and loads them.
    void loadImages();
    /// Reads the files' metadata in a job, then puts the images in place of the project's. With `askSensorSize`,
    /// asks then for the focal length and sensor of each pinhole camera whose metadata did not give it; with
    /// `openTelemetry`, opens the telemetry table, import first.
    void loadImageFiles(const QStringList& files, bool openTelemetry, bool askSensorSize);
    /// Frames of a video, chosen in the frame extraction dialog, written as JPEG files and loaded as the images.
    void openExtractImagesPopup();

    /// The telemetry table; with `importFirst`, the telemetry import runs first.
    void telemetry(bool importFirst);
    /// The table at once, as the menu opens it; its import button reaches the import.
    void showTelemetry();
    void importTelemetry() { telemetry(true); }

    /// Replaces the image observations of the ground control points by those of a file, and triangulates the points
    /// again. A file that cannot be read is reported and changes nothing.
    void importGroundControlPointObservations();

    /// The cameras of the project, and their calibrations.
    void openCameraParametersPopup();

    QAction* loadImagesAction;
    QAction* cameraParametersAction;
    QAction* extractImagesAction;
    QAction* telemetryAction;
    QAction* importObservationsAction;

private:
    ProjectHost& m_projects;
};
