/*
 * Stacks the pages in a holder that fills the widget and lays the toolbars over it. A click on a
 * page button goes to setWidget, which changes the page, the checked button and the visible
 * secondary toolbar together and then emits currentChanged. m_pages and m_buttons run parallel, so
 * one index serves both.
 */
#include "app/window/image_viewer.h"

#include <QHBoxLayout>
#include <QStackedLayout>

#include <stdexcept>

namespace {

constexpr int kMargin = 12;

} // namespace

ImageViewer::ImageViewer(const QList<QPair<QPushButton*, QWidget*>>& pages,
                         const QMap<QWidget*, QList<QAbstractButton*>>& extraButtons, QWidget* parent,
                         Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pageHolder(new QWidget(this)), m_stack(new QStackedLayout(m_pageHolder)) {
    // The code below relies on page 0 and a first button.
    if (pages.isEmpty())
        throw std::invalid_argument("An image viewer needs a page");
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    for (int index = 0; index < pages.size(); ++index) {
        QPushButton* button = pages[index].first;
        button->setCheckable(true);
        // `clicked` comes only from a click, so the setChecked calls in setWidget do not lead back
        // here.
        connect(button, &QPushButton::clicked, button, [this, index] { setWidget(index); });
        m_buttons << button;
        m_pages << pages[index].second;
        m_stack->addWidget(pages[index].second);
    }
    auto* primary = new ImageViewerPrimaryToolbarWidget(QvViewerToolbar::Horizontal);
    for (QPushButton* button : m_buttons)
        primary->addWidget(button);
    layout->addWidget(primary);
    for (QWidget* page : m_pages) {
        if (!extraButtons.contains(page))
            continue;
        auto* secondary = new ImageViewerSecondaryToolbarWidget(QvViewerToolbar::Horizontal);
        for (QAbstractButton* button : extraButtons[page])
            secondary->addWidget(button);
        secondary->hide();
        layout->addWidget(secondary);
        m_secondaryToolbars[page] = secondary;
    }
    layout->addStretch(1);
    setWidget(0);
    // A queued call stores its arguments by type name, so the pointer type must be registered
    // first.
    qRegisterMetaType<QPushButton*>();
    // setWidget(0) has already emitted the signal, but nobody outside could be connected yet.
    QMetaObject::invokeMethod(this, "currentChanged", Qt::QueuedConnection, Q_ARG(QPushButton*, m_buttons.first()));
}

QWidget* ImageViewer::currentPage() const {
    return m_stack->currentWidget();
}

void ImageViewer::setWidget(int idx) {
    m_stack->setCurrentWidget(m_pages[idx]);
    // A click on the current page's button unchecks it; this loop checks it again.
    for (int index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setChecked(index == idx);
    for (auto toolbar = m_secondaryToolbars.cbegin(); toolbar != m_secondaryToolbars.cend(); ++toolbar)
        toolbar.value()->setVisible(toolbar.key() == m_stack->currentWidget());
    Q_EMIT currentChanged(m_buttons[idx]);
}

void ImageViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The holder is in no layout, so its size is set by hand. It was created before the toolbars
    // and therefore lies beneath them.
    m_pageHolder->setGeometry(0, 0, width(), height());
}
