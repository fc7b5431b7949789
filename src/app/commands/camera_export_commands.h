#pragma once

#include "app/commands/command_group.h"

class QAction;

/// The exports of the cameras of the image set: their parameters as a table or a scene file, and the photographs
/// again with the lens distortion removed. A failed export reports its error; nothing overwrites a photograph.
///
/// Its texts are in the context of the window, QvMorvane.
class CameraExportCommands : public CommandGroup {
public:
    explicit CameraExportCommands(WindowHost& host);

    QAction* exportCamerasAction;
    QAction* exportUndistortedImagesAction;

private:
    void exportCameras();
    void exportUndistortedImages();
};
