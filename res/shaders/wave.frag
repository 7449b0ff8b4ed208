// extra.xy: (u, v) in the whole picture, v from its top. extra.zw: the v of this tile's top and bottom.
void main() {
    float height = parameters[0].x;
    float phase = parameters[0].y;
    float halfWaves = parameters[0].z;
    float offset = parameters[0].w;
    float pictureRows = parameters[1].x;
    float alphaCut = parameters[1].y;
    bool uncoloured = parameters[1].z > 0.5;
    bool flatColoured = parameters[1].w > 0.5;

    float v = extra.y - offset + height * sin(phase + extra.x * 3.1415 * halfWaves);
    v = min(v, 1.0 - 0.5 / pictureRows);
    float shift = (v - extra.y) * pictureRows / float(textureSize(pages, 0).y);
    vec4 color = texture(pages, place + vec3(0.0, shift, 0.0));

    // What lies outside this tile is another tile's to draw.
    if (v < extra.z || v >= extra.w || color.a <= alphaCut) discard;
    pixel = uncoloured ? color : flatColoured ? tint * color.a : tint * color;
}
