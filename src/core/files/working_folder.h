/// The folders of intermediate files under a project's "Qvproject/temp", in which the processing steps work.
///
/// A working folder is the program's own: it leaves a mark in every one that it makes, and empties only a folder that
/// carries the mark. It never works through a symbolic link: a link that stands where a working folder belongs is
/// removed as a link, and a link or a file in place of "Qvproject" or "Qvproject/temp" stops the run, named.
///
/// One run of the program at a time works under a project's "Qvproject/temp": the first step that prepares a working
/// folder there takes the lock "Qvproject/temp/folder.lock" for its process, which keeps it until it exits. The lock
/// of a process that is gone is taken over. A folder there is emptied or removed only while no other running process
/// holds that lock, so that a run refused at the lock leaves the other run's files alone.
///
/// The constructors and `empty` throw `std::runtime_error` whose text, in the user's language, names the path and the
/// reason; the free functions that remove answer false instead. Safe from any thread.
#pragma once

#include "core/files/file_error.h"

#include <QDir>
#include <QString>
#include <QStringList>

/// The file that marks a working folder as made by the program.
inline constexpr char kWorkingFolderMark[] = ".tollvik-working-folder";

class WorkingFolder {
public:
    /// Prepares the empty folder `name` under "Qvproject/temp" of `projectFolder`, creating what is missing. A folder
    /// without the mark is taken only when it holds nothing but `leftovers`, the names of files that a finished run of
    /// an earlier version left there; else it is not touched, and the run stops naming it.
    WorkingFolder(const QDir& projectFolder, const QString& name, const QStringList& leftovers = {});
    /// The same for the folder `path` anywhere; the folders above it are created when missing. The lock is taken only
    /// for a folder that lies directly in a project's "Qvproject/temp".
    explicit WorkingFolder(const QString& path, const QStringList& leftovers = {});

    /// Absolute.
    const QString& path() const { return m_path; }
    QDir dir() const { return QDir(m_path); }

    /// Removes what the folder holds but its mark (`emptyWorkingFolder`). Throws when anything stays.
    void empty() const;

private:
    void prepare(const QStringList& leftovers);

    QString m_path;
};

/// Removes what the working folder `path` holds but its mark and the entries named in `keep`, without following a
/// link: a link inside is removed as a link. False when `path` is itself a link, or when anything else stays; a
/// folder that another run works in is left as it is.
[[nodiscard]] bool emptyWorkingFolder(const QString& path, const QStringList& keep = {});

/// Removes the working folder `path` with all that it holds, without following a link. A link in its place, or a
/// folder without the mark or one that another run works in, is left alone. False when anything stays.
bool removeWorkingFolder(const QString& path);

/// Takes "Qvproject/temp" under `projectFolder` for this process. Throws, naming the other run by its process, its
/// host and its program, when a running process holds it.
void lockWorkingFolders(const QDir& projectFolder);

/// The text of a working file that could not be written: its path, and the system's own reason for `errorNumber` (an
/// `errno`, or 0 when the system gave none); on a full disk, that it is full.
QString writeFailureText(const QString& path, int errorNumber);
/// The same for a file that could not be read; without a reason of the system it is damaged.
QString readFailureText(const QString& path, int errorNumber);
/// The one or the other for a failure placed at its file, else its message.
QString failureText(const FileError& error);
