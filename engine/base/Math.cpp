/*
 * Does the geometry behind movement and transforms: stepping and blending points, building and
 * reading back rotations, and combining affine matrices. Quaternions are taken to be of unit
 * length, which rotate and eulerAngles rely on. Affine::compose turns a rotation into matrix
 * columns through Quat::rotate, and products and inverses then work on the matrix alone.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace engine {

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 d = target - current;
    float sq = d.sqrLength();
    // Comparing squares saves a root, and the zero test also guards the division below. From 0 to
    // 10 with a limit of 3, 100 exceeds 9, so the result is 0 + 10 / 10 * 3 = 3.
    if (sq == 0.f || (maxDistance >= 0.f && sq <= maxDistance * maxDistance)) return target;
    float len = std::sqrt(sq);
    return current + d / len * maxDistance;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return a + (b - a) * t;
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return a + (b - a) * t;
}

Quat Quat::axisAngle(Vec3 axis, float deg) {
    float len = axis.length();
    // An axis of no length has no direction, so the result is the identity instead of a division
    // by zero.
    if (len == 0.f) return {};
    axis = axis / len;
    float half = deg * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // About z first, then x, then y: q = qy * qx * qz.
    Quat qx = axisAngle({1, 0, 0}, xDeg);
    Quat qy = axisAngle({0, 1, 0}, yDeg);
    Quat qz = axisAngle({0, 0, 1}, zDeg);
    return qy * qx * qz;
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    // v' = q v q^-1, expanded.
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.f;
    return v + t * w + cross(u, t);
}

namespace {
float wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    // Angles a hair below a full turn snap to 0, so -0.00001 reads as 0 and not as nearly 360.
    if (r >= 360.f - 1e-4f) r = 0.f;
    return r;
}
}  // namespace

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): the matrix R = Ry * Rx * Rz.
    float m12 = 2.f * (y * z - w * x);  // row 1, column 2
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    float sx = std::clamp(-m12, -1.f, 1.f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        az = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    } else {
        // Gimbal lock: fold the z angle into y.
        ay = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        az = 0.f;
    }
    return {wrap360(ax * kRadToDeg), wrap360(ay * kRadToDeg), wrap360(az * kRadToDeg)};
}

bool approxEqual(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value.
    return std::fabs(a.dot(b)) > 1.f - 1e-6f;
}

Affine Affine::compose(Vec3 position, Quat q, Vec3 scale) {
    Affine a;
    // Each column is where one axis ends up, so scale acts before rotation.
    Vec3 cols[3] = {q.rotate({1, 0, 0}) * scale.x, q.rotate({0, 1, 0}) * scale.y,
                    q.rotate({0, 0, 1}) * scale.z};
    for (int c = 0; c < 3; ++c) {
        a.m[0][c] = cols[c].x;
        a.m[1][c] = cols[c].y;
        a.m[2][c] = cols[c].z;
    }
    a.t = position;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The product applies `o` first and then this transform, so the translation of `o` goes
    // through the whole of this one.
    r.t = apply(o.t);
    return r;
}

Vec3 Affine::applyLinear(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::apply(Vec3 p) const {
    return applyLinear(p) + t;
}

Affine Affine::inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    // For a composed transform the determinant is the product of the three scales: 0.00001 on each
    // axis gives 1e-15 and counts as collapsed.
    if (std::fabs(det) < 1e-12f) {
        // A collapsed scale has no inverse; undo only the translation.
        r.t = -t;
        return r;
    }
    float inv = 1.f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Solving p' = M p + t for p gives a translation of -(M^-1 t), so the linear part must be
    // complete by now.
    r.t = -r.applyLinear(t);
    return r;
}

}  // namespace engine
