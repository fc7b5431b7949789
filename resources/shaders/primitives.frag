uniform bool circle_enabled;
uniform bool shading_enabled;
uniform bool constant_color_enabled;
uniform vec4 constant_color;

in vec3 position;
in vec3 color;

void main() {
    fragment_color = constant_color_enabled ? constant_color : vec4(color, 1.0);
    // The light is overhead.
    if (shading_enabled)
        fragment_color.rgb = blend(fragment_color.rgb, fragment_color.rgb * sqrt(abs(faceNormal(position).z)), shade_factor);
    if ((circle_enabled && isOutsideDisc(gl_PointCoord)) || isClipped(position))
        discard;
}
