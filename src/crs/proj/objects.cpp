/*
 * Carries data between PROJ objects and the library's value types: a CRS is wrapped whole, while
 * identifiers, WKT and extents are read out into Qt and library types. A null CRS, a missing
 * identifier or a missing extent gives an empty value, not an exception.
 */
#include "crs/proj/objects.h"

#include <stdexcept>

namespace crs::detail {
namespace {

proj::io::WKTFormatter::Convention projConvention(MorvaneCRS::WKTConvention convention) {
    using enum MorvaneCRS::WKTConvention;
    using Convention = proj::io::WKTFormatter::Convention;
    switch (convention) {
    case Wkt1Gdal:
        return Convention::WKT1_GDAL;
    case Wkt1Esri:
        return Convention::WKT1_ESRI;
    case Wkt2_2015:
        return Convention::WKT2;
    case Wkt2_2015Simplified:
        return Convention::WKT2_SIMPLIFIED;
    case Wkt2_2019:
        return Convention::WKT2_2019;
    case Wkt2_2019Simplified:
        return Convention::WKT2_2019_SIMPLIFIED;
    }
    // Reached only by a value outside the cases above, such as an enumerator added without its
    // PROJ counterpart.
    throw std::logic_error("Unmapped WKT convention");
}

} // namespace

MorvaneCRS wrap(const proj::crs::CRSPtr& crs) {
    return crs ? MorvaneCRS(std::make_shared<MorvaneCRS::Private>(NN_NO_CHECK(crs))) : MorvaneCRS();
}

QString authorityOf(const proj::common::IdentifiedObject& object) {
    // Identifiers without a code space are passed over, so the answer may come from a later one
    // than the first.
    for (const auto& identifier : object.identifiers())
        if (identifier->codeSpace().has_value())
            return QString::fromStdString(*identifier->codeSpace());
    return {};
}

QString codeOf(const proj::common::IdentifiedObject& object) {
    return object.identifiers().empty() ? QString() : QString::fromStdString(object.identifiers().front()->code());
}

QString wktOf(const proj::io::IWKTExportable& object, MorvaneCRS::WKTConvention convention) {
    return QString::fromStdString(object.exportToWKT(proj::io::WKTFormatter::create(projConvention(convention)).get()));
}

MorvaneCRS::Area areaOf(const proj::metadata::ExtentPtr& extent) {
    if (!extent)
        return {};
    // An extent can also hold polygons or other descriptions. These are skipped, and without a box
    // the area is empty.
    for (const auto& element : extent->geographicElements())
        if (const auto* box = dynamic_cast<const proj::metadata::GeographicBoundingBox*>(element.get()))
            return {box->northBoundLatitude(), box->southBoundLatitude(), box->eastBoundLongitude(),
                    box->westBoundLongitude()};
    return {};
}

} // namespace crs::detail
