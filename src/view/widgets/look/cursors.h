/// The program's own mouse cursors. They are arrows until `loadCursors` has run. GUI thread only.
#pragma once

#include <QCursor>

const QCursor& crossHugeCursor();
const QCursor& openHandCursor();
const QCursor& closedHandCursor();
const QCursor& pointingHandCursor();
const QCursor& selectionCursor();
const QCursor& colorPickerCursor();

/// `pixelRatio` is the device pixel ratio of the main window.
void loadCursors(double pixelRatio);
