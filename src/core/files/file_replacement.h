#pragma once

#include <QString>
#include <QStringList>

/// Replaces a file so that no failure, stop, full disk or power cut can damage the one that is there.
///
///     FileReplacement replacement(path);
///     write(replacement.temporaryPath());     // and close it, and check it
///     if (!replacement.commit()) ...
///
/// Until `commit` succeeds the old file is untouched; without a commit the temporary file is removed. A process that is
/// killed leaves it behind, hidden: its name (".tollvik-" and a few tags) tells whose it was, and a later commit of the
/// same target removes those of processes that are gone, as an export's. A save that follows a link leaves them to its
/// caller, which alone can tell whether one holds the only copy of what was written. The old file's
/// permissions are kept. A device or pipe, or a link to one (as "/dev/stdout" is), cannot be replaced and is written
/// directly.
///
/// A symbolic link at `path` is replaced by the new file, and what it points at stays as it was: what an export writes
/// into a folder lands in that folder. Only the saves of a file that the user opened through a link, such as a project,
/// follow the link and replace its target.
class FileReplacement {
public:
    enum class Link { Replace, Follow };

    explicit FileReplacement(const QString& path, Link link = Link::Replace);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// The file that `commit` replaces: absolute, and where a followed link points.
    const QString& target() const { return m_target; }
    /// An unused name beside the target, with the target's suffix. The caller creates the file.
    const QString& temporaryPath() const { return m_temporary; }

    /// Forces the closed temporary file to the disk and renames it over the target in one step.
    [[nodiscard]] bool commit();
    /// Why the last `commit` failed: the system's `errno`, taken at the call that failed; 0 when it did not fail.
    int errorNumber() const { return m_errorNumber; }

private:
    QString m_target;
    QString m_temporary;
    bool m_removesAbandoned = true;
    int m_errorNumber = 0;
};

/// The temporaries beside `target` that replacements of it left in processes of this host that are gone, as a program
/// killed while it writes leaves them. One whose writer may still run, or that another host wrote, is not among them.
/// Nothing is removed: only the caller can tell whether `target` is whole, and so whether one of them holds the only
/// copy of what was written.
QStringList abandonedReplacementsOf(const QString& target);

/// Removes what `abandonedReplacementsOf` finds, for a `target` that is whole and that none of them can hold more of
/// than it does, as an export once it is in place or has been read.
void removeAbandonedReplacementsOf(const QString& target);
