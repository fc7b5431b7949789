uniform bool circle_enabled;
uniform bool shading_enabled;
uniform bool heightmap_enabled;
uniform bool heightmap_discrete;
uniform vec2 heightmap_render_limits;
uniform sampler1D colormap;
uniform bool custom_color_enabled;
uniform vec4 custom_color;
uniform vec4 select_color;
uniform bool color_based_selection_enabled;
uniform float color_based_selection_tolerance;
uniform vec4 color_based_selection_reference_color;

in vec3 position;
in vec3 color;
in vec3 normal;
in float selected;
in float value;

const float color_selection_weight = 0.8;

vec3 toLab(vec3 srgb) {
    const mat3 rowsToXyz = mat3(0.4124564, 0.3575761, 0.1804375,
                                0.2126729, 0.7151522, 0.0721750,
                                0.0193339, 0.1191920, 0.9503041);
    const vec3 white = vec3(0.9504, 1.0, 1.0888);
    vec3 linear = mix(srgb / 12.92, pow((srgb + 0.055) / 1.055, vec3(2.4)), greaterThan(srgb, vec3(0.04045)));
    vec3 xyz = linear * rowsToXyz / white;
    vec3 f = mix((903.3 * xyz + 16.0) / 116.0, pow(xyz, vec3(1.0 / 3.0)), greaterThan(xyz, vec3(0.008856)));
    return vec3(116.0 * f.y - 16.0, 500.0 * (f.x - f.y), 200.0 * (f.y - f.z));
}

bool resemblesReference() {
    float difference = distance(toLab(color), toLab(color_based_selection_reference_color.rgb));
    return difference / 100.0 <= color_based_selection_tolerance;
}

vec3 baseColor() {
    if (heightmap_enabled && heightmap_discrete)
        return texelFetch(colormap, int(value + 0.5) % textureSize(colormap, 0), 0).rgb;
    if (heightmap_enabled && isWithin(value, heightmap_render_limits))
        return textureLod(colormap, shareOf(value, heightmap_render_limits), 0.0).rgb;
    return custom_color_enabled ? blend(color, custom_color.rgb, custom_color.a) : color;
}

void main() {
    if ((circle_enabled && isOutsideDisc(gl_PointCoord)) || isClipped(position))
        discard;
    vec3 result = baseColor();
    if (shading_enabled)
        result = shaded(result, normal);
    if (selected > 0.5)
        result = blend(result, select_color.rgb, selection_weight);
    else if (color_based_selection_enabled && resemblesReference())
        result = blend(result, select_color.rgb, color_selection_weight);
    fragment_color = vec4(result, 1.0);
}
