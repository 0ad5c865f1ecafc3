// Swells the middle of the frame. The corners stay where they are, so nothing beyond the frame is asked for.
// intensity.xy holds left of and below the middle, intensity.zw right of and above it.
uniform vec4 intensity;

void main() {
    vec2 fromMiddle = uv * 2.0 - 1.0;
    vec2 strength = mix(intensity.xy, intensity.zw, step(0.0, fromMiddle));
    float swell = 2.0 - dot(fromMiddle, fromMiddle);
    result = Sample(uv - fromMiddle * swell * strength);
}
