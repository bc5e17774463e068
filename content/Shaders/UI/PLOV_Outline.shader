// Outlines what a UI graphic shows. Its mesh has grown outwards by the outline width; vUv1.xy and vUv2.xy are the
// corners of each triangle's texture box from before the growth, and "_MainTexRatio" is the texture's size in
// texels, so the outline reaches "_OutlineWidth" texels beyond the content, softened over "_GaussianWidth" more.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _OutlineColor 1 1 1 1
#pragma property _OutlineWidth 1
#pragma property _GaussianWidth 0
#pragma property _GaussianPower 1
#pragma property _MainTexRatio 64 64 1 1

uniform vec4 _Color;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _GaussianWidth;
uniform float _GaussianPower;
uniform vec4 _MainTexRatio;

#pragma fragment
// The alpha of the content at a texture coordinate, none outside its box.
float ContentAlpha(vec2 uv) {
    vec2 inside = step(vUv1.xy, uv) * step(uv, vUv2.xy);
    return texture(_MainTex, uv).a * inside.x * inside.y;
}

void main() {
    vec4 content = texture(_MainTex, vUv) * vColor * _Color;
    content.a *= ContentAlpha(vUv) / max(texture(_MainTex, vUv).a, 1e-6);

    vec2 texel = 1.0 / max(_MainTexRatio.xy, vec2(1.0));
    float reach = max(_OutlineWidth, 0.0);
    float outline = 0.0;
    for (int i = 0; i < 16; ++i) {
        float angle = 6.2831853 * float(i) / 16.0;
        vec2 direction = vec2(cos(angle), sin(angle)) * texel;
        outline = max(outline, ContentAlpha(vUv + direction * reach));
        outline = max(outline, ContentAlpha(vUv + direction * reach * 0.5));
        if (_GaussianWidth > 0.0) {
            float soft = ContentAlpha(vUv + direction * (reach + _GaussianWidth));
            outline = max(outline, soft * 0.5);
        }
    }
    outline = pow(clamp(outline, 0.0, 1.0), 1.0 / max(_GaussianPower, 1e-3));

    vec4 edge = vec4(_OutlineColor.rgb, _OutlineColor.a * outline * vColor.a);
    fragColor = mix(edge, vec4(content.rgb, 1.0), content.a);
    fragColor.a = max(content.a, edge.a) * ClipAlpha();
}
