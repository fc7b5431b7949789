/*
 * Builds the text shown for an exception: its own text, picked by its type, then a line for each
 * nested reason, from the outermost inwards.
 */
#include "core/tr_exception.h"

#include <QCoreApplication>

QString tr_exception::translated() const {
    return QCoreApplication::translate(m_context, key());
}

namespace {

QString ownText(const std::exception& error) {
    if (const auto* translatable = dynamic_cast<const tr_exception*>(&error))
        return translatable->translated();
    if (const auto* named = dynamic_cast<const NamedError*>(&error))
        return named->message();
    return QString::fromUtf8(error.what());
}

void addNestedTexts(const std::exception& error, QString& text) {
    try {
        // Returns quietly when nothing is nested, which ends the recursion; otherwise it throws
        // the reason, to be caught just below.
        std::rethrow_if_nested(error);
    } catch (const std::exception& reason) {
        text += '\n' + ownText(reason);
        addNestedTexts(reason, text);
    } catch (...) {
        // A reason that is not an exception says nothing that could be shown.
    }
}

} // namespace

QString exceptionText(const std::exception& error) {
    QString text = ownText(error);
    addNestedTexts(error, text);
    return text;
}
