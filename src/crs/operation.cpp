/*
 * Asks PROJ for the operations between two CRSs and wraps the answers as `Operation` values, which
 * read name, accuracy, area and grids from the PROJ object on demand. A search takes its settings
 * from a `ListContext` and runs a second time with a wider extent rule if the first finds nothing.
 * Grid descriptions are copied out of PROJ, except for the method, which is queried from proj.db
 * through Qt. An empty operation holds a null pointer, so its methods test for that first.
 */
#include "crs/operation.h"

#include "crs/proj/database_access.h"
#include "crs/proj/file_finder.h"
#include "crs/proj/objects.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <limits>
#include <map>

using namespace crs::detail;
using Operation = MorvaneCRS::Operation;
using ProjContext = proj::operation::CoordinateOperationContext;

// Copies of a `ListContext` share this object, so a setter called on one copy affects the others.
// Even a const `ListContext` can be changed through the pointer.
struct Operation::ListContext::Private {
    proj::operation::CoordinateOperationContextNNPtr context;
};

struct Operation::Grid::Description : proj::operation::GridDescription {
    explicit Description(const GridDescription& description = {}) : GridDescription(description) {}
};

namespace {

// The requested source is stored beside the object, because the object's own source may be the CRS
// promoted to 3D.
Operation wrapOperation(const proj::operation::CoordinateOperationNNPtr& object, const MorvaneCRS& requestedSource) {
    return Operation(std::make_shared<Operation::Private>(Operation::Private{object, requestedSource}));
}

Operation::Grid::Method methodNamed(const QString& text) {
    using enum Operation::Grid::Method;
    static const std::map<QString, Operation::Grid::Method> methods = {
        {"geocentricoffset", GeocentricOffset},
        {"geoid_like", GeoidLike},
        {"gridshift", GridShift},
        {"hgridshift", HGridShift},
        {"tinshift", TinShift},
        {"velocity_grid", VelocityGrid},
        {"vgridshift", VGridShift},
    };
    const auto found = methods.find(text);
    return found == methods.end() ? Unknown : found->second;
}

} // namespace

std::vector<Operation> Operation::list(const MorvaneCRS& source, const MorvaneCRS& target, const ListContext& context) {
    if (!source.isValid() || !target.isValid())
        return {};
    return emptyOnFailure([&] {
        const DatabaseAccess database;
        // One side with heights is enough: for a 2D source and a 3D target both ends are promoted,
        // under the names they had.
        const bool hasHeights = source.axisCount() > 2 || target.axisCount() > 2;
        const auto endpoint = [&](const MorvaneCRS& crs) {
            const auto& object = crs.data()->object;
            return hasHeights ? object->promoteTo3D(object->nameStr(), database.databaseContext()) : object;
        };
        const auto search = [&](const ListContext& settings) {
            return proj::operation::CoordinateOperationFactory::create()->createOperations(
                endpoint(source), endpoint(target), settings.m_data->context);
        };
        auto candidates = search(context);
        if (candidates.empty()) {
            // Neighbouring zones have no area in common, yet sites on their border must pass from one to the other.
            const ListContext relaxed = context.clone();
            // The default rule intersects the extents of the two CRSs, and that may be empty;
            // SMALLEST takes the smaller extent instead. The change is made on a clone, so the
            // caller's settings stay as they were.
            relaxed.m_data->context->setSourceAndTargetCRSExtentUse(ProjContext::SourceTargetCRSExtentUse::SMALLEST);
            candidates = search(relaxed);
        }
        // PROJ puts the most relevant candidate first, and `best` relies on this order being kept.
        std::vector<Operation> result;
        for (const auto& candidate : candidates)
            result.push_back(wrapOperation(candidate, source));
        return result;
    });
}

std::vector<Operation> Operation::list(const MorvaneCRS& source, const MorvaneCRS& target) {
    // `ListContext()` throws without a database, and does so before the other overload's own guard
    // is entered, so it needs this one.
    return emptyOnFailure([&] { return list(source, target, ListContext()); });
}

Operation Operation::best(const MorvaneCRS& source, const MorvaneCRS& target) {
    const std::vector<Operation> candidates = list(source, target);
    return candidates.empty() ? Operation() : candidates.front();
}

// May be the 3D form of the CRS given to `list`; `requestedSourceCrs` returns it as it was given.
MorvaneCRS Operation::sourceCrs() const {
    return m_data ? wrap(m_data->object->sourceCRS()) : MorvaneCRS();
}

MorvaneCRS Operation::targetCrs() const {
    return m_data ? wrap(m_data->object->targetCRS()) : MorvaneCRS();
}

MorvaneCRS Operation::requestedSourceCrs() const {
    return m_data ? m_data->requestedSource : MorvaneCRS();
}

std::vector<Operation> Operation::steps() const {
    std::vector<Operation> result;
    if (const auto chain = objectAs<proj::operation::ConcatenatedOperation>(*this)) {
        // A step takes its own source as the requested one, since the caller named only the source
        // of the whole chain.
        for (const auto& step : chain->operations())
            result.push_back(wrapOperation(step, wrap(step->sourceCRS())));
    } else if (m_data) {
        result.push_back(*this);
    }
    return result;
}

QString Operation::name() const {
    return m_data ? QString::fromStdString(m_data->object->nameStr()) : QString();
}

QString Operation::authority() const {
    return m_data ? authorityOf(*m_data->object) : QString();
}

QString Operation::code() const {
    return m_data ? codeOf(*m_data->object) : QString();
}

double Operation::accuracy() const {
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    if (!m_data)
        return kUnknown;
    // PROJ keeps an accuracy as text. The first that parses as a number is taken, so "0.5" gives
    // 0.5 metres, and one that does not parse is passed over.
    for (const auto& accuracy : m_data->object->coordinateOperationAccuracies()) {
        bool isNumber = false;
        const double metres = QString::fromStdString(accuracy->value()).toDouble(&isNumber);
        if (isNumber)
            return metres;
    }
    // A conversion, such as a map projection, changes no datum and so counts as exact if no number
    // is stated. The NaN for the rest compares unequal even to itself, so callers need `isnan`.
    return objectAs<proj::operation::Conversion>(*this) ? 0 : kUnknown;
}

bool Operation::isBallpark() const {
    return m_data && m_data->object->hasBallparkTransformation();
}

QString Operation::areaName() const {
    if (!m_data)
        return {};
    for (const auto& domain : m_data->object->domains()) {
        const auto& extent = domain->domainOfValidity();
        if (extent && extent->description().has_value() && !extent->description()->empty())
            return QString::fromStdString(*extent->description());
    }
    return {};
}

std::vector<Operation::Grid> Operation::grids() const {
    if (!m_data)
        return {};
    const DatabaseAccess database;
    std::vector<Grid> result;
    // With false, a grid counts as available only if its file is found, not because the database
    // lists it.
    for (const auto& description : m_data->object->gridsNeeded(database.databaseContext(), false))
        result.emplace_back().describe(Grid::Description(description));
    if (!result.empty())
        Grid::gridMethod(result);
    return result;
}

QString Operation::toWkt(WKTConvention convention) const {
    return m_data ? wktOf(*m_data->object, convention) : QString();
}

Operation::ListContext::ListContext() {
    auto context = ProjContext::create(DatabaseAccess().authorityFactory(), nullptr, 0);
    // Also keeps operations whose area merely overlaps the area of interest; PROJ's strict
    // criterion wants the area of interest wholly contained.
    context->setSpatialCriterion(ProjContext::SpatialCriterion::PARTIAL_INTERSECTION);
    context->setAllowUseIntermediateCRS(ProjContext::IntermediateCRSUse::IF_NO_DIRECT_TRANSFORMATION);
    context->setAllowBallparkTransformations(true);
    context->setSourceAndTargetCRSExtentUse(ProjContext::SourceTargetCRSExtentUse::INTERSECTION);
    context->setGridAvailabilityUse(ProjContext::GridAvailabilityUse::DISCARD_OPERATION_IF_MISSING_GRID);
    context->setDiscardSuperseded(true);
    m_data = std::make_shared<Private>(Private{std::move(context)});
}

// Starts from the defaults and copies just what the setters can change, so a new setter needs a
// line here too. The constructor needs the database again and can throw.
Operation::ListContext Operation::ListContext::clone() const {
    ListContext copy;
    const ProjContext& from = *m_data->context;
    ProjContext& to = *copy.m_data->context;
    to.setAllowBallparkTransformations(from.getAllowBallparkTransformations());
    to.setGridAvailabilityUse(from.getGridAvailabilityUse());
    to.setAllowUseIntermediateCRS(from.getAllowUseIntermediateCRS());
    to.setAreaOfInterest(from.getAreaOfInterest());
    return copy;
}

void Operation::ListContext::setAllowBallparkTransformations(bool allow) {
    m_data->context->setAllowBallparkTransformations(allow);
}

void Operation::ListContext::setGridAvailabilityUse(GridUse use) {
    using enum ProjContext::GridAvailabilityUse;
    switch (use) {
    case GridUse::DiscardIfMissing:
        return m_data->context->setGridAvailabilityUse(DISCARD_OPERATION_IF_MISSING_GRID);
    case GridUse::IgnoreAvailability:
        return m_data->context->setGridAvailabilityUse(IGNORE_GRID_AVAILABILITY);
    case GridUse::KnownAvailable:
        return m_data->context->setGridAvailabilityUse(KNOWN_AVAILABLE);
    }
}

void Operation::ListContext::setIntermediateCrsUse(IntermediateCrsUse use) {
    using enum ProjContext::IntermediateCRSUse;
    switch (use) {
    case IntermediateCrsUse::Always:
        return m_data->context->setAllowUseIntermediateCRS(ALWAYS);
    case IntermediateCrsUse::IfNoDirectTransformation:
        return m_data->context->setAllowUseIntermediateCRS(IF_NO_DIRECT_TRANSFORMATION);
    case IntermediateCrsUse::Never:
        return m_data->context->setAllowUseIntermediateCRS(NEVER);
    }
}

void Operation::ListContext::setAreaOfInterest(const Area& area) {
    // Stays null for an invalid area, which clears the setting. PROJ takes the bounds in the order
    // west, south, east, north.
    proj::metadata::ExtentPtr extent;
    if (area.isValid())
        extent =
            proj::metadata::Extent::createFromBBOX(area.west(), area.south(), area.east(), area.north()).as_nullable();
    m_data->context->setAreaOfInterest(extent);
}

MorvaneCRS::Area Operation::ListContext::areaOfInterest() const {
    return areaOf(m_data->context->getAreaOfInterest());
}

// Leaves `m_method` alone, so `refreshInfo` keeps the method that was found earlier.
void Operation::Grid::describe(const Description& description) {
    m_shortName = QString::fromStdString(description.shortName);
    m_fullName = QString::fromStdString(description.fullName);
    m_packageName = QString::fromStdString(description.packageName);
    m_url = QString::fromStdString(description.url);
    m_directDownload = description.directDownload;
    m_openLicense = description.openLicense;
    m_available = description.available;
}

void Operation::Grid::refreshInfo() {
    // PROJ writes into a separate description, so an exception halfway leaves the grid as it was.
    // The short name is set first because it is the search key and `describe` copies it back.
    Description fresh;
    fresh.shortName = m_shortName.toStdString();
    try {
        const DatabaseAccess database;
        database.databaseContext()->lookForGridInfo(fresh.shortName, false, fresh.fullName, fresh.packageName,
                                                    fresh.url, fresh.directDownload, fresh.openLicense,
                                                    fresh.available);
    } catch (const std::exception&) {
        return;
    }
    describe(fresh);
}

void Operation::Grid::gridMethod(std::vector<Grid>& grids) {
    const QString connection = QStringLiteral("GridDescriptionSqlite");
    // Declared before the connection and the query so that it runs after both are destroyed: Qt
    // warns when a connection is removed while still in use.
    const auto removeConnection = qScopeGuard([&] { QSqlDatabase::removeDatabase(connection); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(QString::fromUtf8(findProjFile("proj.db")));
    // Has to be set before `open`. Read-only also keeps SQLite from creating a missing file, so
    // `open` fails then and the methods stay `Unknown`.
    database.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!database.open())
        return;
    QSqlQuery query(database);
    // A grid may be listed under its present or its old PROJ name, so the one value is compared
    // with both columns.
    query.prepare("SELECT proj_method FROM grid_alternatives "
                  "WHERE proj_grid_name = :grid_name OR old_proj_grid_name = :grid_name");
    for (Grid& grid : grids) {
        query.bindValue(":grid_name", grid.m_shortName);
        grid.m_method = query.exec() && query.next() ? methodNamed(query.value(0).toString()) : Method::Unknown;
        query.finish();
    }
}
