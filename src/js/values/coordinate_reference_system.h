#pragma once

#include "crs/crs.h"
#include "js/support/arguments.h"

namespace Morvane::js {

/// A CRS in a script's hands. It never changes, and may be invalid.
class CoordinateReferenceSystem : public ScriptObject {
    Q_OBJECT
    Q_PROPERTY(QString authority READ authority CONSTANT)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    explicit CoordinateReferenceSystem(MorvaneCRS crs) : m_crs(std::move(crs)) {}

    const MorvaneCRS& crs() const { return m_crs; }

    QString authority() const { return m_crs.authority(); }
    QString code() const { return m_crs.code(); }
    QString name() const { return m_crs.name(); }

    Q_INVOKABLE bool isValid() const { return m_crs.isValid(); }
    Q_INVOKABLE bool isGeographic() const { return m_crs.isGeographic(); }
    Q_INVOKABLE bool isProjected() const { return m_crs.isProjected(); }
    Q_INVOKABLE QString exportToWKT() const {
        return guarded([&] { return m_crs.isValid() ? m_crs.toWkt() : QString(); });
    }

private:
    MorvaneCRS m_crs;
};

/// Of a `CoordinateReferenceSystem`, or of a number that is an EPSG code. Invalid for any other value.
inline MorvaneCRS crsOf(const QJSValue& value) {
    // A code is a whole number: NaN, a fraction or one beyond 32 bits names none, rather than the one that the
    // engine's conversion would make of it.
    if (value.isNumber())
        return value.toNumber() == double(value.toInt())
                   ? MorvaneCRS::fromAuthorityCode("EPSG", QString::number(value.toInt()))
                   : MorvaneCRS();
    const auto* object = objectOf<CoordinateReferenceSystem>(value);
    return object ? object->crs() : MorvaneCRS();
}

} // namespace Morvane::js
