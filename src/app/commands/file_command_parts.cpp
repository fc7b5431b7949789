/*
 * Picks a starting folder: the one remembered under the key if it still exists, else the
 * project's, else the user's home.
 */
#include "app/commands/file_command_parts.h"

#include "project/project.h"
#include "view/widgets/widget_settings.h"

#include <QCoreApplication>
#include <QDir>

QString startFolder(const QString& key, const MorvaneProject& project) {
    const QString remembered = WidgetSettings::kLastFolder.arg(key).valueOr(QString());
    // QDir takes an empty path for the working directory, hence the separate test.
    if (!remembered.isEmpty() && QDir(remembered).exists())
        return remembered;
    const QString folder = project.projectDirectory();
    return folder.isEmpty() ? QDir::homePath() : folder;
}
