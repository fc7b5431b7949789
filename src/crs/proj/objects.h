/// The PROJ objects behind the value types of this library, and what their wrappers share. Not for other libraries.
#pragma once

#include "crs/crs.h"
#include "crs/operation.h"

#include <proj/coordinateoperation.hpp>
#include <proj/coordinatesystem.hpp>
#include <proj/crs.hpp>
#include <proj/metadata.hpp>

namespace proj = osgeo::proj;

struct MorvaneCRS::Private {
    explicit Private(proj::crs::CRSNNPtr crs) : object(std::move(crs)) {}
    virtual ~Private() = default;

    proj::crs::CRSNNPtr object;
};

struct MorvaneCRS::Axis::Private {
    proj::cs::CoordinateSystemAxisNNPtr object;
};

struct MorvaneCRS::Operation::Private {
    proj::operation::CoordinateOperationNNPtr object;
    MorvaneCRS requestedSource;
};

namespace crs::detail {

/// A null pointer gives the invalid CRS.
MorvaneCRS wrap(const proj::crs::CRSPtr& crs);

/// The PROJ object of a CRS or an operation when it is a `Kind`, else null.
template <class Kind, class Wrapper>
std::shared_ptr<Kind> objectAs(const Wrapper& wrapper) {
    return wrapper.data() ? std::dynamic_pointer_cast<Kind>(wrapper.data()->object.as_nullable()) : nullptr;
}

/// What `make` returns, or the empty value of that type when it throws.
template <class Make>
auto emptyOnFailure(const Make& make) -> decltype(make()) {
    try {
        return make();
    } catch (const std::exception&) {
        return {};
    }
}

QString authorityOf(const proj::common::IdentifiedObject& object);
QString codeOf(const proj::common::IdentifiedObject& object);
QString wktOf(const proj::io::IWKTExportable& object, MorvaneCRS::WKTConvention convention);
/// The first bounding box of `extent`, which may be null.
MorvaneCRS::Area areaOf(const proj::metadata::ExtentPtr& extent);

} // namespace crs::detail
