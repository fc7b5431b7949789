/*
 * Looks for files by name through an ordered list of folders and remembers the paths it finds. The
 * list and the remembered paths are shared by all threads under one mutex.
 */
#include "crs/proj/file_finder.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <mutex>
#include <string>

namespace crs::detail {
namespace {

struct Finder {
    std::mutex mutex;
    QStringList folders{QStringLiteral(SYSTEM_PROJ_DATA)};
    // Callers hold pointers into these strings. A map leaves its entries in place while others are
    // added, and none is erased.
    std::map<std::string, std::string> found;
};

Finder& finder() {
    static Finder instance;
    return instance;
}

} // namespace

void addSearchFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return;
    Finder& state = finder();
    const std::lock_guard lock(state.mutex);
    // The system folder stays last, so added folders win, the earliest first: with A already
    // there, B goes in at index 1, giving A, B, system.
    const int beforeSystemFolder = state.folders.size() - 1;
    state.folders.insert(beforeSystemFolder, QDir::toNativeSeparators(canonical));
}

const char* findProjFile(const char* name) {
    Finder& state = finder();
    const std::lock_guard lock(state.mutex);
    if (const auto cached = state.found.find(name); cached != state.found.end())
        return cached->second.c_str();
    for (const QString& folder : std::as_const(state.folders)) {
        const QString path = folder + QDir::separator() + QString::fromUtf8(name);
        if (QFileInfo(path).isFile())
            return state.found.emplace(name, path.toStdString()).first->second.c_str();
    }
    return "";
}

} // namespace crs::detail
