// extra.xy: the way from the circle's centre, in radii.
void main() {
    float radii = length(extra.xy);
    float inside = clamp((1.0 - radii) / fwidth(radii) + 0.5, 0.0, 1.0);
    pixel = texture(pages, place) * tint * inside;
}
