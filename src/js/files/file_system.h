#pragma once

#include <QJSValue>
#include <QObject>

namespace Morvane::js {

/// The global `fs`; see docs/scripting.md. Nothing here throws: a failure is false, empty or `undefined`.
class FileSystem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString separator READ separator CONSTANT)

public:
    using QObject::QObject;

    QString separator() const;

    Q_INVOKABLE QJSValue listdir(const QString& path, const QJSValue& nameFilters = QJSValue()) const;
    Q_INVOKABLE bool mkdir(const QString& dirName, bool recursive = false) const;
    Q_INVOKABLE bool rmdir(const QString& dirName) const;

    Q_INVOKABLE bool isdir(const QString& path) const;
    Q_INVOKABLE bool islink(const QString& path) const;
    Q_INVOKABLE bool isfile(const QString& path) const;
    Q_INVOKABLE bool exists(const QString& path) const;

    Q_INVOKABLE bool remove(const QString& path) const;
    Q_INVOKABLE bool link(const QString& src, const QString& dst) const;
    Q_INVOKABLE bool unlink(const QString& path) const;
    /// For a folder, a relative `dst` is taken from the folder's parent.
    Q_INVOKABLE bool rename(const QString& src, const QString& dst) const;
    Q_INVOKABLE bool copy(const QString& src, const QString& dst) const;

    Q_INVOKABLE QJSValue readfile(const QString& path) const;
    Q_INVOKABLE bool writefile(const QString& path, const QString& data) const;

    Q_INVOKABLE QString dirname(const QString& path) const;
    Q_INVOKABLE QString basename(const QString& path) const;
    Q_INVOKABLE QString join(const QJSValue& paths) const;
};

} // namespace Morvane::js
