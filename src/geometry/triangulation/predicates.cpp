/*
 * Finds the sign of a determinant in plain doubles first, and again without rounding when the
 * estimate is too near zero to be sure of. Offset holds a point relative to the last argument and
 * takes either number type, so both passes use the same formulas. Exact does the slow pass, with
 * sums and products that all go through its `add`.
 */
#include "geometry/triangulation/predicates.h"

#include <QVarLengthArray>

#include <cmath>
#include <limits>

namespace algorithms::delaunay {
namespace {

/// Bounds the relative rounding error of either determinant.
constexpr double kErrorBound = 8 * std::numeric_limits<double>::epsilon();

/// A number held without rounding, as a sum of non-overlapping doubles of growing magnitude.
class Exact {
public:
    explicit Exact(double value = 0) { add(value); }

    // Zeros are not stored, so no terms means zero. Otherwise the last term outweighs the rest
    // together and gives the sign.
    int sign() const { return m_terms.isEmpty() ? 0 : m_terms.last() > 0 ? 1 : -1; }

    friend Exact operator+(Exact a, const Exact& b) {
        for (const double term : b.m_terms)
            a.add(term);
        return a;
    }

    friend Exact operator-(Exact a, const Exact& b) {
        for (const double term : b.m_terms)
            a.add(-term);
        return a;
    }

    friend Exact operator*(const Exact& a, const Exact& b) {
        Exact product;
        for (const double x : a.m_terms) {
            for (const double y : b.m_terms) {
                const double rounded = x * y;
                // The fused operation yields exactly what rounding took from x * y, so the two
                // terms add up to the true product.
                product.add(std::fma(x, y, -rounded));
                product.add(rounded);
            }
        }
        return product;
    }

private:
    void add(double carry) {
        if (carry == 0)
            return;
        int kept = 0;
        for (const double term : m_terms) {
            const double sum = carry + term;
            const double fromTerm = sum - carry;
            const double error = (carry - (sum - fromTerm)) + (term - fromTerm);
            // The rounding error stays behind as a term: adding 1 to 2^-60 leaves 2^-60 and
            // carries 1 on. `kept` never overtakes the reading position, so writing in place is
            // sound.
            if (error != 0)
                m_terms[kept++] = error;
            carry = sum;
        }
        m_terms.resize(kept);
        if (carry != 0)
            m_terms.append(carry);
    }

    QVarLengthArray<double, 16> m_terms;
};

template <typename Number>
struct Offset {
    Offset(const QPointF& point, const QPointF& origin)
        : x(Number(point.x()) - Number(origin.x())), y(Number(point.y()) - Number(origin.y())) {}

    Number squaredLength() const { return x * x + y * y; }
    Number cross(const Offset& other) const { return x * other.y - y * other.x; }
    // Not instantiated for Exact, which has no absolute value.
    Number crossMagnitude(const Offset& other) const { return std::abs(x * other.y) + std::abs(y * other.x); }

    Number x;
    Number y;
};

template <typename Number>
Number circleDeterminant(const Offset<Number>& a, const Offset<Number>& b, const Offset<Number>& c) {
    return a.squaredLength() * b.cross(c) + b.squaredLength() * c.cross(a) + c.squaredLength() * a.cross(b);
}

} // namespace

int orientation(const QPointF& a, const QPointF& b, const QPointF& c) {
    const Offset<double> u(a, c), v(b, c);
    // The comparison is strict, so when a equals c, and both sides are 0, the exact pass decides.
    if (const double estimate = u.cross(v); std::abs(estimate) > kErrorBound * u.crossMagnitude(v))
        return estimate > 0 ? 1 : -1;
    return Offset<Exact>(a, c).cross({b, c}).sign();
}

int circleSide(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& p) {
    const Offset<double> u(a, p), v(b, p), w(c, p);
    const double magnitude = u.squaredLength() * v.crossMagnitude(w) + v.squaredLength() * w.crossMagnitude(u) +
                             w.squaredLength() * u.crossMagnitude(v);
    // For (1, 0), (0, 1), (-1, 0) and p at the origin, the sum is 1 + 0 + 1 = 2, so p is inside.
    if (const double estimate = circleDeterminant(u, v, w); std::abs(estimate) > kErrorBound * magnitude)
        return estimate > 0 ? 1 : -1;
    return circleDeterminant<Exact>({a, p}, {b, p}, {c, p}).sign();
}

} // namespace algorithms::delaunay
