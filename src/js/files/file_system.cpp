#include "js/files/file_system.h"

#include "core/files/file_io.h"
#include "js/support/arguments.h"

#include <QDir>
#include <QFileInfo>

namespace Morvane::js {
namespace {

/// Qt's strings end at 2 GB.
constexpr qint64 kMaxTextBytes = 1'000'000'000;

QStringList stringsOf(QJSEngine& engine, const QJSValue& values) {
    QStringList strings;
    for (const QJSValue& value : oneOrMany(values))
        if (!value.isUndefined() && !value.isNull())
            strings.append(textOf(engine, value));
    return strings;
}

/// Scripts may use either separator.
QString slashed(QString path) {
    return path.replace('\\', '/');
}

bool renameFolder(const QFileInfo& source, const QString& dst) {
    QDir parent = source.dir();
    if (QFileInfo(parent, dst).canonicalFilePath() == source.canonicalFilePath())
        return false;
    parent.rmdir(dst); // Only an empty folder gives way.
    return parent.rename(source.fileName(), dst);
}

/// `undefined` when the file cannot be read, or is longer than a text may be. A text ends at its first NUL.
QJSValue readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    constexpr qint64 kBlockBytes = 1 << 20;
    QByteArray text;
    while (text.size() < kMaxTextBytes) {
        const QByteArray block = file.read(kBlockBytes);
        text += block;
        if (block.isEmpty() || block.contains('\0'))
            return file.error() == QFile::NoError ? QJSValue(QString::fromUtf8(text.constData())) : QJSValue();
    }
    return {};
}

} // namespace

QString FileSystem::separator() const {
    return QDir::separator();
}

QString FileSystem::pathOf(const QJSValue& path) const {
    return slashed(textOf(engine(), path));
}

QJSValue FileSystem::listdir(const QJSValue& path, const QJSValue& nameFilters) const {
    return guarded([&] {
        const QStringList names =
            QDir(pathOf(path))
                .entryList(stringsOf(engine(), nameFilters), QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
        return engine().toScriptValue(QVariant(names).toList());
    });
}

bool FileSystem::mkdir(const QJSValue& dirName, bool recursive) const {
    return guarded([&] { return recursive ? QDir().mkpath(pathOf(dirName)) : QDir().mkdir(pathOf(dirName)); });
}

bool FileSystem::rmdir(const QJSValue& dirName) const {
    return guarded([&] {
        const QString path = pathOf(dirName);
        return QFileInfo(path).isDir() && QDir().rmdir(path);
    });
}

bool FileSystem::isdir(const QJSValue& path) const {
    return guarded([&] { return QFileInfo(pathOf(path)).isDir(); });
}

bool FileSystem::islink(const QJSValue& path) const {
    return guarded([&] { return QFileInfo(pathOf(path)).isSymLink(); });
}

bool FileSystem::isfile(const QJSValue& path) const {
    return guarded([&] { return QFileInfo(pathOf(path)).isFile(); });
}

bool FileSystem::exists(const QJSValue& path) const {
    return guarded([&] { return QFileInfo(pathOf(path)).exists(); });
}

bool FileSystem::remove(const QJSValue& path) const {
    return guarded([&] {
        const QString file = pathOf(path);
        return QFileInfo(file).isFile() && QFile::remove(file);
    });
}

bool FileSystem::link(const QJSValue& src, const QJSValue& dst) const {
    return guarded([&] { return QFile::link(pathOf(src), pathOf(dst)); });
}

bool FileSystem::unlink(const QJSValue& path) const {
    return guarded([&] {
        const QString link = pathOf(path);
        return QFileInfo(link).isSymLink() && QFile::remove(link);
    });
}

bool FileSystem::rename(const QJSValue& src, const QJSValue& dst) const {
    return guarded([&] {
        const QString source = pathOf(src);
        const QString target = pathOf(dst);
        if (QFileInfo(source).isDir())
            return renameFolder(QFileInfo(QDir::cleanPath(source)), target);
        return QFileInfo(source).isFile() && QFile::rename(source, target);
    });
}

bool FileSystem::copy(const QJSValue& src, const QJSValue& dst) const {
    return guarded([&] {
        const QString source = pathOf(src);
        return QFileInfo(source).isFile() && QFile::copy(source, pathOf(dst));
    });
}

QJSValue FileSystem::readfile(const QJSValue& path) const {
    return guarded([&] { return readText(pathOf(path)); });
}

bool FileSystem::writefile(const QJSValue& path, const QJSValue& data) const {
    return guarded([&] {
        const QString file = pathOf(path);
        return writeFile(file, textOf(engine(), data).toUtf8());
    });
}

QString FileSystem::dirname(const QJSValue& path) const {
    return guarded([&] { return QFileInfo(pathOf(path)).path(); });
}

QString FileSystem::basename(const QJSValue& path) const {
    return guarded([&] { return QFileInfo(pathOf(path)).fileName(); });
}

QString FileSystem::join(const QJSValue& paths) const {
    return guarded(
        [&] { return QDir::toNativeSeparators(QDir::cleanPath(slashed(stringsOf(engine(), paths).join('/')))); });
}

} // namespace Morvane::js
