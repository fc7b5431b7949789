#pragma once

#include "app/commands/command_group.h"

/// The upload of the saved project file to the cloud service, offered while a service address is set. Its texts are
/// in the window's context, "QvMorvane".
class UploadCommands : public CommandGroup {
public:
    explicit UploadCommands(WindowHost& host);

    void uploadToCloud();

    QAction* uploadAction;
};
