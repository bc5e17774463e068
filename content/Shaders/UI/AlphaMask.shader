// A UI image faded by an alpha mask that covers a background rectangle. "_UVRect" gives the image's corners in
// its texture, "_ST" the image's rectangle within the background's unit square: scale x, scale y, offset x,
// offset y.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _AlphaMaskTex texture
#pragma property _UVRect 0 0 1 1
#pragma property _ST 1 1 0 0

uniform vec4 _Color;
uniform sampler2D _AlphaMaskTex;
uniform vec4 _UVRect;
uniform vec4 _ST;

#pragma fragment
void main() {
    vec2 inImage = (vUv - _UVRect.xy) / max(_UVRect.zw - _UVRect.xy, vec2(1e-6));
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
    fragColor.a *= texture(_AlphaMaskTex, _ST.zw + inImage * _ST.xy).a * ClipAlpha();
}
