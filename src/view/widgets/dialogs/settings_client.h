/// The remembered values of dialogs: each lives under "view/popups/<class name>/<key>", where the class name is that
/// of the dialog's meta object, so that every dialog class has a set of its own, unless a dialog names another class.
#pragma once

#include "core/settings/fields.h"

#include <QMetaObject>

/// "view/popups/<class name>/".
QString popupPrefix(const QMetaObject& type);

/// The setting `key` of dialogs of the class `type`.
template <class T>
Setting<T> popupSetting(const QMetaObject& type, const QString& key, T fallback) {
    return {popupPrefix(type) + key, std::move(fallback)};
}

/// A second base of dialogs and pages that remember their values, next to their Qt base. Each declares its keys with
/// `remembered` and decides when it loads and saves; most load at the end of their construction and save when
/// accepted.
class MorSettingsClient {
public:
    /// With `keyClass`, the keys lie under that class name in place of the own one: an option widget keeps its values
    /// under the popup that hosts it, and two dialogs can share keys.
    explicit MorSettingsClient(const QMetaObject* keyClass = nullptr) : m_keyClass(keyClass) {}
    virtual ~MorSettingsClient() = default;

    virtual void loadSettings() = 0;
    virtual void saveSettings() = 0;

protected:
    /// Under the key class, or else the class name of the object that this is a base of. In a constructor that is the
    /// constructor's own class, as it is for every virtual call there.
    template <class T>
    Setting<T> remembered(const QString& key, T fallback) const {
        return popupSetting(keyClass(), key, std::move(fallback));
    }

    /// Every field of an options record, each under its name (see core/settings/fields.h).
    template <class Record>
    void loadRemembered(Record& record) const {
        loadFields(record, popupPrefix(keyClass()));
    }
    template <class Record>
    void saveRemembered(const Record& record) const {
        saveFields(record, popupPrefix(keyClass()));
    }

private:
    /// Throws `std::logic_error` when there is no key class and this is not the base of a QObject.
    const QMetaObject& keyClass() const;

    const QMetaObject* m_keyClass;
};
