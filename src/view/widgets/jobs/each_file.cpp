/*
 * Builds a load's closing notes: a translated line with both counts, followed by the refusals in
 * their given order.
 */
#include "view/widgets/jobs/each_file.h"

#include <QCoreApplication>
#include <QLocale>

QStringList leftOutNotes(const QStringList& refusals, qsizetype count) {
    if (refusals.isEmpty())
        return {};
    return QStringList(QCoreApplication::translate("QvMorvane", "files_not_loaded")
                           .arg(QLocale().toString(refusals.size()), QLocale().toString(count)))
           << refusals;
}
