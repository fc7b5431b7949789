#pragma once

#include "js/support/script_object.h"

namespace Morvane::js {

/// The global `fs`; see docs/scripting.md. A failure is false, empty or `undefined`; only a path or a text that cannot
/// become text throws (see `textOf`).
class FileSystem : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(QString separator READ separator CONSTANT)

public:
    using ScriptObject::ScriptObject;

    QString separator() const;

    Q_INVOKABLE QJSValue listdir(const QJSValue& path, const QJSValue& nameFilters = QJSValue()) const;
    Q_INVOKABLE bool mkdir(const QJSValue& dirName, bool recursive = false) const;
    Q_INVOKABLE bool rmdir(const QJSValue& dirName) const;

    Q_INVOKABLE bool isdir(const QJSValue& path) const;
    Q_INVOKABLE bool islink(const QJSValue& path) const;
    Q_INVOKABLE bool isfile(const QJSValue& path) const;
    Q_INVOKABLE bool exists(const QJSValue& path) const;

    Q_INVOKABLE bool remove(const QJSValue& path) const;
    Q_INVOKABLE bool link(const QJSValue& src, const QJSValue& dst) const;
    Q_INVOKABLE bool unlink(const QJSValue& path) const;
    /// For a folder, a relative `dst` is taken from the folder's parent.
    Q_INVOKABLE bool rename(const QJSValue& src, const QJSValue& dst) const;
    Q_INVOKABLE bool copy(const QJSValue& src, const QJSValue& dst) const;

    Q_INVOKABLE QJSValue readfile(const QJSValue& path) const;
    Q_INVOKABLE bool writefile(const QJSValue& path, const QJSValue& data) const;

    Q_INVOKABLE QString dirname(const QJSValue& path) const;
    Q_INVOKABLE QString basename(const QJSValue& path) const;
    Q_INVOKABLE QString join(const QJSValue& paths) const;

private:
    /// Scripts may use either separator.
    QString pathOf(const QJSValue& path) const;
};

} // namespace Morvane::js
