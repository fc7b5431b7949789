#pragma once

#include "crs/epsg/registries.h"

#include <QByteArray>

#include <optional>

class LegacyTable;

namespace crs {

/// Reads the EPSG database into registries, all in its constructor. Of two records with one code the first is kept.
///
/// A damaged buffer throws `Exception` before anything is registered. A bad record ends the load there, with
/// `Exception`, `std::invalid_argument` (its parameters) or `std::out_of_range` (a code that is not registered).
class FbLoader {
public:
    /// Writes its message to standard error.
    class Exception : public std::runtime_error {
    public:
        explicit Exception(const std::string& message);
    };

    /// Loads the built-in database.
    explicit FbLoader(Registries& registries);
    FbLoader(Registries& registries, const QByteArray& buffer);

private:
    void createUnit(const LegacyTable& record);
    void createAxis(const LegacyTable& record);
    void createEllipsoid(const LegacyTable& record);
    void createPrimeMeridian(const LegacyTable& record);
    void createArea(const LegacyTable& record);
    void createDatum(const LegacyTable& record);
    void createCoordinateSystem(const LegacyTable& record);
    void createGeographicCrs(const LegacyTable& record);
    void createTransformOperation(const LegacyTable& record);
    void createConcatOperation(const LegacyTable& record);
    void createProjectedCrs(const LegacyTable& record);
    void linkTransformations();

    std::optional<Parameter> readParameter(const LegacyTable& owner, int field) const;
    OperationHeader readOperationHeader(const LegacyTable& record, const Entity& entity) const;
    std::shared_ptr<const ProjectionMethod> readProjection(const LegacyTable& record) const;
    template <class Operation>
    void storeOperation(Registry<Operation>& registry, const Operation& operation);

    Registries& m_registries;
    std::map<int, std::vector<const TransformOperationBase*>> m_operationsBySource;
};

} // namespace crs
