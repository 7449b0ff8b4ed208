// extra.x: the way from the middle of the wide band, in heights of the screen.
const float softness = 0.004;

vec4 brighten(vec4 color, float fromMiddle, float halfWidth) {
    float weight = 1.0 - smoothstep(halfWidth - softness, halfWidth + softness, abs(fromMiddle));
    return mix(color, 2.0 * color * color.a, weight);
}

void main() {
    pixel = brighten(brighten(texture(pages, place) * tint, extra.x, 0.07), extra.x + 0.2, 0.02);
}
