// Makes the frame sway and its colours drift, slowly and without a change of brightness. At 0 it changes nothing.
uniform float _DistortionStrength;

// Turns a colour about the axis of the greys.
vec3 TurnHue(vec3 color, float angle) {
    const vec3 Grey = vec3(0.57735);
    return mix(Grey * dot(Grey, color), color, cos(angle)) + cross(Grey, color) * sin(angle);
}

void main() {
    // The root lets a first, weak cast be seen.
    float strength = sqrt(clamp(_DistortionStrength, 0.0, 1.0));
    vec2 fromCenter = (uv - 0.5) * vec2(pictureSize.x / pictureSize.y, 1.0);
    float rings = sin(length(fromCenter) * 9.0 - shaderClock * 1.8);

    vec2 sway = vec2(sin(uv.y * 11.0 + shaderClock * 1.7), cos(uv.x * 13.0 + shaderClock * 1.3));
    vec2 at = uv + strength * (0.014 * sway + 0.012 * rings * fromCenter);
    vec2 fringe = strength * 0.0015 * fromCenter;
    vec3 color = vec3(Sample(at + fringe).r, Sample(at).g, Sample(at - fringe).b);

    color = mix(vec3(dot(color, vec3(0.333))), color, 1.0 + 0.9 * strength);
    result = vec4(clamp(TurnHue(color, strength * 1.7 * rings), 0.0, 1.0), 1.0);
}
