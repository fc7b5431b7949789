/*
 * Turns the skipped lines of an observation file into one translated message.
 * describeSkippedLines() sorts them into lines that were not used and lines that were used but are
 * doubtful, and describeLines() writes a section for each group that has any. Numbers follow the
 * user's locale.
 */
#include "view/popups/georeferencing/gcp_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// Gives the free functions below a translation context for tr().
class GcpObservationTexts {
    Q_DECLARE_TR_FUNCTIONS(GcpObservationTexts)
};

// Counts for each section separately, so a message with both sections names up to 40 lines.
constexpr std::size_t kLinesNamed = 20;
/// Of a line that the message quotes: enough to recognise it, where a file that is no list has lines of any length.
constexpr int kQuotedCharacters = 80;

QString quoted(const QString& line) {
    // The ellipsis counts towards the limit: 81 characters become the first 79 and the ellipsis,
    // 80 in all.
    return line.size() <= kQuotedCharacters ? line : line.left(kQuotedCharacters - 1) + QChar(u'…');
}

QString describe(const SkippedObservationLine& skipped) {
    using Reason = SkippedObservationLine::Reason;
    const auto number = [](std::int64_t line) { return QLocale().toString(qlonglong(line)); };
    const QString line = number(skipped.line);
    switch (skipped.reason) {
    case Reason::FieldCount:
        return GcpObservationTexts::tr("line_field_count").arg(line, quoted(skipped.name));
    case Reason::UnknownGcp:
        return GcpObservationTexts::tr("line_unknown_gcp").arg(line, skipped.name);
    case Reason::UnknownImage:
        return GcpObservationTexts::tr("line_unknown_image").arg(line, skipped.name);
    case Reason::CloseToOtherMark:
        return GcpObservationTexts::tr("line_close_to_other_mark")
            .arg(line, skipped.name, QLocale().toString(skipped.pixels, 'f', 1), skipped.otherName,
                 number(skipped.otherLine), skipped.image);
    case Reason::Repeated:
        return GcpObservationTexts::tr("line_repeated")
            .arg(line, skipped.name, skipped.image, number(skipped.otherLine));
    // Leaves the switch for the return below, whose text names only the line number and does not
    // quote the faulty value.
    case Reason::BadNumber:
        break;
    }
    return GcpObservationTexts::tr("line_bad_number").arg(line);
}

/// The first `kLinesNamed` under `heading`, and how many more there are.
QString describeLines(const char* heading, const std::vector<const SkippedObservationLine*>& lines) {
    if (lines.empty())
        return {};
    QStringList texts;
    for (std::size_t index = 0; index < std::min(lines.size(), kLinesNamed); ++index)
        texts << describe(*lines[index]);
    // With 23 lines, 20 are described and this one stands for the other 3.
    if (lines.size() > kLinesNamed)
        texts << GcpObservationTexts::tr("more_lines").arg(QLocale().toString(qulonglong(lines.size() - kLinesNamed)));
    return GcpObservationTexts::tr(heading) + "\n" + texts.join('\n');
}

} // namespace

QString describeSkippedLines(const std::vector<SkippedObservationLine>& skipped) {
    // These point into `skipped`, which outlives them; no line is copied. Within each group the
    // order of the input is kept.
    std::vector<const SkippedObservationLine*> unused, doubtful;
    for (const SkippedObservationLine& line : skipped)
        (line.isUsed() ? doubtful : unused).push_back(&line);
    QStringList parts;
    for (const QString& part : {describeLines("skipped_lines", unused), describeLines("doubtful_lines", doubtful)})
        if (!part.isEmpty())
            parts << part;
    return parts.join("\n\n");
}
