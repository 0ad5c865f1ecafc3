// Breathes between two brightnesses while _BlinkEnabled is 1. At a _BlinkSpeed of 2 one breath takes about 1.6 s.
uniform float _BlinkEnabled;
uniform float _MinBrightness;
uniform float _MaxBrightness;
uniform float _BlinkSpeed;

void main() {
    float wave = 0.5 + 0.5 * sin(shaderClock * _BlinkSpeed * 2.0);
    float brightness = mix(1.0, mix(_MinBrightness, _MaxBrightness, wave), _BlinkEnabled);
    vec4 picture = Sample(uv) * tint;
    result = vec4(min(picture.rgb * brightness, vec3(picture.a)), picture.a);
}
