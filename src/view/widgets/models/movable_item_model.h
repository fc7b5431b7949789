#pragma once

#include <QAbstractItemModel>

/// A model whose items can be dragged to another place among their siblings. Top-level items stay where they are.
class MovableItemModel : public QAbstractItemModel {
public:
    using QAbstractItemModel::QAbstractItemModel;

    /// One type that is unique to this object, so that nothing can be dropped from another model.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

protected:
    /// Moves the items to `row` among the children of `parent`, and says whether it did.
    virtual bool moveItems(const QModelIndexList& /*indexes*/, const QModelIndex& /*parent*/, int /*row*/) {
        return false;
    }

private:
    QModelIndexList draggedItems(const QMimeData& data) const;
};
