/// The base of everything that a script can call, and the way its failures reach the script.
///
/// Parameters that stand for objects are plain script values, so that each function words its own refusal. All of this
/// library belongs to the thread that evaluates the script.
#pragma once

#include <QJSEngine>

#include <stdexcept>

namespace Morvane::js {

/// Becomes a script error of its kind. Any other exception becomes a plain `Error`.
class ScriptError : public std::runtime_error {
public:
    ScriptError(QJSValue::ErrorType kind, const QString& text) : runtime_error(text.toStdString()), m_kind(kind) {}

    QJSValue::ErrorType kind() const { return m_kind; }

private:
    QJSValue::ErrorType m_kind;
};

ScriptError plainError(const QString& text);
ScriptError typeError(const QString& text);
ScriptError rangeError(const QString& text);
/// For a script object whose native object is gone.
ScriptError deadObjectError();

class ScriptObject : public QObject {
public:
    using QObject::QObject;

protected:
    /// Only for an object that a script has been given.
    QJSEngine& engine() const { return *qjsEngine(this); }

    /// Runs the body of a slot or a property. No exception may unwind through the engine, so one that `body` throws is
    /// raised in the script instead, and the result is empty.
    template <class Body>
    auto guarded(Body body) const -> decltype(body()) {
        try {
            return body();
        } catch (...) {
            raiseCurrentException();
            return decltype(body())();
        }
    }

    /// A new object, which the script owns.
    template <class Object, class... Arguments>
    QJSValue create(Arguments&&... arguments) const {
        return engine().newQObject(new Object(std::forward<Arguments>(arguments)...));
    }

    /// An object that has a parent, which keeps it. Null gives `null`.
    QJSValue expose(QObject* object) const;

    /// A plain object with these properties, in this order.
    QJSValue record(std::initializer_list<std::pair<const char*, double>> properties) const;

    /// A new array of what `convert` makes of each item.
    template <class Items, class Convert>
    QJSValue toScriptArray(const Items& items, Convert convert) const {
        QJSValue array = engine().newArray();
        for (quint32 index = 0; const auto& item : items)
            array.setProperty(index++, convert(item));
        return array;
    }

    /// The same for pointers to expose.
    template <class Objects>
    QJSValue toScriptArray(const Objects& objects) const {
        return toScriptArray(objects, [this](QObject* object) { return expose(object); });
    }

private:
    void raiseCurrentException() const;
};

} // namespace Morvane::js
