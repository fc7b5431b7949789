#pragma once

#include "js/support/script_object.h"

namespace Morvane::js {

/// The global `__factory`, to which the engine's constructor functions forward. The script owns what it makes.
class ObjectFactory : public ScriptObject {
    Q_OBJECT

public:
    Q_INVOKABLE QJSValue createNewVector3(double x, double y, double z) const;
    Q_INVOKABLE QJSValue createNewVector2(double x, double y) const;
    Q_INVOKABLE QJSValue createNewPolygon(const QJSValue& vertices) const;
    /// `undefined` unless `position` is a `Vector3`.
    /// `accuracy` is a number of project units, or `undefined` for none.
    Q_INVOKABLE QJSValue createGroundControlPoint(const QJSValue& position, bool control,
                                                  const QJSValue& accuracy) const;

    /// Text that names no CRS gives an invalid one.
    Q_INVOKABLE QJSValue createCoordinateReferenceSystem(const QJSValue& userInput) const;
    Q_INVOKABLE QJSValue createCoordinateReferenceSystem(const QJSValue& authority, const QJSValue& code) const;
    Q_INVOKABLE QJSValue createCompoundCoordinateReferenceSystem(const QJSValue& horizontal,
                                                                 const QJSValue& vertical) const;

    /// Registers a calibration file for the images that are loaded afterwards.
    Q_INVOKABLE QJSValue importCameraParameters(const QJSValue& path) const;
};

} // namespace Morvane::js
