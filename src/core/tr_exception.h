#pragma once

#include <QString>

#include <stdexcept>

/// An error whose text is a translation key, so that it can be shown in the user's language. `what()` is the key.
class tr_exception : public std::runtime_error {
public:
    /// `context` must outlive the exception, as a literal does.
    tr_exception(const char* context, const char* key) : std::runtime_error(key), m_context(context) {}

    const char* context() const { return m_context; }
    const char* key() const { return what(); }
    QString translated() const;

private:
    const char* m_context;
};
