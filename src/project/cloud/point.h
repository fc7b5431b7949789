/// The record of one cloud point or mesh vertex.
#pragma once

#include <Eigen/Core>
#include <QRgb>

#include <cstdint>
#include <type_traits>

/// The position is an offset from the origin of the owning cloud. The layout is fixed: arrays of these records go to
/// the graphics card as they are, and `flags` goes to the project file whole.
struct PointXYZRGBL {
    static constexpr std::uint32_t kHistoryLevelMask = 0xff;
    static constexpr int kClassShift = 13;
    static constexpr std::uint32_t kClassMask = 0xffu << kClassShift;
    static constexpr std::uint32_t kSelectedBit = 1u << 31;

    float x = 0, y = 0, z = 0;
    float w = 1;
    QRgb color = 0xff000000; ///< 0xAARRGGBB; in memory blue, green, red, alpha.
    std::uint32_t flags = 0;
    float nx = 0, ny = 0, nz = 0; ///< Meaningful only in a cloud that has normals.
    float confidence = 0;
    float scale = 0;

    Eigen::Vector3f position() const { return {x, y, z}; }
    void setPosition(const Eigen::Vector3f& position) {
        x = position.x();
        y = position.y();
        z = position.z();
    }
    /// Adds in double and rounds once.
    void translate(const Eigen::Vector3d& offset) {
        x = static_cast<float>(x + offset.x());
        y = static_cast<float>(y + offset.y());
        z = static_cast<float>(z + offset.z());
    }

    Eigen::Vector3f normal() const { return {nx, ny, nz}; }
    void setNormal(const Eigen::Vector3f& normal) {
        nx = normal.x();
        ny = normal.y();
        nz = normal.z();
    }

    int red() const { return qRed(color); }
    int green() const { return qGreen(color); }
    int blue() const { return qBlue(color); }
    int alpha() const { return qAlpha(color); }
    /// Keeps the alpha.
    void setRgb(int red, int green, int blue) { color = qRgba(red, green, blue, alpha()); }

    /// The last history state in which the point is shown.
    int historyLevel() const { return static_cast<int>(flags & kHistoryLevelMask); }
    void setHistoryLevel(int level) { flags = (flags & ~kHistoryLevelMask) | static_cast<std::uint8_t>(level); }

    std::uint8_t classCode() const { return static_cast<std::uint8_t>(flags >> kClassShift); }
    void setClassCode(std::uint8_t code) { flags = (flags & ~kClassMask) | (std::uint32_t{code} << kClassShift); }

    bool isSelected() const { return (flags & kSelectedBit) != 0; }
    void setSelected(bool selected) { flags = selected ? flags | kSelectedBit : flags & ~kSelectedBit; }

    bool operator==(const PointXYZRGBL&) const = default;
};

static_assert(sizeof(PointXYZRGBL) == 44 && std::is_trivially_copyable_v<PointXYZRGBL>);
