/// Buttons that are no more than their icons.
#pragma once

#include <QPushButton>

class QLabel;

/// Shows one of two 16-pixel images.
class IconifiedWidget : public QWidget {
public:
    IconifiedWidget(const QString& firstImagePath, const QString& secondImagePath, QWidget* parent = nullptr,
                    Qt::WindowFlags flags = {});

protected:
    void showSecondImage(bool second);
    /// Accepts the press, so that the release comes here.
    void mousePressEvent(QMouseEvent*) override {}

private:
    QPixmap m_first;
    QPixmap m_second;
    QLabel* m_label;
};

/// The second image shows under the pointer.
class IconifiedButton : public IconifiedWidget {
    Q_OBJECT

public:
    using IconifiedWidget::IconifiedWidget;

Q_SIGNALS:
    void clicked();

protected:
    void enterEvent(QEvent*) override { showSecondImage(true); }
    void leaveEvent(QEvent*) override { showSecondImage(false); }
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// The second image shows while it is checked.
class IconifiedCheckbox : public IconifiedWidget {
    Q_OBJECT

public:
    using IconifiedWidget::IconifiedWidget;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

Q_SIGNALS:
    void checkedChanged(bool checked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_checked = false;
};

/// A push button with an icon for each state. A state with a null icon keeps the one on show.
class IconizedButton : public QPushButton {
    Q_OBJECT

public:
    IconizedButton(const QIcon& normal, const QIcon& hover, const QIcon& pressed, QWidget* parent = nullptr);

    void setIcons(const QIcon& normal, const QIcon& hover, const QIcon& pressed);

protected:
    bool event(QEvent* event) override;

private:
    void showIcon(const QIcon& icon);

    QIcon m_normal;
    QIcon m_hover;
    QIcon m_pressed;
};
