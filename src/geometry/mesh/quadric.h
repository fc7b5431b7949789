#pragma once

#include <Eigen/Core>

#include <array>
#include <optional>

/// The sum of the squared distances to a set of planes, as a function of the position.
class Quadric {
public:
    Quadric() = default;

    /// Of the plane a x + b y + c z + d = 0.
    Quadric(double a, double b, double c, double d)
        : m_values{a * a, a * b, a * c, a * d, b * b, b * c, b * d, c * c, c * d, d * d} {}

    Quadric& operator+=(const Quadric& other) {
        for (std::size_t i = 0; i < m_values.size(); ++i)
            m_values[i] += other.m_values[i];
        return *this;
    }

    double cost(const Eigen::Vector3f& position) const {
        const auto& m = m_values;
        const double x = position.x(), y = position.y(), z = position.z();
        return m[0] * x * x + 2 * m[1] * x * y + 2 * m[2] * x * z + 2 * m[3] * x + m[4] * y * y + 2 * m[5] * y * z +
               2 * m[6] * y + m[7] * z * z + 2 * m[8] * z + m[9];
    }

    /// The cheapest position; none when the planes do not fix one.
    std::optional<Eigen::Vector3f> minimum() const {
        const double scale = determinant({0, 1, 2, 1, 4, 5, 2, 5, 7});
        if (scale == 0)
            return std::nullopt;
        const Eigen::Vector3d scaled(-determinant({1, 2, 3, 4, 5, 6, 5, 7, 8}),
                                     determinant({0, 2, 3, 1, 5, 6, 2, 7, 8}),
                                     -determinant({0, 1, 3, 1, 4, 6, 2, 5, 8}));
        return (scaled * (1 / scale)).cast<float>();
    }

private:
    /// Of the 3 x 3 matrix that holds these values, row by row.
    [[gnu::always_inline]] double determinant(const std::array<int, 9>& entries) const {
        const auto at = [&](int i) { return m_values[entries[i]]; };
        return at(0) * (at(4) * at(8) - at(5) * at(7)) - at(1) * (at(3) * at(8) - at(5) * at(6)) +
               at(2) * (at(3) * at(7) - at(4) * at(6));
    }

    std::array<double, 10> m_values = {}; ///< The upper triangle of a symmetric 4 x 4 matrix, row by row.
};
