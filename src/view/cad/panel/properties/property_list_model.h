/// The item model of the CAD tab's property panel: a two-column tree (column 0 names a property, column 1 shows and
/// edits its value) over the controller's current item, its selection or the active drawing tool's template.
///
/// Every signal of the controller that may change what is shown rebuilds the whole tree (`buildRows`), one model
/// reset each: a group for each group of the descriptor table that has a row for the targets, and in it those rows
/// in the table's order. The rows of a build share one `PropertyTargets` and ask it on every read. Edits go through
/// the targets, whose signals rebuild the tree. Coordinates and lengths are shown in the units of the handler, with
/// the CAD decimal places of the application settings.
/// GUI thread only.
#pragma once

#include "view/cad/panel/properties/property_descriptors.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <memory>
#include <vector>

class CsHandler;
class MorvaneProject;

namespace cad {
class Controller;
}

class GeomDataPropertyListModel : public QAbstractItemModel {
    Q_OBJECT

public:
    /// Of column 1: the row's `EditorKind`, as an int; none for a group.
    static constexpr int EditorRole = Qt::UserRole + 1;

    class Item {
    public:
        explicit Item(Item* parent = nullptr) : m_parent(parent) {}
        virtual ~Item() = default;
        Item(const Item&) = delete;
        Item& operator=(const Item&) = delete;

        virtual Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const;
        virtual QVariant data(int column, int role) const;
        virtual bool setData(int column, const QVariant& value, int role);

        Item* parent() const { return m_parent; }
        int childCount() const { return int(m_children.size()); }
        Item* child(int row) const;
        int rowOf(const Item* child) const;
        /// Takes ownership and returns the child.
        template <class T>
        T* append(std::unique_ptr<T> child) {
            T* raw = child.get();
            m_children.push_back(std::move(child));
            return raw;
        }
        void clear() { m_children.clear(); }

    private:
        Item* m_parent;
        std::vector<std::unique_ptr<Item>> m_children;
    };

    class GroupItem : public Item {
    public:
        GroupItem(Item* parent, QString text) : Item(parent), m_text(std::move(text)) {}
        QVariant data(int column, int role) const override;

    private:
        QString m_text;
    };

    /// A row of the descriptor table over the targets of one build.
    class PropertyItem : public Item {
    public:
        PropertyItem(Item* parent, std::shared_ptr<PropertyTargets> targets, const PropertyDescriptor& descriptor)
            : Item(parent), m_targets(std::move(targets)), m_descriptor(descriptor) {}
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        QVariant data(int column, int role) const override;
        /// Refuses a radius that is not positive and a length or coordinate that a float cannot hold.
        bool setData(int column, const QVariant& value, int role) override;

    private:
        QString label(int role) const;
        QVariant value(int role) const;

        std::shared_ptr<PropertyTargets> m_targets;
        const PropertyDescriptor& m_descriptor;
    };

    /// Keeps the handler, which must outlive the model, and shares the controller and the project.
    GeomDataPropertyListModel(const CsHandler* handler, std::shared_ptr<cad::Controller> controller,
                              std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);
    ~GeomDataPropertyListModel() override;

    /// Throws every row away and builds the rows that fit the controller's state.
    void buildRows();

    /// The targets of the current build, if any.
    std::shared_ptr<PropertyTargets> targets() const { return m_targets.lock(); }

    int columnCount(const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// 16 by 16: the colour in a black frame; opaque black as `blackWhiteIcon`.
    static QIcon colorIcon(QRgb color);
    /// Black above the diagonal, white below it.
    static QIcon blackWhiteIcon();
    /// A grey and white checkerboard.
    static QIcon mixedColorIcon();

private:
    void refreshValues();

    const CsHandler* m_handler;
    std::shared_ptr<cad::Controller> m_controller;
    std::shared_ptr<MorvaneProject> m_project;
    std::unique_ptr<Item> m_root;
    std::weak_ptr<PropertyTargets> m_targets;
};
