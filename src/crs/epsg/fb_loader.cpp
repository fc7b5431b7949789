/*
 * Turns the tables of the EPSG file into linked entities, record by record. The constructor
 * verifies the buffer, then runs the create methods in dependency order, and references nested in
 * a record are resolved to pointers into registries filled earlier. Operations are also collected
 * by source CRS in m_operationsBySource, because they are read after the geographic CRSs they
 * belong to. linkTransformations hands those lists over at the end; until then the CRSs have no
 * transformations. An exception on the way leaves the entities stored so far in the caller's
 * registries.
 */
#include "crs/epsg/fb_loader.h"

#include "core/legacy_table.h"
#include "core/log.h"
#include "crs/epsg/projections.h"
#include "crs/epsg/schema.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace crs {
namespace {

using namespace schema;

constexpr const char* kInvalidFile = "EPSG database file is invalid";

QByteArray builtInDatabase() {
    QFile file(":/coordsys/epsg-db");
    if (!file.open(QIODevice::ReadOnly))
        throw FbLoader::Exception("Could not open EPSG database from resources");
    return file.readAll();
}

// Damage found while the buffer is opened or verified surfaces as the loader's own exception, so
// callers need not know the table format's error type.
LegacyTable verifiedRoot(const QByteArray& buffer) {
    try {
        const LegacyTable root = LegacyTable::root(buffer);
        verify(root);
        return root;
    } catch (const LegacyTableError&) {
        throw FbLoader::Exception(kInvalidFile);
    }
}

// An absent field reads as 0. For a flag that means false, and for a type or direction it is a
// value that the callers reject.
int byteOf(const LegacyTable& record, int field) {
    return record.value<std::uint8_t>(field).value_or(0);
}

double realOf(const LegacyTable& record, int field) {
    return record.value<double>(field).value_or(0);
}

// An absent code becomes 0, not kNoCode.
int codeOf(const LegacyTable& record) {
    return record.value<std::int32_t>(kCode).value_or(0);
}

LegacyTable requiredTable(const LegacyTable& record, int field) {
    auto table = record.table(field);
    if (!table)
        throw FbLoader::Exception(kInvalidFile);
    return *std::move(table);
}

// Only the code of the nested record is used; the entity comes from the registry. The returned
// address is kept by other entities, so registry entries must not move or be erased while those
// are in use.
template <class Kind>
const Kind* resolve(const Registry<Kind>& registry, const LegacyTable& record, int field) {
    return &lookUp(registry, codeOf(requiredTable(record, field)));
}

EntityInfo readInfo(const std::optional<LegacyTable>& info) {
    if (!info)
        return {};
    return {info->string(InfoRecord::Description), info->string(InfoRecord::Remarks), info->string(InfoRecord::Scope),
            info->string(InfoRecord::InformationSource)};
}

// Relies on the schema keeping the name, the info table and the deprecation flag in three
// consecutive fields, starting at Record::Name.
template <class Record>
Entity readEntity(const LegacyTable& record) {
    return {codeOf(record), record.string(Record::Name), readInfo(record.table(Record::Name + 1)),
            byteOf(record, Record::Name + 2) != 0};
}

template <class Kind>
void store(Registry<Kind>& registry, const Kind& entity) {
    // try_emplace leaves an existing entry as it is, so pointers already taken to it keep their
    // meaning.
    registry.try_emplace(entity.code, entity);
}

// The parameters must be in the order of the projection's constructor, which assigns them by
// position.
std::shared_ptr<const ProjectionMethod> makeProjection(ProjectionType type, const LegacyTable& member,
                                                       Parameters parameters) {
    switch (type) {
    case ProjectionType::TransverseMercator:
        return std::make_shared<TransverseMercatorProjection>(parameters);
    case ProjectionType::TransverseMercatorSouthOriented:
        return std::make_shared<TransverseMercatorSouthOrientedProjection>(parameters);
    case ProjectionType::Lambert1Sp:
        return std::make_shared<LambertConicConformal1SpProjection>(parameters);
    case ProjectionType::Lambert2Sp:
        return std::make_shared<LambertConicConformal2SpProjection>(parameters);
    case ProjectionType::CassiniSoldner:
        return std::make_shared<CassiniSoldnerProjection>(parameters);
    case ProjectionType::PseudoMercator:
        return std::make_shared<PseudoMercatorProjection>(parameters);
    case ProjectionType::HotineA:
        return std::make_shared<HotineObliqueMercatorAProjection>(parameters);
    case ProjectionType::HotineB:
        return std::make_shared<HotineObliqueMercatorBProjection>(parameters);
    case ProjectionType::ObliqueStereographic:
        return std::make_shared<ObliqueStereographicProjection>(parameters);
    case ProjectionType::Krovak:
        // Both Krovak variants share one type in the file and are told apart by this flag.
        if (byteOf(member, KrovakRecord::NorthOriented))
            return std::make_shared<KrovakNorthOrientedProjection>(parameters);
        return std::make_shared<KrovakProjection>(parameters);
    case ProjectionType::None:
        break;
    }
    // Reached for None and for a number without an enumerator, since the type is cast from a raw
    // byte.
    throw FbLoader::Exception(kInvalidFile);
}

} // namespace

FbLoader::Exception::Exception(const std::string& message) : std::runtime_error(message) {
    logErr() << message << '\n';
}

FbLoader::FbLoader(Registries& registries) : FbLoader(registries, builtInDatabase()) {}

FbLoader::FbLoader(Registries& registries, const QByteArray& buffer) : m_registries(registries) {
    // In this order every reference leads to something already registered.
    constexpr std::pair<int, void (FbLoader::*)(const LegacyTable&)> kFactories[] = {
        {EpsgDatabase::Units, &FbLoader::createUnit},
        {EpsgDatabase::Axes, &FbLoader::createAxis},
        {EpsgDatabase::Ellipsoids, &FbLoader::createEllipsoid},
        {EpsgDatabase::PrimeMeridians, &FbLoader::createPrimeMeridian},
        {EpsgDatabase::Areas, &FbLoader::createArea},
        {EpsgDatabase::Datums, &FbLoader::createDatum},
        {EpsgDatabase::CoordinateSystems, &FbLoader::createCoordinateSystem},
        {EpsgDatabase::GeographicCrs, &FbLoader::createGeographicCrs},
        {EpsgDatabase::SingleOperations, &FbLoader::createTransformOperation},
        {EpsgDatabase::ConcatenatedOperations, &FbLoader::createConcatOperation},
        {EpsgDatabase::ProjectedCrs, &FbLoader::createProjectedCrs},
    };
    // Verification comes before the first create call, which is what keeps a damaged buffer from
    // registering anything.
    const LegacyTable root = verifiedRoot(buffer);
    for (const auto& [field, create] : kFactories)
        for (const LegacyTable& record : root.tables(field))
            (this->*create)(record);
    // Has to come last: it needs the geographic CRSs as well as both kinds of operations.
    linkTransformations();
}

void FbLoader::createUnit(const LegacyTable& record) {
    // The file numbers the types 1, 2, 3, while the enumerators are the flags 1, 2, 4. A type of 3
    // therefore goes through index 2 to Scale; a plain cast would give a value that is no
    // enumerator.
    constexpr std::array kTypes = {Unit::Type::Length, Unit::Type::Angle, Unit::Type::Scale};
    const int type = byteOf(record, UnitRecord::Type);
    if (type < 1 || type > std::ssize(kTypes))
        throw Exception("Invalid unit");
    store(m_registries.unitRegistry, {readEntity<UnitRecord>(record), kTypes[type - 1],
                                      realOf(record, UnitRecord::Factor), unitSymbol(codeOf(record))});
}

void FbLoader::createAxis(const LegacyTable& record) {
    const Axis::Direction direction{byteOf(record, AxisRecord::Direction)};
    // The cast accepts any byte, so the range is checked afterwards: None (0) and anything above
    // Down (6) are refused.
    if (direction < Axis::Direction::North || direction > Axis::Direction::Down)
        throw Exception("Invalid axis");
    store(m_registries.axisRegistry,
          {readEntity<AxisRecord>(record), direction, record.string(AxisRecord::Abbreviation),
           resolve(m_registries.unitRegistry, record, AxisRecord::Unit)});
}

void FbLoader::createEllipsoid(const LegacyTable& record) {
    const double major = realOf(record, EllipsoidRecord::SemiMajorAxis);
    const double minor = realOf(record, EllipsoidRecord::SemiMinorAxis);
    const double inverseFlattening = realOf(record, EllipsoidRecord::InverseFlattening);
    // An absent inverse flattening reads as 0 and counts as not given, as do NaN and infinity. The
    // minor axis is needed only in that case.
    const bool hasFlattening = std::isfinite(inverseFlattening) && inverseFlattening != 0;
    if (!std::isfinite(major) || (!hasFlattening && !std::isfinite(minor)))
        throw Exception("Invalid ellipsoid");
    const Unit* unit = resolve(m_registries.unitRegistry, record, EllipsoidRecord::Unit);
    // Only the major axis needs the unit, as the flattening is a ratio. With axes of 100 and 99
    // and no inverse flattening it is (100 - 99) / 100 = 0.01.
    store(m_registries.ellipsoidRegistry, {readEntity<EllipsoidRecord>(record), major * unit->factor,
                                           hasFlattening ? 1 / inverseFlattening : (major - minor) / major});
}

// The longitude is stored as the file gives it, without a unit conversion.
void FbLoader::createPrimeMeridian(const LegacyTable& record) {
    store(m_registries.primeMeridianRegistry,
          {readEntity<PrimeMeridianRecord>(record), realOf(record, PrimeMeridianRecord::GreenwichLongitude)});
}

void FbLoader::createArea(const LegacyTable& record) {
    // The four values fill Area by position, so their order must follow its members: north, south,
    // east, west. A swap would still compile.
    store(m_registries.areaRegistry,
          {readEntity<AreaRecord>(record), realOf(record, AreaRecord::North), realOf(record, AreaRecord::South),
           realOf(record, AreaRecord::East), realOf(record, AreaRecord::West)});
}

void FbLoader::createDatum(const LegacyTable& record) {
    store(m_registries.datumRegistry,
          {readEntity<DatumRecord>(record), resolve(m_registries.ellipsoidRegistry, record, DatumRecord::Ellipsoid),
           resolve(m_registries.primeMeridianRegistry, record, DatumRecord::PrimeMeridian),
           resolve(m_registries.areaRegistry, record, DatumRecord::Area)});
}

void FbLoader::createCoordinateSystem(const LegacyTable& record) {
    using Record = CoordinateSystemRecord;
    // Two axes are required; a third is optional, and without it the default axis stays in place.
    if (!record.table(Record::Axis1) || !record.table(Record::Axis2))
        throw Exception("Invalid coordinate system");
    CoordinateSystem system{readEntity<Record>(record)};
    // The axis fields are consecutive, so Axis3 lands in index 2.
    for (int field = Record::Axis1; field <= Record::Axis3 && record.table(field); ++field)
        system.axes[field - Record::Axis1] = resolve(m_registries.axisRegistry, record, field);
    store(m_registries.coordinateSystemRegistry, system);
}

// The list of transformations stays empty here, because operations refer to geographic CRSs and
// can only be read after them.
void FbLoader::createGeographicCrs(const LegacyTable& record) {
    using Record = GeographicCrsRecord;
    GeographicCoordinateSystem crs(readEntity<Record>(record));
    crs.datum = resolve(m_registries.datumRegistry, record, Record::Datum);
    crs.coordinateSystem = resolve(m_registries.coordinateSystemRegistry, record, Record::CoordinateSystem);
    crs.area = resolve(m_registries.areaRegistry, record, Record::Area);
    store(m_registries.geographicCrsRegistry, crs);
}

void FbLoader::createTransformOperation(const LegacyTable& record) {
    using Record = SingleOperationRecord;
    std::vector<Parameter> parameters;
    // The parameter fields run up to Name. Reading stops at the first unusable one, so three good
    // values followed by a NaN count as three parameters, and later ones are not looked at.
    for (int field = Record::Parameter1; field < Record::Name; ++field) {
        const auto parameter = readParameter(record, field);
        if (!parameter)
            break;
        parameters.push_back(*parameter);
    }
    // Stricter than Helmert, which would take an empty list as the identity.
    if (parameters.size() != 3 && parameters.size() != 6 && parameters.size() != 7)
        throw Exception("Invalid transformation operation parameters");
    storeOperation(m_registries.singleOperationRegistry,
                   {readOperationHeader(record, readEntity<Record>(record)), Helmert(parameters)});
}

void FbLoader::createConcatOperation(const LegacyTable& record) {
    using Record = ConcatenatedOperationRecord;
    ConcatTransformOperation::Steps steps;
    // Steps are looked up among the single operations, which is why those are loaded first.
    for (const LegacyTable& step : record.tables(Record::Steps))
        steps.push_back(&lookUp(m_registries.singleOperationRegistry, codeOf(step)));
    const OperationHeader header = readOperationHeader(record, readEntity<Record>(record));
    // A chain of one step is stored as a single operation with that step's Helmert, under the
    // chain's own code, name, CRSs and area. An empty chain goes to the other branch, where the
    // constructor throws.
    if (steps.size() == 1)
        storeOperation(m_registries.singleOperationRegistry, {header, steps.front()->helmert});
    else
        storeOperation(m_registries.concatenatedOperationRegistry, {header, steps});
}

void FbLoader::createProjectedCrs(const LegacyTable& record) {
    using Record = ProjectedCrsRecord;
    const auto crs = std::make_shared<ProjectedCoordinateSystem>(readEntity<Record>(record));
    crs->projection = readProjection(requiredTable(record, Record::Projection));
    crs->coordinateSystem = resolve(m_registries.coordinateSystemRegistry, record, Record::CoordinateSystem);
    crs->baseCrs = resolve(m_registries.geographicCrsRegistry, record, Record::BaseCrs);
    // Added only once its parts are resolved, so a failure above leaves no half-filled CRS in the
    // list.
    m_registries.projectedCrsList.push_back(crs);
}

void FbLoader::linkTransformations() {
    for (auto& [code, crs] : m_registries.geographicCrsRegistry) {
        // A CRS without operations gets an empty list, as operator[] creates one for its code.
        crs.transformations = std::move(m_operationsBySource[code]);
        // The operation with the largest area of use becomes the default. Among equals the first
        // wins, which is the one loaded earlier, so single operations precede concatenated ones.
        const auto widest = std::ranges::max_element(
            crs.transformations, {}, [](const auto* operation) { return operation->area->squareDegrees(); });
        // For an empty list this is 0, which defaultTransformation answers with the identity
        // operation.
        crs.defaultIndex = static_cast<int>(widest - crs.transformations.begin());
    }
    m_operationsBySource.clear();
}

// Empty when the record or its unit is absent or the value is not finite. The caller decides what
// that means: the end of the list for an operation, a NaN for a projection. A unit code that is
// not registered still throws.
std::optional<Parameter> FbLoader::readParameter(const LegacyTable& owner, int field) const {
    const auto record = owner.table(field);
    if (!record || !record->table(ParameterRecord::Unit))
        return {};
    const double value = realOf(*record, ParameterRecord::Value);
    if (!std::isfinite(value))
        return {};
    return Parameter{value, resolve(m_registries.unitRegistry, *record, ParameterRecord::Unit)};
}

OperationHeader FbLoader::readOperationHeader(const LegacyTable& record, const Entity& entity) const {
    return {entity, resolve(m_registries.geographicCrsRegistry, record, OperationRecord::SourceCrs),
            resolve(m_registries.geographicCrsRegistry, record, OperationRecord::TargetCrs),
            resolve(m_registries.areaRegistry, record, OperationRecord::Area)};
}

std::shared_ptr<const ProjectionMethod> FbLoader::readProjection(const LegacyTable& record) const {
    const ProjectionType type{byteOf(record, ProjectionRecord::Type)};
    if (type == ProjectionType::None)
        throw Exception("Invalid projection type: 0");
    const LegacyTable member = requiredTable(record, ProjectionRecord::Member);
    // A missing parameter becomes NaN with the default unit of factor 1, so the ones after it keep
    // their positions and the count still matches what the projection expects.
    const Parameter missing{std::numeric_limits<double>::quiet_NaN()};
    const FieldRange fields = parameterFields(type);
    std::vector<Parameter> parameters;
    for (int i = 0; i < fields.count; ++i)
        parameters.push_back(readParameter(member, fields.first + i).value_or(missing));
    return makeProjection(type, member, parameters);
}

template <class Operation>
void FbLoader::storeOperation(Registry<Operation>& registry, const Operation& operation) {
    // The address must be that of the registry's copy, since the argument is a temporary. A
    // duplicate code is not linked, or the first operation would appear twice in its CRS's list.
    const auto [stored, isNew] = registry.try_emplace(operation.code, operation);
    if (isNew)
        m_operationsBySource[operation.sourceCrs->code].push_back(&stored->second);
}

} // namespace crs
