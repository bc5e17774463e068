// The all-purpose effect of UI images: the image's texture scrolls, tinted and brightened, through a mask; a second
// layer is added through its own mask; a dissolve noise eats the result from its lowest values up, with a glowing
// edge; a distortion texture bends the first two layers. Every texture has its "…_ST" and every layer that
// scrolls its speeds in texture units a second. A texture that is not set is white.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Diffuse_ST 1 1 0 0
#pragma property _Uspeed 0
#pragma property _Vspeed 0
#pragma property _Color 1 1 1 1
#pragma property _Brightness 1
#pragma property _DiffuseMaskTex texture
#pragma property _USpeed_diffusem 0
#pragma property _VSpeed_diffusem 0
#pragma property _SecondLayerTex texture
#pragma property _Uspeed_second 0
#pragma property _Vspeed_second 0
#pragma property _SecondLayerColor 1 1 1 0
#pragma property _SecondLayerBrightness 1
#pragma property _SecondLayerMaskTex texture
#pragma property _Uspeed_secondm 0
#pragma property _Vspeed_secondm 0
#pragma property _DissolveTex texture
#pragma property _Dissolve 0
#pragma property _DissolveColor 1 1 1 1
#pragma property _DissolveSize 0
#pragma property _DissolveBrightness 1
#pragma property _DissolveMaskTex texture
#pragma property _DistortTex texture
#pragma property _USpeed_distort 0
#pragma property _VSpeed_distort 0
#pragma property _ForceX 0
#pragma property _ForceY 0
#pragma property _DistortMaskTex texture

uniform vec4 _Diffuse_ST;
uniform float _Uspeed;
uniform float _Vspeed;
uniform vec4 _Color;
uniform float _Brightness;
uniform sampler2D _DiffuseMaskTex;
uniform vec4 _DiffuseMaskTex_ST;
uniform float _USpeed_diffusem;
uniform float _VSpeed_diffusem;
uniform sampler2D _SecondLayerTex;
uniform vec4 _SecondLayerTex_ST;
uniform float _Uspeed_second;
uniform float _Vspeed_second;
uniform vec4 _SecondLayerColor;
uniform float _SecondLayerBrightness;
uniform sampler2D _SecondLayerMaskTex;
uniform vec4 _SecondLayerMaskTex_ST;
uniform float _Uspeed_secondm;
uniform float _Vspeed_secondm;
uniform sampler2D _DissolveTex;
uniform vec4 _DissolveTex_ST;
uniform float _Dissolve;
uniform vec4 _DissolveColor;
uniform float _DissolveSize;
uniform float _DissolveBrightness;
uniform sampler2D _DissolveMaskTex;
uniform vec4 _DissolveMaskTex_ST;
uniform sampler2D _DistortTex;
uniform vec4 _DistortTex_ST;
uniform float _USpeed_distort;
uniform float _VSpeed_distort;
uniform float _ForceX;
uniform float _ForceY;
uniform sampler2D _DistortMaskTex;
uniform vec4 _DistortMaskTex_ST;

#pragma fragment
vec2 Layer(vec4 scaleOffset, float uSpeed, float vSpeed) {
    return vUv * scaleOffset.xy + scaleOffset.zw + uTime * vec2(uSpeed, vSpeed);
}

void main() {
    // Grey (0.5) in the distortion texture bends nothing.
    vec2 bend = (texture(_DistortTex, Layer(_DistortTex_ST, _USpeed_distort, _VSpeed_distort)).rg - 0.5) * 2.0;
    bend *= vec2(_ForceX, _ForceY) * texture(_DistortMaskTex, Layer(_DistortMaskTex_ST, 0.0, 0.0)).r;

    vec4 color = texture(_MainTex, Layer(_Diffuse_ST, _Uspeed, _Vspeed) + bend) * vColor * _Color;
    color.rgb *= _Brightness;
    color.a *= texture(_DiffuseMaskTex, Layer(_DiffuseMaskTex_ST, _USpeed_diffusem, _VSpeed_diffusem)).r;

    vec4 second = texture(_SecondLayerTex, Layer(_SecondLayerTex_ST, _Uspeed_second, _Vspeed_second) + bend);
    second.a *= texture(_SecondLayerMaskTex, Layer(_SecondLayerMaskTex_ST, _Uspeed_secondm, _Vspeed_secondm)).r;
    color.rgb += second.rgb * _SecondLayerColor.rgb * _SecondLayerBrightness * second.a * _SecondLayerColor.a;

    // At 1 everything is gone, the edge included; where the dissolve mask is black nothing dissolves.
    float noise = texture(_DissolveTex, Layer(_DissolveTex_ST, 0.0, 0.0)).r;
    float cut = _Dissolve * (1.0 + _DissolveSize);
    cut *= texture(_DissolveMaskTex, Layer(_DissolveMaskTex_ST, 0.0, 0.0)).r;
    if (cut > 0.0) {
        float left = noise - cut;
        if (left <= 0.0) discard;
        vec3 edge = _DissolveColor.rgb * _DissolveBrightness;
        if (left < _DissolveSize) color.rgb = mix(color.rgb, edge, _DissolveColor.a);
    }
    fragColor = color;
    fragColor.a *= ClipAlpha();
}
