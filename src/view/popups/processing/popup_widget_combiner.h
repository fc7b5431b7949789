#pragma once

#include "view/popups/processing/popup_widget_base.h"

#include <QList>
#include <QPair>

class QStackedLayout;

/// A choice between alternative option widgets, one radio button each, of which the checked one is shown. It neither
/// loads nor saves for its entries: a host that wants them to calls their own operations.
class PopupWidgetCombiner : public PopupWidgetBase {
    Q_OBJECT

public:
    /// The labels are translated by the caller. The combiner takes the widgets over as children; the first is chosen.
    explicit PopupWidgetCombiner(const QList<QPair<QString, PopupWidgetBase*>>& entries, QWidget* parent = nullptr,
                                 Qt::WindowFlags flags = {});

    /// Null without entries.
    PopupWidgetBase* currentWidget() const;
    QList<PopupWidgetBase*> widgets() const;

private:
    QStackedLayout* m_pages;
    QList<PopupWidgetBase*> m_widgets;
};
