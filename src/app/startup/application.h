#pragma once

#include "app/startup/command_line.h"
#include "core/settings/languages.h"

#include <QApplication>

#include <memory>

class EventSender;
class QvMorvane;

/// The program. Its constructor runs the whole start, a script included, and throws when that fails; `exec` follows.
class MorvaneApp : public QApplication {
    Q_OBJECT

public:
    MorvaneApp(int& argc, char** argv);
    ~MorvaneApp() override;

    /// Lets a script run where there is no display. Call it before constructing the application.
    static void choosePlatform(int argc, char** argv);

    /// Shows a box, unless the run has no window.
    void showFatalError(const QString& message) const;

public Q_SLOTS:
    void exit(int code) { QCoreApplication::exit(code); }

private:
    void setIdentity();
    /// Fills the process-wide tables that windows and scripts read.
    void prepareSharedTables();
    void ensureDataFolder();
    /// Ends by asking the event loop to leave at once, with 1 when the script failed.
    void runScript();

    void startGui();
    /// Reads the CRS lists on a pool thread, and sets the mode of the CRS dialogs.
    void prepareCrsDialogs() const;
    void askFirstRunQuestions();
    void startUsageReporting();
    void showMainWindow();

    const CommandLine m_commandLine = CommandLine::parse(arguments());
    RunningLanguage m_language;
    std::unique_ptr<EventSender> m_eventSender;
    std::unique_ptr<QvMorvane> m_mainWindow;
};
