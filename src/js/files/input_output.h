#pragma once

#include "js/support/script_object.h"

namespace Morvane::js {

/// The global `io`.
class InputOutput : public ScriptObject {
    Q_OBJECT

public:
    using ScriptObject::ScriptObject;

    /// The closed polylines of a CAD file, as an array of `Polygon`; `null` after any failure, whose reason goes to
    /// standard error.
    Q_INVOKABLE QJSValue importPolygons(const QJSValue& path) const;
};

} // namespace Morvane::js
