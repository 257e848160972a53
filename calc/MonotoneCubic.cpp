// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MonotoneCubic.h"

#include <algorithm>
#include <cmath>

namespace vexno {
namespace {

// Tangent at an end point: the three-point estimate, kept from pointing
// against the data or overshooting the first interval.
double EndTangent(double h0, double h1, double d0, double d1)
{
    const double t = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
    if (t * d0 <= 0)
        return 0;
    if (d0 * d1 <= 0 && std::abs(t) > std::abs(3 * d0))
        return 3 * d0;
    return t;
}

}  // namespace

MonotoneCubic::MonotoneCubic(std::span<const CurvePoint> points) : points_(points.begin(), points.end())
{
    const std::size_t n = points_.size();
    tangents_.resize(n);
    if (n < 2)
        return;

    std::vector<double> widths(n - 1);
    std::vector<double> slopes(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        widths[k] = points_[k + 1].x - points_[k].x;
        slopes[k] = (points_[k + 1].y - points_[k].y) / widths[k];
    }
    if (n == 2) {
        tangents_[0] = tangents_[1] = slopes[0];
        return;
    }
    // Inner points: a weighted harmonic mean of the slopes either side, or
    // flat where the data turns, which is what keeps the curve monotone.
    for (std::size_t k = 1; k + 1 < n; ++k) {
        if (slopes[k - 1] * slopes[k] <= 0) {
            tangents_[k] = 0;
            continue;
        }
        const double w1 = 2 * widths[k] + widths[k - 1];
        const double w2 = widths[k] + 2 * widths[k - 1];
        tangents_[k] = (w1 + w2) / (w1 / slopes[k - 1] + w2 / slopes[k]);
    }
    tangents_[0] = EndTangent(widths[0], widths[1], slopes[0], slopes[1]);
    tangents_[n - 1] = EndTangent(widths[n - 2], widths[n - 3], slopes[n - 2], slopes[n - 3]);
}

double MonotoneCubic::FirstX() const
{
    return points_.empty() ? 0 : points_.front().x;
}

double MonotoneCubic::LastX() const
{
    return points_.empty() ? 0 : points_.back().x;
}

double MonotoneCubic::operator()(double x) const
{
    if (points_.size() < 2)
        return points_.empty() ? 0 : points_.front().y;
    x = std::clamp(x, FirstX(), LastX());
    // The interval [x_k, x_k+1] that holds x.
    const auto upper = std::upper_bound(points_.begin() + 1, points_.end() - 1, x,
                                        [](double value, const CurvePoint& p) { return value < p.x; });
    const std::size_t k = static_cast<std::size_t>(upper - points_.begin()) - 1;
    const CurvePoint& p0 = points_[k];
    const CurvePoint& p1 = points_[k + 1];
    const double h = p1.x - p0.x;
    const double t = (x - p0.x) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0.y + (t3 - 2 * t2 + t) * h * tangents_[k] + (-2 * t3 + 3 * t2) * p1.y +
           (t3 - t2) * h * tangents_[k + 1];
}

}  // namespace vexno
