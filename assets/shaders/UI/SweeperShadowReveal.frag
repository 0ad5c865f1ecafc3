// Uncovers a figure outwards from _RevealCenter as _RevealProgress goes from 0 to 1; what lies below the centre lags.
uniform float _RevealProgress;
uniform vec4 _RevealCenter;
uniform float _RevealRadius;
uniform float _EdgeSoftness;
uniform float _XStretch;
uniform float _YStretch;
uniform float _LowerBodyDelay;
uniform float _NoiseStrength;

float Ripple(vec2 at) {
    return 0.5 * (sin(at.x * 47.0 + 2.0 * sin(at.y * 23.0)) + sin(at.y * 59.0 + 2.0 * sin(at.x * 31.0)));
}

void main() {
    vec2 offset = uv - _RevealCenter.xy;
    float lag = max(-offset.y, 0.0) * _LowerBodyDelay;
    float away = length(offset / max(vec2(_XStretch, _YStretch), 0.0001)) + lag + Ripple(uv) * _NoiseStrength;

    float softness = max(_EdgeSoftness, 0.0001);
    float edge = mix(-softness - _NoiseStrength, _RevealRadius, _RevealProgress);
    result = Sample(uv) * tint * (1.0 - smoothstep(edge, edge + softness, away));
}
