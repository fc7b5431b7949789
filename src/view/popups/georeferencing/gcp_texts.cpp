#include "view/popups/georeferencing/gcp_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

class GcpObservationTexts {
    Q_DECLARE_TR_FUNCTIONS(GcpObservationTexts)
};

constexpr std::size_t kLinesNamed = 20;

QString describe(const SkippedObservationLine& skipped) {
    using Reason = SkippedObservationLine::Reason;
    const QString line = QLocale().toString(qlonglong(skipped.line));
    switch (skipped.reason) {
    case Reason::FieldCount:
        return GcpObservationTexts::tr("line_field_count").arg(line);
    case Reason::UnknownGcp:
        return GcpObservationTexts::tr("line_unknown_gcp").arg(line, skipped.name);
    case Reason::UnknownImage:
        return GcpObservationTexts::tr("line_unknown_image").arg(line, skipped.name);
    case Reason::BadNumber:
        break;
    }
    return GcpObservationTexts::tr("line_bad_number").arg(line);
}

} // namespace

QString describeSkippedLines(const std::vector<SkippedObservationLine>& skipped) {
    if (skipped.empty())
        return {};
    QStringList lines;
    for (std::size_t index = 0; index < std::min(skipped.size(), kLinesNamed); ++index)
        lines << describe(skipped[index]);
    if (skipped.size() > kLinesNamed)
        lines
            << GcpObservationTexts::tr("more_lines").arg(QLocale().toString(qulonglong(skipped.size() - kLinesNamed)));
    return GcpObservationTexts::tr("skipped_lines") + "\n" + lines.join('\n');
}
