/// Labels and text fields with a little behaviour of their own.
#pragma once

#include <QLabel>
#include <QLineEdit>

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setClickable(bool clickable);
    void setHandCursor(bool handCursor);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateCursor();

    bool m_clickable = true;
    bool m_handCursor = true;
};

/// Takes whatever width it is given, and shortens its lines to fit.
class ElidedLabel : public ClickableLabel {
    Q_OBJECT

public:
    /// A rich-text format, and the plain text for its "%1".
    using Line = QPair<QString, QString>;

    explicit ElidedLabel(Qt::TextElideMode mode, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setLines(const QList<Line>& lines);

protected:
    void resizeEvent(QResizeEvent*) override { updateText(); }

private:
    void updateText();

    Qt::TextElideMode m_mode;
    QList<Line> m_lines;
};

/// Marks unsaved changes with a star in place of the "%1" of its format, without changing its width.
class DirtyLabel : public QLabel {
    Q_OBJECT

public:
    explicit DirtyLabel(const QString& format, QWidget* parent = nullptr);

    QSize sizeHint() const override;

public Q_SLOTS:
    void markDirty() { setText(m_dirtyText); }

private:
    QString m_dirtyText;
};

/// A click selects the whole text.
class SelfSelectableLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
