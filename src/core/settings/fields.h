/// The fields of an options record, listed once for the settings store, the scripts and the dialogs alike.
///
/// A record lists them in a function beside its declaration, which argument-dependent lookup finds:
///
///     template <class Record, class Visit>
///         requires IsRecord<Record, DsmOptions>
///     void visitFields(Record& record, Visit&& visit) {
///         static const DsmOptions defaults;
///         visit("cellSize", record.cellSize, defaults.cellSize);
///         visit("smoothing", record.smoothing, defaults.smoothing);
///     }
///
/// The name is the field's name in scripts and its key in the settings store. It visits the fields that a user sets,
/// in the order in which scripts check them; what a record holds besides (devices, inputs) it leaves out.
#pragma once

#include "core/settings/setting.h"

#include <concepts>
#include <type_traits>

/// For `visitFields` of both a record and a const record.
template <class Given, class Record>
concept IsRecord = std::same_as<std::remove_const_t<Given>, Record>;

/// A record that has `visitFields`.
template <class Record>
concept HasFields = requires(Record& record) {
    visitFields(record, [](const char*, auto&, const auto&) {});
};

/// The setting of each field under "<prefix><name>", with the field's default.
template <class Record>
requires HasFields<Record>
void loadFields(Record& record, const QString& prefix) {
    visitFields(record, [&]<class T>(const char* name, T& field, const T& fallback) {
        field = Setting<T>(prefix + name, fallback).valueOr(field);
    });
}

template <class Record>
requires HasFields<Record>
void saveFields(const Record& record, const QString& prefix) {
    visitFields(record, [&]<class T>(const char* name, const T& field, const T& fallback) {
        Setting<T>(prefix + name, fallback).setValue(field);
    });
}
