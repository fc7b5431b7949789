/*
 * Each call opens a QSettings of its own; within the process these share their data, so a value
 * written through one is seen by the next.
 */
#include "core/settings/setting.h"

#include <QSettings>

namespace settings_store {

QVariant read(const QString& key) {
    return QSettings().value(key);
}

void write(const QString& key, const QVariant& value) {
    QSettings().setValue(key, value);
}

bool contains(const QString& key) {
    return QSettings().contains(key);
}

void remove(const QString& key) {
    QSettings().remove(key);
}

QStringList childGroups(const QString& group) {
    QSettings store;
    // The group needs no closing, as `store` ends with the function.
    store.beginGroup(group);
    return store.childGroups();
}

} // namespace settings_store
