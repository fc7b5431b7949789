/// The remembered values of dialogs: each lives under "view/popups/<class name>/<key>", where the class name is that
/// of the dialog's meta object, so that every dialog class has a set of its own.
#pragma once

#include "core/settings/setting.h"

#include <QMetaObject>

/// The setting `key` of dialogs of the class `type`.
template <class T>
Setting<T> popupSetting(const QMetaObject& type, const QString& key, T fallback) {
    return {QString("view/popups/%1/%2").arg(type.className(), key), std::move(fallback)};
}

/// A second base of dialogs and pages that remember their values, next to their Qt base. Each declares its keys with
/// `remembered` and decides when it loads and saves; most load at the end of their construction and save when
/// accepted.
class MorSettingsClient {
public:
    virtual ~MorSettingsClient() = default;

    virtual void loadSettings() = 0;
    virtual void saveSettings() = 0;

protected:
    /// Under the class name of the object that this is a base of. In a constructor that is the constructor's own
    /// class, as it is for every virtual call there.
    template <class T>
    Setting<T> remembered(const QString& key, T fallback) const {
        return popupSetting(metaObjectOfThis(), key, std::move(fallback));
    }

private:
    /// Throws `std::logic_error` when this is not the base of a QObject.
    const QMetaObject& metaObjectOfThis() const;
};
