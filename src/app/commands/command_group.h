#pragma once

#include "app/window/main_window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QVariantMap>

#include <functional>

/// The base of a group of related commands of the main window. A group makes its actions in its constructor, when there
/// is no project yet, and lives as long as the window.
///
/// To add one: derive a class without Q_OBJECT, so that its texts stay in the window's context, make it a member of
/// `Commands`, and place its actions in `Commands::createMenus`.
class CommandGroup : public QObject {
    Q_DECLARE_TR_FUNCTIONS(QvMorvane)

public:
    explicit CommandGroup(QvMorvane& window) : m_window(window) {}

protected:
    struct ActionOptions {
        QString statusTip;
        QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
        /// Logged with {"source": "menu"} after the command has returned.
        QString usageEvent;
        /// Asked at every `QvMorvane::refreshMenus`. Without it the action is always enabled.
        std::function<bool()> enabledWhen;
    };

    QAction* makeAction(const QString& text, const std::function<void()>& command);
    QAction* makeAction(const QString& text, const std::function<void()>& command, const ActionOptions& options);

    QvMorvane& window() const { return m_window; }
    /// A copy, which keeps the project alive for a job.
    std::shared_ptr<MorvaneProject> project() const { return m_window.project(); }

    static void logEvent(const QString& name, const QVariantMap& data = {});

private:
    QvMorvane& m_window;
};
