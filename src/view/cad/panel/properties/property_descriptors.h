/// The property panel as a table: one descriptor for each row, in the order of the rows, with the group it shows in,
/// where and for which kinds of element it shows, how it reads and writes an element, its editor and its unit.
/// The rows, their editors and the common or mixed values of a selection are all made from this list.
///
/// A row shows when the targets come from one of its sources and their kinds pass its rule. A value row reads with
/// `get` (and, for colours and line weights, `own`), folded over the targets of its kinds; a computed row makes its
/// text with `compute`, mostly from the sum of its `share`. `set` writes an edited value, already in metres and checked
/// by the model. Coordinates are displayed values (the axes, units and order of the handler), which the model shows
/// without conversion; lengths and areas are kept in metres and shown in the unit of the row.
#pragma once

#include "crs/units.h"
#include "view/cad/panel/properties/property_targets.h"

#include <QMetaType>
#include <QString>

#include <optional>
#include <span>

/// Of an on/off property over the targets. No target counts as no.
enum PropertyTristate : int { TristateYes = 0, TristateNo = 1, TristateMixed = 2 };

/// Where a colour or line weight comes from.
enum class ValueMode : int { None = 0, Mixed = 1, Custom = 2, ByLayer = 3 };

enum class PropertyGroup { General, Attributes, Geometry, Display };

/// The editor of a row's value; `ReadOnly` for a computed row. The model keeps a table in this order.
enum class EditorKind : int {
    ReadOnly,
    Layer,
    Color,
    LineWeight,
    YesNo,
    Vertex,
    Length,
    Coordinate,
    Name,
    PointCode,
    FontSize
};

/// What a row's value is shown in: nothing; the length unit of the first axis, or its square; its own axis's unit.
enum class PropertyUnit { None, Length, Area, Axis };

/// When a row shows: some target is of its kinds; all targets are; all targets are of one kind, one of its kinds.
enum class Showing { Any, All, OneKind };

/// One element read folded over the targets of some kinds, as `PropertyTargets::state` folds it.
using PropertyFold = PropertyState (*)(const PropertyTargets&, unsigned kinds);
/// One element share summed over the targets of some kinds, as `PropertyTargets::sum` sums it.
using PropertySumFold = PropertySum (*)(const PropertyTargets&, unsigned kinds);

/// What a computed row shows: `text`, or, when it is not valid, `altText` in italics.
struct ComputedText {
    QString text;
    bool valid = true;
    QString altText;
};

struct PropertyDescriptor {
    /// Names the row.
    const char* key;
    /// The translation key of the row's label; a coordinate row adds its axis.
    const char* label;
    /// A sign shown before the label, if not 0.
    char16_t sign = 0;
    PropertyGroup group = PropertyGroup::General;
    /// Bits of `PropertySource`.
    unsigned sources = CurrentItemSource | SelectionSource;
    /// Bits of `PropertyKind`: the kinds of element that have it.
    unsigned kinds = kAllKinds;
    Showing showing = Showing::All;
    EditorKind editor = EditorKind::ReadOnly;
    PropertyUnit unit = PropertyUnit::None;
    /// 0, 1 or 2 for a coordinate row; -1 for every other row.
    int axis = -1;
    PropertyFold get = nullptr;
    /// Of a colour's or line weight's own value; `std::monostate` where the layer's holds.
    PropertyFold own = nullptr;
    /// Ignores a value of another type.
    void (*set)(PropertyTargets&, const PropertyValue&) = nullptr;
    /// Whether the value can be edited over these targets; null: always.
    bool (*enabled)(const PropertyTargets&) = nullptr;
    /// The text, in parentheses and italics, of a coordinate row that is not enabled.
    const char* noValue = nullptr;
    /// Of a computed row's shares, if it shows their sum.
    PropertySumFold share = nullptr;
    ComputedText (*compute)(const PropertyDescriptor&, const PropertyTargets&) = nullptr;

    bool showsFor(const PropertyTargets& targets) const;
    bool isEnabled(const PropertyTargets& targets) const { return !enabled || enabled(targets); }
    PropertyState state(const PropertyTargets& targets) const { return get(targets, kinds); }
    PropertyState ownState(const PropertyTargets& targets) const { return own(targets, kinds); }
    PropertySum sum(const PropertyTargets& targets) const { return share(targets, kinds); }
};

/// Every row, in the order in which the panel shows them.
std::span<const PropertyDescriptor> propertyDescriptors();
/// The descriptor with this key; throws `std::logic_error` when there is none.
const PropertyDescriptor& propertyDescriptor(const char* key);
/// The coordinate row of the position of `kind` (the selected vertex of a line or measurement, the centre of a
/// circle, the location of a point) along displayed axis 0, 1 or 2; another axis throws `std::logic_error`.
const PropertyDescriptor& coordinateDescriptor(PropertyKind kind, int axis);

/// The symbol of the row's unit, and its metres per unit (1 for a coordinate, whose value is already displayed).
UnitSpecification displayUnit(const PropertyDescriptor& descriptor, const CsHandler& handler);

/// Of a colour or line weight row: own values alike give a custom or by-layer mode, else the mode is mixed.
ValueMode valueMode(const PropertyDescriptor& descriptor, const PropertyTargets& targets);
/// Of a line weight row: the common effective weight, -1 when there is none or when mode or weight is mixed.
float commonLineWeight(const PropertyDescriptor& weight, const PropertyTargets& targets);
/// Of a yes/no row.
PropertyTristate tristateOf(const PropertyState& state);

/// The values that the editors start from and give back.
struct ColorEdit {
    int layerId = 0;
    std::optional<QRgb> color;
    bool mixed = false;
    ValueMode mode = ValueMode::None;
};
struct LineWeightEdit {
    int layerId = 0;
    std::optional<float> lineWeight;
    bool mixed = false;
    ValueMode mode = ValueMode::None;
};
struct LengthEdit {
    double value = -1.0; ///< In the displayed unit.
    QString unit;
};
struct PointCodeEdit {
    QString code;
    bool unchanged = false;
};
struct VertexEdit {
    int selectedVertex = -1;
    int vertexCount = 0;
};

Q_DECLARE_METATYPE(ColorEdit)
Q_DECLARE_METATYPE(LineWeightEdit)
Q_DECLARE_METATYPE(LengthEdit)
Q_DECLARE_METATYPE(PointCodeEdit)
Q_DECLARE_METATYPE(VertexEdit)
