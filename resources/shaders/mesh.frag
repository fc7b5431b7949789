uniform mat4 model;
uniform bool grid;
uniform bool shading_enabled;
uniform bool heightmap_enabled;
uniform vec2 heightmap_render_limits;
uniform sampler1D colormap;
uniform bool texture_enabled;
uniform sampler2D image;
// Of the texture's own weights: 0 draws with another texture's code what a transparent one draws.
uniform float texture_weight;
uniform bool custom_color_enabled;
uniform vec4 custom_color;
uniform vec4 select_color;

in vec3 position;
in vec3 color;
in vec2 uv;
in float selected;

vec3 baseColor() {
    vec3 result = custom_color_enabled ? custom_color.rgb : color;
    if (texture_enabled) {
        vec4 texel = texture(image, uv);
        result = blend(result, texel.rgb, texel.a * texture_weight);
    }
    float height = (model * vec4(position, 1.0)).z;
    if (heightmap_enabled && isWithin(height, heightmap_render_limits))
        result = textureLod(colormap, shareOf(height, heightmap_render_limits), 0.0).rgb;
    return result;
}

void main() {
    vec3 result = grid ? vec3(0.0) : baseColor();
    if (shading_enabled)
        result = blend(vec3(0.0), result, mix(1.0, lightOn(faceNormal(position)), shade_factor));
    if (selected != 0.0)
        result = blend(result, select_color.rgb, selection_weight);
    if (isClipped(position))
        discard;
    fragment_color = vec4(result, 1.0);
}
