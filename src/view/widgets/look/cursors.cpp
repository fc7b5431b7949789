/*
 * Hands out cursors by reference from one shared set, which `loadCursors` replaces as a whole, so
 * a reference taken before a reload shows the new cursor after it.
 */
#include "view/widgets/look/cursors.h"

#include "view/widgets/look/icons.h"

#include <QImageReader>

namespace {

struct Cursors {
    QCursor crossHuge, openHand, closedHand, pointingHand, selection, colorPicker;
};

// Built at the first call rather than at program start, because a `QCursor` needs the GUI
// application to exist already.
Cursors& cursors() {
    static Cursors shared;
    return shared;
}

// Picture and hot spot shrink by the same factor, so the hot spot stays on the same detail.
// Fractions are cut off: at scale 0.75 the hot spot {9, 1} becomes {6, 0}.
QCursor makeCursor(const QString& path, QPoint hotSpot, double scale) {
    const auto scaled = [scale](int length) { return static_cast<int>(length * scale); };
    const QSize size = QImageReader(path).size();
    return QCursor(loadScaledPixmap(path, {scaled(size.width()), scaled(size.height())}), scaled(hotSpot.x()),
                   scaled(hotSpot.y()));
}

} // namespace

const QCursor& crossHugeCursor() {
    return cursors().crossHuge;
}

const QCursor& openHandCursor() {
    return cursors().openHand;
}

const QCursor& closedHandCursor() {
    return cursors().closedHand;
}

const QCursor& pointingHandCursor() {
    return cursors().pointingHand;
}

const QCursor& selectionCursor() {
    return cursors().selection;
}

const QCursor& colorPickerCursor() {
    return cursors().colorPicker;
}

void loadCursors(double pixelRatio) {
    // Pictures drawn at this scale have their full size at a pixel ratio of 2.
    const double half = pixelRatio / 2;
    cursors() = {
        .crossHuge = makeCursor(":/cursor_cross_huge", {63, 63}, pixelRatio),
        .openHand = makeCursor(":/cursor_hand_open", {16, 16}, half),
        .closedHand = makeCursor(":/cursor_hand_closed", {16, 16}, half),
        .pointingHand = makeCursor(":/cursor_hand_pointing", {9, 1}, half),
        .selection = makeCursor(":/cursor_selection", {16, 16}, half),
        .colorPicker = makeCursor(":/cursor_color_picker", {5, 42}, pixelRatio),
    };
}
