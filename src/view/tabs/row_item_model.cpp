#include "view/tabs/row_item_model.h"

#include <utility>

QVariant AbstractRowItem::data(int column, int role) const {
    const QPair<int, int> key{column, role};
    if (const auto cached = m_cache.constFind(key); cached != m_cache.cend())
        return *cached;
    return m_cache[key] = computeData(column, role);
}

bool AbstractRowItem::setData(int /*column*/, int /*role*/, const QVariant& /*value*/) {
    return false;
}

AbstractRowItem* AbstractRowItem::child(int row) const {
    return row >= 0 && std::size_t(row) < m_children.size() ? m_children[std::size_t(row)].get() : nullptr;
}

QModelIndex AbstractItemModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    AbstractRowItem* item = nullptr;
    if (parent.isValid())
        item = itemOf(parent)->child(row);
    else if (row >= 0 && std::size_t(row) < m_roots.size())
        item = m_roots[std::size_t(row)].get();
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex AbstractItemModel::parent(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    const AbstractRowItem* parent = itemOf(index)->parent();
    if (!parent)
        return {};
    for (std::size_t row = 0; row < m_roots.size(); ++row)
        if (m_roots[row].get() == parent)
            return createIndex(int(row), 0, const_cast<AbstractRowItem*>(parent));
    return {};
}

int AbstractItemModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_roots.size());
    return parent.column() == 0 ? int(itemOf(parent)->children().size()) : 0;
}

QVariant AbstractItemModel::data(const QModelIndex& index, int role) const {
    return index.isValid() ? itemOf(index)->data(index.column(), role) : QVariant();
}

Qt::ItemFlags AbstractItemModel::flags(const QModelIndex& index) const {
    return index.isValid() ? itemOf(index)->flags() : QAbstractItemModel::flags(index);
}

void AbstractItemModel::scheduleRebuild() {
    if (std::exchange(m_rebuildPending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_rebuildPending)
                rebuild();
        },
        Qt::QueuedConnection);
}
