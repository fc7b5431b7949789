#pragma once

#include "app/commands/command_group.h"

/// The commands about the program itself: settings, help and exit.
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
