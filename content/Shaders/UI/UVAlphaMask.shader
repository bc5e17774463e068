// A UI image faded by an alpha mask laid over its own sprite. "_UVRect" gives the sprite's corners in its
// texture, and "_UVScale" how much of the sprite's rectangle its texture rectangle fills.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _AlphaMaskTex texture
#pragma property _UVRect 0 0 1 1
#pragma property _UVScale 1 1 0 0

uniform vec4 _Color;
uniform sampler2D _AlphaMaskTex;
uniform vec4 _UVRect;
uniform vec4 _UVScale;

#pragma fragment
void main() {
    vec2 inSprite = (vUv - _UVRect.xy) / max(_UVRect.zw - _UVRect.xy, vec2(1e-6));
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
    fragColor.a *= texture(_AlphaMaskTex, inSprite * _UVScale.xy).a * ClipAlpha();
}
