/*
 * Serves a two-level tree of groups and property rows to Qt's views, and draws the small colour
 * icons. Each index carries a raw pointer to its item; a query casts it back and passes the column
 * on, as both columns of a row share one item. The constructor fills the tree, then ties the
 * controller's signals and the handler's change to a rebuild, while a change of the geometry data
 * leads to `refreshValues`, which keeps the rows and has their values read again. A rebuild
 * destroys the items, so no plain index or item pointer may be kept across one.
 */
#include "view/cad/panel/properties/property_list_model.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/cad/panel/properties/property_texts.h"
#include "view/cad/tools/controller.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

using property_texts::text;

namespace property_texts {

// The context string is part of the lookup: under another one the catalogue entries are not found,
// and Qt then gives back the key itself.
QString text(const char* key) {
    return QCoreApplication::translate("GeomDataPropertyListModel", key);
}

// Read from the settings on every call, so a changed number of places takes effect the next time a
// value is formatted.
int decimals() {
    return ApplicationSettings::instance().decimalPlacesCad;
}

UnitSpecification lengthUnit(const CsHandler& handler) {
    const CsHandler::Axis& axis = handler.axis(1);
    return convertUnitSymbol({axis.unitSymbol, axis.unitFactor}, MetricUnit::Metre, ImperialUnit::Foot);
}

QString withUnit(double value, const QString& unit) {
    return numberWithUnit(value, decimals(), unit);
}

QString mixed() {
    return QStringLiteral("(%1)").arg(text("type_mixed"));
}

} // namespace property_texts

namespace {

using Model = GeomDataPropertyListModel;

// Only the weight is set, so Qt's standard delegate takes family and size from the view's own
// font.
QFont boldFont() {
    QFont font;
    font.setWeight(QFont::Bold);
    return font;
}

// Paints at double size and halves the result, which smooths slanted edges. The callers leave 2 of
// the 32 pixels black on every side, which becomes a frame 1 pixel wide at 16 by 16.
QIcon iconOf(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixmap is scaled; a pixmap should not be
        // copied or read while a painter is still active on it.
        QPainter painter(&pixmap);
        paint(painter);
    }
    return QIcon(pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// Icons

QIcon GeomDataPropertyListModel::colorIcon(QRgb color) {
    if (color == qRgba(0, 0, 0, 255))
        return blackWhiteIcon();
    // `fromRgba` keeps the alpha, which the plain `QColor(QRgb)` constructor drops, so a
    // translucent colour is blended with the black ground.
    return iconOf([color](QPainter& painter) { painter.fillRect(2, 2, 28, 28, QColor::fromRgba(color)); });
}

QIcon GeomDataPropertyListModel::blackWhiteIcon() {
    return iconOf([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygon({{2, 2}, {2, 30}, {30, 2}}));
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygon({{2, 30}, {30, 30}, {30, 2}}));
    });
}

QIcon GeomDataPropertyListModel::mixedColorIcon() {
    return iconOf([](QPainter& painter) {
        painter.fillRect(2, 2, 28, 28, Qt::white);
        // The 28 pixels inside the frame make 4 by 4 cells of 7, starting at 2, 9, 16 and 23. The
        // corners listed are the 8 cells whose column and row numbers add up to an even number,
        // such as (9, 23) for column 1, row 3.
        for (const QPoint& corner : {QPoint(2, 2), QPoint(2, 16), QPoint(9, 9), QPoint(9, 23), QPoint(16, 16),
                                     QPoint(16, 2), QPoint(23, 23), QPoint(23, 9)})
            painter.fillRect(QRect(corner, QSize(7, 7)), Qt::gray);
    });
}

// Items

Qt::ItemFlags Model::Item::flags(int, Qt::ItemFlags defaultFlags) const {
    // Groups inherit this and so keep Qt's default flags, which do not include editing.
    return defaultFlags;
}
QVariant Model::Item::data(int, int) const {
    return {};
}
bool Model::Item::setData(int, const QVariant&, int) {
    return false;
}

Model::Item* Model::Item::child(int row) const {
    // Null for a row out of range, which `index` turns into an invalid index.
    return row >= 0 && row < childCount() ? m_children[std::size_t(row)].get() : nullptr;
}

// A linear search by address; -1 when the item is not a direct child.
int Model::Item::rowOf(const Item* child) const {
    for (int row = 0; row < childCount(); ++row)
        if (m_children[std::size_t(row)].get() == child)
            return row;
    return -1;
}

// The bold font holds for both columns, the text for column 0 only.
QVariant Model::GroupItem::data(int column, int role) const {
    if (role == Qt::FontRole)
        return boldFont();
    if (column == 0 && role == Qt::DisplayRole)
        return m_text;
    return {};
}

// Model

GeomDataPropertyListModel::GeomDataPropertyListModel(const CsHandler* handler,
                                                     std::shared_ptr<cad::Controller> controller,
                                                     std::shared_ptr<MorvaneProject> project, QObject* parent)
    : QAbstractItemModel(parent),
      m_handler(handler),
      m_controller(std::move(controller)),
      m_project(std::move(project)),
      m_root(std::make_unique<Item>()) {
    // The initialiser of a function-local static runs once per process, so further models do not
    // repeat the registration.
    static const bool registered = [] {
        qRegisterMetaType<ColorEdit>("ColorEdit");
        qRegisterMetaType<LineWeightEdit>("LineWeightEdit");
        qRegisterMetaType<LengthEdit>("LengthEdit");
        qRegisterMetaType<PointCodeEdit>("PointCodeEdit");
        qRegisterMetaType<VertexEdit>("VertexEdit");
        return true;
    }();
    Q_UNUSED(registered)
    buildRows();
    // One loop can connect all four signals because their member pointers have the same type; a
    // signal with other parameters would need its own `connect`.
    cad::Controller* raw = m_controller.get();
    for (auto signal : {&cad::Controller::currentItemChanged, &cad::Controller::currentToolChanged,
                        &cad::Controller::selectedItemsChanged, &cad::Controller::selectAreaChanged})
        connect(raw, signal, this, &GeomDataPropertyListModel::buildRows);
    // Another coordinate system changes the units and the order of the axes that the rows show.
    connect(m_handler, &CsHandler::changed, this, &GeomDataPropertyListModel::buildRows);
    // Edits from elsewhere (the layer list, the 3D view) change what the rows read.
    connect(m_project->geometryData().get(), &MorvaneGeometryData::geomDataModelChanged, this,
            &GeomDataPropertyListModel::refreshValues);
}

GeomDataPropertyListModel::~GeomDataPropertyListModel() = default;

void GeomDataPropertyListModel::refreshValues() {
    // The model holds the targets weakly while the property rows share ownership, so the lock
    // fails once no row uses them, and there is nothing to refresh.
    const auto current = m_targets.lock();
    if (!current)
        return;
    // Must come before the signals: directly connected views may read again inside `dataChanged`
    // and would otherwise get the values cached before the change.
    current->invalidate();
    for (int row = 0; row < m_root->childCount(); ++row) {
        const QModelIndex group = index(row, 0);
        // An empty group is skipped, since a last row of -1 would give an invalid index. Only
        // column 1 is announced; labels and the choice of rows stay as built.
        const int count = rowCount(group);
        if (count > 0)
            Q_EMIT dataChanged(index(0, 1, group), index(count - 1, 1, group));
    }
}

int GeomDataPropertyListModel::columnCount(const QModelIndex&) const {
    return 2;
}

int GeomDataPropertyListModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only column 0 has children; without this test each group would offer its
    // rows a second time under column 1.
    if (parent.column() > 0)
        return 0;
    const Item* item = parent.isValid() ? static_cast<const Item*>(parent.internalPointer()) : m_root.get();
    return item->childCount();
}

QModelIndex GeomDataPropertyListModel::index(int row, int column, const QModelIndex& parent) const {
    // Checks row and column against `rowCount` and `columnCount`, so negative or too large numbers
    // end here.
    if (!hasIndex(row, column, parent))
        return {};
    const Item* item = parent.isValid() ? static_cast<const Item*>(parent.internalPointer()) : m_root.get();
    Item* child = item->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex GeomDataPropertyListModel::parent(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    Item* parentItem = static_cast<const Item*>(index.internalPointer())->parent();
    // The root has no index of its own, so groups report an invalid parent, which `rowCount` and
    // `index` in turn read as the root.
    if (!parentItem || parentItem == m_root.get())
        return {};
    const Item* grandParent = parentItem->parent();
    // The parent index is always in column 0, matching the one that `index` gave for the group: a
    // property in the second group gets row 1, column 0.
    return createIndex(grandParent ? grandParent->rowOf(parentItem) : 0, 0, parentItem);
}

QVariant GeomDataPropertyListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    return static_cast<const Item*>(index.internalPointer())->data(index.column(), role);
}

bool GeomDataPropertyListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    // The rebuild that the edit causes destroys the item: nothing of it is touched afterwards.
    return static_cast<Item*>(index.internalPointer())->setData(index.column(), value, role);
}

Qt::ItemFlags GeomDataPropertyListModel::flags(const QModelIndex& index) const {
    // Qt's flags are only the starting point; the item receives them together with the column and
    // decides what to add or remove.
    const Qt::ItemFlags defaultFlags = QAbstractItemModel::flags(index);
    if (!index.isValid())
        return defaultFlags;
    return static_cast<const Item*>(index.internalPointer())->flags(index.column(), defaultFlags);
}

// Each section answers for its display text and tooltip only; other roles give an empty value,
// which leaves the view's defaults in force.
QVariant GeomDataPropertyListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (section == 0 && role == Qt::DisplayRole)
        return text("parameter_name_name");
    if (section == 0 && role == Qt::ToolTipRole)
        return text("parameter_name_tooltip");
    if (section == 1 && role == Qt::DisplayRole)
        return text("parameter_value_name");
    if (section == 1 && role == Qt::ToolTipRole)
        return text("parameter_value_tooltip");
    return {};
}
