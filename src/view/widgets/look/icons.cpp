/*
 * Decodes pictures at the pixel size asked for, and keeps one icon per path in a table that lives
 * until the application ends.
 */
#include "view/widgets/look/icons.h"

#include <QCoreApplication>
#include <QHash>
#include <QImageReader>

namespace {

QHash<QString, QIcon>& readIcons() {
    static QHash<QString, QIcon> icons;
    return icons;
}

} // namespace

QPixmap loadScaledPixmap(const QString& path, QSize size) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Must precede `read`: a vector picture is then drawn at this size instead of being stretched
    // afterwards.
    reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

QPixmap loadScaledPixmap(const QString& path, int side, double pixelRatio) {
    // Cut to whole pixels: 15 at a ratio of 1.25 gives 18.
    const int pixels = static_cast<int>(side * pixelRatio);
    QPixmap pixmap = loadScaledPixmap(path, QSize(pixels, pixels));
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

QIcon programIcon(const QString& path) {
    QHash<QString, QIcon>& icons = readIcons();
    // The table is empty only before an insertion that fills it, so later icons do not register
    // the routine again.
    if (icons.isEmpty())
        // Gone with the application, while the icon engines' plugins are still there.
        qAddPostRoutine([] { readIcons().clear(); });
    auto found = icons.constFind(path);
    if (found == icons.constEnd())
        found = icons.insert(path, QIcon(path));
    return *found;
}

QIcon viewerToolIcon(const QString& key) {
    return programIcon(":/icon_viewer_tool_" + key);
}
