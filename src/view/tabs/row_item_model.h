/// A two-level tree model of row items, which compute each cell once and keep it until the row is rebuilt or the cell
/// is dropped. The lists of the images tab and of the classification are such trees. GUI thread only.
#pragma once

#include <QAbstractItemModel>
#include <QMap>
#include <QPair>

#include <memory>
#include <vector>

/// One row. It owns its children.
class AbstractRowItem {
public:
    explicit AbstractRowItem(AbstractRowItem* parent = nullptr) : m_parent(parent) {}
    virtual ~AbstractRowItem() = default;
    AbstractRowItem(const AbstractRowItem&) = delete;
    AbstractRowItem& operator=(const AbstractRowItem&) = delete;

    /// From the cache, or computed and then kept, an invalid value too.
    QVariant data(int column, int role) const;
    virtual bool setData(int column, int role, const QVariant& value);
    void invalidate(int column, int role) { m_cache.remove({column, role}); }
    virtual int columnCount() const { return 1; }
    virtual Qt::ItemFlags flags() const { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }

    AbstractRowItem* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<AbstractRowItem>>& children() const { return m_children; }
    AbstractRowItem* child(int row) const;
    void appendChild(std::unique_ptr<AbstractRowItem> child) { m_children.push_back(std::move(child)); }

protected:
    virtual QVariant computeData(int column, int role) const = 0;

private:
    AbstractRowItem* m_parent;
    std::vector<std::unique_ptr<AbstractRowItem>> m_children;
    mutable QMap<QPair<int, int>, QVariant> m_cache;
};

/// The tree of row items, whose index carries its item. Subclasses fill `roots` between `beginResetModel` and
/// `endResetModel`.
class AbstractItemModel : public QAbstractItemModel {
    Q_OBJECT

public:
    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static AbstractRowItem* itemOf(const QModelIndex& index) {
        return static_cast<AbstractRowItem*>(index.internalPointer());
    }

    /// Builds the tree now, and drops a rebuild that waited. Overrides call the base first.
    virtual void rebuild() { m_rebuildPending = false; }

protected:
    /// Rebuilds once when control returns to the event loop, however many changes asked for it before.
    void scheduleRebuild();

    std::vector<std::unique_ptr<AbstractRowItem>> m_roots;

private:
    bool m_rebuildPending = false;
};
