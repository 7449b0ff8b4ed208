// Lets through the pixels that a clip's stencil covers.
void main() {
    float alphaThreshold = parameters[0].x;

    pixel = texture(pages, place) * tint;
    if (pixel.a <= alphaThreshold) discard;
}
