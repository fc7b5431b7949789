#include "app/commands/file_command_parts.h"

#include "project/project.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/widget_settings.h"

#include <QCoreApplication>
#include <QDir>

QString startFolder(const QString& key, const MorvaneProject& project) {
    const QString remembered = WidgetSettings::kLastFolder.arg(key).valueOr(QString());
    if (!remembered.isEmpty() && QDir(remembered).exists())
        return remembered;
    const QString folder = project.projectDirectory();
    return folder.isEmpty() ? QDir::homePath() : folder;
}

bool reportingErrors(QWidget* parent, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (...) {
        QvUtils::critical(parent, QCoreApplication::applicationName(), QvUtils::currentExceptionMessage());
        return false;
    }
}
