#pragma once

#include "app/commands/command_group.h"

/// The commands about the program itself: settings, help and exit. Their texts are in the window's context,
/// "QvMorvane", as those of every command group.
class ApplicationCommands : public CommandGroup {
public:
    explicit ApplicationCommands(WindowHost& host);

    QAction* exitAction;
    QAction* settingsAction;
    QAction* userManualAction;
    QAction* onlineTutorialsAction;
    QAction* aboutAction;

private:
    QAction* makeLinkAction(const QString& text, const QString& address);
    void showAbout();
};
