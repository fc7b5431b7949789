/*
 * Derives free, numbered or valid names by string work and regular expressions. The file name
 * search and the unique name generator both try rising numbers until a candidate is free or
 * accepted, so they end only when one is. Cleaning a file name and finding its first forbidden
 * character share one expression, and so agree on what is forbidden.
 */
#include "core/files/names.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace QvUtils {

QString makeFileName(const QString& path, const QString& pattern) {
    static const QRegularExpression placeMarker("%L?[0-9]");
    // Without a marker the number would not show in the name, and the loop below would test the
    // same candidate for ever.
    if (!pattern.contains(placeMarker))
        throw std::logic_error("Invalid suffix");
    const QFileInfo wanted(path);
    QString result = path;
    // With " (%1)" a taken "a/b.c.tif" leads to "a/b.c (1).tif", then "a/b.c (2).tif". Nothing is
    // created, so the name is free only as of the test.
    for (int number = 1; QFileInfo::exists(result); ++number)
        result = QString("%1%2%3%4.%5")
                     .arg(wanted.path(), QString(QDir::separator()), wanted.completeBaseName(), pattern.arg(number),
                          wanted.suffix());
    return result;
}

QString nextNumberedName(const QString& name) {
    static const QRegularExpression trailingDigits("[0-9]+$");
    const QString digits = trailingDigits.match(name).captured();
    // The width is a minimum: P099 gives P100, and P99 grows to P100 as well. Without digits the
    // number reads as 0, which gives 1.
    return name.chopped(digits.size()) + QString::number(digits.toULongLong() + 1).rightJustified(digits.size(), '0');
}

namespace {

const QRegularExpression& forbiddenFileNameCharacters() {
    static const QRegularExpression forbidden(R"([\\/:*?"<>|])");
    return forbidden;
}

} // namespace

QString sanitizeFileName(QString name, QChar replacement) {
    return name.replace(forbiddenFileNameCharacters(), replacement);
}

QChar forbiddenFileNameCharacter(const QString& name) {
    const QRegularExpressionMatch found = forbiddenFileNameCharacters().match(name);
    return found.hasMatch() ? found.captured().front() : QChar();
}

std::string relativeToCurrentDirectory(const QString& path) {
    return QDir::current().relativeFilePath(path).toStdString();
}

} // namespace QvUtils

QString UniqueNameGenerator::generate(const std::function<bool(const QString&)>& accepts, const QString& name) const {
    if (accepts(name))
        return name;
    const QStringList groups = pattern.match(name).capturedTexts();
    const QString base = groups.value(1, name);
    // "Cloud (4)" starts at 4, is refused once more and goes on to 5; "Cloud" has no group 3 and
    // starts at 1. An empty name matches nothing and serves as its own base.
    for (qint64 number = groups.value(3, "1").toInt();; ++number)
        if (QString candidate = format.arg(base, QString::number(number)); accepts(candidate))
            return candidate;
}

const QRegularExpression& invalidNameCharacters() {
    static const QRegularExpression characters(R"([<>\/\\“:;?*|=‘",`\x{0000}-\x{001F}])");
    return characters;
}
