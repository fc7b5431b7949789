/// What the tabs' tree models share: rows that own their children, a view index that points at its row, and the data
/// of a row that stands for one named object with a check box.
///
/// `Row` has `parent` (null at the top), `number` (its place among its siblings or at the top) and `children`, a
/// `std::vector<std::unique_ptr<Row>>`. It need only be complete where the model is built. One column. GUI thread only.
#pragma once

#include "view/tabs/object_list_widget.h"

#include <QAbstractItemModel>

#include <memory>
#include <optional>
#include <vector>

/// A model declares `extern template class TreeRowModel<ItsRow, ItsBase>;` in its header, where its row is incomplete,
/// and instantiates it in its source file, after the row's definition.
template <class Row, class Base = QAbstractItemModel>
class TreeRowModel : public Base {
public:
    using Base::Base;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

protected:
    Row* rowOf(const QModelIndex& index) const;

    std::vector<std::unique_ptr<Row>> m_rows;
};

template <class Row, class Base>
QModelIndex TreeRowModel<Row, Base>::index(int row, int column, const QModelIndex& parent) const {
    if (!this->hasIndex(row, column, parent))
        return {};
    const Row* parentRow = rowOf(parent);
    const auto& siblings = parentRow ? parentRow->children : m_rows;
    return this->createIndex(row, column, siblings[static_cast<std::size_t>(row)].get());
}

template <class Row, class Base>
QModelIndex TreeRowModel<Row, Base>::parent(const QModelIndex& index) const {
    const Row* row = rowOf(index);
    if (!row || !row->parent)
        return {};
    return this->createIndex(row->parent->number, 0, row->parent);
}

template <class Row, class Base>
int TreeRowModel<Row, Base>::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    const Row* row = rowOf(parent);
    return static_cast<int>(row ? row->children.size() : m_rows.size());
}

template <class Row, class Base>
int TreeRowModel<Row, Base>::columnCount(const QModelIndex&) const {
    return 1;
}

template <class Row, class Base>
Row* TreeRowModel<Row, Base>::rowOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<Row*>(index.internalPointer()) : nullptr;
}

namespace TabParts {

/// The roles of a row that stands for one object: its name to show and edit, its check box, and the object itself.
inline QVariant objectRowData(int role, const QString& name, Qt::CheckState state, const QVariant& object) {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return name;
    case Qt::CheckStateRole:
        return state;
    case Qt::UserRole:
        return object;
    default:
        return {};
    }
}

inline Qt::CheckState checkState(bool checked) {
    return checked ? Qt::Checked : Qt::Unchecked;
}

inline bool isChecked(const QVariant& value) {
    return value.value<Qt::CheckState>() == Qt::Checked;
}

/// The name typed into a row; none where it is empty or only blanks, so that the row keeps the name it had.
inline std::optional<QString> editedName(const QVariant& value) {
    if (!value.canConvert<QString>())
        return std::nullopt;
    QString name = value.toString();
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return name;
}

/// A check shows or hides the object, an edit renames it and announces the change; other roles, and a blank name,
/// are refused.
template <class Object>
bool setObjectRowData(Object& object, int role, const QVariant& value) {
    if (role == Qt::CheckStateRole) {
        setShown(object, isChecked(value));
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    if (const std::optional<QString> name = editedName(value)) {
        object.setName(*name);
        object.notifyModelChanged();
        return true;
    }
    return false;
}

} // namespace TabParts
