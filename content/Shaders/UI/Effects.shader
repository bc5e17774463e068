// The material effects of UI graphics. Each effect turns on one keyword of its group, so effects on one graphic
// combine, in this order: the blur samples, the tone, the hue shift, the tint, the dissolve, the glint.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _ToneFactor 1
#pragma property _TintColor 1 1 1 1
#pragma property _TintFactor 1
#pragma property _BlurFactor 1
#pragma property _HueShift 0 0 0 0
#pragma property _NoiseTex texture
#pragma property _DissolveParams 0.5 0.1 0.5 0
#pragma property _DissolveEdgeColor 1 0.5 0 1
#pragma property _GlintParams 0.5 0.25 1 1
#pragma property _GlintDirection 1 0 0 0

uniform vec4 _Color;
uniform float _ToneFactor;
uniform vec4 _TintColor;
uniform float _TintFactor;
uniform float _BlurFactor;
uniform vec4 _HueShift;
uniform sampler2D _NoiseTex;
uniform vec4 _DissolveParams;
uniform vec4 _DissolveEdgeColor;
uniform vec4 _GlintParams;
uniform vec4 _GlintDirection;

#pragma fragment
#if defined(BLUR_FAST)
#define BLUR_REACH 1
#elif defined(BLUR_MEDIUM)
#define BLUR_REACH 2
#elif defined(BLUR_DETAIL)
#define BLUR_REACH 4
#endif

vec4 Sample(vec2 uv) {
#ifdef BLUR_REACH
    // Samples up to two texels apart, weighted by a tent.
    const int kBlurReach = BLUR_REACH;
    vec2 spacing = 2.0 * _BlurFactor / float(kBlurReach) / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int x = -kBlurReach; x <= kBlurReach; ++x) {
        for (int y = -kBlurReach; y <= kBlurReach; ++y) {
            float weight = float((kBlurReach + 1 - abs(x)) * (kBlurReach + 1 - abs(y)));
            sum += texture(_MainTex, uv + vec2(x, y) * spacing) * weight;
            weights += weight;
        }
    }
    return sum / weights;
#else
    return texture(_MainTex, uv);
#endif
}

vec3 ToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}

vec3 ToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

void main() {
    vec4 color = Sample(vUv) * vColor * _Color;

#if defined(TONE_GRAYSCALE)
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _ToneFactor);
#elif defined(TONE_SEPIA)
    vec3 sepia = vec3(dot(color.rgb, vec3(0.393, 0.769, 0.189)), dot(color.rgb, vec3(0.349, 0.686, 0.168)),
                      dot(color.rgb, vec3(0.272, 0.534, 0.131)));
    color.rgb = mix(color.rgb, min(sepia, 1.0), _ToneFactor);
#elif defined(TONE_NEGATIVE)
    color.rgb = mix(color.rgb, 1.0 - color.rgb, _ToneFactor);
#endif

#ifdef HUE_SHIFT
    vec3 hsv = ToHsv(color.rgb);
    hsv.x = fract(hsv.x + _HueShift.x);
    hsv.yz = clamp(hsv.yz + _HueShift.yz, 0.0, 1.0);
    color.rgb = ToRgb(hsv);
#endif

#if defined(TINT_MULTIPLY)
    color.rgb = mix(color.rgb, color.rgb * _TintColor.rgb, _TintFactor);
#elif defined(TINT_FILL)
    color.rgb = mix(color.rgb, _TintColor.rgb, _TintFactor);
#elif defined(TINT_ADD)
    color.rgb = min(color.rgb + _TintColor.rgb * _TintFactor, 1.0);
#elif defined(TINT_SUBTRACT)
    color.rgb = max(color.rgb - _TintColor.rgb * _TintFactor, 0.0);
#endif

#ifdef DISSOLVE
    // How far above the burning line the noise lies: at location 0 it is never below the edge, at 1 never above 0.
    float width = _DissolveParams.y;
    float above = texture(_NoiseTex, vUv).r + width - _DissolveParams.x * (1.0 + width);
    if (above <= 0.0) discard;
    if (above < width) {
        float edge = 1.0 - above / max(width, 1e-4);
        color.rgb = mix(color.rgb, _DissolveEdgeColor.rgb, _DissolveEdgeColor.a * edge);
        color.a *= clamp(above / max(width * _DissolveParams.z, 1e-4), 0.0, 1.0);
    }
#endif

#ifdef GLINT
    float along = dot(vUv - 0.5, _GlintDirection.xy) + 0.5;
    float halfWidth = _GlintParams.y / 2.0;
    float inBand = 1.0 - abs(along - _GlintParams.x) / max(halfWidth, 1e-4);
    float glint = clamp(inBand / max(_GlintParams.z, 1e-4), 0.0, 1.0);
    color.rgb = min(color.rgb + glint * _GlintParams.w, 1.0);
#endif

    fragColor = color;
    fragColor.a *= ClipAlpha();
}
