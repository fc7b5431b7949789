/*
 * Checks that the tables reachable from the root of an EPSG buffer can be read. `tableLayouts`
 * lists the fields of the tables in order, and `Verifier` walks from the root through vectors and
 * references, reading each field as its layout says. A projection has no fixed layout: its type
 * byte picks one through `parameterFields`. The layouts and the field numbers in schema.h describe
 * the same tables, so they have to change together.
 */
#include "crs/epsg/schema.h"

#include "core/legacy_table.h"

#include <array>
#include <unordered_set>

namespace crs::schema {
namespace {

/// What a field holds: a plain value, or a reference to a table of one of the kinds that follow.
enum Kind {
    Byte,
    Int,
    Real,
    Text,
    // From here on the kinds are tables, and the number of a kind is the index of its layout and
    // of its set of checked positions.
    Info,
    Unit,
    Axis,
    Ellipsoid,
    Meridian,
    Area,
    Datum,
    System,
    Geographic,
    Single,
    Concatenated,
    Projected,
    Projection,
    Parameter,
    KindCount
};

struct Field {
    Field(Kind fieldKind, bool many = false) : kind(fieldKind), isVector(many) {}

    Kind kind;
    bool isVector;
};

using Fields = std::vector<Field>;

Field vectorOf(Kind kind) {
    return {kind, true};
}

// Puts the common fields around an entity's own. For a unit, {Byte, Real} becomes {Int, Byte,
// Real, Text, Info, Byte}, so the name has index 3, as in `UnitRecord`.
Fields entity(Fields own) {
    own.insert(own.begin(), Int);
    own.insert(own.end(), {Text, Info, Byte});
    return own;
}

std::array<Fields, KindCount> tableLayouts() {
    std::array<Fields, KindCount> layouts;
    layouts[Info] = {Text, Text, Text, Text};
    layouts[Unit] = entity({Byte, Real});
    layouts[Axis] = entity({Byte, Text, Unit});
    layouts[Ellipsoid] = entity({Unit, Real, Real, Real});
    layouts[Meridian] = entity({Field(Real)});
    layouts[Area] = entity({Real, Real, Real, Real});
    layouts[Datum] = entity({Ellipsoid, Meridian, Area});
    layouts[System] = entity({Axis, Axis, Axis});
    layouts[Geographic] = entity({Area, System, Datum});
    // After the code come three references and seven parameters, so the name has index 1 + 3 + 7 =
    // 11, which is `Parameter1 + 7`.
    layouts[Single] = entity(
        {Geographic, Geographic, Area, Parameter, Parameter, Parameter, Parameter, Parameter, Parameter, Parameter});
    layouts[Concatenated] = entity({Geographic, Geographic, Area, vectorOf(Single)});
    layouts[Projected] = entity({Geographic, System, Projection});
    layouts[Parameter] = {Real, Unit};
    return layouts;
}

/// No kind of table leads back to itself, and a shared table is checked once, so the work is bounded by the buffer.
class Verifier {
public:
    void verifyFields(const LegacyTable& table, const Fields& fields) {
        for (int index = 0; index < std::ssize(fields); ++index)
            verifyField(table, index, fields[index]);
    }

private:
    // The values are thrown away, because the read itself is the check. An absent reference
    // passes.
    void verifyField(const LegacyTable& table, int index, Field field) {
        if (field.isVector) {
            for (const LegacyTable& element : table.tables(index))
                verifyTable(element, field.kind);
        } else if (field.kind == Byte) {
            table.value<std::uint8_t>(index);
        } else if (field.kind == Int) {
            table.value<std::int32_t>(index);
        } else if (field.kind == Real) {
            table.value<double>(index);
        } else if (field.kind == Text) {
            table.string(index);
        } else if (const auto child = table.table(index)) {
            verifyTable(*child, field.kind);
        }
    }

    void verifyTable(const LegacyTable& table, Kind kind) {
        // Positions are kept per kind, since the same bytes met as another kind have to fit
        // another layout.
        if (!m_verified[kind].insert(table.position()).second)
            return;
        if (kind == Projection)
            verifyProjection(table);
        else
            verifyFields(table, m_layouts[kind]);
    }

    void verifyProjection(const LegacyTable& projection) {
        const ProjectionType type{projection.value<std::uint8_t>(ProjectionRecord::Type).value_or(0)};
        if (type == ProjectionType::None)
            return;
        const FieldRange parameters = parameterFields(type);
        // The fields in front of the parameters are read as bytes. Krovak has first = 2 and count
        // = 7, hence two bytes and seven parameters.
        Fields fields(parameters.first, Byte);
        fields.resize(parameters.first + parameters.count, Parameter);
        if (const auto member = projection.table(ProjectionRecord::Member))
            verifyFields(*member, fields);
    }

    const std::array<Fields, KindCount> m_layouts = tableLayouts();
    std::array<std::unordered_set<std::uint64_t>, KindCount> m_verified;
};

} // namespace

FieldRange parameterFields(ProjectionType type) {
    using enum ProjectionType;
    switch (type) {
    case None:
        return {1, 0};
    case CassiniSoldner:
    case PseudoMercator:
        return {1, 4};
    case TransverseMercator:
    case TransverseMercatorSouthOriented:
    case Lambert1Sp:
    case ObliqueStereographic:
        return {1, 5};
    case Lambert2Sp:
        return {1, 6};
    case HotineA:
    case HotineB:
        return {1, 7};
    case Krovak:
        return {KrovakRecord::NorthOriented + 1, 7};
    }
    // Reached when the value matches no enumerator, such as 11, one past the last.
    throw LegacyTableError();
}

void verify(const LegacyTable& root) {
    Fields vectors;
    // The place in this list is the field number in the root, so the order has to be that of
    // `EpsgDatabase`, not that of `Kind`.
    for (Kind kind :
         {Unit, Axis, Ellipsoid, Meridian, Area, Datum, System, Single, Concatenated, Geographic, Projected})
        vectors.push_back(vectorOf(kind));
    Verifier().verifyFields(root, vectors);
}

} // namespace crs::schema
