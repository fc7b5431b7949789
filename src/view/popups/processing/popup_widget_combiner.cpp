/*
 * Stacks the alternative option widgets under a column of radio buttons. Checking a button raises
 * its widget and emits optionsChanged; a change inside an entry, shown or not, is passed on as the
 * same signal. A host therefore listens to the combiner alone and then reads currentWidget.
 */
#include "view/popups/processing/popup_widget_combiner.h"

#include <QBoxLayout>
#include <QFrame>
#include <QRadioButton>
#include <QStackedLayout>

PopupWidgetCombiner::PopupWidgetCombiner(const QList<QPair<QString, PopupWidgetBase*>>& entries, QWidget* parent,
                                         Qt::WindowFlags flags)
    : PopupWidgetBase(nullptr, parent, flags), m_pages(new QStackedLayout) {
    auto* buttons = new QVBoxLayout;
    QRadioButton* first = nullptr;
    for (const auto& [label, widget] : entries) {
        if (widget->layout())
            widget->layout()->setContentsMargins({});
        m_pages->addWidget(widget);
        m_widgets.append(widget);
        connect(widget, &PopupWidgetBase::optionsChanged, this, &PopupWidgetCombiner::optionsChanged);
        auto* button = new QRadioButton(label);
        // The widget is already appended here, so the names count from 1: choice1, choice2.
        button->setObjectName(QStringLiteral("choice%1").arg(m_widgets.size()));
        buttons->addWidget(button);
        // A change of choice toggles two buttons. Only the one going on acts, so the host hears of
        // it once.
        connect(button, &QRadioButton::toggled, this, [this, widget](bool on) {
            if (!on)
                return;
            m_pages->setCurrentWidget(widget);
            Q_EMIT optionsChanged();
        });
        if (!first)
            first = button;
    }

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(line);
    layout->addLayout(m_pages);
    if (first)
        first->setChecked(true);
}

PopupWidgetBase* PopupWidgetCombiner::currentWidget() const {
    // The cast holds because only entries are added as pages; null passes through it.
    return static_cast<PopupWidgetBase*>(m_pages->currentWidget());
}

QList<PopupWidgetBase*> PopupWidgetCombiner::widgets() const {
    return m_widgets;
}
