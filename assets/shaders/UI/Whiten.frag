// Turns the picture into its own white silhouette as _WhiteAmount goes from 0 to 1.
uniform float _WhiteAmount;

void main() {
    vec4 color = Sample(uv) * tint;
    result = vec4(mix(color.rgb, vec3(color.a), _WhiteAmount), color.a);
}
