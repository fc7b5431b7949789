/// The page of the main window's left pane that belongs to the images tab: several full-size pages (the photograph,
/// the map, the telemetry and the sparse cloud), one shown at a time, and a floating toolbar in the top-left corner
/// with one checkable button per page. A page may have a second floating toolbar of its own, shown only with its page.
#pragma once

#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPushButton>

class QStackedLayout;

class ImageViewerPrimaryToolbarWidget : public QvViewerToolbar {
    Q_OBJECT

public:
    using QvViewerToolbar::QvViewerToolbar;
};

class ImageViewerSecondaryToolbarWidget : public QvViewerToolbar {
    Q_OBJECT

public:
    using QvViewerToolbar::QvViewerToolbar;
};

/// It knows nothing of what the pages and buttons do: its owner makes them and connects the extra buttons. It takes the
/// widgets over. Page 0 is shown first; every change of page is announced with its button, once more through the
/// event loop after construction for those who connect later. GUI thread only.
class ImageViewer : public QWidget {
    Q_OBJECT

public:
    /// `pages` must hold at least one pair.
    ImageViewer(const QList<QPair<QPushButton*, QWidget*>>& pages,
                const QMap<QWidget*, QList<QAbstractButton*>>& extraButtons, QWidget* parent = nullptr,
                Qt::WindowFlags flags = {});

    QWidget* currentPage() const;

Q_SIGNALS:
    void currentChanged(QPushButton* button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void setWidget(int idx);

private:
    QWidget* m_pageHolder;
    QStackedLayout* m_stack;
    QList<QWidget*> m_pages;
    QList<QPushButton*> m_buttons;
    QMap<QWidget*, ImageViewerSecondaryToolbarWidget*> m_secondaryToolbars;
};
