/// The stored list of recently used projects, most recent first and at most 500 long.
#pragma once

#include <QStringList>

namespace QvUtils {

/// A negative `most` gives them all.
QStringList recentProjects(int most = -1);
void storeRecentProjects(const QStringList& paths);
void addRecentProject(const QString& path);
void removeRecentProject(const QString& path);

} // namespace QvUtils
