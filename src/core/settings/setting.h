/// One value of the program's settings store: a key and a default, declared once and read and written only through
/// that declaration. The store is the application's (native format, user scope, the organisation and application
/// names set at start-up); each library declares its settings in one header.
///
///     inline const Setting<bool> kAutosave{"settings/General/Autosave", true};
///     if (kAutosave.value()) ...
///
/// A key may hold "%1", which `arg` fills: `kGpuEnabled.arg(id)`. Values convert as Qt converts them, so a stored
/// text that is no number reads as 0. Any thread may read and write; every call sees the writes before it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <type_traits>

namespace settings_store {

/// The stored value, or a null variant.
QVariant read(const QString& key);
void write(const QString& key, const QVariant& value);
bool contains(const QString& key);
/// The key and everything below it.
void remove(const QString& key);
/// The groups directly below `group`, in the store's order.
QStringList childGroups(const QString& group);

} // namespace settings_store

template <class T>
class Setting {
public:
    Setting(QString key, T fallback) : m_key(std::move(key)), m_default([fallback] { return fallback; }) {}
    /// For a default that is made anew at each read, such as a fresh identifier.
    Setting(QString key, std::function<T()> makeDefault) : m_key(std::move(key)), m_default(std::move(makeDefault)) {}

    const QString& key() const { return m_key; }
    T defaultValue() const { return m_default(); }

    T value() const { return valueOr(defaultValue()); }
    /// The stored value, or `fallback` when none is stored: for a record whose present value stands in.
    T valueOr(const T& fallback) const {
        const QVariant stored = settings_store::read(m_key);
        return stored.isValid() ? convert(stored) : fallback;
    }
    void setValue(const T& value) const { settings_store::write(m_key, toVariant(value)); }
    bool isStored() const { return settings_store::contains(m_key); }
    void remove() const { settings_store::remove(m_key); }

    /// The same setting under the key with its "%1", "%2", ... filled in one pass, so that a part may hold "%2".
    template <class... Parts>
    Setting arg(const Parts&... parts) const {
        Setting filled = *this;
        filled.m_key = m_key.arg(QString(parts)...);
        return filled;
    }

private:
    static T convert(const QVariant& stored) {
        if constexpr (std::is_enum_v<T>)
            return T(stored.toInt());
        else
            return stored.value<T>();
    }
    static QVariant toVariant(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return int(value);
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            return qulonglong(value);
        else if constexpr (std::is_same_v<T, float>)
            return double(value); // stored as a plain number, which reads back as the same float
        else
            return QVariant::fromValue(value);
    }

    QString m_key;
    std::function<T()> m_default;
};
