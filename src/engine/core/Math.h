#pragma once

#include <cmath>
#include <numbers>

namespace afterhours {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

// Unlike std::clamp this is defined for a low above the high: the low is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Halves go to the even neighbour; values beyond the range of int saturate and NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);
float Repeat(float value, float length);
// The shorter way round, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// One step of a critically damped approach, which takes about `smoothTime`. The caller keeps `velocity`.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float delta) {
    const float omega = 2 / std::fmax(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * delta);
    const T offset = current - target;
    const T pull = (velocity + offset * omega) * delta;
    velocity = (velocity - pull * omega) * decay;
    return target + (offset + pull) * decay;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(SquaredLength()); }
    constexpr float SquaredLength() const { return x * x + y * y; }
    // Zero for a vector too short to have a direction.
    Vec2 Normalized() const;
    Vec2 Rotated(float degrees) const;
    // Counter-clockwise from the x axis.
    float Degrees() const { return std::atan2(y, x) * RadiansToDegrees; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec2 QuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t);

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vec4&) const = default;
};

// y runs up, so `min` is the bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, size}; }

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size / 2; }
    constexpr Vec2 PointAt(Vec2 fraction) const { return min + size * fraction; }
    constexpr bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    Rect Intersection(const Rect& other) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr bool operator==(const Rect&) const = default;
};

// Distances from the four sides of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Margins&) const = default;
};

// A 2D affine map, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Map(Vec2 point) const { return MapVector(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), Map(inner.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A map that flattens the plane has no inverse; everything is then taken to the origin.
    Affine Inverse() const;
    Rect Bounds(const Rect& rect) const;
};

// Everything on screen is laid out in these units, from the bottom left, whatever the window's size.
inline constexpr Vec2 ScreenSize{1920, 1080};

}  // namespace afterhours
