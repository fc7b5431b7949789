/// A table whose first row is covered by a second table of one row, which stays on top when the rows scroll and moves
/// sideways with its columns: the preview of a delimited file under the combo boxes that say what each column holds.
#pragma once

#include <QTableWidget>

class FrozenTable : public QTableWidget {
    Q_OBJECT

public:
    explicit FrozenTable(QWidget* parent = nullptr);
    ~FrozenTable() override;

    /// Row 0 lies under the overlay, whose cell widgets are the column combo boxes.
    QTableWidget& frozenRow() const { return *m_frozenRow; }
    virtual void setColumnCount(int columns);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateFrozenRowGeometry();

    QTableWidget* m_frozenRow;
};
