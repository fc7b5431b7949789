/// The desktop's file manager, found through the desktop entries as the freedesktop.org specifications lay them out:
/// the default applications for folders in the mimeapps.list files of $XDG_CONFIG_HOME, $XDG_CONFIG_DIRS,
/// $XDG_DATA_HOME and $XDG_DATA_DIRS, and then any installed entry that opens folders. Only an entry in the category
/// "FileManager" counts: a web browser that offers to show folders is never started.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The program and arguments that open `folder` in the file manager, or nothing when the desktop has none.
std::optional<QStringList> fileManagerCommand(const QString& folder);

/// Starts the file manager on `folder`, detached. False when there is none, or when it could not be started.
bool openInFileManager(const QString& folder);

/// Takes the place of the file manager while it is set, as the desktop services' URL handlers take the place of the
/// desktop's programs: for a stand-in of the desktop. An empty one gives the file manager back. GUI thread only.
void setFolderOpener(std::function<void(const QString& folder)> opener);
