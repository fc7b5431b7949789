#version 130

uniform bool enable_texture;
uniform sampler2D texture;

in vec3 color;
in vec2 uv;

out vec4 fragment_color;

vec3 blend(vec3 a, vec3 b, float x)
{
    return sqrt(a * a * (1.0 - x) + b * b * x);
}

void main()
{
    if (enable_texture)
    {
        vec4 texture_color = texture2D(texture, uv.st);
        fragment_color = vec4(blend(color, texture_color.rgb, texture_color.a), 1.0);
    }
    else
    {
        fragment_color = vec4(color, 1.0f);
    }
}
