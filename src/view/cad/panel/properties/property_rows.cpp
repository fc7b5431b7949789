/*
 * Turns property descriptors into the rows of a list model, with a label in column 0 and the value
 * beside it. A rebuild picks the current targets and adds a row for each descriptor that applies
 * to them, under a heading for its group. A row keeps no value of its own: reads and writes find
 * the descriptor's editor kind in a table of function pairs and go through to the shared targets.
 * Since a write may bring about the next rebuild, which replaces all rows, it has to work without
 * the row it started from.
 */
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/cad/panel/properties/property_list_model.h"
#include "view/cad/panel/properties/property_texts.h"

#include <QFont>

#include <cmath>
#include <iterator>
#include <limits>

using property_texts::text;
using Model = GeomDataPropertyListModel;

namespace {

QFont italicFont(bool italic) {
    QFont font;
    font.setItalic(italic);
    return font;
}

bool isLabelRole(int role) {
    return role == Qt::DisplayRole || role == Qt::ToolTipRole;
}

// The bound is about 3.4e38, so 1e39 fails although it is a finite double. `writeLength` depends
// on this test before it narrows its value, because converting a double beyond the range of float
// is undefined behaviour.
bool isFiniteAsFloat(double value) {
    return std::isfinite(value) && std::abs(value) <= double(std::numeric_limits<float>::max());
}

QString modeText(ValueMode mode) {
    // The mode's number is the index, so the texts must stay in the order of the enumerators. The
    // first mode has no text and gives an empty string.
    static constexpr const char* texts[] = {nullptr, "type_mixed", "item_value_custom", "item_value_by_layer"};
    const char* key = texts[int(mode)];
    return key ? text(key) : QString();
}

QString groupTitle(PropertyGroup group) {
    // Indexed by the group's number: a new group needs its title at the same position here.
    static constexpr const char* titles[] = {"parameter_general", "parameter_attributes", "parameter_geometry",
                                             "parameter_display"};
    return text(titles[int(group)]);
}

/// The common layer id, -1 when the targets differ.
int commonLayer(const PropertyTargets& targets) {
    // Looked up by key and not taken from the row's descriptor, since the colour and line weight
    // rows need the layer as well.
    return propertyDescriptor("layer").state(targets).single<int>().value_or(-1);
}

/// The common text; an empty one without targets.
std::optional<QString> commonText(const PropertyState& state) {
    // Keeps no targets, which show an empty text, apart from differing texts, whose missing value
    // is shown as mixed.
    if (state.count == 0)
        return QString();
    return state.single<QString>();
}

// The value column of each editor kind

QVariant computedValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    // A view asks each cell for many roles; leaving here limits the computation to the two roles
    // that use its result.
    if (role != Qt::DisplayRole && role != Qt::FontRole)
        return {};
    const ComputedText computed = d.compute(d, targets);
    // The font follows the same validity as the text, so the alternative text is the one in
    // italics.
    if (role == Qt::FontRole)
        return italicFont(!computed.valid);
    return computed.valid ? computed.text : computed.altText;
}

QVariant layerValue(const PropertyDescriptor&, const PropertyTargets& targets, int role) {
    const int layer = commonLayer(targets);
    if (role == Qt::DisplayRole) {
        const auto& layers = targets.data().layers();
        // Targets on differing layers give -1, which is looked up like any other id. An id that is
        // not among the layers is shown as mixed.
        const auto found = layers.constFind(layer);
        return found == layers.constEnd() ? property_texts::mixed() : found->name();
    }
    if (role == Qt::EditRole)
        return layer;
    return {};
}

QVariant colorValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    if (role != Qt::DecorationRole && role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const ValueMode mode = valueMode(d, targets);
    if (role == Qt::DisplayRole)
        return QStringLiteral("(%1)").arg(modeText(mode));
    const int layer = commonLayer(targets);
    // Targets that all follow their layer still count as mixed when the layers differ. With one
    // element on layer 3 and one on layer 5, the mode is by layer but the common layer is -1, so
    // the mixed icon appears even if both layers have the same colour.
    const bool mixed = mode == ValueMode::Mixed || (layer == -1 && mode == ValueMode::ByLayer);
    const std::optional<QRgb> color = d.state(targets).single<QRgb>();
    if (role == Qt::DecorationRole)
        return mixed || !color ? Model::mixedColorIcon() : Model::colorIcon(*color);
    ColorEdit edit;
    edit.layerId = layer;
    // The editor receives a colour only if the targets have it as their own. In the other modes
    // the field stays unset and `mode` tells the editor why.
    if (color && mode == ValueMode::Custom)
        edit.color = color;
    edit.mixed = mixed;
    edit.mode = mode;
    return QVariant::fromValue(edit);
}

QVariant lineWeightValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const float weight = commonLineWeight(d, targets);
    const ValueMode mode = valueMode(d, targets);
    if (role == Qt::DisplayRole) {
        // The weight can be common while the mode is mixed, for example when one element has its
        // own 0.25 and another gets 0.25 from its layer. The text then names only the mode.
        if (weight < 0 || mode == ValueMode::Mixed)
            return QStringLiteral("(%1)").arg(modeText(mode));
        return QStringLiteral("%1 (%2)").arg(plainNumber(weight, 2), modeText(mode));
    }
    LineWeightEdit edit;
    edit.layerId = commonLayer(targets);
    if (weight >= 0)
        edit.lineWeight = weight;
    // Unlike the display text, this looks at the weight alone: an equal weight from different
    // origins reaches the editor as a number, with `mode` carrying the difference.
    edit.mixed = weight < 0;
    edit.mode = mode;
    return QVariant::fromValue(edit);
}

QVariant yesNoValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const PropertyTristate state = tristateOf(d.state(targets));
    // The editor gets 0 for yes, 1 for no and 2 for mixed; `writeYesNo` takes the same numbers
    // back.
    if (role == Qt::EditRole)
        return int(state);
    if (state == TristateYes)
        return text("parameter_yes");
    if (state == TristateNo)
        return text("parameter_no");
    return property_texts::mixed();
}

QVariant vertexValue(const PropertyDescriptor&, const PropertyTargets& targets, int role) {
    const int selected = targets.selectedVertex();
    // Shown counting from 1, so index 0 reads as "1". The edit role below keeps the index counting
    // from 0, which is also what comes back through `writeInt`.
    if (role == Qt::DisplayRole)
        return selected < 0 ? QVariant(text("parameter_vertex_none")) : QVariant(selected + 1);
    if (role == Qt::EditRole)
        return QVariant::fromValue(VertexEdit{selected, targets.vertexCount()});
    return {};
}

QVariant fontSizeValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const PropertyState state = d.state(targets);
    // Two special numbers: 0 means that no target has a font size, -1 that the sizes differ. Only
    // -1 is replaced by a text; the editor receives either of them as it is.
    const int size = state.count == 0 ? 0 : state.single<int>().value_or(-1);
    if (role == Qt::DisplayRole)
        return size == -1 ? QVariant(property_texts::mixed()) : QVariant(size);
    return size;
}

QVariant textValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const std::optional<QString> common = commonText(d.state(targets));
    if (role == Qt::DisplayRole)
        return common ? *common : property_texts::mixed();
    // An editor on differing texts opens empty, just as it does on a common empty text.
    return common.value_or(QString());
}

QVariant lengthValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const UnitSpecification unit = displayUnit(d, targets.handler());
    // A length is not negative, so -1 can stand for the lack of a common value.
    const double length = d.state(targets).single<double>().value_or(-1.0);
    if (role == Qt::DisplayRole)
        return length < 0 ? property_texts::mixed() : property_texts::withUnit(length / unit.factor, unit.symbol);
    // Lengths are kept in metres and divided by the unit's factor for display: with a factor of
    // 1000, 1500 m becomes 1.5. `writeLength` multiplies by the same factor. Without a common
    // length the editor starts at 0, which `writeLength` would refuse if it came back unchanged.
    return QVariant::fromValue(LengthEdit{length < 0 ? 0.0 : length / unit.factor, unit.symbol});
}

QVariant coordinateValue(const PropertyDescriptor& d, const PropertyTargets& targets, int role) {
    const bool has = d.isEnabled(targets);
    if (role == Qt::FontRole)
        return italicFont(!has);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Only the symbol is used. Coordinates already are displayed values, so applying the factor
    // here would convert them twice.
    const QString unit = displayUnit(d, targets.handler()).symbol;
    const std::optional<double> coordinate = has ? d.state(targets).single<double>() : std::nullopt;
    // The editor starts at 0 both for differing coordinates and for a missing one; only the
    // display text tells the two apart.
    if (role == Qt::EditRole)
        return QVariant::fromValue(LengthEdit{coordinate.value_or(0.0), unit});
    if (!has)
        return QStringLiteral("(%1)").arg(text(d.noValue));
    return coordinate ? property_texts::withUnit(*coordinate, unit) : property_texts::mixed();
}

// Writing the value column

bool writeColor(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    // A colour travels as unsigned: as an int every opaque colour would be negative, which means "no change".
    bool isNumber = false;
    // Must come before the conversion to unsigned, which turns an int of -1 into 0xFFFFFFFF, an
    // opaque white, and reports success.
    if (value.toDouble(&isNumber) < 0 && isNumber)
        return true;
    bool ok = false;
    const uint color = value.toUInt(&ok);
    // A value that does not read as a number is passed on as an empty `PropertyValue`, not
    // dropped.
    d.set(targets, ok ? PropertyValue(QRgb(color)) : PropertyValue());
    return true;
}

bool writeLineWeight(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    bool ok = false;
    const float weight = value.toFloat(&ok);
    // Three outcomes: no number passes on an empty value, -1 or a number that is not finite leaves
    // the targets alone, and any other weight is written. All of them count as handled.
    if (!ok || !value.isValid())
        d.set(targets, PropertyValue());
    else if (weight != -1.0f && std::isfinite(weight))
        d.set(targets, double(weight));
    return true;
}

std::optional<int> intOf(const QVariant& value) {
    bool ok = false;
    // The flag is needed because a failed conversion also returns 0, which is a valid vertex index
    // and means yes in a tristate.
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

bool writeInt(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    const std::optional<int> number = intOf(value);
    if (number)
        d.set(targets, *number);
    return number.has_value();
}

bool writeYesNo(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    const std::optional<int> chosen = intOf(value);
    // Mixed, or any other number, changes nothing but is still reported as handled; only a value
    // that is no number is refused.
    if (chosen == int(TristateYes) || chosen == int(TristateNo))
        d.set(targets, chosen == int(TristateYes));
    return chosen.has_value();
}

/// A size outside 6 to 20 is dropped.
bool writeFontSize(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    const std::optional<int> size = intOf(value);
    if (size && *size >= 6 && *size <= 20)
        d.set(targets, *size);
    return true;
}

bool writeName(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    if (!value.canConvert<QString>())
        return false;
    d.set(targets, value.toString());
    return true;
}

bool writePointCode(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    if (!value.canConvert<PointCodeEdit>())
        return false;
    const PointCodeEdit edit = value.value<PointCodeEdit>();
    // The flag lets an editor close on differing codes without overwriting them all with one text.
    if (!edit.unchanged)
        d.set(targets, edit.code);
    return true;
}

bool writeLength(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    bool ok = false;
    const double edited = value.toDouble(&ok);
    if (!ok)
        return false;
    const double metres = edited * displayUnit(d, targets.handler()).factor;
    // The negated comparison also catches NaN. The last test is for lengths that vanish in a
    // float: 1e-60 is above zero as a double but becomes 0 when narrowed. The range test has to
    // stand before that narrowing.
    if (!(metres > 0) || !isFiniteAsFloat(metres) || !(float(metres) > 0))
        return false;
    // Rounded to float first, so 0.1 is passed on as about 0.1000000015.
    d.set(targets, double(float(metres)));
    return true;
}

bool writeCoordinate(const PropertyDescriptor& d, PropertyTargets& targets, const QVariant& value) {
    bool ok = false;
    const double coordinate = value.toDouble(&ok);
    if (!ok || !isFiniteAsFloat(coordinate))
        return false;
    // Tested against the range of float but passed on with the full precision of the double,
    // unlike a length.
    d.set(targets, coordinate);
    return true;
}

// Gives read-only rows an entry in the table, so that callers need no test for a missing function.
bool refuse(const PropertyDescriptor&, PropertyTargets&, const QVariant&) {
    return false;
}

/// How the value column of an editor kind reads and writes the targets.
struct ValueColumn {
    // Read only by the order check below; the lookup goes by position.
    EditorKind kind;
    // Returns an invalid variant for a role that it does not serve.
    QVariant (*read)(const PropertyDescriptor&, const PropertyTargets&, int role);
    // Returns false if the value was refused; true can also mean that the targets were left
    // unchanged on purpose.
    bool (*write)(const PropertyDescriptor&, PropertyTargets&, const QVariant&);
};

/// In the order of `EditorKind`.
constexpr ValueColumn kValueColumns[] = {
    {EditorKind::ReadOnly, computedValue, refuse},
    {EditorKind::Layer, layerValue, writeInt},
    {EditorKind::Color, colorValue, writeColor},
    {EditorKind::LineWeight, lineWeightValue, writeLineWeight},
    {EditorKind::YesNo, yesNoValue, writeYesNo},
    {EditorKind::Vertex, vertexValue, writeInt},
    {EditorKind::Length, lengthValue, writeLength},
    {EditorKind::Coordinate, coordinateValue, writeCoordinate},
    {EditorKind::Name, textValue, writeName},
    {EditorKind::PointCode, textValue, writePointCode},
    {EditorKind::FontSize, fontSizeValue, writeFontSize},
};

// Evaluated at compile time: swapping two entries of the table stops the build, where it would
// otherwise pair a row with the wrong editor's functions.
constexpr bool inKindOrder() {
    for (std::size_t k = 0; k < std::size(kValueColumns); ++k)
        if (int(kValueColumns[k].kind) != int(k))
            return false;
    // Counts on `FontSize` being the last enumerator. A kind added after it must be named here, or
    // its absence from the table goes unnoticed.
    return std::size(kValueColumns) == std::size_t(EditorKind::FontSize) + 1;
}
static_assert(inKindOrder(), "one value column for each editor kind, in its order");

const ValueColumn& valueColumn(EditorKind kind) {
    // Indexes without a search or a bounds test, which the assertion above makes possible.
    return kValueColumns[std::size_t(kind)];
}

} // namespace

QString Model::PropertyItem::label(int role) const {
    const QString name = text(m_descriptor.label);
    if (m_descriptor.editor == EditorKind::Coordinate) {
        // The descriptor counts axes from 0 and the handler from 1, so axis 0 asks for the
        // handler's axis 1. The tooltip has the full name, the cell the abbreviation.
        const CsHandler::Axis& axis = m_targets->handler().axis(m_descriptor.axis + 1);
        return QStringLiteral("%1 %2").arg(name, role == Qt::ToolTipRole ? axis.name : axis.abbreviation);
    }
    if (m_descriptor.sign)
        return QStringLiteral("%1%2").arg(QChar(m_descriptor.sign), name);
    return name;
}

QVariant Model::PropertyItem::data(int column, int role) const {
    if (column == 0)
        return isLabelRole(role) ? QVariant(label(role)) : QVariant();
    if (role == EditorRole)
        return int(m_descriptor.editor);
    return value(role);
}

QVariant Model::PropertyItem::value(int role) const {
    return valueColumn(m_descriptor.editor).read(m_descriptor, *m_targets, role);
}

Qt::ItemFlags Model::PropertyItem::flags(int column, Qt::ItemFlags defaultFlags) const {
    if (column != 1)
        return defaultFlags;
    // A disabled row stays in the list and can still show its text; it only loses the enabled
    // flag.
    if (m_descriptor.editor == EditorKind::ReadOnly || !m_descriptor.isEnabled(*m_targets))
        return defaultFlags & ~Qt::ItemIsEnabled;
    return defaultFlags | Qt::ItemIsEditable;
}

// The role is ignored: whichever one comes in, the value is taken as an edit.
bool Model::PropertyItem::setData(int column, const QVariant& value, int) {
    if (column != 1)
        return false;
    // The rebuild that an edit causes destroys this row: after the call no member may be touched.
    const std::shared_ptr<PropertyTargets> targets = m_targets;
    const PropertyDescriptor& descriptor = m_descriptor;
    return valueColumn(descriptor.editor).write(descriptor, *targets, value);
}

void GeomDataPropertyListModel::buildRows() {
    // Encloses the whole replacement, so that views drop their indexes before the old rows are
    // deleted.
    beginResetModel();
    m_root->clear();
    // Released first, so the model is left empty and without targets if there is nothing to show.
    m_targets.reset();
    if (const std::shared_ptr<PropertyTargets> targets = PropertyTargets::of(m_controller, m_handler)) {
        m_targets = targets;
        Item* group = nullptr;
        PropertyGroup current = PropertyGroup::General;
        for (const PropertyDescriptor& descriptor : propertyDescriptors()) {
            // Stands before the group is created, so a group without visible rows gets no heading.
            if (!descriptor.showsFor(*targets))
                continue;
            // Compares only with the previous visible row, so descriptors of one group must follow
            // each other or its heading appears twice. The null test covers the first row, whose
            // group may equal the initial value of `current`.
            if (!group || descriptor.group != current) {
                group = m_root->append(std::make_unique<GroupItem>(m_root.get(), groupTitle(descriptor.group)));
                current = descriptor.group;
            }
            group->append(std::make_unique<PropertyItem>(group, targets, descriptor));
        }
    }
    endResetModel();
}
