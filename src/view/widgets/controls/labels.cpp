/*
 * Adds small behaviours to Qt's labels and line edit: clicks with a matching cursor, lines cut to
 * the width at hand, a star for unsaved changes, and selection on a press. `ElidedLabel` keeps its
 * full lines and builds its text anew from them when they or its size change, so widening brings
 * cut text back.
 */
#include "view/widgets/controls/labels.h"

#include "view/widgets/look/cursors.h"

#include <QMouseEvent>

namespace {

constexpr int kElisionMargin = 5;

} // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags) {
    updateCursor();
}

void ClickableLabel::setClickable(bool clickable) {
    m_clickable = clickable;
    updateCursor();
}

void ClickableLabel::setHandCursor(bool handCursor) {
    m_handCursor = handCursor;
    updateCursor();
}

void ClickableLabel::updateCursor() {
    setCursor(m_clickable && m_handCursor ? pointingHandCursor() : QCursor(Qt::ArrowCursor));
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Replaces whatever the base class decided. Dragging off the label before letting go cancels
    // the click, and a release that is not accepted goes on to the parent.
    event->setAccepted(event->button() == Qt::LeftButton && m_clickable && rect().contains(event->pos()));
    if (event->isAccepted())
        Q_EMIT clicked();
}

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent, Qt::WindowFlags flags)
    : ClickableLabel({}, parent, flags), m_mode(mode) {
    // With `Ignored`, the width of the present text does not stop a layout from making the label
    // narrower.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::RichText);
}

void ElidedLabel::setLines(const QList<Line>& lines) {
    m_lines = lines;
    updateText();
}

void ElidedLabel::updateText() {
    const int room = contentsRect().width() - kElisionMargin;
    QStringList shown;
    // Elided before it is escaped, so that an entity such as "&lt;" is measured as one character
    // and is not cut in half.
    for (const auto& [format, text] : std::as_const(m_lines))
        shown << format.arg(fontMetrics().elidedText(text, m_mode, room, Qt::TextShowMnemonic).toHtmlEscaped());
    setText(shown.join("<br>"));
}

DirtyLabel::DirtyLabel(const QString& format, QWidget* parent)
    : QLabel(format.arg(QString()), parent), m_dirtyText(format.arg('*')) {}

QSize DirtyLabel::sizeHint() const {
    QLabel dirty(m_dirtyText);
    // The temporary label has no parent to inherit a font from.
    dirty.setFont(font());
    return dirty.sizeHint();
}

void SelfSelectableLineEdit::mousePressEvent(QMouseEvent* event) {
    // The base class moves the cursor and drops the selection, so selecting comes after it.
    QLineEdit::mousePressEvent(event);
    selectAll();
}
