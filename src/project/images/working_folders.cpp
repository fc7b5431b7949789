/*
 * Checks that the image set holds its photographs and only then constructs the `WorkingFolder` in
 * its base directory; otherwise the translated error carries that directory's absolute path in
 * native separators.
 */
#include "project/images/working_folders.h"

#include "project/images/image_set.h"

#include <QCoreApplication>

#include <stdexcept>

WorkingFolder takeWorkingFolder(const MorvaneImageSet& images, const QString& name, const QStringList& leftovers) {
    if (!images.holdsItsPhotographs())
        throw std::runtime_error(QCoreApplication::translate("MorvaneImageSet", "photographs_not_in_folder")
                                     .arg(QDir::toNativeSeparators(images.baseDirectory().absolutePath()))
                                     .toStdString());
    return WorkingFolder(images.baseDirectory(), name, leftovers);
}
