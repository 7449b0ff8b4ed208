#version 300 es
// Stands before every fragment shader. All colours are premultiplied.
precision highp float;

uniform mediump sampler2DArray pages;
uniform vec4 parameters[2];

in vec3 place; // on the page; z is its layer
in vec4 tint;
in vec4 extra;

out vec4 pixel;
#line 1
