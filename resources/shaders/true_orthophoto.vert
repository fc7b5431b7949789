#version 130

uniform mat4 T;

in vec3 vertexPosition;
in vec3 vertexColor;
in vec2 vertexUv;

out vec3 color;
out vec2 uv;

void main()
{
    color = vertexColor;
    uv = vertexUv;
    gl_Position = T * vec4(vertexPosition, 1.0);
}
