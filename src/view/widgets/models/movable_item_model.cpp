/*
 * Carries dragged items through a drag and drop as row paths, and leaves the move itself to
 * `moveItems`. `mimeData` writes the paths, and `draggedItems` resolves them against the model as
 * it is at the drop. `canDropMimeData` holds the rules for a valid target.
 */
#include "view/widgets/models/movable_item_model.h"

#include <QDataStream>
#include <QMimeData>

#include <algorithm>

QStringList MovableItemModel::mimeTypes() const {
    // The object's address as 16 hexadecimal digits makes the type unique among living models.
    return {QString("application/x-movableitemmodel-%1").arg(reinterpret_cast<quintptr>(this), 16, 16, QChar('0'))};
}

QMimeData* MovableItemModel::mimeData(const QModelIndexList& indexes) const {
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    for (QModelIndex index : indexes) {
        QList<qint32> rows;
        // Walks up to the root, so the path reads from the top: the second child of the third
        // top-level item gives [2, 1]. Columns are not kept.
        for (; index.isValid(); index = index.parent())
            rows.prepend(index.row());
        stream << rows;
    }
    auto* data = new QMimeData;
    data->setData(mimeTypes().front(), payload);
    return data;
}

QModelIndexList MovableItemModel::draggedItems(const QMimeData& data) const {
    QModelIndexList items;
    for (QDataStream stream(data.data(mimeTypes().front())); !stream.atEnd();) {
        QList<qint32> rows;
        stream >> rows;
        QModelIndex item;
        // A path that no longer resolves leaves an invalid index in the list, which
        // `canDropMimeData` refuses because its parent is not the valid `parent`.
        for (const qint32 row : rows)
            if (item = index(row, 0, item); !item.isValid())
                break;
        items << item;
    }
    return items;
}

bool MovableItemModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                       const QModelIndex& parent) const {
    // The base class checks type and action before the payload is decoded. A drop onto an item
    // instead of between items has row -1 and is refused.
    return QAbstractItemModel::canDropMimeData(data, action, row, column, parent) && parent.isValid() && row >= 0 &&
           column >= 0 &&
           std::ranges::all_of(draggedItems(*data), [&](const QModelIndex& item) { return item.parent() == parent; });
}

bool MovableItemModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex& parent) {
    return moveItems(draggedItems(*data), parent, row);
}
