#include "io/importers/generic_importer_base.h"

#include "crs/cs_handler.h"

#include <algorithm>
#include <cmath>

namespace {

using Area = MorvaneCRS::Area;
using AreaFunction = GenericImporterBase::AreaFunction;
using Operation = MorvaneCRS::Operation;
using ResolvedSettings = GenericImporterBase::ResolvedSettings;

void requireSource(const MorvaneCRS& source) {
    if (!source.isValid())
        throw tr_exception("GenericImporterBase", "missing_source_crs");
}

Area detectArea(const MorvaneCRS& source, const AreaFunction& addDataPoints) {
    Area::Builder builder(source, true);
    return addDataPoints(builder) ? builder.build() : Area();
}

/// How many times less accurate than the best operation one that runs without the missing grids may be, and still be
/// taken in its place.
constexpr double kTolerableAccuracyLoss = 2;

/// Whether `fallback`, which runs with the grids at hand, is as good as `best`, which may need missing ones. A ballpark
/// operation, or one of unknown accuracy, is never as good as one of known accuracy.
bool standsInFor(const Operation& fallback, const Operation& best) {
    if (fallback.isBallpark())
        return false;
    const double own = fallback.accuracy();
    const double wanted = best.accuracy();
    if (std::isnan(wanted))
        return true;
    return !std::isnan(own) && own <= wanted * kTolerableAccuracyLoss;
}

/// Nobody sees this choice: it must not settle in silence for an operation far worse than the one that PROJ would take
/// with all grids present, such as NAD27 to NAD83 by three parameters (metres off) in place of the NADCON grid, or a
/// ballpark that leaves out a geoid (heights tens of metres off). The best operation is then taken, grids missing, and
/// `checked` refuses it with those grids.
Operation chooseOperation(const MorvaneCRS& source, const MorvaneCRS& target, const Area& area) {
    Operation::ListContext context;
    context.setAreaOfInterest(area);
    const std::vector<Operation> usable = Operation::list(source, target, context);

    Operation::ListContext everyGrid = context.clone();
    everyGrid.setAllowBallparkTransformations(false);
    everyGrid.setGridAvailabilityUse(Operation::ListContext::GridUse::IgnoreAvailability);
    const std::vector<Operation> exact = Operation::list(source, target, everyGrid);

    if (!usable.empty() && (exact.empty() || standsInFor(usable.front(), exact.front())))
        return usable.front();
    if (!exact.empty())
        return exact.front();
    throw tr_exception("GenericImporterBase", "no_operations_found");
}

ResolvedSettings checked(const Operation& operation, const MorvaneCRS& target) {
    if (!operation.isValid())
        throw tr_exception("GenericImporterBase", "invalid_operation");
    if (auto grids = operation.grids(); !std::ranges::all_of(grids, &Operation::Grid::isAvailable))
        throw GenericImporterBase::MissingGridFileException(std::move(grids));
    if (!target.isValid())
        throw tr_exception("GenericImporterBase", "invalid_target_crs");
    return {operation, target, CsHandler::fromCrs(target, CsHandler::metric()).normalized().makeShared()};
}

struct Resolver {
    const AreaFunction& addDataPoints;

    ResolvedSettings operator()(std::monostate) const { return {}; }

    ResolvedSettings operator()(const LocalCsSettings& local) const {
        return {.handler = (local.handler ? *local.handler : CsHandler::metric()).normalized().makeShared()};
    }

    ResolvedSettings operator()(const FixedOperationSettings& fixed) const {
        return checked(fixed.operation, fixed.targetCrs);
    }

    ResolvedSettings operator()(const UTMZoneAutodetectionSettings& settings) const {
        requireSource(settings.sourceCrs);
        const Area area = detectArea(settings.sourceCrs, addDataPoints);
        if (!area.isValid())
            throw tr_exception("GenericImporterBase", "area_detection_empty_result");
        const MorvaneCRS zone = settings.zones.crsFor(area);
        if (!zone.isValid())
            throw tr_exception("GenericImporterBase", "utm_zone_not_found");
        return checked(chooseOperation(settings.sourceCrs, zone, area), zone);
    }

    ResolvedSettings operator()(const OperationAutodetectionSettings& settings) const {
        requireSource(settings.sourceCrs);
        if (!settings.targetCrs.isValid())
            throw tr_exception("GenericImporterBase", "missing_target_crs");
        const Area area = detectArea(settings.sourceCrs, addDataPoints);
        return checked(chooseOperation(settings.sourceCrs, settings.targetCrs, area), settings.targetCrs);
    }
};

} // namespace

GenericImporterBase::MissingGridFileException::MissingGridFileException(Grids grids)
    : tr_exception("GenericImporterBase", "missing_grid_file"), m_grids(std::move(grids)) {}

void GenericImporterBase::setSettings(Settings settings) {
    m_settings = std::move(settings);
    const auto* fixed = std::get_if<FixedOperationSettings>(&m_settings);
    m_grids = fixed ? fixed->operation.grids() : Grids();
    projectionsChanged();
}

void GenericImporterBase::setFixedOperation(const Operation& operation, const MorvaneCRS& targetCrs) {
    setSettings(FixedOperationSettings{operation, targetCrs});
}

ResolvedSettings GenericImporterBase::resolveSettings(const AreaFunction& addDataPoints) const {
    return std::visit(Resolver{addDataPoints}, m_settings);
}

MorvaneCRS GenericImporterBase::sourceCrs() const {
    if (const auto* fixed = std::get_if<FixedOperationSettings>(&m_settings))
        return fixed->operation.requestedSourceCrs();
    if (const auto* utm = std::get_if<UTMZoneAutodetectionSettings>(&m_settings))
        return utm->sourceCrs;
    const auto* automatic = std::get_if<OperationAutodetectionSettings>(&m_settings);
    return automatic ? automatic->sourceCrs : MorvaneCRS();
}

MorvaneCRS GenericImporterBase::targetCrs() const {
    if (const auto* fixed = std::get_if<FixedOperationSettings>(&m_settings))
        return fixed->targetCrs;
    const auto* automatic = std::get_if<OperationAutodetectionSettings>(&m_settings);
    return automatic ? automatic->targetCrs : MorvaneCRS();
}

bool GenericImporterBase::hasTargetCrs() const {
    const auto* utm = std::get_if<UTMZoneAutodetectionSettings>(&m_settings);
    return utm ? !utm->zones.name().isEmpty() : targetCrs().isValid();
}

bool GenericImporterBase::hasUsableSettings() const {
    const auto* fixed = std::get_if<FixedOperationSettings>(&m_settings);
    return !fixed || fixed->operation.isValid();
}

Area GenericImporterBase::dataArea(const MorvaneCRS&) const {
    return {};
}
