/// The fields of an options record, listed once for the settings store, the scripts and the dialogs alike.
///
/// A record lists them in a function beside its declaration, which argument-dependent lookup finds, each with its
/// default and, for a number, what it measures and the values that it may take:
///
///     template <class Record, class Visit>
///         requires IsRecord<Record, DsmOptions>
///     void visitFields(Record& record, Visit&& visit) {
///         static const DsmOptions defaults;
///         visit("cellSize", record.cellSize, defaults.cellSize, FieldLimits{FieldUnit::Length, 0.01, 100});
///         visit("smoothing", record.smoothing, defaults.smoothing, FieldLimits{.least = 0, .most = 10});
///         visit("fill", record.fillMode, defaults.fillMode, FieldLimits{});
///     }
///
/// The name is the field's name in scripts and its key in the settings store. It visits the fields that a user sets,
/// in the order in which scripts check them; what a record holds besides (devices, inputs) it leaves out. The engine
/// refuses a record whose numbers lie outside their limits (`checkFields`), and a dialog's row takes its unit and its
/// limits from there.
#pragma once

#include "core/settings/setting.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

/// What a number of a record measures, which says how a dialog shows it.
enum class FieldUnit {
    None,
    Length,     ///< Metres, shown in the length unit of the project.
    Resolution, ///< Metres, shown in the unit of ground resolutions.
    Height,     ///< Metres, shown in the unit of heights.
    Angle,      ///< Radians, shown in degrees.
};

/// The values that a number may take, both included, in the record's units (metres, radians). A flag or a choice
/// leaves them open.
struct FieldLimits {
    FieldUnit unit = FieldUnit::None;
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();

    bool contain(double value) const { return value >= least && value <= most; }
};

/// A number of a record outside its limits. The text, in the user's language, names the field, its value and its
/// limits.
class FieldRangeError : public std::runtime_error {
public:
    FieldRangeError(const char* name, double value, const FieldLimits& limits);
};

/// For `visitFields` of both a record and a const record.
template <class Given, class Record>
concept IsRecord = std::same_as<std::remove_const_t<Given>, Record>;

/// A record that has `visitFields`.
template <class Record>
concept HasFields = requires(Record& record) {
    visitFields(record, [](const char*, auto&, const auto&, const FieldLimits&) {});
};

/// The limits of the field `name` of the record; open ones for a field that it does not list.
template <class Record>
requires HasFields<Record> FieldLimits fieldLimits(const Record& record, const std::string& name) {
    FieldLimits found;
    visitFields(record, [&](const char* field, const auto&, const auto&, const FieldLimits& limits) {
        if (field == name)
            found = limits;
    });
    return found;
}

/// The keys of the fields whose key in the settings store is not their name, as stored settings have them. Fields of
/// one key share the stored value.
using FieldKeys = std::map<std::string, QString, std::less<>>;

/// The key of the field `name`.
inline QString fieldKey(const char* name, const FieldKeys& keys) {
    const auto key = keys.find(std::string_view(name));
    return key != keys.end() ? key->second : QString::fromUtf8(name);
}

/// The setting of each field under "<prefix><key>", where the key is the field's name unless `keys` gives another. A
/// field without a stored value keeps its value.
template <class Record>
requires HasFields<Record>
void loadFields(Record& record, const QString& prefix, const FieldKeys& keys = {}) {
    visitFields(record, [&]<class T>(const char* name, T& field, const T& fallback, const FieldLimits&) {
        field = Setting<T>(prefix + fieldKey(name, keys), fallback).valueOr(field);
    });
}

template <class Record>
requires HasFields<Record>
void saveFields(const Record& record, const QString& prefix, const FieldKeys& keys = {}) {
    visitFields(record, [&]<class T>(const char* name, const T& field, const T& fallback, const FieldLimits&) {
        Setting<T>(prefix + fieldKey(name, keys), fallback).setValue(field);
    });
}

/// Throws `FieldRangeError` for the first number that lies outside its limits, or is not a number at all.
template <class Record>
requires HasFields<Record>
void checkFields(const Record& record) {
    visitFields(record, []<class T>(const char* name, const T& field, const T&, const FieldLimits& limits) {
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
            // In the field's own precision: a float field holds a limit of 0.01 as a little less.
            const auto inField = [](double limit) { return std::isfinite(limit) ? double(T(limit)) : limit; };
            if (!(double(field) >= inField(limits.least) && double(field) <= inField(limits.most)))
                throw FieldRangeError(name, double(field), limits);
        }
    });
}
