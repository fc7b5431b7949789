/// The family of exchange formats: one small class for each format and kind of object, holding only its options.
///
/// Files carry world coordinates, x before y, in the units of the project's axes. Operations run on the caller's
/// thread. A failure comes back as a status that holds a `FileError`; a stop leaves as `StopError`. A save that fails
/// or is stopped leaves a file that was there unchanged. See format_kit.h for what the members of the family share.
#pragma once

#include "core/files/file_error.h"

#include <QStringList>

#include <memory>

class CsHandler;

namespace Approximator {
class Proxy;
}

struct LoadSaveStatus {
    enum Code { Success = 1, Failure = 4 };

    int code = Success;
    /// Translated; empty on success.
    QStringList messages;
    /// What failed; null on success. A failure is made only by `failure`.
    std::shared_ptr<const FileError> error;

    static LoadSaveStatus failure(const FileError& error) {
        return {Failure, {error.message()}, std::make_shared<const FileError>(error)};
    }

    bool failed() const { return code & Failure; }
    /// Throws the error of a failure, whose `what()` is its message, which names the file at `path` when it is given.
    void throwIfFailed(const QString& path = {}) const {
        if (failed())
            throw error->inFile(path);
    }
};

struct LoadSaveContext {
    QString path;
    /// Never null; the format casts it.
    Approximator::Proxy* progress;
    std::shared_ptr<CsHandler> csHandler;
    /// Where given, a save of a raster appends the path of each file that it wrote the raster to: `path`, or the parts
    /// that it cut the raster into.
    QStringList* written = nullptr;
};

template <class T>
class LoadSaveFormat {
public:
    using Ptr = std::shared_ptr<LoadSaveFormat>;

    virtual ~LoadSaveFormat() = default;

    /// A format that goes only one way throws a `FileError` for the other.
    virtual LoadSaveStatus save(const LoadSaveContext&, const T&) const { notImplemented(); }
    /// `object` points to a new, empty object, or to the CAD data to extend.
    virtual LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<T>&) const { notImplemented(); }

protected:
    /// The answer of a format that is offered for loading but can only be written.
    static LoadSaveStatus unknownFormat(const QString& word = "file") {
        constexpr const char* kLoadAnything = QT_TRANSLATE_NOOP("LoadSaveMessages", "load_anything_error");
        return LoadSaveStatus::failure(FileError(FileReason::kUnknownFormat).during(kLoadAnything, word));
    }

private:
    [[noreturn]] static void notImplemented() { throw FileError(FileReason::kNotImplemented); }
};

namespace io {

/// The refusal of a factory that has no format for a file, "PointCloud - Unsupported format" for the word "PointCloud".
inline FileError unsupportedFormat(const QString& word) {
    constexpr const char* kChooseFormat = QT_TRANSLATE_NOOP("LoadSaveMessages", "choose_format_error");
    return FileError(FileReason::kUnsupportedFormat).during(kChooseFormat, word);
}

} // namespace io
