#include "view/widgets/look/icons.h"

#include <QImageReader>

QPixmap loadScaledPixmap(const QString& path, QSize size) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

QPixmap loadScaledPixmap(const QString& path, int side, double pixelRatio) {
    const int pixels = static_cast<int>(side * pixelRatio);
    QPixmap pixmap = loadScaledPixmap(path, QSize(pixels, pixels));
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

QIcon viewerToolIcon(const QString& key) {
    return QIcon(":/icon_viewer_tool_" + key);
}
