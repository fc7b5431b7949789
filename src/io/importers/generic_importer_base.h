/// The coordinate systems of an import, as the user or a script chose them, and how they become an operation.
#pragma once

#include "core/tr_exception.h"
#include "crs/database.h"
#include "crs/transformer.h"

#include <functional>
#include <variant>

class CsHandler;

/// The numbers are in no CRS. They are in the units of `handler`; in metres when that is null.
struct LocalCsSettings {
    std::shared_ptr<const CsHandler> handler;
};

/// The operation may be empty while the user is still choosing.
struct FixedOperationSettings {
    MorvaneCRS::Operation operation;
    MorvaneCRS targetCrs;
};

/// The target is the zone that covers most of the data.
struct UTMZoneAutodetectionSettings {
    MorvaneCRS sourceCrs;
    MorvaneCRS::Database::UtmZoneGroup zones;
};

/// The operation is the best one for the area of the data.
struct OperationAutodetectionSettings {
    MorvaneCRS sourceCrs;
    MorvaneCRS targetCrs;
};

class GenericImporterBase {
public:
    using Settings = std::variant<std::monostate, LocalCsSettings, FixedOperationSettings, UTMZoneAutodetectionSettings,
                                  OperationAutodetectionSettings>;
    using Grids = std::vector<MorvaneCRS::Operation::Grid>;
    /// Adds the data's points, east first and in the source CRS's units, and returns whether there were any.
    using AreaFunction = std::function<bool(MorvaneCRS::Area::Builder&)>;

    /// All empty without settings. Local settings have only the handler.
    struct ResolvedSettings {
        MorvaneCRS::Operation operation;
        MorvaneCRS targetCrs;
        std::shared_ptr<const CsHandler> handler; ///< Normalized: x, y and z in the target's units.

        bool isGeolocated() const { return operation.isValid() && targetCrs.isValid(); }
    };

    class MissingGridFileException : public tr_exception {
    public:
        explicit MissingGridFileException(Grids grids);

        /// All grids of the operation; an automatically chosen one has them nowhere else.
        const Grids& grids() const { return m_grids; }

    private:
        Grids m_grids;
    };

    const Settings& settings() const { return m_settings; }
    /// These two call `projectionsChanged`.
    void setSettings(Settings settings);
    void setFixedOperation(const MorvaneCRS::Operation& operation, const MorvaneCRS& targetCrs);
    /// What a fixed operation needs, as of when it was set.
    const Grids& grids() const { return m_grids; }

    /// Calls `addDataPoints` only for an automatic choice. That choice never settles for a ballpark operation when a
    /// grid would do better: it reports the grid as missing. Throws `tr_exception` when the settings are incomplete or
    /// lead nowhere.
    ResolvedSettings resolveSettings(const AreaFunction& addDataPoints) const;

    MorvaneCRS sourceCrs() const;
    /// Invalid while the zone is yet to be detected.
    MorvaneCRS targetCrs() const;
    bool hasSourceCrs() const { return sourceCrs().isValid(); }
    /// A group of zones counts.
    bool hasTargetCrs() const;
    bool isSourceGeographic() const { return sourceCrs().isGeographic(); }
    bool isSourceProjected() const { return sourceCrs().isProjected(); }
    bool isLocalCs() const { return std::holds_alternative<LocalCsSettings>(m_settings); }
    /// False only for a fixed operation that is empty.
    bool hasUsableSettings() const;

    /// Where the data lie if they are in `crs`. Empty when that cannot be told without reading a file.
    virtual MorvaneCRS::Area dataArea(const MorvaneCRS& crs) const;
    virtual void projectionsChanged() = 0;

protected:
    ~GenericImporterBase() = default;

private:
    Settings m_settings;
    Grids m_grids;
};
