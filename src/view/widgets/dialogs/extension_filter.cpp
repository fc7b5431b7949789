/*
 * Builds the filter text of a file dialog from the formats' extensions, and tests paths against
 * the same lists.
 */
#include "view/widgets/dialogs/extension_filter.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString filterEntry(const char* labelKey, const QList<const char*>& extensions) {
    QStringList patterns;
    // Each `const char*` becomes a `QString` here, so that `==` compares text and not pointers.
    for (const QString extension : extensions)
        patterns << (extension == "*" ? extension : "*." + extension);
    return QString("%1 (%2)").arg(QCoreApplication::translate("QvExtensionFilter", labelKey), patterns.join(' '));
}

} // namespace

QString QvExtensionFilter::filterString(bool withAllFormats, const std::vector<QvExtensionFilter>& filters) {
    QStringList entries;
    QList<const char*> allExtensions;
    for (const QvExtensionFilter& filter : filters) {
        entries << filterEntry(filter.labelKey, filter.extensions);
        allExtensions += filter.extensions;
    }
    // The joint entry goes first, which `QFileDialog` selects by default; an extension shared by
    // two formats is listed twice in it.
    if (withAllFormats)
        entries.prepend(filterEntry(QT_TRANSLATE_NOOP("QvExtensionFilter", "all_supported_formats"), allExtensions));
    return entries.join(";; ");
}

bool QvExtensionFilter::matches(const QString& path, const QvExtensionFilter& filter) {
    return std::ranges::any_of(filter.extensions,
                               [&](const char* extension) { return path.endsWith(extension, Qt::CaseInsensitive); });
}
