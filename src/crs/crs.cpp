/*
 * Creates coordinate reference systems from codes, text, a pair of CRSs or a height offset, and
 * answers questions about them from the PROJ object that each one holds. Bound and compound CRSs
 * are taken apart recursively, so that axes and the horizontal type come from the single CRSs
 * inside. A height offset is stored as a bound CRS, whose transformation is rebuilt when the CRS
 * is read from text. A CRS made from legacy codes carries them along in its data.
 */
#include "crs/crs.h"

#include "crs/proj/database_access.h"
#include "crs/proj/file_finder.h"
#include "crs/proj/objects.h"

#include <proj/datum.hpp>

#include <cmath>
#include <limits>

using namespace crs::detail;
using proj::crs::BoundCRS;
using proj::crs::CompoundCRS;

struct MorvaneCRS::Datum::Private {
    proj::datum::DatumPtr object;
};

struct MorvaneCRS::Area::Private {
    proj::metadata::GeographicBoundingBoxNNPtr box;
};

// The data of a CRS that also remembers the codes it was made from. `legacy()` tells it from plain
// data by a dynamic cast.
struct MorvaneCRS::Legacy::Private : MorvaneCRS::Private {
    Private(proj::crs::CRSNNPtr crs, Legacy legacy) : MorvaneCRS::Private(std::move(crs)), codes(std::move(legacy)) {}

    Legacy codes;
};

namespace {

// EPSG codes of the method and its parameter, by which `offsetOf` tells a vertical offset from
// other bound CRSs.
constexpr int kVerticalOffsetMethod = 9616;
constexpr int kVerticalOffsetParameter = 8603;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

proj::util::PropertyMap named(const std::string& name) {
    return proj::util::PropertyMap().set(proj::common::IdentifiedObject::NAME_KEY, name);
}

std::string nameInCompound(const MorvaneCRS& crs) {
    return crs.name().isEmpty() ? "Unnamed" : crs.name().toStdString();
}

// A vertical CRS with no authority code. The offset appears in its name only, as in "Vertical
// offset height (47.500m)" for 47.5; the figure that is calculated with is in the transformation
// that `boundByOffset` adds.
proj::crs::CRSNNPtr offsetHeights(double metres) {
    using namespace proj::cs;
    const auto axis = CoordinateSystemAxis::create(named("Vertical offset height"), "H", AxisDirection::UP,
                                                   proj::common::UnitOfMeasure::METRE);
    const QString name = QStringLiteral("Vertical offset height (%1m)").arg(metres, 0, 'f', 3);
    return proj::crs::VerticalCRS::create(named(name.toStdString()),
                                          proj::datum::VerticalReferenceFrame::create(named("Vertical offset frame")),
                                          VerticalCS::create({}, axis));
}

// The hub is the 3D WGS 84, as an ellipsoidal height needs a third axis. The transformation names
// `heights` as both its source and its target, not the hub; `withOffsetsRebound` relies on this
// function to restore that pairing.
proj::crs::CRSNNPtr boundByOffset(const proj::crs::CRSNNPtr& heights, double metres) {
    const auto& hub = proj::crs::GeographicCRS::EPSG_4979;
    const std::string name = heights->nameStr() + " to " + hub->nameStr() + " ellipsoidal height";
    return BoundCRS::create(heights, hub,
                            proj::operation::Transformation::createVerticalOffset(named(name), heights, heights,
                                                                                  proj::common::Length(metres), {}));
}

std::optional<proj::common::Measure> offsetOf(const BoundCRS* bound) {
    // Callers pass the result of a cast, so null is an ordinary input and means no offset.
    if (!bound || bound->transformation()->method()->getEPSGCode() != kVerticalOffsetMethod)
        return {};
    const auto& parameter = bound->transformation()->parameterValue(kVerticalOffsetParameter);
    if (!parameter || parameter->type() != proj::operation::ParameterValue::Type::MEASURE)
        return {};
    // Returned with its unit, so that rebinding can convert it: an offset of 10 feet is bound anew
    // as 3.048 m.
    return parameter->value();
}

/// WKT does not keep the source and target of a bound CRS's transformation, and with those that PROJ assumes it finds
/// no operation for a vertical offset at all. So the offset is bound anew.
proj::crs::CRSNNPtr withOffsetsRebound(const proj::crs::CRSNNPtr& crs) {
    if (const auto* compound = dynamic_cast<const CompoundCRS*>(crs.get())) {
        std::vector<proj::crs::CRSNNPtr> components;
        for (const auto& component : compound->componentReferenceSystems())
            components.push_back(withOffsetsRebound(component));
        // Components that needed no change come back as the same pointers, so equal lists mean
        // that nothing was rebound. The original is then kept with its identifiers, whereas a
        // compound made anew has only the name.
        if (components == compound->componentReferenceSystems())
            return crs;
        return CompoundCRS::create(named(crs->nameStr()), components);
    }
    const auto* bound = dynamic_cast<const BoundCRS*>(crs.get());
    const auto offset = offsetOf(bound);
    // An offset is found only where `bound` is not null, so this order of tests guards the access
    // to the hub. A hub that is not geographic is left alone, because `boundByOffset` would
    // replace it with EPSG:4979.
    if (!offset || !dynamic_cast<const proj::crs::GeographicCRS*>(bound->hubCRS().get()))
        return crs;
    return boundByOffset(bound->baseCRS(), offset->getSIValue());
}

// Axes are added in component order, so a 2D projected CRS with heights gives its two horizontal
// axes and then the height. A bound CRS has the axes of its base.
void appendAxes(const MorvaneCRS& crs, std::vector<MorvaneCRS::Axis>& axes) {
    if (const auto single = objectAs<proj::crs::SingleCRS>(crs)) {
        for (const auto& axis : single->coordinateSystem()->axisList())
            axes.emplace_back(std::make_shared<MorvaneCRS::Axis::Private>(MorvaneCRS::Axis::Private{axis}));
    } else if (crs.type() == MorvaneCRS::Type::Bound) {
        appendAxes(crs.baseCrs(), axes);
    } else if (crs.type() == MorvaneCRS::Type::Compound) {
        for (const MorvaneCRS& component : crs.components())
            appendAxes(component, axes);
    }
}

MorvaneCRS::Operation firstTransformationOf(const MorvaneCRS::Operation& operation) {
    // An operation may chain conversions, such as undoing a map projection, with the change of
    // datum. Only the latter is a `Transformation` in PROJ; a chain without one gives an empty
    // operation.
    for (const MorvaneCRS::Operation& step : operation.steps())
        if (objectAs<proj::operation::Transformation>(step))
            return step;
    return {};
}

/// An empty code takes the best transformation.
proj::operation::TransformationPtr findTransformation(const MorvaneCRS& source, const MorvaneCRS& hub,
                                                      const QString& code) {
    for (const MorvaneCRS::Operation& candidate : MorvaneCRS::Operation::list(source, hub)) {
        const MorvaneCRS::Operation step = firstTransformationOf(candidate);
        // The code is compared with that of the transformation step, not of the whole candidate,
        // which may have conversions around it. The first match in the list's order wins.
        if (step.isValid() && (code.isEmpty() || (step.authority() == "EPSG" && step.code() == code)))
            return objectAs<proj::operation::Transformation>(step);
    }
    return nullptr;
}

} // namespace

MorvaneCRS MorvaneCRS::fromAuthorityCode(const QString& authority, const QString& code) {
    return emptyOnFailure([&] {
        const DatabaseAccess database;
        return wrap(database.authorityFactory(authority)->createCoordinateReferenceSystem(code.toStdString()));
    });
}

MorvaneCRS MorvaneCRS::fromUserInput(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    return emptyOnFailure([&] {
        const DatabaseAccess database;
        // The last argument admits the old "+init=epsg:4326" form, which PROJ then reads with
        // longitude before latitude.
        const auto object = proj::io::createFromUserInput(text.toStdString(), database.databaseContext(), true);
        // The text may name another kind of object, such as an operation or a datum; the cast then
        // gives null and the result is empty.
        const auto crs = proj::util::nn_dynamic_pointer_cast<proj::crs::CRS>(object);
        return crs ? wrap(withOffsetsRebound(NN_NO_CHECK(crs))) : MorvaneCRS();
    });
}

MorvaneCRS MorvaneCRS::makeCompound(const MorvaneCRS& horizontal, const MorvaneCRS& vertical) {
    if (!horizontal.isValid() || !vertical.isValid())
        return {};
    return emptyOnFailure([&] {
        // PROJ throws where the two cannot be combined, as with two vertical CRSs.
        return wrap(CompoundCRS::create(named(nameInCompound(horizontal) + " + " + nameInCompound(vertical)),
                                        {horizontal.m_data->object, vertical.m_data->object})
                        .as_nullable());
    });
}

MorvaneCRS MorvaneCRS::fromVerticalOffset(double metres) {
    // NaN and infinity are turned away before they get into the name and the transformation.
    if (!std::isfinite(metres))
        return {};
    return emptyOnFailure([&] { return wrap(boundByOffset(offsetHeights(metres), metres)); });
}

void MorvaneCRS::addSearchPath(const QString& folder) {
    addSearchFolder(folder);
}

void MorvaneCRS::resetDatabase() {
    DatabaseAccess().reset();
}

MorvaneCRS::Type MorvaneCRS::type() const {
    if (objectAs<BoundCRS>(*this))
        return Type::Bound;
    if (objectAs<CompoundCRS>(*this))
        return Type::Compound;
    if (objectAs<proj::crs::ProjectedCRS>(*this))
        return Type::Projected;
    if (objectAs<proj::crs::VerticalCRS>(*this))
        return Type::Vertical;
    // In PROJ a `GeographicCRS` is also a `GeodeticCRS`, so it must be tested first, or latitude
    // and longitude systems would be reported as geodetic.
    if (const auto geographic = objectAs<proj::crs::GeographicCRS>(*this))
        return geographic->coordinateSystem()->axisList().size() < 3 ? Type::Geographic2D : Type::Geographic3D;
    if (const auto geodetic = objectAs<proj::crs::GeodeticCRS>(*this))
        return geodetic->isGeocentric() ? Type::Geocentric : Type::Geodetic;
    return Type::None;
}

// The first component stands for a compound and the base for a bound CRS, to any depth: a compound
// of a bound projected CRS and heights is Projected. A vertical CRS alone gives Vertical.
MorvaneCRS::Type MorvaneCRS::horizontalType() const {
    const Type own = type();
    if (own == Type::Compound)
        return components().front().horizontalType();
    return own == Type::Bound ? baseCrs().horizontalType() : own;
}

bool MorvaneCRS::isGeographic() const {
    const Type horizontal = horizontalType();
    return horizontal == Type::Geographic2D || horizontal == Type::Geographic3D;
}

bool MorvaneCRS::isProjected() const {
    return horizontalType() == Type::Projected;
}

// Takes off one binding. A CRS that is not bound is its own base, so callers need not test for it.
MorvaneCRS MorvaneCRS::baseCrs() const {
    const auto bound = objectAs<BoundCRS>(*this);
    return bound ? wrap(bound->baseCRS()) : *this;
}

// A CRS that is not compound is its own single component; an empty one has none.
std::vector<MorvaneCRS> MorvaneCRS::components() const {
    std::vector<MorvaneCRS> result;
    if (const auto compound = objectAs<CompoundCRS>(*this)) {
        for (const auto& component : compound->componentReferenceSystems())
            result.push_back(wrap(component));
    } else if (m_data) {
        result.push_back(wrap(m_data->object));
    }
    return result;
}

// For a projected CRS this is the one beneath the projection: WGS 84 for EPSG:32632.
MorvaneCRS MorvaneCRS::geodeticCrs() const {
    return m_data ? wrap(m_data->object->extractGeodeticCRS()) : MorvaneCRS();
}

MorvaneCRS::Datum MorvaneCRS::datum() const {
    const auto single = objectAs<proj::crs::SingleCRS>(*this);
    // Compound and bound CRSs are not single, and PROJ gives no datum for a CRS that rests on a
    // datum ensemble; all of these return an empty datum.
    if (!single || !single->datum())
        return {};
    return Datum(std::make_shared<Datum::Private>(Datum::Private{single->datum()}));
}

std::vector<MorvaneCRS::Axis> MorvaneCRS::axes() const {
    std::vector<Axis> result;
    appendAxes(*this, result);
    return result;
}

int MorvaneCRS::axisCount() const {
    return static_cast<int>(axes().size());
}

MorvaneCRS::Area MorvaneCRS::areaOfUse() const {
    if (!m_data)
        return {};
    // The first domain with a valid box decides; the boxes of several domains are not joined.
    for (const auto& domain : m_data->object->domains())
        if (const Area area = areaOf(domain->domainOfValidity()); area.isValid())
            return area;
    return {};
}

std::optional<double> MorvaneCRS::verticalOffset() const {
    // Looks at this CRS only. For a compound, ask its components.
    const auto offset = offsetOf(objectAs<BoundCRS>(*this).get());
    return offset ? std::optional(offset->value()) : std::nullopt;
}

QString MorvaneCRS::name() const {
    return m_data ? QString::fromStdString(m_data->object->nameStr()) : QString();
}

QString MorvaneCRS::authority() const {
    return m_data ? authorityOf(*m_data->object) : QString();
}

QString MorvaneCRS::code() const {
    return m_data ? codeOf(*m_data->object) : QString();
}

bool MorvaneCRS::isEquivalentTo(const MorvaneCRS& other) const {
    if (!m_data || !other.m_data)
        return false;
    // A failure in PROJ or its database counts as not equivalent. The criterion ignores the axis
    // order of geographic CRSs, so WGS 84 with latitude first equals WGS 84 with longitude first.
    try {
        const DatabaseAccess database;
        return m_data->object->isEquivalentTo(other.m_data->object.get(),
                                              proj::util::IComparable::Criterion::EQUIVALENT_EXCEPT_AXIS_ORDER_GEOGCRS,
                                              database.databaseContext());
    } catch (const std::exception&) {
        return false;
    }
}

QString MorvaneCRS::toWkt(WKTConvention convention) const {
    return m_data ? wktOf(*m_data->object, convention) : QString();
}

std::shared_ptr<MorvaneCRS::Legacy> MorvaneCRS::legacy() const {
    const auto* data = dynamic_cast<const Legacy::Private*>(m_data.get());
    // A copy, so changes to it do not reach the data of the CRS.
    return data ? std::make_shared<Legacy>(data->codes) : nullptr;
}

MorvaneCRS MorvaneCRS::Legacy::toCrs() const {
    return emptyOnFailure([&] {
        const MorvaneCRS base = fromAuthorityCode("EPSG", crsCode);
        const MorvaneCRS geodetic = base.geodeticCrs();
        // The hub gets as many dimensions as the geodetic CRS: two axes lead to EPSG:4326, three
        // to EPSG:4979.
        const MorvaneCRS hub = fromAuthorityCode("EPSG", geodetic.axisCount() < 3 ? "4326" : "4979");
        // Searched from the geodetic CRS, as the datum change starts there, while the bound CRS
        // below wraps the base itself.
        const auto transformation = findTransformation(geodetic, hub, transformationCode);
        if (!transformation)
            return MorvaneCRS();
        const auto bound = BoundCRS::create(base.m_data->object, hub.m_data->object, NN_NO_CHECK(transformation));
        // In this scope `Private` is `Legacy::Private`, so `legacy()` can later return these
        // codes.
        return MorvaneCRS(std::make_shared<Private>(bound, *this));
    });
}

QString MorvaneCRS::Datum::name() const {
    return m_data ? QString::fromStdString(m_data->object->nameStr()) : QString();
}

MorvaneCRS::Area::Area(double north, double south, double east, double west) {
    // One NaN bound is enough to leave the area invalid. PROJ takes the bounds as west, south,
    // east, north, unlike this constructor.
    if (!std::isnan(north) && !std::isnan(south) && !std::isnan(east) && !std::isnan(west))
        m_data =
            std::make_shared<Private>(Private{proj::metadata::GeographicBoundingBox::create(west, south, east, north)});
}

// An invalid area gives NaN for its bounds, from which the constructor makes an invalid area
// again.
double MorvaneCRS::Area::north() const {
    return m_data ? m_data->box->northBoundLatitude() : kNaN;
}

double MorvaneCRS::Area::south() const {
    return m_data ? m_data->box->southBoundLatitude() : kNaN;
}

double MorvaneCRS::Area::east() const {
    return m_data ? m_data->box->eastBoundLongitude() : kNaN;
}

double MorvaneCRS::Area::west() const {
    return m_data ? m_data->box->westBoundLongitude() : kNaN;
}

// An invalid area intersects nothing, not even itself.
bool MorvaneCRS::Area::intersects(const Area& other) const {
    return m_data && other.m_data && m_data->box->intersects(other.m_data->box);
}

MorvaneCRS::Area MorvaneCRS::Area::intersection(const Area& other) const {
    if (!m_data || !other.m_data)
        return {};
    const auto common = m_data->box->intersection(other.m_data->box);
    // PROJ gives null for boxes that do not meet. A common box is put into an extent because
    // `areaOf` reads one.
    return common ? areaOf(proj::metadata::Extent::create({}, {NN_NO_CHECK(common)}, {}, {})) : Area();
}
