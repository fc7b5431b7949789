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
/// Where it is known, the particular cause takes the reason's place in the text, and the file is named after it:
///
///     throw FileError(FileReason::kFile).becauseOfSystem(errno);          // "... - permission denied"
///     throw DamagedFile("page 3", kChecksumError);                      // "... - a part fails its checksum ..."
///     status.throwIfFailed(path);                                        // "... (/data/cloud.las)"
///
/// `what()` is that translated text, in UTF-8, once the operation is named; before, it is the detail, or the reason's
/// text when there is none. It is a `std::invalid_argument`, which the callers of the file formats have always thrown
/// for a failed load or save. Keys are literals: the error keeps their addresses.
#pragma once

#include <QString>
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

/// Why the system refused a call, from its `errno`, in the user's language for the causes that users meet.
QString systemErrorText(int errorNumber);
/// The key of "LoadSaveMessages" for such a cause, or null for one that users seldom meet.
const char* systemCause(int errorNumber);

class FileError : public std::invalid_argument {
public:
    /// `reason` is one of `FileReason`, or a key whose text says all by itself. `cause`, when given, is a key of
    /// "LoadSaveMessages" whose text says the particular cause, and takes the reason's place in the message.
    explicit FileError(const char* reason, const std::string& detail = {}, const char* cause = nullptr);

    /// The same failure as `operation` reports it: a key whose text has %1 for `word`, the format's name, and %2 for
    /// the reason's text. An operation named before gives way to this one.
    FileError during(const char* operation, const QString& word) const;
    /// The same failure, which the system's error `errorNumber` (an `errno`) explains.
    FileError becauseOfSystem(int errorNumber) const;
    /// The same failure, in the file at `path`, which the message names. A file named before stays.
    FileError inFile(const QString& path) const;

    const char* reason() const { return m_parts.reason; }
    /// Null until the operation is named.
    const char* operation() const { return m_parts.operation; }
    const QString& word() const { return m_parts.word; }
    /// Empty until it is named.
    const QString& path() const { return m_parts.path; }
    /// English, for the log; not part of the message.
    const std::string& detail() const { return m_parts.detail; }

    /// Translated: the operation's text with the word and the cause's text, or that text alone; then the file.
    /// The cause is the particular one, or the system's, or else the reason.
    QString message() const;

private:
    struct Parts {
        const char* operation = nullptr;
        QString word;
        const char* reason;
        const char* cause = nullptr;
        int systemError = 0;
        QString path;
        std::string detail;
    };

    explicit FileError(Parts parts);

    QString causeText() const;

    Parts m_parts;
};

/// A file cannot be opened, or is not of the expected format at all.
struct UnreadableFile : FileError {
    explicit UnreadableFile(const std::string& detail = {}, const char* cause = nullptr)
        : FileError(FileReason::kFile, detail, cause) {}
};

/// A file's content contradicts its format, or ends early.
struct DamagedFile : FileError {
    explicit DamagedFile(const std::string& detail = {}, const char* cause = nullptr)
        : FileError(FileReason::kParse, detail, cause) {}
};

/// A file may be sound, but is of a version or variant that cannot be read.
struct UnsupportedFile : FileError {
    explicit UnsupportedFile(const std::string& detail = {}, const char* cause = nullptr)
        : FileError(FileReason::kVersion, detail, cause) {}
};
