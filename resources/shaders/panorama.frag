uniform sampler2D image;
uniform float alpha;

in vec2 uv;

void main() {
    fragment_color = texture(image, uv) * vec4(1.0, 1.0, 1.0, alpha);
}
