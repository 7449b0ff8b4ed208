#version 300 es

// The painter has transformed everything already.
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec3 vertexPlace;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in vec4 vertexExtra;

out vec3 place;
out vec4 tint;
out vec4 extra;

void main() {
    place = vertexPlace;
    tint = vertexTint;
    extra = vertexExtra;
    gl_Position = vec4(vertexPosition, 0.0, 1.0);
}
