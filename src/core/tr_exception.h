#pragma once

#include <QString>

#include <exception>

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

/// The text to show for any exception: the translation for a `tr_exception`, else `what()`.
QString exceptionText(const std::exception& error);
