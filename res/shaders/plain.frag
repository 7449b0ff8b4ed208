void main() {
    pixel = texture(pages, place) * tint;
}
