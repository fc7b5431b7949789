/// The project's point cloud.
#pragma once

#include "project/cloud/cloud.h"

#include <map>
#include <optional>

/// An entry of a cloud's class table. The points of a hidden class are not drawn, picked, selected or deleted.
struct PointClass {
    bool visible = true;
    QString name; ///< Empty for a standard class under its standard name.
    bool operator==(const PointClass&) const = default;
};

/// A cloud with a table of point classes and with laser-scanner attributes.
///
/// The attribute arrays run parallel to the *stored* points. One whose length differs from `pointCount()` counts as
/// absent; so an empty cloud has them all.
class MorvanePointCloud : public MorvaneCloud {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvanePointCloud>;
    using Vector = std::vector<Ptr>;
    using PointClasses = std::map<std::uint8_t, PointClass>;

    /// The class codes of LAS 1.4. Every other byte is a valid code too.
    enum Code : std::uint8_t {
        NA = 0,
        UNASSIGNED = 1,
        GROUND = 2,
        LOW_VEGETATION = 3,
        MEDIUM_VEGETATION = 4,
        HIGH_VEGETATION = 5,
        BUILDING = 6,
        LOW_POINT = 7,
        WATER = 9,
        RAIL = 10,
        ROAD_SURFACE = 11,
        WIRE_GUARD = 13,
        WIRE_CONDUCTOR = 14,
        TRANSMISSION_TOWER = 15,
        WIRE_STRUCTURE_CONNECTOR = 16,
        BRIDGE_DECK = 17,
        HIGH_NOISE = 18,
        USER_DEFINED_START = 64,
        USER_DEFINED_END = 255
    };
    Q_ENUM(Code)

    MorvanePointCloud() = default;
    MorvanePointCloud(const MorvanePointCloud& other) = default;
    /// The listed points of `source`, in list order, with their attributes and those of the source's classes that they
    /// belong to, names and visibility included. It has no name.
    MorvanePointCloud(const MorvanePointCloud& source, std::span<const std::size_t> indices);

    /// Adds the shown points of `source`, or the listed ones, and the classes that this cloud lacks. An attribute
    /// survives only if both clouds have it. Earlier deletions become permanent. An empty cloud takes the origin of
    /// `source`, unless `keepOrigin`.
    void append(const MorvanePointCloud& source, bool keepOrigin = false,
                std::optional<std::span<const std::size_t>> indices = std::nullopt);

    // Attributes

    bool hasIntensity() const { return m_intensity.size() == pointCount(); }
    const std::vector<std::uint16_t>& intensity() const { return m_intensity; }
    std::vector<std::uint16_t>& intensity() { return m_intensity; }

    bool hasGpsTimes() const { return m_gpsTimes.size() == pointCount(); }
    const std::vector<double>& gpsTimes() const { return m_gpsTimes; }
    std::vector<double>& gpsTimes() { return m_gpsTimes; }
    bool gpsTimesRelative() const { return m_gpsTimesRelative; }
    void setGpsTimesRelative(bool relative) { m_gpsTimesRelative = relative; }

    bool hasReturns() const { return m_returns.size() == pointCount(); }
    const std::vector<std::uint8_t>& returns() const { return m_returns; }
    std::vector<std::uint8_t>& returns() { return m_returns; }

    // Classes

    const PointClasses& pointClasses() const { return m_pointClasses; }
    /// Changes made through this reference emit nothing.
    PointClasses& pointClasses() { return m_pointClasses; }

    /// Makes the table list exactly the codes of the stored points. Emits nothing.
    void rebuildPointClasses();
    /// Leaves an existing class as it is. Returns `code`.
    Code addPointClass(std::uint8_t code, const PointClass& pointClass);
    /// Adds the class under the first free user code. When none is free, returns 255, which the caller then shares.
    Code addUserPointClass(const PointClass& pointClass);
    /// Returns false when the class is unknown or nothing changes.
    bool setPointClassInfo(std::uint8_t code, const PointClass& pointClass);
    /// Classifies the listed points. `pointClass` is used only when the table lacks `code`.
    void setClassOfPoints(std::span<const std::size_t> indices, std::uint8_t code, const PointClass& pointClass = {});
    /// Moves all points of one class to another and drops the first. Returns whether anything changed; emits nothing.
    bool reassignPointClass(std::uint8_t from, std::uint8_t to);
    /// Drops the class and moves its points to `NA`. Returns whether the table had it.
    bool removePointClass(std::uint8_t code);
    /// If every point is black, paints those whose class has a default colour. Emits nothing.
    void colorByClassIfBlack();

    PointClassFilter editableClasses() const override { return PointClassFilter::fromVisibleClasses(*this); }
    void clear() override;
    void commitHistory() override;

Q_SIGNALS:
    void pointClassRenderChanged(MorvanePointCloud::Code code);
    void pointClassModelChanged(MorvanePointCloud::Code code);
    void pointClassesModelChanged();

protected:
    void partitionByHistoryLevel(std::size_t count, int level) override;

private:
    std::vector<std::uint16_t> m_intensity;
    std::vector<double> m_gpsTimes;
    std::vector<std::uint8_t> m_returns;
    bool m_gpsTimesRelative = false;
    PointClasses m_pointClasses;
};

/// A new cloud of the shown points of all `clouds`, named "A + B". Throws `std::runtime_error` for an empty list.
MorvanePointCloud::Ptr mergePointClouds(const MorvanePointCloud::Vector& clouds);

Q_DECLARE_METATYPE(MorvanePointCloud::Ptr)
