uniform bool grid;
uniform bool shading_enabled;
uniform bool fill_colormap_enabled;
uniform bool cut_colormap_enabled;
uniform vec2 heatmap_fill_values;
uniform vec2 heatmap_cut_values;
uniform sampler1D fill_colormap;
uniform sampler1D cut_colormap;

in vec3 position;
in vec3 color;
in float value; // The height after, minus the height before.

// As bright as the surface is, so that its features stay recognisable.
vec3 heatColor(sampler1D colormap, float depth, vec2 limits) {
    float intensity = max(0.05, (color.r + color.g + color.b) / 3.0);
    return textureLod(colormap, depth < limits.y ? shareOf(depth, limits) : 1.0, 0.0).rgb * sqrt(intensity);
}

vec3 baseColor() {
    if (fill_colormap_enabled && value > heatmap_fill_values.x)
        return heatColor(fill_colormap, value, heatmap_fill_values);
    if (cut_colormap_enabled && -value > heatmap_cut_values.x)
        return heatColor(cut_colormap, -value, heatmap_cut_values);
    return color;
}

void main() {
    vec3 result = grid ? vec3(0.0) : baseColor();
    if (shading_enabled)
        result = shaded(result, faceNormal(position));
    if (isClipped(position))
        discard;
    fragment_color = vec4(result, 1.0);
}
