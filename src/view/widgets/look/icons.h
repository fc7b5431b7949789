/// The program's pictures. resources/icons/<name>.svg is ":/<name>"; `QIcon(":/icon_gear")` is sharp at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

/// The picture drawn at exactly `size` device pixels. Null when there is none.
QPixmap loadScaledPixmap(const QString& path, QSize size);

/// A square of `side` logical pixels that is sharp at the given device pixel ratio.
QPixmap loadScaledPixmap(const QString& path, int side, double pixelRatio);

/// The icon of the picture at `path`, read at its first call; later calls share it. Reading an icon of the program's
/// resources finds its format from its content and parses its SVG, so that the tabs of a project's view, made anew for
/// every project, spent tens of milliseconds reading the same icons again. For the window's thread.
QIcon programIcon(const QString& path);

/// ":/icon_viewer_tool_<key>".
QIcon viewerToolIcon(const QString& key);
