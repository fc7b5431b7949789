/// Combo boxes whose entries stand indented under bold headers that cannot be chosen.
#pragma once

#include <QComboBox>
#include <QStandardItem>

/// One level of groups, filled from top to bottom.
class GroupedComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void addGroup(const QString& text);
    void addItem(const QString& text, const QVariant& data = {}) { insertItem(count(), text, data); }
    void insertItem(int row, const QString& text, const QVariant& data = {});
};

/// Nested groups, filled in any order.
class SimpleGroupedComboBox : public QComboBox {
public:
    /// A header, owned by the combo box's model. What is added to it lands after all that it holds.
    class GroupItem : public QStandardItem {
    public:
        GroupItem(const QString& text, int level);

        GroupItem* addGroup(const QString& text);
        void addItem(const QString& text, const QVariant& data = {});

    private:
        void place(QStandardItem* item);
        int totalCount() const;

        int m_level;
        int m_count = 0;
        QList<const GroupItem*> m_subgroups;
    };

    using QComboBox::QComboBox;

    /// Null when the model is no `QStandardItemModel`.
    GroupItem* addGroup(const QString& text);
};
