// SPDX-License-Identifier: GPL-3.0-or-later
// A smooth curve through points that never overshoots them: a cubic
// Hermite spline with Fritsch-Butland tangents (the "PCHIP" rule). Where the
// points fall, the curve falls; between two equal points it stays flat.
#pragma once

#include <span>
#include <vector>

namespace vexno {

struct CurvePoint {
    double x;
    double y;
};

class MonotoneCubic {
public:
    MonotoneCubic() = default;
    // The points in order of strictly rising x; at least two.
    explicit MonotoneCubic(std::span<const CurvePoint> points);

    double FirstX() const;
    double LastX() const;
    // The curve's value at x; x is held to [FirstX(), LastX()].
    double operator()(double x) const;

private:
    std::vector<CurvePoint> points_;
    std::vector<double> tangents_;
};

}  // namespace vexno
