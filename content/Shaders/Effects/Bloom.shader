// The five passes of a camera's bloom, over a triangle that covers the target: its coordinates come from the
// positions. The bloom sets every value as a global one: "_Threshold" (threshold, threshold - knee, 2 knee,
// 0.25 / knee), "_Params" (clamp, sample scale), "_Bloom_Settings" (sample scale, intensity - 1, dirt intensity,
// levels), "_Bloom_Color", "_Bloom_DirtTileOffset", "_Dithering_Coords" and the textures.
#pragma depth Off

uniform sampler2D _BloomTex;
uniform sampler2D _Bloom_DirtTex;
uniform sampler2D _DitheringTex;
uniform vec4 _Threshold;
uniform vec4 _Params;
uniform vec4 _Bloom_Settings;
uniform vec4 _Bloom_Color;
uniform vec4 _Bloom_DirtTileOffset;
uniform vec4 _Dithering_Coords;

#ifdef VERTEX
void FullscreenVertex() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
#else
vec2 TexelOf(sampler2D source) {
    return 1.0 / vec2(textureSize(source, 0));
}

// The mean of four samples a texel off each corner: half the size without losing what lies between.
vec3 DownSampleBox(sampler2D source, vec2 uv) {
    vec4 d = TexelOf(source).xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
    return (texture(source, uv + d.xy).rgb + texture(source, uv + d.zy).rgb + texture(source, uv + d.xw).rgb +
            texture(source, uv + d.zw).rgb) * 0.25;
}

// The same, spread by the sample scale, for the way up.
vec3 UpSampleBox(sampler2D source, vec2 uv, float scale) {
    vec4 d = TexelOf(source).xyxy * vec4(-1.0, -1.0, 1.0, 1.0) * (scale * 0.5);
    return (texture(source, uv + d.xy).rgb + texture(source, uv + d.zy).rgb + texture(source, uv + d.xw).rgb +
            texture(source, uv + d.zw).rgb) * 0.25;
}

// Keeps what is brighter than the threshold, with a quadratic knee below it.
vec3 SoftThreshold(vec3 color) {
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Threshold.y, 0.0, _Threshold.z);
    soft = _Threshold.w * soft * soft;
    return color * max(soft, brightness - _Threshold.x) / max(brightness, 0.0001);
}
#endif

#pragma pass CopyStd
#pragma vertex
void main() { FullscreenVertex(); }
#pragma fragment
void main() {
    fragColor = texture(_MainTex, vUv);
}

#pragma pass PreFilter4
#pragma vertex
void main() { FullscreenVertex(); }
#pragma fragment
void main() {
    fragColor = vec4(SoftThreshold(min(DownSampleBox(_MainTex, vUv), vec3(_Params.x))), 1.0);
}

#pragma pass DownSample4
#pragma vertex
void main() { FullscreenVertex(); }
#pragma fragment
void main() {
    fragColor = vec4(DownSampleBox(_MainTex, vUv), 1.0);
}

#pragma pass UpSamplebox
#pragma vertex
void main() { FullscreenVertex(); }
#pragma fragment
void main() {
    fragColor = vec4(UpSampleBox(_MainTex, vUv, _Params.y) + texture(_BloomTex, vUv).rgb, 1.0);
}

#pragma pass Final
#pragma vertex
void main() { FullscreenVertex(); }
#pragma fragment
void main() {
    vec4 base = texture(_MainTex, vUv);
    vec3 bloom = UpSampleBox(_BloomTex, vUv, _Bloom_Settings.x) * _Bloom_Settings.y;
    vec3 dirt = texture(_Bloom_DirtTex, vUv * _Bloom_DirtTileOffset.xy + _Bloom_DirtTileOffset.zw).rgb;
    vec3 color = base.rgb + bloom * _Bloom_Color.rgb + bloom * dirt * _Bloom_Settings.z;
    // A triangular noise of one step of eight bits at most hides the bands of a slow gradient.
    float noise = texture(_DitheringTex, vUv * _Dithering_Coords.xy + _Dithering_Coords.zw).a * 2.0 - 1.0;
    noise = sign(noise) * (1.0 - sqrt(1.0 - abs(noise)));
    fragColor = vec4(color + noise / 255.0, base.a);
}
