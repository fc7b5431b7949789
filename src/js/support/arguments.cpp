/*
 * Turns script values into C++ values and throws where they don't fit. The typed readers of
 * `Options` all go through `checked`, which sorts a key into absent (an empty optional), of the
 * wrong kind (a throw) or usable; checks of range follow only then. Exceptions leave these
 * functions as C++ exceptions, so a caller that the engine invokes has to run them inside
 * `ScriptObject::guarded`.
 */
#include "js/support/arguments.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Morvane::js {
namespace {

// The error is caught in the script and handed back under a key of its own, so a text that was
// returned can't be confused with one that was thrown.
constexpr auto kCheckedText =
    "(function (value) { try { return {text: String(value)} } catch (error) { return {error: error} } })";

// A script can throw anything: `throw "no"` becomes a plain error with the text "no". An error
// whose name isn't in the table keeps its message but becomes a generic one.
ScriptError rethrown(const QJSValue& error) {
    static const std::map<QString, QJSValue::ErrorType> kKinds{
        {"EvalError", QJSValue::EvalError},           {"RangeError", QJSValue::RangeError},
        {"ReferenceError", QJSValue::ReferenceError}, {"SyntaxError", QJSValue::SyntaxError},
        {"TypeError", QJSValue::TypeError},           {"URIError", QJSValue::URIError}};
    if (!error.isError())
        return plainError(error.toString());
    const auto kind = kKinds.find(error.property("name").toString());
    return {kind == kKinds.end() ? QJSValue::GenericError : kind->second, error.property("message").toString()};
}

} // namespace

std::vector<QJSValue> elementsOf(const QJSValue& array) {
    std::vector<QJSValue> elements;
    const quint32 length = array.isArray() ? array.property("length").toUInt() : 0;
    // The `undefined` that ends the loop stays in the result, so that a later check of the
    // elements fails on it: `[a, undefined, b]` gives `a` and `undefined`.
    for (quint32 index = 0; index < length; ++index)
        if (elements.emplace_back(array.property(index)).isUndefined())
            break;
    return elements;
}

std::vector<QJSValue> oneOrMany(const QJSValue& value) {
    return value.isArray() ? elementsOf(value) : std::vector<QJSValue>{value};
}

QString textOf(QJSEngine& engine, const QJSValue& value) {
    if (value.isUndefined() || value.isNull())
        return {};
    // Only an object can bring a `toString` of its own, so other values skip the evaluation.
    if (!value.isObject())
        return value.toString();
    const QJSValue outcome = engine.evaluate(kCheckedText).call({value});
    // Asks for the key, not its value: after `throw undefined` the key exists but holds
    // `undefined`.
    if (outcome.hasOwnProperty("error"))
        throw rethrown(outcome.property("error"));
    return outcome.property("text").toString();
}

double requirePositive(double value, const QString& name) {
    // NaN compares false with everything, so the comparison alone would let it pass.
    if (!std::isfinite(value) || value <= 0)
        throw rangeError(QString("'%1' must be greater than 0").arg(name));
    return value;
}

double requireNotNegative(double value, const QString& name) {
    if (!std::isfinite(value) || value < 0)
        throw rangeError(QString("'%1' must be 0 or more").arg(name));
    return value;
}

std::optional<bool> Options::boolean(const char* key) const {
    const auto fits = [](const QJSValue& given) { return given.isBool(); };
    const auto given = checked(key, fits, "boolean");
    return given ? std::optional(given->toBool()) : std::nullopt;
}

std::optional<double> Options::number(const char* key) const {
    const auto given = checkedNumber(key);
    return given ? std::optional(given->toNumber()) : std::nullopt;
}

std::optional<int> Options::integer(const char* key) const {
    const auto given = checkedNumber(key);
    return given ? std::optional(given->toInt()) : std::nullopt;
}

std::optional<double> Options::positive(const char* key) const {
    const auto given = number(key);
    return given ? std::optional(requirePositive(*given, key)) : std::nullopt;
}

std::optional<std::uint64_t> Options::count(const char* key, double unit) const {
    const auto given = number(key);
    if (!given)
        return {};
    // Infinity gets past this and ends at `kMaxCount`.
    if (std::isnan(*given) || *given < 0)
        throw rangeError(QString("'%1' must be 0 or greater").arg(key));
    // The unit is applied before the fraction goes: 1.5 with a unit of 1024 gives 1536. The cap
    // comes before the cast, because converting a double too large for the integer type is
    // undefined.
    return std::uint64_t(std::min(*given * unit, kMaxCount));
}

double Options::requiredNumber(const char* key) const {
    if (const auto given = number(key))
        return *given;
    // Reached only for an absent key, since `number` itself throws for a wrong kind.
    throw wrongKind(key, "number");
}

void Options::refuseBeyond(const char* key, const FieldLimits& limits) const {
    const bool bounded = std::isfinite(limits.least) || std::isfinite(limits.most);
    if (const auto given = number(key); given && bounded && !limits.contain(*given))
        throw FieldRangeError(key, *given, limits);
}

std::optional<QJSValue> Options::checked(const char* key, bool (*fits)(const QJSValue&), const char* kind) const {
    const QJSValue given = value(key);
    if (given.isUndefined())
        return {};
    if (!fits(given))
        throw wrongKind(key, kind);
    return given;
}

std::optional<QJSValue> Options::checkedNumber(const char* key) const {
    const auto fits = [](const QJSValue& given) { return given.isNumber(); };
    return checked(key, fits, "number");
}

ScriptError Options::wrongKind(const char* key, const char* kind) const {
    // One `arg` call fills both places, so a "%2" within the key would not be replaced.
    return typeError(QString(m_wording == Wording::IsNot ? "'%1' is not a %2" : "%1 must be a %2").arg(key, kind));
}

} // namespace Morvane::js
