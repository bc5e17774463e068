// A layered, animated effect over a UI graphic. Each texture layer has its scale and offset ("…_ST"), its
// parameters (U and V speeds in texture units a second of "_LoopTime", then U and V distortion), its channel (a
// vector that picks one) and its rotation ((cos, -sin, sin, cos) about the middle); a "…_POLAR" keyword reads it
// by angle and distance from the middle. The main layer, through its mask, is the effect; the add layer, through
// its mask, blends into it by "EFFECT_ADD" or "EFFECT_MULTIPLY", or covers it; the effect blends over the
// graphic's own pixels by "UI_ADD" or "UI_MULTIPLY", or covers them, unless "DISABLE_UI" leaves them out. Then
// the dissolve burns it ("_DissolveAmountParams": amount, edge width, edge softness), "COLOR_MIXING" leans the
// colours towards their luminance by "_Luminance", and "UI_ALPHACLIP" drops what is fainter than "_Cutoff".
#pragma blend [_SrcBlend] [_DstBlend]
#pragma colormask [_ColorMask]
#pragma property _MainTex texture
#pragma property _SrcBlend 1
#pragma property _DstBlend 10
#pragma property _ColorMask 15
#pragma property _Cutoff 0.001
#pragma property _LoopTime 0
#pragma property _EColor 1 1 1 1
#pragma property _EAddColor 1 1 1 1
#pragma property _DissolveColor 1 1 1 1
#pragma property _DissolveAmountParams 0 0 0 0
#pragma property _Luminance 0
#pragma property _EMainTex texture
#pragma property _MainTexAlphaChannel 0 0 0 1
#pragma property _MainTexRotVec 1 0 0 1
#pragma property _MaskTex texture
#pragma property _MaskTexChannel 1 0 0 0
#pragma property _MaskTexRotVec 1 0 0 1
#pragma property _EAddTex texture
#pragma property _AddTexAlphaChannel 0 0 0 1
#pragma property _AddTexRotVec 1 0 0 1
#pragma property _AddMaskTex texture
#pragma property _AddMaskTexChannel 1 0 0 0
#pragma property _AddMaskTexRotVec 1 0 0 1
#pragma property _DissolveTex texture
#pragma property _DissolveTexChannel 1 0 0 0
#pragma property _DissolveTexRotVec 1 0 0 1
#pragma property _DissolveMaskTex texture
#pragma property _DissolveMaskTexChannel 1 0 0 0
#pragma property _DissolveMaskTexRotVec 1 0 0 1
#pragma property _DistortTex texture
#pragma property _DistortTexChannel 1 0 0 0
#pragma property _DistortTexRotVec 1 0 0 1

uniform float _Cutoff;
uniform float _LoopTime;
uniform vec4 _EColor;
uniform vec4 _EAddColor;
uniform vec4 _DissolveColor;
uniform vec4 _DissolveAmountParams;
uniform float _Luminance;

uniform sampler2D _EMainTex;
uniform vec4 _EMainTex_ST;
uniform vec4 _EMainParams;
uniform vec4 _MainTexAlphaChannel;
uniform vec4 _MainTexRotVec;
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_ST;
uniform vec4 _MaskParams;
uniform vec4 _MaskTexChannel;
uniform vec4 _MaskTexRotVec;
uniform sampler2D _EAddTex;
uniform vec4 _EAddTex_ST;
uniform vec4 _EAddParams;
uniform vec4 _AddTexAlphaChannel;
uniform vec4 _AddTexRotVec;
uniform sampler2D _AddMaskTex;
uniform vec4 _AddMaskTex_ST;
uniform vec4 _AddMaskParams;
uniform vec4 _AddMaskTexChannel;
uniform vec4 _AddMaskTexRotVec;
uniform sampler2D _DissolveTex;
uniform vec4 _DissolveTex_ST;
uniform vec4 _DissolveParams;
uniform vec4 _DissolveTexChannel;
uniform vec4 _DissolveTexRotVec;
uniform sampler2D _DissolveMaskTex;
uniform vec4 _DissolveMaskTex_ST;
uniform vec4 _DissolveMaskParams;
uniform vec4 _DissolveMaskTexChannel;
uniform vec4 _DissolveMaskTexRotVec;
uniform sampler2D _DistortTex;
uniform vec4 _DistortTex_ST;
uniform vec4 _DistortParams;
uniform vec4 _DistortTexChannel;
uniform vec4 _DistortTexRotVec;

#pragma fragment
// Where a layer reads: turned about the middle, in polar coordinates at will, scaled, offset, scrolled and bent.
vec2 LayerUv(vec4 scaleOffset, vec4 params, vec4 rotation, bool polar, vec2 bend) {
    vec2 uv = vUv - 0.5;
    uv = vec2(rotation.x * uv.x + rotation.y * uv.y, rotation.z * uv.x + rotation.w * uv.y);
    uv = polar ? vec2(atan(uv.y, uv.x) / 6.2831853 + 0.5, length(uv) * 2.0) : uv + 0.5;
    return uv * scaleOffset.xy + scaleOffset.zw + params.xy * _LoopTime + bend * params.zw;
}

bool Polar(int layer) {
    bool polar[7] = bool[7](false, false, false, false, false, false, false);
#ifdef MAIN_POLAR
    polar[0] = true;
#endif
#ifdef MASK_POLAR
    polar[1] = true;
#endif
#ifdef ADD_POLAR
    polar[2] = true;
#endif
#ifdef ADD_MASK_POLAR
    polar[3] = true;
#endif
#ifdef DISSOLVE_POLAR
    polar[4] = true;
#endif
#ifdef DISSOLVE_MASK_POLAR
    polar[5] = true;
#endif
#ifdef DISTROT_POLAR
    polar[6] = true;
#endif
    return polar[layer];
}

void main() {
    vec2 bend = vec2(0.0);
#ifdef ENABLE_DISTORT_MOUDLE
    vec2 distortUv = LayerUv(_DistortTex_ST, vec4(_DistortParams.xy, 0.0, 0.0), _DistortTexRotVec, Polar(6), bend);
    bend = vec2((dot(texture(_DistortTex, distortUv), _DistortTexChannel) - 0.5) * _DistortParams.z);
#endif

    vec4 mainLayer = texture(_EMainTex, LayerUv(_EMainTex_ST, _EMainParams, _MainTexRotVec, Polar(0), bend));
    vec4 effect = vec4(mainLayer.rgb, dot(mainLayer, _MainTexAlphaChannel)) * _EColor;
    vec2 maskUv = LayerUv(_MaskTex_ST, _MaskParams, _MaskTexRotVec, Polar(1), bend);
    effect.a *= dot(texture(_MaskTex, maskUv), _MaskTexChannel);

#ifdef ENABLE_ADD_MOUDLE
    vec4 add = texture(_EAddTex, LayerUv(_EAddTex_ST, _EAddParams, _AddTexRotVec, Polar(2), bend));
    vec2 addMaskUv = LayerUv(_AddMaskTex_ST, _AddMaskParams, _AddMaskTexRotVec, Polar(3), bend);
    float addAlpha = dot(add, _AddTexAlphaChannel) * dot(texture(_AddMaskTex, addMaskUv), _AddMaskTexChannel);
    vec3 added = add.rgb * _EAddColor.rgb;
    addAlpha *= _EAddColor.a;
#if defined(EFFECT_ADD)
    effect.rgb += added * addAlpha;
#elif defined(EFFECT_MULTIPLY)
    effect.rgb *= mix(vec3(1.0), added, addAlpha);
#else
    effect = vec4(mix(effect.rgb, added, addAlpha), max(effect.a, addAlpha));
#endif
#endif

    vec4 ui = texture(_MainTex, vUv) * vColor;
    vec4 color;
#if defined(DISABLE_UI)
    color = vec4(effect.rgb, effect.a * vColor.a);
#elif defined(UI_ADD)
    color = vec4(ui.rgb + effect.rgb * effect.a, ui.a);
#elif defined(UI_MULTIPLY)
    color = vec4(ui.rgb * mix(vec3(1.0), effect.rgb, effect.a), ui.a);
#else
    color = vec4(mix(ui.rgb, effect.rgb, effect.a), ui.a);
#endif

#ifdef ENABLE_DISSOLVE_MOUDLE
    // At amount 1 everything is gone, the edge included.
    vec2 dissolveUv = LayerUv(_DissolveTex_ST, _DissolveParams, _DissolveTexRotVec, Polar(4), bend);
    vec2 dissolveMaskUv =
        LayerUv(_DissolveMaskTex_ST, _DissolveMaskParams, _DissolveMaskTexRotVec, Polar(5), bend);
    float noise = dot(texture(_DissolveTex, dissolveUv), _DissolveTexChannel);
    float amount = _DissolveAmountParams.x;
    amount *= dot(texture(_DissolveMaskTex, dissolveMaskUv), _DissolveMaskTexChannel);
    float width = _DissolveAmountParams.y;
    float above = noise + width - amount * (1.0 + width);
    if (amount > 0.0 && above <= 0.0) discard;
    if (amount > 0.0 && above < width) {
        color.rgb = mix(color.rgb, _DissolveColor.rgb, _DissolveColor.a * (1.0 - above / max(width, 1e-4)));
        color.a *= clamp(above / max(width * _DissolveAmountParams.z, 1e-4), 0.0, 1.0);
    }
#endif

#ifdef COLOR_MIXING
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _Luminance);
#endif

    color.a *= ClipAlpha();
#ifdef UI_ALPHACLIP
    if (color.a < _Cutoff) discard;
#endif
    fragColor = color;
}
