#include "app/commands/command_group.h"

#include "core/event_logger.h"

#include <QAction>

QAction* CommandGroup::makeAction(const QString& text, const std::function<void()>& command) {
    auto* action = new QAction(text, &m_window);
    connect(action, &QAction::triggered, this, command);
    return action;
}

QAction* CommandGroup::makeAction(const QString& text, const std::function<void()>& command,
                                  const ActionOptions& options) {
    QAction* action = makeAction(text, command);
    action->setStatusTip(options.statusTip);
    action->setShortcuts(options.shortcut);
    if (!options.usageEvent.isEmpty())
        connect(action, &QAction::triggered, this, [name = options.usageEvent] {
            logEvent(name, {{"source", "menu"}});
        });
    if (options.enabledWhen)
        connect(&m_window, &QvMorvane::actionsOutdated, this,
                [action, isEnabled = options.enabledWhen] { action->setEnabled(isEnabled()); });
    return action;
}

void CommandGroup::logEvent(const QString& name, const QVariantMap& data) {
    SQLITEEventLogger::instance().logEvent(name, data);
}
