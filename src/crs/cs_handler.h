/// Coordinates as the user sees them.
///
/// Stored coordinates are x east, y north and z up, in metres or degrees. Displayed ones are axes 1, 2 and 3 of a
/// coordinate system, in its order, units and signs. An axis id other than 1, 2 or 3 throws `std::logic_error`.
/// Only `swap` changes a handler; everything else may be called from any thread.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class MorvaneCRS;

class CsHandler : public QObject {
    Q_OBJECT

public:
    struct Axis {
        QString label; ///< For column headers: the name, and the abbreviation when it differs.
        QString name;
        QString abbreviation;
        QString unitSymbol;
        double unitFactor = 1; ///< Metres or degrees per displayed unit.
        double sign = 1;       ///< -1 for an axis that points south, west or down.
        bool angular = false;  ///< Degrees: a longitude or a latitude.

        double toDisplayed(double stored) const { return stored / unitFactor * sign; }
        double toStored(double displayed) const { return displayed / sign * unitFactor; }
    };

    /// The copy has no parent.
    CsHandler(const CsHandler& other);

    static Axis makeAxis(const QString& name, const QString& abbreviation, const QString& unitSymbol, double unitFactor,
                         double sign);
    /// Axes X, Y and Z in one unit.
    static CsHandler fromUnit(const QString& unitSymbol, double unitFactor);
    /// `fallback` serves for a CRS with fewer than two axes. A 2D CRS shows heights in its length unit.
    static CsHandler fromCrs(const MorvaneCRS& crs, const CsHandler& fallback);
    static const CsHandler& metric();

    std::shared_ptr<CsHandler> makeShared() const;
    /// The same units in the stored order and with the stored signs, as files carry coordinates.
    CsHandler normalized() const;
    /// Exchanges the contents, and emits this handler's `changed`.
    void swap(CsHandler& other);

    const Axis& axis(int id) const;
    const QString& axisLabel(int id) const { return axis(id).label; }
    const QString& axisAbbreviation(int id) const { return axis(id).abbreviation; }
    const QString& axisUnit(int id) const { return axis(id).unitSymbol; }
    /// True when axis 1 shows y and axis 2 shows x.
    bool isSwapped() const { return m_swapped; }
    /// The EPSG code of the projected system whose axes, in its own units, this handler shows, so that a file can name
    /// it; none for a handler of units alone and for other systems. For a compound system, that of its horizontal part.
    std::optional<int> projectedEpsgCode() const { return m_projectedEpsgCode; }
    /// True for a handler of units alone, as a project of local coordinates has: it stands for no coordinate system.
    bool isLocal() const { return m_local; }

    double toAxis1(double x, double y) const { return m_axes[0].toDisplayed(m_swapped ? y : x); }
    double toAxis2(double x, double y) const { return m_axes[1].toDisplayed(m_swapped ? x : y); }
    double toAxis3(double /*x*/, double /*y*/, double z) const { return m_axes[2].toDisplayed(z); }
    double toAxis(int id, double x, double y, double z) const;

    /// Each writes only the stored coordinate that its axis shows.
    void fromAxis1(double value, double& x, double& y) const { (m_swapped ? y : x) = m_axes[0].toStored(value); }
    void fromAxis2(double value, double& x, double& y) const { (m_swapped ? x : y) = m_axes[1].toStored(value); }
    void fromAxis3(double value, double /*x*/, double /*y*/, double& z) const { z = m_axes[2].toStored(value); }
    void fromAxis(int id, double value, double& x, double& y, double& z) const;
    /// Replaces the values of axes 1, 2 and 3 by x, y and z.
    void fromAxes(double& first, double& second, double& third) const;

Q_SIGNALS:
    void changed();

private:
    CsHandler(const std::array<Axis, 3>& axes, bool swapped, std::optional<int> projectedEpsgCode = {},
              bool local = false);

    std::array<Axis, 3> m_axes;
    bool m_swapped;
    std::optional<int> m_projectedEpsgCode;
    bool m_local;
};
