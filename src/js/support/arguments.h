/// Reading the arguments of script functions. What is unfit throws a `ScriptError` that names the key.
#pragma once

#include "core/settings/fields.h"
#include "js/support/script_object.h"

#include <QMetaEnum>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace Morvane::js {

/// Null for any other value.
template <class Object>
Object* objectOf(const QJSValue& value) {
    return qobject_cast<Object*>(value.toQObject());
}

/// The elements of an array, up to and including the first that is `undefined`: a sparse array can claim billions.
/// Nothing for any other value.
std::vector<QJSValue> elementsOf(const QJSValue& array);

/// The elements of an array, or else the value itself.
std::vector<QJSValue> oneOrMany(const QJSValue& value);

/// Empty when any of them is something else.
template <class Object>
std::vector<Object*> objectsOf(const std::vector<QJSValue>& values) {
    std::vector<Object*> objects;
    for (const QJSValue& value : values) {
        objects.push_back(objectOf<Object>(value));
        if (!objects.back())
            return {};
    }
    return objects;
}

template <class Enum>
bool hasKeyFor(int value) {
    return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
}

/// The text of a value that stands for a text, as `String` makes it; `undefined` and `null` give an empty text. What
/// the conversion throws (a `toString` of the script's own, or a text too long for the engine) is thrown again: the
/// engine's own conversion of an argument would give the error's text as though it were the value's.
QString textOf(QJSEngine& engine, const QJSValue& value);

/// Returns `value` if it is finite and above 0; else a `RangeError`.
double requirePositive(double value, const QString& name);
/// Returns `value` if it is finite and not below 0; else a `RangeError`.
double requireNotNegative(double value, const QString& name);

/// The options object of a call. A key that is `undefined` gives nothing, as do all keys of a value that is no object;
/// a key of the wrong kind, `null` included, is a `TypeError`.
class Options {
public:
    enum class Wording {
        IsNot, ///< "'key' is not a number"
        MustBe ///< "key must be a number"
    };

    explicit Options(const QJSValue& object, Wording wording = Wording::IsNot) : m_object(object), m_wording(wording) {}

    QJSValue value(const char* key) const { return m_object.isObject() ? m_object.property(key) : QJSValue(); }

    std::optional<bool> boolean(const char* key) const;
    std::optional<double> number(const char* key) const;
    /// By the engine's conversion, which drops the fraction and wraps round.
    std::optional<int> integer(const char* key) const;
    /// See `requirePositive`.
    std::optional<double> positive(const char* key) const;
    /// The number times `unit`, without its fraction and at most `kMaxCount`. Negative or NaN is a `RangeError`.
    std::optional<std::uint64_t> count(const char* key, double unit = 1) const;
    /// Here `undefined` is of the wrong kind too.
    double requiredNumber(const char* key) const;

    template <class Enum>
    std::optional<Enum> enumeration(const char* key) const {
        const auto fits = [](const QJSValue& given) { return given.isNumber() && hasKeyFor<Enum>(given.toInt()); };
        const auto given = checked(key, fits, QMetaEnum::fromType<Enum>().name());
        return given ? std::optional(Enum(given->toInt())) : std::nullopt;
    }

    /// These replace `field` when the key is given.
    void read(const char* key, bool& field) const { field = boolean(key).value_or(field); }
    void read(const char* key, int& field) const { field = integer(key).value_or(field); }
    void read(const char* key, std::int64_t& field) const { field = integer(key).value_or(field); }
    void read(const char* key, float& field) const { field = float(number(key).value_or(field)); }
    void read(const char* key, double& field) const { field = number(key).value_or(field); }
    void read(const char* key, std::uint64_t& field) const { field = count(key).value_or(field); }

    /// The fields that a name stands for in another form than its type's (a unit, a range, an enumeration), each with
    /// the reading of that form.
    using SpecialReads = std::map<std::string_view, std::function<void()>>;

    /// Reads every field that the record lists, in the list's order: those in `special` by their own reading, the
    /// others with `read`.
    template <class Record>
    requires HasFields<Record>
    void readFields(Record& record, const SpecialReads& special = {}) const {
        visitFields(record, [&](const char* name, auto& field, const auto&, const FieldLimits& limits) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if (const auto own = special.find(name); own != special.end()) {
                own->second();
                return;
            }
            if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>)
                refuseBeyond(name, limits);
            read(name, field);
        });
    }

    static constexpr double kMaxCount = 0x1p62;

private:
    /// A whole number is checked as it was given, before the engine's conversion drops its fraction or wraps it round
    /// (or makes 0 of NaN), so that the error names the value the script gave.
    void refuseBeyond(const char* key, const FieldLimits& limits) const;

    std::optional<QJSValue> checked(const char* key, bool (*fits)(const QJSValue&), const char* kind) const;
    std::optional<QJSValue> checkedNumber(const char* key) const;
    ScriptError wrongKind(const char* key, const char* kind) const;

    QJSValue m_object;
    Wording m_wording;
};

} // namespace Morvane::js
