/// The family of exchange formats: one small class for each format and kind of object, holding only its options.
///
/// Files carry world coordinates, x before y, in the units of the project's axes. Operations run on the caller's
/// thread. A failure comes back as a status; a stop leaves as `StopError`. A save that fails or is stopped leaves a
/// file that was there unchanged. See format_kit.h for what the members of the family share.
#pragma once

#include <QStringList>

#include <memory>
#include <stdexcept>

class CsHandler;

namespace Approximator {
class Proxy;
}

struct LoadSaveStatus {
    enum Code { Success = 1, Failure = 4 };

    int code = Success;
    /// Translated; empty on success.
    QStringList messages;

    static LoadSaveStatus failure(const QString& message) { return {Failure, {message}}; }

    bool failed() const { return code & Failure; }
    /// Throws `std::invalid_argument` with the messages of a failure.
    void throwIfFailed() const {
        if (failed())
            throw std::invalid_argument(messages.join(' ').toStdString());
    }
};

struct LoadSaveContext {
    QString path;
    /// Never null; the format casts it.
    Approximator::Proxy* progress;
    std::shared_ptr<CsHandler> csHandler;
};

template <class T>
class LoadSaveFormat {
public:
    using Ptr = std::shared_ptr<LoadSaveFormat>;

    virtual ~LoadSaveFormat() = default;

    /// A format that goes only one way throws `std::runtime_error` for the other.
    virtual LoadSaveStatus save(const LoadSaveContext&, const T&) const { notImplemented(); }
    /// `object` points to a new, empty object, or to the CAD data to extend.
    virtual LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<T>&) const { notImplemented(); }

protected:
    /// The answer of a format that is offered for loading but can only be written.
    static LoadSaveStatus unknownFormat(const QString& word = "file") {
        return LoadSaveStatus::failure(QString("Error at loading %1 - unknown format").arg(word));
    }

private:
    [[noreturn]] static void notImplemented() { throw std::runtime_error("Not implemented"); }
};
