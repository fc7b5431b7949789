/// Making names of files and objects valid and unique.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <string>

namespace QvUtils {

/// `path` when nothing is there, else the first free name with `pattern` (such as " (%1)") filled with 1, 2, ... before
/// the suffix. Throws `std::logic_error` for a pattern without a place marker.
QString makeFileName(const QString& path, const QString& pattern);

/// Counts the trailing number up and keeps its width: Point009 gives Point010, and abc gives abc1.
QString nextNumberedName(const QString& name);

/// Replaces the characters that some file systems forbid.
QString sanitizeFileName(QString name, QChar replacement);
/// The first of those characters, a folder separator among them, in `name`; a null character when it holds none.
QChar forbiddenFileNameCharacter(const QString& name);

/// In UTF-8.
std::string relativeToCurrentDirectory(const QString& path);

} // namespace QvUtils

/// Numbers a name until it is accepted: "Cloud" becomes "Cloud (1)", and "Cloud (4)" becomes "Cloud (5)".
struct UniqueNameGenerator {
    /// Group 1 is the base and group 3 the number.
    QRegularExpression pattern{R"(^(.+?)( \(([0-9]+)\))?$)"};
    QString format = "%1 (%2)";

    QString generate(const std::function<bool(const QString&)>& accepts, const QString& name) const;
};

/// Matches one character that a layer name may not hold.
const QRegularExpression& invalidNameCharacters();
