/// The item model of the CAD tab's property panel: a two-column tree (column 0 names a property, column 1 shows and
/// edits its value) over the controller's current item, its selection or the active drawing tool's template.
///
/// Every signal of the controller that may change what is shown rebuilds the whole tree (`buildRows`), one model
/// reset each; the rows of a build share one `PropertyManager`, and all but the computed rows (type, lengths, areas,
/// circumference) ask it on every read. Edits go through the manager, whose signals rebuild the tree. Coordinates
/// and lengths are shown in the units of the handler, with the CAD decimal places of the application settings.
/// GUI thread only.
#pragma once

#include "view/cad/panel/properties/property_manager.h"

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
    using PropertyManager = ::PropertyManager;
    using Tristate = PropertyTristate;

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

    class RootItem : public Item {};

    class GroupItem : public Item {
    public:
        GroupItem(Item* parent, QString text) : Item(parent), m_text(std::move(text)) {}
        QVariant data(int column, int role) const override;

    private:
        QString m_text;
    };

    /// A read-only computed row; it shows `altText` in italics when it is not valid.
    class PlainTextItem : public Item {
    public:
        PlainTextItem(Item* parent, QString name, QString text, bool valid, QString altText);
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        QVariant data(int column, int role) const override;

    private:
        QString m_name;
        QString m_text;
        bool m_valid;
        QString m_altText;
    };

    /// An item with a manager: a row that reads and writes the selection through its `PropertyManager`.
    class ItemWmngr : public Item {
    public:
        ItemWmngr(Item* parent, std::shared_ptr<PropertyManager> manager)
            : Item(parent), m_manager(std::move(manager)) {}
        QVariant data(int column, int role) const override;

    protected:
        virtual QString label() const = 0;
        virtual QVariant value(int role) const = 0;
        PropertyManager& manager() const { return *m_manager; }
        /// A reference that outlives the rebuild which a setter causes: after the call no member may be touched.
        std::shared_ptr<PropertyManager> keepManager() const { return m_manager; }

    private:
        std::shared_ptr<PropertyManager> m_manager;
    };

    class LayerItem : public ItemWmngr {
    public:
        using ItemWmngr::ItemWmngr;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;
    };

    class ColorItem : public ItemWmngr {
    public:
        struct EditType {
            int layerId = 0;
            std::optional<QRgb> color;
            bool mixed = false;
            int mode = 0;
        };
        using ItemWmngr::ItemWmngr;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;
    };

    class LineWeightItem : public ItemWmngr {
    public:
        struct EditType {
            int layerId = 0;
            std::optional<float> lineWeight;
            bool mixed = false;
            int mode = 0;
        };
        using ItemWmngr::ItemWmngr;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;
    };

    class OptionItem : public ItemWmngr {
    public:
        enum Kind : int {
            Closed = 0,
            Azimuth = 1,
            Distance2d = 2,
            Distance3d = 3,
            Area2d = 4,
            Area3d = 5,
            Slope = 6,
            Angle2d = 7,
            TotalDistance2d = 8,
            TotalDistance3d = 9,
            DeltaHeight = 10,
            PointName = 11,
            PointHeight = 12,
            PointCode = 13,
        };
        OptionItem(Item* parent, std::shared_ptr<PropertyManager> manager, Kind kind)
            : ItemWmngr(parent, std::move(manager)), m_kind(kind) {}
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;
        Kind kind() const { return m_kind; }

    protected:
        QString label() const override;
        QVariant value(int role) const override;

    private:
        int state() const;
        Kind m_kind;
    };

    class VertexSelectedItem : public ItemWmngr {
    public:
        struct EditType {
            int selectedVertex = -1;
            int vertexCount = 0;
        };
        using ItemWmngr::ItemWmngr;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;
    };

    class FontSizeItem : public ItemWmngr {
    public:
        using ItemWmngr::ItemWmngr;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;
    };

    class PointNameItem : public ItemWmngr {
    public:
        using ItemWmngr::ItemWmngr;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;
    };

    class PointCodeItem : public ItemWmngr {
    public:
        struct EditType {
            QString code;
            bool unchanged = false;
        };
        using ItemWmngr::ItemWmngr;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;
    };

    /// A row edited as a length with a unit.
    class DistanceItemBase : public ItemWmngr {
    public:
        struct EditType {
            double value = -1.0; ///< In the displayed unit.
            QString unit;
        };
        using ItemWmngr::ItemWmngr;
    };

    class CircleRadiusItem : public DistanceItemBase {
    public:
        CircleRadiusItem(Item* parent, std::shared_ptr<PropertyManager> manager, const CsHandler* handler)
            : DistanceItemBase(parent, std::move(manager)), m_handler(handler) {}
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        /// Refuses a radius that is not positive or that a float cannot hold.
        bool setData(int column, const QVariant& value, int role) override;

    protected:
        QString label() const override;
        QVariant value(int role) const override;

    private:
        const CsHandler* m_handler;
    };

    /// One displayed coordinate (axis 0, 1 or 2 of the handler) of the vertex, centre or location.
    class CoordItemBase : public DistanceItemBase {
    public:
        CoordItemBase(Item* parent, std::shared_ptr<PropertyManager> manager, int axis, const CsHandler* handler)
            : DistanceItemBase(parent, std::move(manager)), m_axis(axis), m_handler(handler) {}
        QVariant data(int column, int role) const override;
        Qt::ItemFlags flags(int column, Qt::ItemFlags defaultFlags) const override;
        /// Refuses a value that a float cannot hold.
        bool setData(int column, const QVariant& value, int role) override;

        virtual bool hasCoordinate() const;
        virtual bool isEditable() const { return true; }
        virtual QString rowPrefix() const;
        virtual QString noValueText() const;

    protected:
        QString label() const override;
        QVariant value(int role) const override;

    private:
        int m_axis;
        const CsHandler* m_handler;
    };

    /// Keeps the handler, which must outlive the model, and shares the controller and the project.
    GeomDataPropertyListModel(const CsHandler* handler, std::shared_ptr<cad::Controller> controller,
                              std::shared_ptr<MorvaneProject> project, QObject* parent = nullptr);
    ~GeomDataPropertyListModel() override;

    /// Throws every row away and builds the rows that fit the controller's state.
    void buildRows();

    /// The manager of the current build, if any.
    std::shared_ptr<PropertyManager> manager() const { return m_manager.lock(); }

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
    std::unique_ptr<RootItem> m_root;
    std::weak_ptr<PropertyManager> m_manager;
};

Q_DECLARE_METATYPE(GeomDataPropertyListModel::Tristate)
Q_DECLARE_METATYPE(GeomDataPropertyListModel::ColorItem::EditType)
Q_DECLARE_METATYPE(GeomDataPropertyListModel::LineWeightItem::EditType)
Q_DECLARE_METATYPE(GeomDataPropertyListModel::DistanceItemBase::EditType)
Q_DECLARE_METATYPE(GeomDataPropertyListModel::PointCodeItem::EditType)
Q_DECLARE_METATYPE(GeomDataPropertyListModel::VertexSelectedItem::EditType)
