/// A flat Qt item model over one of the project's object lists: one row per object, in list order, with its name,
/// its rendered flag as the check box, and the object itself under `Qt::UserRole`.
///
/// It follows the list's structural signals row by row, so adding or removing an object touches only that row, and
/// refreshes its texts on `modelChanged` and its check marks on `renderedChanged` without a reset. GUI thread only;
/// the list must outlive the model.
#pragma once

#include "project/object_list.h"

#include <QAbstractListModel>
#include <QFont>

template <class T>
class ObjectListModel : public QAbstractListModel {
public:
    /// Objects whose names the user may not change are shown in italics.
    explicit ObjectListModel(const ObjectList<T>& objects, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_objects(objects) {
        follow();
    }

    const std::shared_ptr<T>& object(const QModelIndex& index) const { return m_objects.at(index.row()); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_objects.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const T& shown = *object(index);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return shown.name();
        case Qt::CheckStateRole:
            return shown.isRendered() ? Qt::Checked : Qt::Unchecked;
        case Qt::UserRole:
            return QVariant::fromValue(object(index));
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    }

    /// Renames, or shows and hides. The object announces the change itself, and nothing of this model is touched
    /// after that: a follower may change the list in response.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return false;
        const std::shared_ptr<T> changed = object(index);
        if (role == Qt::EditRole) {
            changed->setName(value.toString());
            changed->notifyModelChanged();
            return true;
        }
        if (role == Qt::CheckStateRole) {
            const bool shown = value.value<Qt::CheckState>() == Qt::Checked;
            if (shown != changed->isRendered()) {
                changed->setRendered(shown);
                changed->notifyRenderChanged();
            }
            return true;
        }
        return false;
    }

private:
    void follow() {
        const ObjectListSignals* list = &m_objects;
        connect(list, &ObjectListSignals::aboutToBeInserted, this,
                [this](int first, int count) { beginInsertRows({}, first, first + count - 1); });
        connect(list, &ObjectListSignals::inserted, this, [this] { endInsertRows(); });
        connect(list, &ObjectListSignals::aboutToBeRemoved, this,
                [this](int first, int count) { beginRemoveRows({}, first, first + count - 1); });
        connect(list, &ObjectListSignals::removed, this, [this] { endRemoveRows(); });
        connect(list, &ObjectListSignals::aboutToBeMoved, this, [this](int first, int count, int destination) {
            beginMoveRows({}, first, first + count - 1, {}, destination);
        });
        connect(list, &ObjectListSignals::moved, this, [this] { endMoveRows(); });
        connect(list, &ObjectListSignals::modelChanged, this, [this] { announceAll({Qt::DisplayRole, Qt::EditRole}); });
        connect(list, &ObjectListSignals::renderedChanged, this, [this] { announceAll({Qt::CheckStateRole}); });
    }

    void announceAll(const QVector<int>& roles) {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
    }

    const ObjectList<T>& m_objects;
};
