/*
 * Builds the errors that the library throws and carries native objects and exceptions into the
 * engine. `guarded` catches what a body throws and calls `raiseCurrentException`, which leaves it
 * pending as a script error.
 */
#include "js/support/script_object.h"

#include "core/tr_exception.h"

#include <QQmlEngine>

namespace Morvane::js {

ScriptError plainError(const QString& text) {
    return {QJSValue::GenericError, text};
}

ScriptError typeError(const QString& text) {
    return {QJSValue::TypeError, text};
}

ScriptError rangeError(const QString& text) {
    return {QJSValue::RangeError, text};
}

ScriptError deadObjectError() {
    return {QJSValue::ReferenceError, "This object is no longer referencing valid C++ object"};
}

QJSValue ScriptObject::expose(QObject* object) const {
    if (!object)
        return QJSValue::NullValue;
    // Without this the garbage collector could delete a parentless object once the script drops
    // it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return engine().newQObject(object);
}

QJSValue ScriptObject::record(std::initializer_list<std::pair<const char*, double>> properties) const {
    QJSValue object = engine().newObject();
    for (const auto& [name, value] : properties)
        object.setProperty(name, value);
    return object;
}

// Call it only while an exception is being handled: a bare `throw` with none ends the program.
void ScriptObject::raiseCurrentException() const {
    try {
        // `ScriptError` is a `std::exception` too, so its handler comes first; otherwise its kind
        // would be lost.
        throw;
    } catch (const ScriptError& error) {
        engine().throwError(error.kind(), error.what());
    } catch (const std::exception& error) {
        engine().throwError(QJSValue::GenericError, exceptionText(error));
    } catch (...) {
        engine().throwError(QJSValue::GenericError, "Unknown error");
    }
}

} // namespace Morvane::js
