#pragma once

#include "app/commands/command_group.h"

/// Photographs into the project's image set. Loading replaces the images that were there; the folder of the first file
/// becomes the base folder of the images.
/// Their texts are in the window's context, "QvMorvane".
class ImageImportCommands : public CommandGroup {
public:
    explicit ImageImportCommands(WindowHost& host);

    /// Asks for JPEG files and loads them.
    void loadImages();
    /// Reads the files' metadata in a job. With `askSensorSize`, asks then for the focal length and sensor of each
    /// camera whose metadata did not give it. A failed or stopped job leaves the images as they were.
    void loadImageFiles(const QStringList& files, bool askSensorSize);

    /// The cameras of the project, and their calibrations.
    void openCameraParametersPopup();

    QAction* loadImagesAction;
    QAction* cameraParametersAction;
};
