/// The ways from one CRS to another that PROJ proposes, and the grid files they need.
#pragma once

#include "crs/crs.h"

/// An immutable value, like a CRS. The default one is empty.
class MorvaneCRS::Operation {
public:
    class Grid;
    class ListContext;
    struct Private;

    Operation() = default;
    explicit Operation(std::shared_ptr<const Private> data) : m_data(std::move(data)) {}

    /// The candidates, best first; none when a CRS is invalid or PROJ fails. When either CRS has heights, both are
    /// promoted to 3D. Where a grid is missing the best may be a "ballpark" operation that is tens of metres off:
    /// whoever shows an operation shows its name and its accuracy, which is then NaN.
    static std::vector<Operation> list(const MorvaneCRS& source, const MorvaneCRS& target, const ListContext& context);
    static std::vector<Operation> list(const MorvaneCRS& source, const MorvaneCRS& target);
    /// The first candidate under the default settings, or the empty operation.
    static Operation best(const MorvaneCRS& source, const MorvaneCRS& target);

    bool isValid() const { return m_data != nullptr; }
    MorvaneCRS sourceCrs() const;
    MorvaneCRS targetCrs() const;
    /// The source that was given to `list`, before any promotion to 3D.
    MorvaneCRS requestedSourceCrs() const;
    /// The steps of a concatenated operation; any other is its own only step.
    std::vector<Operation> steps() const;

    QString name() const;
    QString authority() const;
    QString code() const;
    /// In metres: 0 for an exact conversion, NaN when unknown.
    double accuracy() const;
    /// True when a change of datum or of height system is simply left out, for want of anything better.
    bool isBallpark() const;
    QString areaName() const;
    std::vector<Grid> grids() const;
    /// Throws when the convention cannot express the operation.
    QString toWkt(WKTConvention convention = WKTConvention::Wkt2_2019) const;

    /// For this library's own sources.
    const Private* data() const { return m_data.get(); }

private:
    std::shared_ptr<const Private> m_data;
};

/// The settings of a search for operations. Copies share them; `clone` gives independent ones.
class MorvaneCRS::Operation::ListContext {
public:
    enum class GridUse : std::uint8_t { DiscardIfMissing, IgnoreAvailability, KnownAvailable };
    enum class IntermediateCrsUse : std::uint8_t { Always, IfNoDirectTransformation, Never };

    /// Allows ballpark operations, discards superseded ones and those whose grids are missing, and goes through an
    /// intermediate CRS only when there is no direct way. Throws when there is no database.
    ListContext();

    ListContext clone() const;
    void setAllowBallparkTransformations(bool allow);
    void setGridAvailabilityUse(GridUse use);
    void setIntermediateCrsUse(IntermediateCrsUse use);
    /// An empty area clears it.
    void setAreaOfInterest(const Area& area);
    Area areaOfInterest() const;

private:
    friend class Operation;
    struct Private;

    std::shared_ptr<Private> m_data;
};

/// A grid or geoid file that an operation needs.
class MorvaneCRS::Operation::Grid {
public:
    enum class Method : std::int32_t {
        Unknown,
        GeocentricOffset,
        GeoidLike,
        GridShift,
        HGridShift,
        TinShift,
        VelocityGrid,
        VGridShift
    };

    const QString& shortName() const { return m_shortName; }
    /// The path of the file, when it is present.
    const QString& fullName() const { return m_fullName; }
    const QString& packageName() const { return m_packageName; }
    const QString& url() const { return m_url; }
    bool directDownload() const { return m_directDownload; }
    bool openLicense() const { return m_openLicense; }
    bool isAvailable() const { return m_available; }
    Method method() const { return m_method; }

    /// Asks PROJ again, as after a download and `MorvaneCRS::resetDatabase`. Keeps the old answers when that fails.
    void refreshInfo();

private:
    friend class Operation;
    struct Description;

    void describe(const Description& description);
    /// Fills in the methods from PROJ's database, which PROJ's own interface does not give out.
    static void gridMethod(std::vector<Grid>& grids);

    QString m_shortName;
    QString m_fullName;
    QString m_packageName;
    QString m_url;
    bool m_directDownload = false;
    bool m_openLicense = false;
    bool m_available = false;
    Method m_method = Method::Unknown;
};

Q_DECLARE_METATYPE(MorvaneCRS::Operation)
