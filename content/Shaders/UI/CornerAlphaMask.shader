// A UI quad faded by an alpha mask stretched over it, found by the corner coordinates in its second texture
// coordinates: (0, 0) at the bottom left, (1, 1) at the top right.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _AlphaMaskTex texture

uniform vec4 _Color;
uniform sampler2D _AlphaMaskTex;

#pragma fragment
void main() {
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
    fragColor.a *= texture(_AlphaMaskTex, fract(vUv1.xy)).a * ClipAlpha();
}
