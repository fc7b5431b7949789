/*
 * Gives scripts access to files and folders through Qt's own file classes. Script paths have their
 * backslashes turned into slashes before Qt sees them, so one spelling works on each platform. Qt
 * reports failure by return value, and the methods pass that on or first test what kind of entry a
 * path names, so that a call meant for files leaves folders alone.
 */
#include "js/files/file_system.h"

#include "js/support/arguments.h"

#include <QDir>
#include <QFileInfo>

namespace Morvane::js {
namespace {

/// Qt's strings end at 2 GB.
constexpr qint64 kMaxTextBytes = 1'000'000'000;

// Undefined and null are skipped because toString() would turn them into the words "undefined" and
// "null", which would then act as a name filter or a path part.
QStringList stringsOf(const QJSValue& values) {
    QStringList strings;
    for (const QJSValue& value : oneOrMany(values))
        if (!value.isUndefined() && !value.isNull())
            strings.append(value.toString());
    return strings;
}

/// Scripts may use either separator.
QString slashed(QString path) {
    return path.replace('\\', '/');
}

QFileInfo entryAt(const QString& path) {
    return QFileInfo(slashed(path));
}

bool renameFolder(const QFileInfo& source, const QString& dst) {
    QDir parent = source.dir();
    // Without this test, renaming an empty folder to its own name would delete it in the rmdir()
    // below. A `dst` that does not exist has an empty canonical path and passes.
    if (QFileInfo(parent, dst).canonicalFilePath() == source.canonicalFilePath())
        return false;
    parent.rmdir(dst); // Only an empty folder gives way.
    return parent.rename(source.fileName(), dst);
}

} // namespace

QString FileSystem::separator() const {
    return QDir::separator();
}

QJSValue FileSystem::listdir(const QString& path, const QJSValue& nameFilters) const {
    // An empty filter list lets every name pass. Filters apply to folders as well as files, and
    // hidden entries are left out.
    const QStringList names =
        QDir(slashed(path)).entryList(stringsOf(nameFilters), QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    return qjsEngine(this)->toScriptValue(QVariant(names).toList());
}

bool FileSystem::mkdir(const QString& dirName, bool recursive) const {
    // For a folder that already exists, mkpath() gives true and mkdir() false.
    return recursive ? QDir().mkpath(slashed(dirName)) : QDir().mkdir(slashed(dirName));
}

bool FileSystem::rmdir(const QString& dirName) const {
    return isdir(dirName) && QDir().rmdir(slashed(dirName));
}

bool FileSystem::isdir(const QString& path) const {
    return entryAt(path).isDir();
}

bool FileSystem::islink(const QString& path) const {
    return entryAt(path).isSymLink();
}

bool FileSystem::isfile(const QString& path) const {
    return entryAt(path).isFile();
}

bool FileSystem::exists(const QString& path) const {
    return entryAt(path).exists();
}

bool FileSystem::remove(const QString& path) const {
    // isFile() follows links, so a link to a file passes here, and the link goes rather than its
    // target.
    return isfile(path) && QFile::remove(slashed(path));
}

bool FileSystem::link(const QString& src, const QString& dst) const {
    return QFile::link(slashed(src), slashed(dst));
}

bool FileSystem::unlink(const QString& path) const {
    return islink(path) && QFile::remove(slashed(path));
}

bool FileSystem::rename(const QString& src, const QString& dst) const {
    // cleanPath() drops a trailing slash: "a/b/" would give the parent "a/b" and an empty name,
    // where "a/b" gives "a" and "b".
    if (isdir(src))
        return renameFolder(QFileInfo(QDir::cleanPath(slashed(src))), slashed(dst));
    return isfile(src) && QFile::rename(slashed(src), slashed(dst));
}

bool FileSystem::copy(const QString& src, const QString& dst) const {
    return isfile(src) && QFile::copy(slashed(src), slashed(dst));
}

QJSValue FileSystem::readfile(const QString& path) const {
    QFile file(slashed(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    constexpr qint64 kBlockBytes = 1 << 20;
    QByteArray text;
    // Reads until an empty block or a zero byte, where fromUtf8() ends the text: "ab", zero, "cd"
    // gives "ab". An empty block can also mean a read error, hence the error() test. A text that
    // reaches 1,000,000,000 bytes leaves the loop and gives undefined.
    while (text.size() < kMaxTextBytes) {
        const QByteArray block = file.read(kBlockBytes);
        text += block;
        if (block.isEmpty() || block.contains('\0'))
            return file.error() == QFile::NoError ? QJSValue(QString::fromUtf8(text.constData())) : QJSValue();
    }
    return {};
}

bool FileSystem::writefile(const QString& path, const QString& data) const {
    const QByteArray bytes = data.toUtf8();
    QFile file(slashed(path));
    // Opening empties an existing file, so a later failure does not bring its old text back.
    // flush() makes a full disk show in the result, since write() may only have filled the buffer.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QString FileSystem::dirname(const QString& path) const {
    return entryAt(path).path();
}

QString FileSystem::basename(const QString& path) const {
    return entryAt(path).fileName();
}

QString FileSystem::join(const QJSValue& paths) const {
    // Parts are joined before cleaning: "a", "..", "b" gives "b", and an absolute later part does
    // not start afresh, so "a", "/b" gives "a/b".
    return QDir::toNativeSeparators(QDir::cleanPath(slashed(stringsOf(paths).join('/'))));
}

} // namespace Morvane::js
