/// Helpers for layouts, and a layout that wraps.
#pragma once

#include <QLayout>

class QAbstractItemView;
class QFormLayout;
class QScrollArea;
class QTreeView;
class QVBoxLayout;

namespace QvUtils {

/// Gives the label columns, the field columns or both of several forms a common width.
void setFormLabelsWidth(const QList<QFormLayout*>& layouts, bool alignLabels, bool alignFields);

/// Deletes all widgets and nested layouts in `layout`.
void clearLayout(QLayout* layout);

} // namespace QvUtils

inline void alignFormLabels(const QList<QFormLayout*>& layouts) {
    QvUtils::setFormLabelsWidth(layouts, true, false);
}

/// Lays `page` out as a side panel that scrolls up and down where it is taller than its room, and gives the layout of
/// what it shows. The panel is never narrower than what it shows with a scroll bar beside it, so it never scrolls
/// sideways, and it asks for no height: a laptop's screen must hold the window whatever the panel holds.
QVBoxLayout* scrollingPanelLayout(QWidget& page);

/// `content` in a scroll area, for the part of a dialog above its buttons. It asks for the height that `content` takes
/// at its width, wrapped lines included, so that a dialog that keeps its wrapped lines whole (`keepWrappedLinesWhole`)
/// is as tall as its content where its screen has room; on a lower screen the content scrolls up and down, and the
/// buttons below stay on the screen. It never scrolls sideways.
QScrollArea* scrollingDialogBody(QWidget* content);

/// Makes the columns of `view` at least as wide as their headings, now and whenever its model is reset, so that a
/// heading is read whole in the longest translation. The user can still resize them. Call it after `setModel`.
void widenColumnsToHeadings(QTreeView& view);

/// Keeps `view` at least `rows` rows of its font high, so that a panel too tall for its room scrolls rather than
/// squeezing its list: a font with a larger line height (the one a Japanese system gives) takes the room of its rows.
void keepRowsOnShow(QAbstractItemView& view, int rows);

/// Deletes an item that was taken from its layout, with all it holds. False for null.
bool deleteLayoutItem(QLayoutItem* item);

/// Places its items from left to right, and starts a new row when one is full.
class FlowLayout : public QLayout {
public:
    /// A negative margin or spacing is taken from the style.
    explicit FlowLayout(int margin = -1, int horizontalSpacing = -1, int verticalSpacing = -1);
    ~FlowLayout() override { qDeleteAll(m_items); }

    void addItem(QLayoutItem* item) override { m_items << item; }
    int count() const override { return m_items.size(); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override { return itemAt(index) ? m_items.takeAt(index) : nullptr; }

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return doLayout({0, 0, width, 0}, true); }
    void setGeometry(const QRect& rect) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }

private:
    /// Returns the height that is needed.
    int doLayout(const QRect& rect, bool testOnly) const;
    int gap(Qt::Orientation orientation) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};
