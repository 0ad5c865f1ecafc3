// Wipes the picture away from the right as _Progress goes from 0 to 1.
uniform float _Progress;
uniform float _Softness;

void main() {
    float softness = max(_Softness, 0.0001);
    float edge = mix(1.0 + softness, 0.0, _Progress);
    result = Sample(uv) * tint * (1.0 - smoothstep(edge - softness, edge, uv.x));
}
