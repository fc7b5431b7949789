/*
 * Creates actions owned by the window and keeps the enabling conditions of those that have one.
 * refresh asks these conditions again; an action without one is not in the list and is left alone.
 */
#include "app/commands/command_group.h"

#include "core/event_logger.h"

#include <QAction>

void CommandGroup::refresh() const {
    for (const auto& [action, isEnabled] : m_enablings)
        action->setEnabled(isEnabled());
}

QAction* CommandGroup::makeAction(const QString& text, const std::function<void()>& command) {
    auto* action = new QAction(text, mainWindow());
    connect(action, &QAction::triggered, this, command);
    return action;
}

QAction* CommandGroup::makeAction(const QString& text, const std::function<void()>& command,
                                  const ActionOptions& options) {
    QAction* action = makeAction(text, command);
    action->setStatusTip(options.statusTip);
    action->setShortcuts(options.shortcut);
    // Qt calls slots in the order they were connected. This connection must therefore follow the
    // one made for the command, or the event would be logged first.
    if (!options.usageEvent.isEmpty())
        connect(action, &QAction::triggered, this, [name = options.usageEvent] {
            logEvent(name, {{"source", "menu"}});
        });
    if (options.enabledWhen)
        m_enablings.push_back({action, options.enabledWhen});
    return action;
}

void CommandGroup::logEvent(const QString& name, const QVariantMap& data) {
    SQLITEEventLogger::instance().logEvent(name, data);
}
