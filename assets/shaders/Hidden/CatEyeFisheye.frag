// Swells the frame around _Center, and blacks out all but an eye-shaped slit there: as wide as the frame, and
// _CatEyeHeight of it high.
uniform vec4 _Center;
uniform vec4 _Intensity;
uniform float _CatEyeHeight;
uniform float _EdgeSoftness;

void main() {
    vec2 fromCenter = (uv - _Center.xy) * 2.0;
    float swell = max(2.0 - dot(fromCenter, fromCenter), 0.0);
    vec4 seen = Sample(uv - fromCenter * swell * _Intensity.xy);

    float lid = _CatEyeHeight * (1.0 - fromCenter.x * fromCenter.x);
    float inside = smoothstep(0.0, max(_EdgeSoftness, 0.0001), (lid - abs(fromCenter.y)) * 0.5);
    result = vec4(seen.rgb * inside, 1.0);
}
