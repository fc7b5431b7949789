/*
 * Keeps the recent projects as two arrays in the settings store, a short and a long one, both
 * written from the same list. Reading joins them again, and adding or removing a project rewrites
 * both from that joined list.
 */
#include "core/settings/recent_projects.h"

#include <QDir>
#include <QSettings>

#include <algorithm>

namespace QvUtils {
namespace {

struct StoredList {
    const char* key;
    int capacity;
};
constexpr StoredList kShortList{"recent_projects", 10};
constexpr StoredList kLongList{"recent_projects_long", 500};

QStringList read(const StoredList& list) {
    QSettings store;
    QStringList paths;
    // The count comes from the store, so it is capped before it drives the loop.
    const int count = std::min(store.beginReadArray(list.key), kLongList.capacity);
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        paths.append(store.value("path").toString());
    }
    store.endArray();
    return paths;
}

void write(QSettings& store, const StoredList& list, const QStringList& paths) {
    // Writing a shorter array would leave the old entries beyond its end: after 10 paths, writing
    // 4 would keep the values of 5 to 10.
    store.remove(list.key);
    store.beginWriteArray(list.key);
    for (int i = 0; i < std::min(paths.size(), list.capacity); ++i) {
        store.setArrayIndex(i);
        store.setValue("path", paths[i]);
    }
    store.endArray();
}

QStringList recentProjectsWithout(const QString& path) {
    QStringList paths = recentProjects();
    // Paths are stored with native separators, so the argument is converted before comparing. The
    // match is exact, including case.
    paths.removeAll(QDir::toNativeSeparators(path));
    return paths;
}

} // namespace

QStringList recentProjects(int most) {
    // The short list goes first, and the first of each duplicate stays: A, B and A, B, C give A,
    // B, C.
    QStringList paths = read(kShortList) + read(kLongList);
    paths.removeDuplicates();
    return paths.mid(0, most < 0 ? kLongList.capacity : std::min(most, kLongList.capacity));
}

/// Both lists in one store, which goes to the disk once: each time costs a lock file and a flush to the disk, on the
/// window's thread as a project opens.
void storeRecentProjects(const QStringList& paths) {
    QSettings store;
    write(store, kShortList, paths);
    write(store, kLongList, paths);
}

void addRecentProject(const QString& path) {
    // A path already listed moves to the front instead of appearing twice.
    storeRecentProjects(QStringList{QDir::toNativeSeparators(path)} + recentProjectsWithout(path));
}

void removeRecentProject(const QString& path) {
    storeRecentProjects(recentProjectsWithout(path));
}

} // namespace QvUtils
