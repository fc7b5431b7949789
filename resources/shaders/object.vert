// The vertex stage of every program. What a fragment stage does not read, the linker drops.

uniform mat4 modelViewProjection;

in vec3 vertexPosition;
in vec3 vertexColor;
in vec3 vertexNormal;
in vec2 vertexUv;
in float vertexSelected;
in float vertexValue;

out vec3 position;
out vec3 color;
out vec3 normal;
out vec2 uv;
out float selected;
out float value;

void main() {
    position = vertexPosition;
    color = vertexColor;
    normal = vertexNormal;
    uv = vertexUv;
    selected = vertexSelected;
    value = vertexValue;
    gl_Position = modelViewProjection * vec4(vertexPosition, 1.0);
}
