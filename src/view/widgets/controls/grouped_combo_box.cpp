/*
 * Builds the look of a tree from the flat rows of a combo box's model. Depth is nothing but four
 * leading spaces for a level, and a header is a disabled bold row. A nested header finds the row
 * for its next entry by counting what it and its subgroups hold, so it must be in the model before
 * anything is added to it.
 */
#include "view/widgets/controls/grouped_combo_box.h"

namespace {

QString indented(const QString& text, int level) {
    return QString("    ").repeated(level) + text;
}

SimpleGroupedComboBox::GroupItem* appendGroup(QComboBox& combo, const QString& text) {
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    if (!model)
        return nullptr;
    auto* group = new SimpleGroupedComboBox::GroupItem(text, 0);
    model->appendRow(group);
    return group;
}

} // namespace

void GroupedComboBox::addGroup(const QString& text) {
    appendGroup(*this, text);
}

void GroupedComboBox::insertItem(int row, const QString& text, const QVariant& data) {
    QComboBox::insertItem(row, indented(text, 1), data);
}

SimpleGroupedComboBox::GroupItem* SimpleGroupedComboBox::addGroup(const QString& text) {
    return appendGroup(*this, text);
}

SimpleGroupedComboBox::GroupItem::GroupItem(const QString& text, int level)
    : QStandardItem(indented(text, level)), m_level(level) {
    setSelectable(false);
    setEnabled(false);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

SimpleGroupedComboBox::GroupItem* SimpleGroupedComboBox::GroupItem::addGroup(const QString& text) {
    auto* group = new GroupItem(text, m_level + 1);
    place(group);
    m_subgroups << group;
    return group;
}

void SimpleGroupedComboBox::GroupItem::addItem(const QString& text, const QVariant& data) {
    auto* item = new QStandardItem(indented(text, m_level + 1));
    // `currentData` and `findData` of a combo box read this role by default.
    item->setData(data, Qt::UserRole);
    place(item);
}

void SimpleGroupedComboBox::GroupItem::place(QStandardItem* item) {
    // A header at row 2 with two items and a subgroup of one item has a count of 3 and a total of
    // 4, so the next entry goes to row 2 + 1 + 4 = 7.
    model()->insertRow(row() + 1 + totalCount(), item);
    ++m_count;
}

int SimpleGroupedComboBox::GroupItem::totalCount() const {
    int total = m_count;
    for (const GroupItem* group : m_subgroups)
        total += group->totalCount();
    return total;
}
