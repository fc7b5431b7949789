/// The value ranges by which clouds and meshes are coloured. GUI thread only.
#pragma once

#include <QObject>
#include <QSet>

#include <cstdint>
#include <limits>
#include <map>

enum class HeightmapType : std::uint16_t { None, Height, Intensity, GpsTime, ReturnData, Confidence };
Q_DECLARE_METATYPE(HeightmapType)

/// The values of one displayed object.
class AbstractRangeProvider : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// False when there is no range now, as for a hidden object.
    virtual bool range(double& minimum, double& maximum) const = 0;

Q_SIGNALS:
    void rangeChanged();
};

/// The union of the ranges of its providers.
class HeightmapModel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Not owned. A provider leaves the model when it is destroyed.
    void addProvider(AbstractRangeProvider* provider);
    virtual void recompute();

    double minimum() const { return m_range.minimum; }
    double maximum() const { return m_range.maximum; }
    bool isValid() const { return maximum() > minimum(); }

Q_SIGNALS:
    void dataChanged();

private:
    struct Range {
        double minimum = std::numeric_limits<double>::max();
        double maximum = std::numeric_limits<double>::lowest();
        bool operator==(const Range&) const = default;
    };

    QSet<AbstractRangeProvider*> m_providers;
    Range m_range;
};

/// The user's own limits for each colouring: metres for `Height`, fractions of the value range for the others.
/// A limit that is not set reads as NaN.
class HeightmapRenderModel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    double lowerLimit(HeightmapType type) const { return limits(type).lower; }
    double upperLimit(HeightmapType type) const { return limits(type).upper; }
    /// Whether both are finite and in order.
    bool hasLimits(HeightmapType type) const;

    void setLowerLimit(HeightmapType type, double value) { store(m_limits[type].lower, value); }
    void setUpperLimit(HeightmapType type, double value) { store(m_limits[type].upper, value); }
    void reset(HeightmapType type);

Q_SIGNALS:
    void dataChanged();

private:
    struct Limits {
        double lower = std::numeric_limits<double>::quiet_NaN();
        double upper = std::numeric_limits<double>::quiet_NaN();
    };

    Limits limits(HeightmapType type) const;
    void store(double& limit, double value);

    std::map<HeightmapType, Limits> m_limits;
};
