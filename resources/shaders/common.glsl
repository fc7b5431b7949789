// Precedes every fragment shader. Positions are offsets from the origin of the object that is drawn.

uniform bool bounding_box_enabled;
uniform mat4 bounding_box_T;
uniform mat4 modelView;

out vec4 fragment_color;

const float shade_factor = 0.8;
const float selection_weight = 0.3;

// Mixes the squares, which keeps the brightness.
vec3 blend(vec3 a, vec3 b, float weight) {
    return sqrt(mix(a * a, b * b, weight));
}

bool isClipped(vec3 position) {
    vec3 unit = (bounding_box_T * vec4(position, 1.0)).xyz;
    return bounding_box_enabled && (any(lessThan(unit, vec3(0.0))) || any(greaterThan(unit, vec3(1.0))));
}

bool isOutsideDisc(vec2 pointCoord) {
    return length(pointCoord - vec2(0.5)) > 0.5;
}

bool isWithin(float value, vec2 limits) {
    return value >= limits.x && value <= limits.y;
}

float shareOf(float value, vec2 limits) {
    return (value - limits.x) / (limits.y - limits.x);
}

vec3 faceNormal(vec3 position) {
    return normalize(cross(dFdx(position), dFdy(position)));
}

// The light is at the camera.
float lightOn(vec3 normal) {
    float facing = (modelView * vec4(normal, 0.0)).z / length(modelView[0].xyz);
    return clamp(gl_FrontFacing ? facing : -facing, 0.0, 1.0);
}

vec3 shaded(vec3 color, vec3 normal) {
    return blend(color, color * lightOn(normal), shade_factor);
}
