/*
 * Sizes scroll areas, forms, lists and wrapping rows by what they hold. Both scroll areas report
 * size hints taken from their content and announce them again when its layout changes; the dialog
 * body also works out its height from its width. Clearing a layout and deleting an item call each
 * other to get through nested layouts. `FlowLayout` uses one walk over its items both to measure
 * and to place them, so the height it asks for matches the rows it makes.
 */
#include "view/widgets/controls/layouts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QWidget>

namespace {

/// Follows the minimum width of its content, which grows when a panel shows more, and asks for a few rows of height.
class PanelScrollArea : public QScrollArea {
public:
    explicit PanelScrollArea(QWidget* content) {
        setObjectName("panelScrollArea");
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(content);
        content->installEventFilter(this);
    }

    QSize minimumSizeHint() const override {
        constexpr int kMinimumHeight = 120;
        // Content at least 200 wide, with no frame and a scroll bar of 15, makes the panel at
        // least 215 wide, so the bar covers nothing when it appears.
        return {besideScrollBar(widget()->minimumSizeHint().width()), kMinimumHeight};
    }

    QSize sizeHint() const override {
        const QSize content = widget()->sizeHint();
        return {besideScrollBar(content.width()), content.height() + 2 * frameWidth()};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Makes the outer layout ask for the hints again; otherwise the panel would keep the width
        // of its earlier content.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    int besideScrollBar(int width) const { return width + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(); }
};

/// Asks for its content's whole height at its width, which its window grants where its screen has room.
class DialogBodyScrollArea : public QScrollArea {
public:
    explicit DialogBodyScrollArea(QWidget* content) {
        setObjectName("dialogBodyScrollArea");
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(content);
        QSizePolicy policy = sizePolicy();
        policy.setHeightForWidth(true);
        // `sizePolicy()` gave a copy, so the flag takes effect only here.
        setSizePolicy(policy);
        content->installEventFilter(this);
    }

    QSize minimumSizeHint() const override {
        constexpr int kMinimumHeight = 120;
        return {besideScrollBar(widget()->minimumSizeHint().width()),
                std::min(kMinimumHeight, widget()->minimumSizeHint().height())};
    }

    QSize sizeHint() const override {
        const QSize content = widget()->sizeHint();
        return {besideScrollBar(content.width()), heightForWidth(content.width())};
    }

    bool hasHeightForWidth() const override { return true; }

    // Asks the content's layout, margins included, if it wraps; otherwise the preferred height
    // stands. The result never falls below the content's minimum height.
    int heightForWidth(int width) const override {
        const QLayout* layout = widget()->layout();
        const int inside = width - 2 * frameWidth();
        const int height =
            layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(inside) : widget()->sizeHint().height();
        return std::max(height, widget()->minimumSizeHint().height()) + 2 * frameWidth();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            showScrollBarWhereNeeded();
        }
        return QScrollArea::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent* event) override {
        // The policy is settled before the base class sizes the content and its bars.
        showScrollBarWhereNeeded();
        QScrollArea::resizeEvent(event);
    }

private:
    int besideScrollBar(int width) const { return width + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(); }

    /// The scroll area's own test compares with its content's preferred width, wider than its wrapped lines need: a
    /// scroll bar would then narrow the content that had room, whose lines, wrapped again, would pass the bottom.
    void showScrollBarWhereNeeded() {
        // Measured at the full width, as if no bar were there: content that needs 300 at this
        // width has no bar in a height of 320, and may get one in 280.
        const bool fits = heightForWidth(width()) <= height();
        setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }
};

void alignColumn(const QList<QFormLayout*>& layouts, QFormLayout::ItemRole column) {
    QWidgetList widgets;
    int width = 0;
    for (const QFormLayout* layout : layouts) {
        for (int row = 0; row < layout->rowCount(); ++row) {
            QLayoutItem* item = layout->itemAt(row, column);
            // The field column also answers with the items that span both.
            if (!item || item == layout->itemAt(row, QFormLayout::SpanningRole))
                continue;
            // The minimum of a shown widget includes one set by an earlier call, so calling again
            // can widen a column but not narrow it.
            width = std::max(width, item->minimumSize().width());
            if (QWidget* widget = item->widget()) {
                width = std::max(width, widget->sizeHint().width());
                widgets << widget;
            }
        }
    }
    // A second pass, because the common width is known only after all the forms have been
    // measured.
    for (QWidget* widget : widgets)
        widget->setMinimumWidth(width);
}

} // namespace

void QvUtils::setFormLabelsWidth(const QList<QFormLayout*>& layouts, bool alignLabels, bool alignFields) {
    if (alignLabels)
        alignColumn(layouts, QFormLayout::LabelRole);
    if (alignFields)
        alignColumn(layouts, QFormLayout::FieldRole);
}

void QvUtils::clearLayout(QLayout* layout) {
    // Taking an item out shortens the layout, which ends the loop. The widgets are deleted at
    // once, so do not call this from a signal of one of them.
    while (layout->count() > 0)
        deleteLayoutItem(layout->takeAt(0));
}

// `page` must not have a layout yet, since a widget takes only one. The returned layout belongs to
// the inner content widget, not to `page`.
QVBoxLayout* scrollingPanelLayout(QWidget& page) {
    auto* content = new QWidget;
    content->setObjectName("panelContent");
    auto* outer = new QVBoxLayout(&page);
    outer->setContentsMargins({});
    outer->addWidget(new PanelScrollArea(content));
    return new QVBoxLayout(content);
}

QScrollArea* scrollingDialogBody(QWidget* content) {
    return new DialogBodyScrollArea(content);
}

void widenColumnsToHeadings(QTreeView& view) {
    const auto widen = [&view] {
        QHeaderView& columns = *view.header();
        // Taking the larger width keeps a column that the user has made wider than its heading.
        for (int section = 0; section < columns.count(); ++section)
            columns.resizeSection(section, std::max(columns.sectionSize(section), columns.sectionSizeHint(section)));
    };
    widen();
    // The connection is to the model of this moment. With `view` as its context it ends when the
    // view is destroyed, so the captured reference is not used after that.
    if (QAbstractItemModel* model = view.model())
        QObject::connect(model, &QAbstractItemModel::modelReset, &view, widen);
}

void keepRowsOnShow(QAbstractItemView& view, int rows) {
    // A row of a list holds a line of text and a pixel above and below it.
    const int row = view.fontMetrics().height() + 2;
    // Four rows of a font 16 high, with a frame of 1, give 4 * 18 + 2 = 74.
    view.setMinimumHeight(rows * row + 2 * view.frameWidth());
}

bool deleteLayoutItem(QLayoutItem* item) {
    if (!item)
        return false;
    // A nested layout is itself the item. Its widgets are children of the widget around it and
    // would outlive it, so they go first.
    if (QLayout* nested = item->layout())
        QvUtils::clearLayout(nested);
    delete item->widget();
    delete item;
    return true;
}

FlowLayout::FlowLayout(int margin, int horizontalSpacing, int verticalSpacing)
    : m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing) {
    setContentsMargins(margin, margin, margin, margin);
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

// Items can wrap, so the widest and the tallest item set the minimum: 50 x 20 and 80 x 10 give 80
// x 20, plus margins.
QSize FlowLayout::minimumSize() const {
    QSize size(0, 0);
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size.grownBy(contentsMargins());
}

// Only the position and width of `rect` matter, which lets `heightForWidth` pass a height of 0.
int FlowLayout::doLayout(const QRect& rect, bool testOnly) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    QPoint place = area.topLeft();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        // A hidden widget takes neither room nor a gap.
        if (item->isEmpty() && item->widget())
            continue;
        const QSize size = item->sizeHint();
        // With a width of 100 and gaps of 5, items of 60 and 30 end at 95, and one of 20 would end
        // at 120, so it wraps. A row without height yet does not wrap, so an item wider than the
        // area gets no blank row above it.
        if (rowHeight > 0 && place.x() + size.width() > area.x() + area.width())
            place = {area.x(), place.y() + std::exchange(rowHeight, 0) + gap(Qt::Vertical)};
        if (!testOnly)
            item->setGeometry({place, size});
        rowHeight = std::max(rowHeight, size.height());
        place.rx() += size.width() + gap(Qt::Horizontal);
    }
    // Margins of 4 and rows of 20 and 30 with a gap of 5 give 4 + 20 + 5 + 30 + 4 = 63.
    return place.y() + rowHeight + contentsMargins().bottom() - rect.top();
}

// The layout's own spacing comes first, zero included, then that of the layout it is nested in or,
// without one, the style's metric. If that is negative too, the style is asked for the distance
// between two push buttons.
int FlowLayout::gap(Qt::Orientation orientation) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (const int own = horizontal ? m_horizontalSpacing : m_verticalSpacing; own >= 0)
        return own;
    // There is no parent widget until the layout is installed on one or nested in a layout that
    // is.
    const QStyle* style = parentWidget() ? parentWidget()->style() : QApplication::style();
    const auto* outer = qobject_cast<const QLayout*>(parent());
    const auto metric = horizontal ? QStyle::PM_LayoutHorizontalSpacing : QStyle::PM_LayoutVerticalSpacing;
    const int inherited = outer ? outer->spacing() : style->pixelMetric(metric, nullptr, parentWidget());
    return inherited >= 0 ? inherited
                          : style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}
