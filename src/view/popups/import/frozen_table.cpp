/*
 * Keeps the first row of a table in view by laying a second, one-row table over it. Signal
 * connections carry column widths, the height of row 0 and the horizontal scroll position between
 * the two, while vertical scrolling moves only the main table. `updateFrozenRowGeometry` places
 * the overlay again after each change of size.
 */
#include "view/popups/import/frozen_table.h"

#include <QHeaderView>
#include <QScrollBar>

FrozenTable::FrozenTable(QWidget* parent) : QTableWidget(parent), m_frozenRow(new QTableWidget(this)) {
    verticalHeader()->hide();
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);

    // Tab leaves the preview and a column's box for the next widget of the dialog, in place of going round their
    // cells for ever; the arrow keys walk the cells.
    setTabKeyNavigation(false);
    m_frozenRow->setFocusPolicy(Qt::NoFocus);
    m_frozenRow->setTabKeyNavigation(false);
    m_frozenRow->horizontalHeader()->hide();
    m_frozenRow->verticalHeader()->hide();
    // Both are children of this table, and the overlay must lie above the viewport to cover row 0.
    viewport()->stackUnder(m_frozenRow);
    m_frozenRow->setStyleSheet("QTableView::item {background-color: #8EDE21;selection-background-color: #999}");
    m_frozenRow->setRowCount(1);
    m_frozenRow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozenRow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozenRow->setHorizontalScrollMode(ScrollPerPixel);
    m_frozenRow->setVerticalScrollMode(ScrollPerPixel);
    m_frozenRow->show();

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        m_frozenRow->setColumnWidth(column, size);
        updateFrozenRowGeometry();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        if (row == 0)
            m_frozenRow->setRowHeight(0, size);
        updateFrozenRowGeometry();
    });
    // The two height connections do not call each other for ever: a header sends no signal when a
    // section already has the size. The same holds for the linked scroll bars below and an
    // unchanged value.
    connect(m_frozenRow->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        setRowHeight(row, size);
        updateFrozenRowGeometry();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_frozenRow->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(m_frozenRow->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
            &QScrollBar::setValue);
    updateFrozenRowGeometry();
}

FrozenTable::~FrozenTable() {
    // Deleting the child takes it off this widget's child list, so the base destructor does not
    // delete it again.
    delete m_frozenRow;
}

// The base method is not virtual: a call through a `QTableWidget` pointer leaves the overlay's
// columns unchanged.
void FrozenTable::setColumnCount(int columns) {
    QTableWidget::setColumnCount(columns);
    m_frozenRow->setColumnCount(columns);
    m_frozenRow->setRowCount(1);
    // The overlay takes its height from row 0, so that row has to exist.
    if (rowCount() == 0)
        setRowCount(1);
    for (int column = 0; column < columns; ++column)
        m_frozenRow->setColumnWidth(column, columnWidth(column));
    updateFrozenRowGeometry();
}

void FrozenTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The overlay already shows row 0, so moving to one of its cells scrolls in neither direction.
    // An invalid index, with row -1, is ignored as well.
    if (index.row() > 0)
        QTableWidget::scrollTo(index, hint);
}

QModelIndex FrozenTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableWidget::moveCursor(action, modifiers);
    if (action == MoveLeft && current.column() > 0 && visualRect(current).topLeft().x() < columnWidth(0)) {
        // Brings the cell's left edge to the width of column 0. With that width 100, the cell at x
        // = 30 and the bar at 200, the bar goes to 130 and the cell to x = 100.
        const int scroll = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - columnWidth(0);
        horizontalScrollBar()->setValue(scroll);
    }
    return current;
}

void FrozenTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    updateFrozenRowGeometry();
}

void FrozenTable::updateFrozenRowGeometry() {
    // The position is relative to this widget, not to the scrolled contents, so the row stays
    // under the header.
    m_frozenRow->setGeometry(frameWidth(), horizontalHeader()->height() + frameWidth(),
                             verticalHeader()->width() + viewport()->width(), rowHeight(0));
}
