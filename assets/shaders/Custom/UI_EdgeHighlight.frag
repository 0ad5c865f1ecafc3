// A glow around whatever the picture shows. It needs a transparent margin to spread into.
uniform float _OutlineWidth;
uniform float _GlowIntensity;
uniform float _GlowFalloff;
uniform vec4 _GlowColor;

const int Directions = 12;
const float PixelsPerWidth = 4.0;

void main() {
    vec2 reach = _OutlineWidth * PixelsPerWidth / pictureSize;
    float nearby = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = 6.2831853 * float(i) / float(Directions);
        // Every other sample lies nearer, which grades the glow without a second ring.
        nearby += Sample(uv + vec2(cos(angle), sin(angle)) * reach * (i % 2 == 0 ? 1.0 : 0.6)).a;
    }
    float glow = pow(clamp(nearby / float(Directions) * 1.5 * _GlowIntensity, 0.0, 1.0), max(_GlowFalloff, 0.01));
    vec4 picture = Sample(uv);
    result = picture * tint + vec4(_GlowColor.rgb, 1.0) * glow * _GlowColor.a * (1.0 - picture.a) * tint.a;
}
