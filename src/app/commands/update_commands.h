#pragma once

#include "app/commands/command_group.h"

/// The two checks for a newer version of the program. Their texts are in the window's context, "QvMorvane".
class UpdateCommands : public CommandGroup {
public:
    explicit UpdateCommands(WindowHost& host);

    /// Returns at once. Shows only a version that the user has neither skipped nor put off, and never an error.
    void checkSilently();

    QAction* checkForUpdatesAction;

private:
    void checkManually();
    void showWhenIdle(const QVariant& reply);
    void showVersionUpdate(const QVariant& reply, bool manual);
};
