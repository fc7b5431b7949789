#pragma once

#include "view/widgets/host/window_host.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QVariantMap>

#include <functional>
#include <vector>

class ProjectView;
class QAction;

/// What some command groups need of the main window beyond `WindowHost`: the view of the current project, with its
/// tabs, and the change of project. The main window implements it. GUI thread only.
class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    /// The current project's view. It goes with the project, so keep no reference to it.
    virtual ProjectView& view() const = 0;
    /// Destroys all that showed the previous project, docks and modeless dialogs included, and shows this one. One that
    /// has no file gets the start page. Asks nothing.
    virtual void setProject(std::shared_ptr<MorvaneProject> project) = 0;
};

/// The base of a group of related commands of the main window. A group makes its actions in its constructor, when there
/// is no project yet, and lives as long as the window. It reaches the window only through its host.
///
/// To add one: derive a class without Q_OBJECT, so that its texts stay in the window's context, make it a member of
/// `Commands`, and place its actions in `Commands::createMenus`.
class CommandGroup : public QObject {
    Q_DECLARE_TR_FUNCTIONS(QvMorvane)

public:
    explicit CommandGroup(WindowHost& host) : m_host(host) {}

    /// Enables each action that has an `enabledWhen` by what that says now.
    void refresh() const;

protected:
    struct ActionOptions {
        QString statusTip;
        QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
        /// Logged with {"source": "menu"} after the command has returned.
        QString usageEvent;
        /// Asked at every `refresh`, which the host's `refreshCommands` calls. Without it the action is always enabled.
        std::function<bool()> enabledWhen;
    };

    /// The action is a child of the window.
    QAction* makeAction(const QString& text, const std::function<void()>& command);
    QAction* makeAction(const QString& text, const std::function<void()>& command, const ActionOptions& options);

    WindowHost& host() const { return m_host; }
    /// A copy, which keeps the project alive for a job.
    std::shared_ptr<MorvaneProject> project() const { return m_host.project(); }
    QWidget* mainWindow() const { return m_host.mainWindow(); }

    static void logEvent(const QString& name, const QVariantMap& data = {});

private:
    struct Enabling {
        QAction* action;
        std::function<bool()> isEnabled;
    };

    WindowHost& m_host;
    std::vector<Enabling> m_enablings;
};
