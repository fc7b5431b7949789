/// Two ways of folding away a part of a dialog. Both take over the widgets that they are given.
#pragma once

#include "view/widgets/controls/icon_buttons.h"

class QBoxLayout;
class QCheckBox;

/// The arrow of a `CollapsibleGroup`.
class IndicatorButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit IndicatorButton(QWidget* parent = nullptr);

    void setCollapsed(bool collapsed);
    QSize sizeHint() const override;

Q_SIGNALS:
    void stateChanged(bool collapsed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_collapsed = false;
};

/// A title with an arrow over indented content. It starts expanded.
class CollapsibleGroup : public QWidget {
    Q_OBJECT

public:
    /// `headerWidget` stands at the right of the title, and is hidden and disabled with the content.
    CollapsibleGroup(const QString& title, QWidget* content, QWidget* headerWidget = nullptr,
                     QWidget* parent = nullptr);

    void setCollapsed(bool collapsed) { m_indicator->setCollapsed(collapsed); }
    /// Adds or removes a check box, checked at first, that enables the content.
    void addCheckBox(bool present);
    /// True without a check box.
    bool isChecked() const;
    void setChecked(bool checked);

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggled(bool checked);

private:
    void fold(bool collapsed);
    void enableContent(bool enabled);

    QWidget* m_content;
    QWidget* m_contentContainer;
    QWidget* m_headerWidget;
    IndicatorButton* m_indicator;
    QBoxLayout* m_header;
    QCheckBox* m_checkBox = nullptr;
    int m_indent;
};

/// "Show more" and "Show less" for `target`, which it does not own.
class CollapseButton : public IconizedButton {
    Q_OBJECT

public:
    CollapseButton(QWidget* target, bool expanded);

    void setCollapsed(bool collapsed);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_target;
    bool m_collapsed = false;
};

/// A `CollapseButton` and a rule over the content.
class ShowMoreWidget : public QWidget {
    Q_OBJECT

public:
    ShowMoreWidget(QWidget* content, bool expanded);

    void setCollapsed(bool collapsed) { m_button->setCollapsed(collapsed); }

private:
    CollapseButton* m_button;
};
