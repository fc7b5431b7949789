#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

/// An error whose text is a translation key, so that it can be shown in the user's language. `what()` is the key.
/// It is not a `std::runtime_error`, and passes the handlers that replace those.
class tr_exception : public std::exception {
public:
    /// Both texts must outlive the exception, as literals do.
    tr_exception(const char* context, const char* key) : m_context(context), m_key(key) {}

    const char* what() const noexcept override { return m_key; }
    const char* context() const { return m_context; }
    const char* key() const { return m_key; }
    QString translated() const;

private:
    const char* m_context;
    const char* m_key;
};

/// A `std::runtime_error` whose `what()` is a fixed name that callers may compare, and whose message says in words, in
/// the user's language, why it happened. The message is translated where the error is made.
class NamedError : public std::runtime_error {
public:
    NamedError(const char* name, const QString& message) : std::runtime_error(name), m_message(message) {}

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

/// The text to show for any exception: the translation for a `tr_exception`, the message of a `NamedError`, else
/// `what()`; then, a line each, the texts of the exceptions nested in it, which say why it happened.
QString exceptionText(const std::exception& error);

/// Throws `error` with a `std::runtime_error` of `reason` nested in it, or alone when `reason` is empty.
template <class Error>
[[noreturn]] void throwWithReason(const Error& error, const std::string& reason) {
    if (reason.empty())
        throw error;
    try {
        throw std::runtime_error(reason);
    } catch (const std::runtime_error&) {
        std::throw_with_nested(error);
    }
}
