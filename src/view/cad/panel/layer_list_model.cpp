/*
 * Turns the drawing's layers into rows of six columns and writes edited cells back. The rows are a
 * snapshot taken by readRows, and data answers from it without asking the drawing. setData goes
 * the other way: it changes a copy of one row, hands that to the geometry data and then reloads.
 * After construction the snapshot changes only in reload, which resets the model when a shown
 * attribute differs. Two delegates supply the editors for names and line weights, and their values
 * come back through setData.
 */
#include "view/cad/panel/layer_list_model.h"

#include "core/files/names.h"
#include "core/text.h"
#include "project/project.h"
#include "view/widgets/controls/number_fields.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFont>
#include <QLineEdit>

namespace {

// The first argument is the translation context; a key without a translation in it comes back
// unchanged.
QString text(const char* key) {
    return QCoreApplication::translate("GeomDataLayerListModel", key);
}

// Measures a throwaway spin box set up like the line weight editor and holding its largest value,
// 10.00, so that the column leaves room for the editor. The static keeps the result, so the widget
// is built once, on the first call.
QSize lineWeightSize() {
    static const QSize size = [] {
        DecimalField box;
        box.setDecimals(2);
        box.setRange(0, 10);
        box.setValue(10);
        return box.sizeHint();
    }();
    return size;
}

// Compares just the attributes the list shows. Any other change to a layer leaves it the same
// here, which keeps reload quiet while elements are drawn.
bool sameLayer(const drawing::Layer& a, const drawing::Layer& b) {
    return a.name() == b.name() && a.visible == b.visible && a.locked == b.locked && a.color == b.color &&
           a.lineWeight == b.lineWeight;
}

// Indexed by Column, so the order must follow that enum and the size must equal ColumnCount. Each
// pair holds the translation keys of title and tooltip.
constexpr std::array<std::pair<const char*, const char*>, 6> kHeaders{{
    {"layer_selected_name", "layer_selected_tooltip"},
    {"layer_visible_name", "layer_visible_tooltip"},
    {"layer_locked_name", "layer_locked_tooltip"},
    {"layer_name_name", "layer_name_tooltip"},
    {"layer_color_name", "layer_color_tooltip"},
    {"line_weight_name", "line_weight_tooltip"},
}};

} // namespace

GeomDataLayerListModel::GeomDataLayerListModel(std::shared_ptr<MorvaneProject> project, QObject* parent)
    : QAbstractListModel(parent), m_project(std::move(project)) {
    // The result is dropped: the call fills the static cache now, so that data need not create a
    // widget when a view first asks for a size hint.
    lineWeightSize();
    beginResetModel();
    m_rows = readRows();
    endResetModel();
    connect(m_project->geometryData().get(), &MorvaneGeometryData::geomDataModelChanged, this,
            &GeomDataLayerListModel::reload);
}

// Rows follow the iteration order of layers(), and each holds its own copy of the layer. The
// selected mark is not part of the layer; it comes from comparing the key with selectedLayer().
std::vector<GeomDataLayerListModel::Row> GeomDataLayerListModel::readRows() const {
    const MorvaneGeometryData& data = *m_project->geometryData();
    std::vector<Row> rows;
    for (auto layer = data.layers().constBegin(); layer != data.layers().constEnd(); ++layer)
        rows.push_back({layer.key(), layer.value(), layer.key() == data.selectedLayer()});
    return rows;
}

void GeomDataLayerListModel::reload() {
    std::vector<Row> rows = readRows();
    // Given both end iterators, std::equal compares the lengths too, so 3 new rows against 2 old
    // ones count as different.
    const bool same =
        std::equal(rows.begin(), rows.end(), m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
            return a.key == b.key && a.selected == b.selected && sameLayer(a.layer, b.layer);
        });
    // A reset closes open editors and makes the layer view rebuild its cell widgets, so it is
    // avoided while nothing shown has changed.
    if (same)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int GeomDataLayerListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of this flat table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GeomDataLayerListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QModelIndex GeomDataLayerListModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex checks against rowCount and columnCount: with 2 rows, index(2, 0) gives an invalid
    // index, which data answers with an empty value.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column);
}

QVariant GeomDataLayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return text(kHeaders[std::size_t(section)].first);
    if (role == Qt::ToolTipRole)
        return text(kHeaders[std::size_t(section)].second);
    return {};
}

Qt::ItemFlags GeomDataLayerListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return QAbstractListModel::flags(index);
    Qt::ItemFlags flags = Qt::ItemNeverHasChildren | Qt::ItemIsEnabled;
    // Only these two columns open a delegate's editor. The check boxes and the colour swatch are
    // widgets that call setData themselves and need no editable flag.
    if (index.column() == Name || index.column() == LineWeight)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant GeomDataLayerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    const drawing::Layer& layer = row.layer;
    if (role == Qt::FontRole) {
        QFont font;
        // The layer with key 0 is set in italics and the selected one in bold; a row can be both.
        font.setItalic(row.key == 0);
        font.setWeight(row.selected ? QFont::Bold : QFont::Normal);
        return font;
    }
    // Display role gets an empty value from this, so no text is painted in the cells that carry a
    // check box.
    const auto flag = [&](bool value, const char* on, const char* off) -> QVariant {
        if (role == Qt::EditRole)
            return value;
        if (role == Qt::ToolTipRole)
            return text(value ? on : off);
        return {};
    };
    switch (index.column()) {
    case Selected:
        return flag(row.selected, "layer_is_selected", "layer_not_selected");
    case Visible:
        return flag(layer.visible, "layer_is_visible", "layer_not_visible");
    case Locked:
        return flag(layer.locked, "layer_is_locked", "layer_not_locked");
    case Name:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return layer.name();
        if (role == Qt::ToolTipRole)
            return text("double_click_to_change_layer_name");
        return {};
    case Color:
        // An unset colour reads as opaque black, but the layer's optional stays empty until this
        // cell is edited: renaming such a layer gives it no colour.
        if (role == Qt::EditRole)
            return uint(layer.color.value_or(qRgba(0, 0, 0, 255)));
        if (role == Qt::ToolTipRole)
            return text("layer_color");
        return {};
    case LineWeight:
        if (role == Qt::DisplayRole)
            return plainNumber(layer.lineWeight.value_or(1.0f), 2);
        // An unset weight reads as 1 in the same way. The editor gets the number itself, while the
        // display role above gets formatted text.
        if (role == Qt::EditRole)
            return layer.lineWeight.value_or(1.0f);
        if (role == Qt::ToolTipRole)
            return text("layer_line_weight");
        if (role == Qt::SizeHintRole)
            return lineWeightSize();
        return {};
    default:
        return {};
    }
}

// Refused edits go to the base class, whose setData changes nothing and returns false.
bool GeomDataLayerListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= int(m_rows.size()))
        return QAbstractListModel::setData(index, value, role);
    // The edit is made on a copy. Changing m_rows in place would leave reload nothing to compare,
    // so no reset would follow; a reference into m_rows could also dangle once a change signal
    // replaces the rows.
    Row row = m_rows[std::size_t(index.row())];
    // canConvert judges the type, not the content: the text "abc" passes as convertible to a
    // number. Colour and weight therefore use the ok flag of the conversion itself.
    const auto converts = [&](QMetaType::Type type) { return value.canConvert(int(type)); };
    switch (index.column()) {
    case Selected:
    case Visible:
    case Locked: {
        if (!converts(QMetaType::Bool))
            return QAbstractListModel::setData(index, value, role);
        const bool on = value.toBool();
        (index.column() == Selected  ? row.selected
         : index.column() == Visible ? row.layer.visible
                                     : row.layer.locked) = on;
        break;
    }
    case Name:
        if (!converts(QMetaType::QString))
            return QAbstractListModel::setData(index, value, role);
        row.layer.setName(value.toString());
        break;
    case Color: {
        bool ok = false;
        const uint color = value.toUInt(&ok);
        if (!ok)
            return QAbstractListModel::setData(index, value, role);
        row.layer.color = QRgb(color);
        break;
    }
    case LineWeight: {
        bool ok = false;
        const float weight = value.toFloat(&ok);
        if (!ok)
            return QAbstractListModel::setData(index, value, role);
        row.layer.lineWeight = weight;
        break;
    }
    default:
        return QAbstractListModel::setData(index, value, role);
    }
    MorvaneGeometryData& data = *m_project->geometryData();
    if (row.selected)
        data.setSelectedLayer(row.key);
    Q_EMIT selectedChanged();
    data.setLayer(row.key, row.layer);
    // A change of the selected layer alone is no change of the drawing's contents.
    reload();
    return true;
}

QValidator::State GeomDataLayerListNameDelegate::Validator::validate(QString& input, int&) const {
    // Intermediate lets the field be empty while a name is retyped, yet an empty name does not
    // count as acceptable input.
    if (input.isEmpty())
        return Intermediate;
    // 255 characters still pass; the 256th is refused as it is typed.
    if (input.size() > 255 || input.contains(invalidNameCharacters()))
        return Invalid;
    return Acceptable;
}

QWidget* GeomDataLayerListNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base class makes a line edit because the name's edit value is a string. The line edit
    // does not own the validator, which is a member of the delegate and shared by its editors.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setValidator(&m_validator);
    return editor;
}

QWidget* GeomDataLayerListLineWeightDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                           const QModelIndex&) const {
    auto* box = new DecimalField(parent);
    // Decimals and range must match those in lineWeightSize, or the cell may be too narrow for
    // this box.
    box->setDecimals(2);
    box->setSingleStep(1.0);
    box->setRange(0.0, 10.0);
    return box;
}

void GeomDataLayerListLineWeightDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
        box->setValue(index.data(Qt::EditRole).toFloat());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void GeomDataLayerListLineWeightDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                       const QModelIndex& index) const {
    // The spin box value is a double; setData narrows it to the float that the layer stores.
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
        model->setData(index, box->value(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
