/// The one error of reading and writing files: what was attempted, on which format, and why.
///
/// The operation and the reason are keys of the translation context "LoadSaveMessages". A reader or writer deep down
/// knows only why it cannot go on, and may add a plain English detail for the log:
///
///     throw DamagedFile("The PLY header is malformed");
///     throw FileError(FileReason::kWrite, "Could not write nodes to file");
///
/// The operation that called it names itself, which gives the text that the user sees:
///
///     catch (const FileError& error) { throw error.during(io::kLoadPointCloud, "PLY"); }
///     // "Error loading PLY point cloud - parse error"
///
/// Where it is known, the particular cause or the system's takes the reason's place in the text, and the file is named
/// after it:
///
///     throw DamagedFile("page 3", kChecksumFailed);                     // "... - a part of the file fails its
///     checksum" throw FileError(FileReason::kWrite).atFile(path, errno);          // "... - the disk is full
///     (/data/a.las)"
///
/// `what()` is that translated text, in UTF-8, once the operation is named; before, it is the detail, or the reason's
/// text when there is none. It is a `std::invalid_argument`, which the callers of the file formats have always thrown
/// for a failed load or save. Keys are literals: the error keeps their addresses.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <stdexcept>
#include <string>

/// Why a file operation failed.
namespace FileReason {
/// The file does not open, or is not of the format at all.
constexpr const char* kFile = QT_TRANSLATE_NOOP("LoadSaveMessages", "file_error");
/// Its content or schema contradicts the format, or it ends early.
constexpr const char* kParse = QT_TRANSLATE_NOOP("LoadSaveMessages", "parse_error");
/// Writing it, or a companion file, failed.
constexpr const char* kWrite = QT_TRANSLATE_NOOP("LoadSaveMessages", "write_error");
/// An image buffer could not be made or read.
constexpr const char* kImage = QT_TRANSLATE_NOOP("LoadSaveMessages", "image_error");
/// A version or variant that cannot be read.
constexpr const char* kVersion = QT_TRANSLATE_NOOP("LoadSaveMessages", "version_error");
/// The format needs the project's coordinate system, and there is none.
constexpr const char* kNoCrs = QT_TRANSLATE_NOOP("LoadSaveMessages", "no_crs_error");
constexpr const char* kZipping = QT_TRANSLATE_NOOP("LoadSaveMessages", "zipping_error");
/// No format reads or writes such a file.
constexpr const char* kUnknownFormat = QT_TRANSLATE_NOOP("LoadSaveMessages", "unknown_format");
constexpr const char* kUnsupportedFormat = QT_TRANSLATE_NOOP("LoadSaveMessages", "unsupported_format");
/// The format goes only the other way.
constexpr const char* kNotImplemented = QT_TRANSLATE_NOOP("LoadSaveMessages", "not_implemented");
} // namespace FileReason

/// The translation of a key of the context "LoadSaveMessages".
QString loadSaveMessage(const char* key);
/// The same with its place markers %1, %2, ... filled in one pass, so that an argument holding "%1" stays as it is.
QString loadSaveMessage(const char* key, const QStringList& arguments);

/// Why the system refused a call, from its `errno`, in the user's language for the causes that users meet.
QString systemErrorText(int errorNumber);
/// The key of "LoadSaveMessages" for such a cause, or null for one that users seldom meet.
const char* systemCause(int errorNumber);

class FileError : public std::invalid_argument {
public:
    /// `reason` is one of `FileReason`, or a key whose text says all by itself.
    explicit FileError(const char* reason, const std::string& detail = {});
    /// A reason whose text names what it is about, such as a line of the file: its %1, %2, ... are `arguments`.
    FileError(const char* reason, const QStringList& arguments, const std::string& detail = {});

    /// The same failure as `operation` reports it: a key whose text has %1 for `word`, the format's name, and %2 for
    /// the reason's text. An operation named before gives way to this one.
    FileError during(const char* operation, const QString& word) const;
    /// The same failure, of the file `path`, for the system's reason `errorNumber` (an `errno`; 0 when none).
    FileError atFile(const QString& path, int errorNumber) const;
    /// The same failure, of the file at `path`, which the message names, unless a file was named before.
    FileError inFile(const QString& path) const;
    /// The same failure for a particular cause: a key of "LoadSaveMessages" whose text says it all by itself.
    FileError causedBy(const char* cause) const;

    const char* reason() const { return m_reason; }
    /// Null until the operation is named.
    const char* operation() const { return m_operation; }
    const QString& word() const { return m_word; }
    /// English, for the log; not part of the message.
    const std::string& detail() const { return m_detail; }
    /// Empty unless the failure was placed `atFile`.
    const QString& path() const { return m_path; }
    int errorNumber() const { return m_errorNumber; }

    /// Translated: the operation's text with the word and the cause's text, or that text alone; then the file, when it
    /// is named. The cause is the particular one, or the system's, or else the reason.
    QString message() const;

protected:
    /// For the kinds below: sets the particular cause, when given.
    void setCause(const char* cause);

private:
    FileError(const char* operation, const QString& word, const char* reason, const QStringList& arguments,
              const std::string& detail);

    QString causeText() const;
    /// Makes `what()` anew after a change.
    void renew();

    const char* m_operation = nullptr;
    QString m_word;
    const char* m_reason;
    QStringList m_arguments;
    std::string m_detail;
    QString m_path;
    int m_errorNumber = 0;
    const char* m_cause = nullptr;
};

/// A file cannot be opened, or is not of the expected format at all.
struct UnreadableFile : FileError {
    explicit UnreadableFile(const std::string& detail = {}, const char* cause = nullptr)
        : FileError(FileReason::kFile, detail) {
        setCause(cause);
    }
};

/// A file's content contradicts its format, or ends early.
struct DamagedFile : FileError {
    explicit DamagedFile(const std::string& detail = {}, const char* cause = nullptr)
        : FileError(FileReason::kParse, detail) {
        setCause(cause);
    }
};

/// A file may be sound, but is of a version or variant that cannot be read.
struct UnsupportedFile : FileError {
    explicit UnsupportedFile(const std::string& detail = {}, const char* cause = nullptr)
        : FileError(FileReason::kVersion, detail) {
        setCause(cause);
    }
};
