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

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

using property_texts::text;

namespace property_texts {

QString text(const char* key) {
    return QCoreApplication::translate("GeomDataPropertyListModel", key);
}

int decimals() {
    return ApplicationSettings::instance().decimalPlacesCad;
}

UnitSpecification lengthUnit(const CsHandler& handler) {
    const CsHandler::Axis& axis = handler.axis(1);
    return convertUnitSymbol({axis.unitSymbol, axis.unitFactor}, MetricUnit::Metre, ImperialUnit::Foot);
}

QString withUnit(double value, const QString& unit) {
    return QStringLiteral("%1%2").arg(plainNumber(value, decimals()), unit);
}

} // namespace property_texts

namespace {

using Model = GeomDataPropertyListModel;

QFont boldFont() {
    QFont font;
    font.setWeight(QFont::Bold);
    return font;
}

QFont italicFont(bool italic) {
    QFont font;
    font.setItalic(italic);
    return font;
}

bool isLabelRole(int role) {
    return role == Qt::DisplayRole || role == Qt::ToolTipRole;
}

QString modeText(int mode) {
    switch (mode) {
    case PropertyManager::MixedValue:
        return text("type_mixed");
    case PropertyManager::CustomValue:
        return text("item_value_custom");
    case PropertyManager::ByLayerValue:
        return text("item_value_by_layer");
    default:
        return {};
    }
}

bool isFiniteAsFloat(double value) {
    return std::isfinite(value) && std::abs(value) <= double(std::numeric_limits<float>::max());
}

QIcon iconOf(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::black);
    {
        QPainter painter(&pixmap);
        paint(painter);
    }
    return QIcon(pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

/// An on/off row of the panel: its label, and how it reads the targets' common state and writes them all.
struct OptionRow {
    QString (*label)();
    int (*state)(const PropertyManager&);
    void (*set)(PropertyManager&, bool);
};

template <cad::MeasurementFlag flag>
OptionRow measurementOption(QString (*label)()) {
    return {label, [](const PropertyManager& m) { return m.measurementFlagState(flag); },
            [](PropertyManager& m, bool on) { m.setMeasurementFlag(flag, on); }};
}

/// Indexed by `OptionItem::Kind`.
const std::array<OptionRow, 14>& optionRows() {
    using Flag = cad::MeasurementFlag;
    static const std::array<OptionRow, 14> rows = {{
        {[] { return text("parameter_closed"); }, [](const PropertyManager& m) { return m.closedState(); },
         [](PropertyManager& m, bool on) { m.setClosed(on); }},
        measurementOption<Flag::Azimuth>(
            [] { return QStringLiteral("%1%2").arg(QChar(0x2220), text("parameter_azimuth")); }),
        measurementOption<Flag::Distance2d>([] { return text("parameter_dist2d"); }),
        measurementOption<Flag::Distance3d>([] { return text("parameter_dist3d"); }),
        measurementOption<Flag::Area2d>([] { return text("parameter_area_2d"); }),
        measurementOption<Flag::Area3d>([] { return text("parameter_area_3d"); }),
        measurementOption<Flag::Slope>([] { return text("parameter_slope"); }),
        measurementOption<Flag::Angle2d>([] { return text("parameter_angle2d"); }),
        measurementOption<Flag::TotalDistance2d>([] { return text("parameter_total_dist2d"); }),
        measurementOption<Flag::TotalDistance3d>([] { return text("parameter_total_dist3d"); }),
        measurementOption<Flag::HeightDifference>(
            [] { return QStringLiteral("%1%2").arg(QChar(0x0394), text("parameter_height")); }),
        {[] { return text("parameter_point_name"); }, [](const PropertyManager& m) { return m.displayNameState(); },
         [](PropertyManager& m, bool on) { m.setDisplayName(on); }},
        {[] { return text("parameter_height"); }, [](const PropertyManager& m) { return m.displayHeightState(); },
         [](PropertyManager& m, bool on) { m.setDisplayHeight(on); }},
        {[] { return text("parameter_point_code"); }, [](const PropertyManager& m) { return m.displayCodeState(); },
         [](PropertyManager& m, bool on) { m.setDisplayCode(on); }},
    }};
    return rows;
}

} // namespace

// Icons

QIcon GeomDataPropertyListModel::colorIcon(QRgb color) {
    if (color == qRgba(0, 0, 0, 255))
        return blackWhiteIcon();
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
        for (const QPoint& corner : {QPoint(2, 2), QPoint(2, 16), QPoint(9, 9), QPoint(9, 23), QPoint(16, 16),
                                     QPoint(16, 2), QPoint(23, 23), QPoint(23, 9)})
            painter.fillRect(QRect(corner, QSize(7, 7)), Qt::gray);
    });
}

// Items

Qt::ItemFlags Model::Item::flags(int, Qt::ItemFlags defaultFlags) const {
    return defaultFlags;
}
QVariant Model::Item::data(int, int) const {
    return {};
}
bool Model::Item::setData(int, const QVariant&, int) {
    return false;
}

Model::Item* Model::Item::child(int row) const {
    return row >= 0 && row < childCount() ? m_children[std::size_t(row)].get() : nullptr;
}

int Model::Item::rowOf(const Item* child) const {
    for (int row = 0; row < childCount(); ++row)
        if (m_children[std::size_t(row)].get() == child)
            return row;
    return -1;
}

QVariant Model::GroupItem::data(int column, int role) const {
    if (role == Qt::FontRole)
        return boldFont();
    if (column == 0 && role == Qt::DisplayRole)
        return m_text;
    return {};
}

Model::PlainTextItem::PlainTextItem(Item* parent, QString name, QString text, bool valid, QString altText)
    : Item(parent), m_name(std::move(name)), m_text(std::move(text)), m_valid(valid), m_altText(std::move(altText)) {}

Qt::ItemFlags Model::PlainTextItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    return column == 1 ? defaultFlags & ~Qt::ItemIsEnabled : defaultFlags;
}

QVariant Model::PlainTextItem::data(int column, int role) const {
    if (column == 0)
        return isLabelRole(role) ? QVariant(m_name) : QVariant();
    if (role == Qt::DisplayRole)
        return m_valid ? m_text : m_altText;
    if (role == Qt::FontRole)
        return italicFont(!m_valid);
    return {};
}

QVariant Model::ItemWmngr::data(int column, int role) const {
    if (column == 0)
        return isLabelRole(role) ? QVariant(label()) : QVariant();
    return value(role);
}

// Layer

QString Model::LayerItem::label() const {
    return text("parameter_layer");
}

QVariant Model::LayerItem::value(int role) const {
    if (role == Qt::DisplayRole)
        return manager().layerName();
    if (role == Qt::EditRole)
        return manager().layerId();
    return {};
}

Qt::ItemFlags Model::LayerItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    if (column != 1)
        return defaultFlags;
    if (manager().managerKind() == PropertyManager::ToolManager)
        return defaultFlags & ~Qt::ItemIsEnabled;
    return defaultFlags | Qt::ItemIsEditable;
}

bool Model::LayerItem::setData(int column, const QVariant& value, int) {
    bool ok = false;
    const int id = value.toInt(&ok);
    if (column != 1 || !ok)
        return false;
    keepManager()->setLayerId(id);
    return true;
}

// Colour

QString Model::ColorItem::label() const {
    return text("parameter_color");
}

QVariant Model::ColorItem::value(int role) const {
    const PropertyManager& m = manager();
    const int mode = m.colorMode();
    const bool mixed =
        mode == PropertyManager::MixedValue || (m.layerId() == -1 && mode == PropertyManager::ByLayerValue);
    switch (role) {
    case Qt::DecorationRole: {
        const std::optional<QRgb> color = m.color();
        return mixed || !color ? mixedColorIcon() : colorIcon(*color);
    }
    case Qt::DisplayRole:
        return QStringLiteral("(%1)").arg(modeText(mode));
    case Qt::EditRole: {
        EditType edit;
        edit.layerId = m.layerId();
        if (m.hasOwnColor())
            edit.color = m.color();
        edit.mixed = mixed;
        edit.mode = mode;
        return QVariant::fromValue(edit);
    }
    default:
        return {};
    }
}

Qt::ItemFlags Model::ColorItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    return column == 1 ? defaultFlags | Qt::ItemIsEditable : defaultFlags;
}

bool Model::ColorItem::setData(int column, const QVariant& value, int) {
    if (column != 1)
        return false;
    const auto manager = keepManager();
    // A colour travels as unsigned: as an int every opaque colour would be negative, which means "no change".
    bool isNumber = false;
    if (value.toDouble(&isNumber) < 0 && isNumber)
        return true;
    bool ok = false;
    const uint color = value.toUInt(&ok);
    if (ok)
        manager->setColor(color);
    else
        manager->setColorByLayer();
    return true;
}

// Line weight

QString Model::LineWeightItem::label() const {
    return text("parameter_line_weight");
}

QVariant Model::LineWeightItem::value(int role) const {
    const PropertyManager& m = manager();
    const float weight = m.lineWeight();
    const int mode = m.lineWeightMode();
    if (role == Qt::DisplayRole) {
        if (weight < 0 || mode == PropertyManager::MixedValue)
            return QStringLiteral("(%1)").arg(modeText(mode));
        return QStringLiteral("%1 (%2)").arg(plainNumber(weight, 2), modeText(mode));
    }
    if (role == Qt::EditRole) {
        EditType edit;
        edit.layerId = m.layerId();
        if (m.hasLineWeight())
            edit.lineWeight = weight;
        edit.mixed = weight < 0;
        edit.mode = mode;
        return QVariant::fromValue(edit);
    }
    return {};
}

Qt::ItemFlags Model::LineWeightItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    return column == 1 ? defaultFlags | Qt::ItemIsEditable : defaultFlags;
}

bool Model::LineWeightItem::setData(int column, const QVariant& value, int) {
    if (column != 1)
        return false;
    const auto manager = keepManager();
    bool ok = false;
    const float weight = value.toFloat(&ok);
    if (!ok || !value.isValid())
        manager->setLineWeightByLayer();
    else if (weight != -1.0f && std::isfinite(weight))
        manager->setLineWeight(weight);
    return true;
}

// Options

QString Model::OptionItem::label() const {
    return optionRows()[m_kind].label();
}

int Model::OptionItem::state() const {
    return optionRows()[m_kind].state(manager());
}

QVariant Model::OptionItem::value(int role) const {
    const int current = state();
    if (role == Qt::DisplayRole) {
        if (current == TristateYes)
            return text("parameter_yes");
        if (current == TristateNo)
            return text("parameter_no");
        return mixedPropertyText();
    }
    if (role == Qt::EditRole)
        return current;
    return {};
}

Qt::ItemFlags Model::OptionItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    if (column != 1)
        return defaultFlags;
    if (m_kind == Closed && manager().vertexCount() < 2)
        return defaultFlags & ~Qt::ItemIsEnabled;
    return defaultFlags | Qt::ItemIsEditable;
}

bool Model::OptionItem::setData(int column, const QVariant& value, int) {
    bool ok = false;
    const int chosen = value.toInt(&ok);
    if (column != 1 || !ok)
        return false;
    if (chosen != TristateYes && chosen != TristateNo)
        return true;
    const auto manager = keepManager();
    optionRows()[m_kind].set(*manager, chosen == TristateYes);
    return true;
}

// Vertex

QString Model::VertexSelectedItem::label() const {
    return text("parameter_vertex");
}

QVariant Model::VertexSelectedItem::value(int role) const {
    const int selected = manager().selectedVertex();
    if (role == Qt::DisplayRole)
        return selected < 0 ? QVariant(text("parameter_vertex_none")) : QVariant(selected + 1);
    if (role == Qt::EditRole)
        return QVariant::fromValue(EditType{selected, manager().vertexCount()});
    return {};
}

Qt::ItemFlags Model::VertexSelectedItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    if (column != 1)
        return defaultFlags;
    if (manager().isVertexSelectable() && manager().vertexCount() > 0)
        return defaultFlags | Qt::ItemIsEditable;
    return defaultFlags & ~Qt::ItemIsEnabled;
}

bool Model::VertexSelectedItem::setData(int column, const QVariant& value, int) {
    bool ok = false;
    const int vertex = value.toInt(&ok);
    if (column != 1 || !ok)
        return false;
    keepManager()->setSelectedVertex(vertex);
    return true;
}

// Font size

QString Model::FontSizeItem::label() const {
    return text("parameter_font_size");
}

QVariant Model::FontSizeItem::value(int role) const {
    const int size = manager().fontSize();
    if (role == Qt::DisplayRole)
        return size == -1 ? QVariant(mixedPropertyText()) : QVariant(size);
    if (role == Qt::EditRole)
        return size;
    return {};
}

Qt::ItemFlags Model::FontSizeItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    return column == 1 ? defaultFlags | Qt::ItemIsEditable : defaultFlags;
}

bool Model::FontSizeItem::setData(int column, const QVariant& value, int) {
    if (column != 1)
        return false;
    bool ok = false;
    const int size = value.toInt(&ok);
    if (ok && size >= 6 && size <= 20)
        keepManager()->setFontSize(size);
    return true;
}

// Point name and code

QString Model::PointNameItem::label() const {
    return text("parameter_point_name");
}

QVariant Model::PointNameItem::value(int role) const {
    const std::optional<QString> name = manager().pointName();
    if (role == Qt::DisplayRole)
        return name ? *name : mixedPropertyText();
    if (role == Qt::EditRole)
        return name.value_or(QString());
    return {};
}

Qt::ItemFlags Model::PointNameItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    return column == 1 ? defaultFlags | Qt::ItemIsEditable : defaultFlags;
}

bool Model::PointNameItem::setData(int column, const QVariant& value, int) {
    if (column != 1 || !value.canConvert<QString>())
        return false;
    keepManager()->setPointName(value.toString());
    return true;
}

QString Model::PointCodeItem::label() const {
    return text("parameter_point_code");
}

QVariant Model::PointCodeItem::value(int role) const {
    const std::optional<QString> code = manager().pointCode();
    if (role == Qt::DisplayRole)
        return code ? *code : mixedPropertyText();
    if (role == Qt::EditRole)
        return code.value_or(QString());
    return {};
}

Qt::ItemFlags Model::PointCodeItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    return column == 1 ? defaultFlags | Qt::ItemIsEditable : defaultFlags;
}

bool Model::PointCodeItem::setData(int column, const QVariant& value, int) {
    if (column != 1 || !value.canConvert<EditType>())
        return false;
    const EditType edit = value.value<EditType>();
    if (!edit.unchanged)
        keepManager()->setPointCode(edit.code);
    return true;
}

// Radius

QString Model::CircleRadiusItem::label() const {
    return text("parameter_circle_radius");
}

QVariant Model::CircleRadiusItem::value(int role) const {
    const UnitSpecification unit = property_texts::lengthUnit(*m_handler);
    const float radius = manager().circleRadius();
    if (role == Qt::DisplayRole)
        return radius < 0 ? mixedPropertyText() : property_texts::withUnit(radius / unit.factor, unit.symbol);
    if (role == Qt::EditRole)
        return QVariant::fromValue(EditType{radius < 0 ? 0.0 : radius / unit.factor, unit.symbol});
    return {};
}

Qt::ItemFlags Model::CircleRadiusItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    return column == 1 ? defaultFlags | Qt::ItemIsEditable : defaultFlags;
}

bool Model::CircleRadiusItem::setData(int column, const QVariant& value, int) {
    bool ok = false;
    const double edited = value.toDouble(&ok);
    if (column != 1 || !ok)
        return false;
    const double radius = edited * property_texts::lengthUnit(*m_handler).factor;
    if (!(radius > 0) || !isFiniteAsFloat(radius) || !(float(radius) > 0))
        return false;
    keepManager()->setCircleRadius(float(radius));
    return true;
}

// Coordinates

QString Model::CoordItemBase::rowPrefix() const {
    const PropertyManager& m = manager();
    if (m.isLine(true) || m.isMeasurement(true))
        return text("parameter_vertex");
    if (m.isCircle(true))
        return text("parameter_circle_center");
    if (m.isPoint(true))
        return text("parameter_point");
    return {};
}

QString Model::CoordItemBase::noValueText() const {
    const PropertyManager& m = manager();
    if (m.isLine(true) || m.isMeasurement(true))
        return text("parameter_vertex_none_selected");
    if (m.isCircle(true))
        return text("parameter_circle_none_selected");
    return {};
}

bool Model::CoordItemBase::hasCoordinate() const {
    const PropertyManager& m = manager();
    if (m.isLine(true) || m.isMeasurement(true))
        return m.selectedVertex() >= 0;
    return true;
}

QString Model::CoordItemBase::label() const {
    return QStringLiteral("%1 %2").arg(rowPrefix(), m_handler->axis(m_axis + 1).abbreviation);
}

QVariant Model::CoordItemBase::data(int column, int role) const {
    if (m_axis < 0 || m_axis > 2)
        throw std::logic_error("Invalid axis");
    if (column == 0 && role == Qt::ToolTipRole)
        return QStringLiteral("%1 %2").arg(rowPrefix(), m_handler->axis(m_axis + 1).name);
    return ItemWmngr::data(column, role);
}

QVariant Model::CoordItemBase::value(int role) const {
    const bool has = hasCoordinate();
    if (role == Qt::FontRole)
        return italicFont(!has);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QString& unit = m_handler->axis(m_axis + 1).unitSymbol;
    const std::optional<double> coordinate = has ? manager().coordinate(m_axis) : std::nullopt;
    if (role == Qt::EditRole)
        return QVariant::fromValue(EditType{coordinate.value_or(0.0), unit});
    if (!has)
        return QStringLiteral("(%1)").arg(noValueText());
    return coordinate ? property_texts::withUnit(*coordinate, unit) : mixedPropertyText();
}

Qt::ItemFlags Model::CoordItemBase::flags(int column, Qt::ItemFlags defaultFlags) const {
    if (column != 1)
        return defaultFlags;
    if (hasCoordinate())
        return isEditable() ? defaultFlags | Qt::ItemIsEditable : defaultFlags;
    return defaultFlags & ~Qt::ItemIsEnabled;
}

bool Model::CoordItemBase::setData(int column, const QVariant& value, int) {
    bool ok = false;
    const double coordinate = value.toDouble(&ok);
    if (column != 1 || !ok || !isFiniteAsFloat(coordinate))
        return false;
    const auto manager = keepManager();
    if (manager->isLine(true) || manager->isMeasurement(true) || manager->isCircle(true) || manager->isPoint(true))
        manager->setCoordinate(m_axis, coordinate);
    return true;
}

// Model

GeomDataPropertyListModel::GeomDataPropertyListModel(const CsHandler* handler,
                                                     std::shared_ptr<cad::Controller> controller,
                                                     std::shared_ptr<MorvaneProject> project, QObject* parent)
    : QAbstractItemModel(parent),
      m_handler(handler),
      m_controller(std::move(controller)),
      m_project(std::move(project)),
      m_root(std::make_unique<RootItem>()) {
    static const bool registered = [] {
        qRegisterMetaType<Tristate>("GeomDataPropertyListModel::Tristate");
        qRegisterMetaType<ColorItem::EditType>("GeomDataPropertyListModel::ColorItem::EditType");
        qRegisterMetaType<LineWeightItem::EditType>("GeomDataPropertyListModel::LineWeightItem::EditType");
        qRegisterMetaType<DistanceItemBase::EditType>("GeomDataPropertyListModel::DistanceItemBase::EditType");
        qRegisterMetaType<PointCodeItem::EditType>("GeomDataPropertyListModel::PointCodeItem::EditType");
        qRegisterMetaType<VertexSelectedItem::EditType>("GeomDataPropertyListModel::VertexSelectedItem::EditType");
        return true;
    }();
    Q_UNUSED(registered)
    buildRows();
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
    const auto current = m_manager.lock();
    if (!current)
        return;
    current->invalidate();
    for (int row = 0; row < m_root->childCount(); ++row) {
        const QModelIndex group = index(row, 0);
        const int count = rowCount(group);
        if (count > 0)
            Q_EMIT dataChanged(index(0, 1, group), index(count - 1, 1, group));
    }
}

int GeomDataPropertyListModel::columnCount(const QModelIndex&) const {
    return 2;
}

int GeomDataPropertyListModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    const Item* item = parent.isValid() ? static_cast<const Item*>(parent.internalPointer()) : m_root.get();
    return item->childCount();
}

QModelIndex GeomDataPropertyListModel::index(int row, int column, const QModelIndex& parent) const {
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
    if (!parentItem || parentItem == m_root.get())
        return {};
    const Item* grandParent = parentItem->parent();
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
    const Qt::ItemFlags defaultFlags = QAbstractItemModel::flags(index);
    if (!index.isValid())
        return defaultFlags;
    return static_cast<const Item*>(index.internalPointer())->flags(index.column(), defaultFlags);
}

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
