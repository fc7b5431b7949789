/// The program's pictures. resources/icons/<name>.svg is ":/<name>"; `QIcon(":/icon_gear")` is sharp at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

/// The picture drawn at exactly `size` device pixels. Null when there is none.
QPixmap loadScaledPixmap(const QString& path, QSize size);

/// A square of `side` logical pixels that is sharp at the given device pixel ratio.
QPixmap loadScaledPixmap(const QString& path, int side, double pixelRatio);

/// ":/icon_viewer_tool_<key>".
QIcon viewerToolIcon(const QString& key);
