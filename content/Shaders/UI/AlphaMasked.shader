// A UI graphic whose alpha is multiplied by that of "_SoftMaskTex", a texture of the screen's size, at its pixel.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _SoftMaskTex texture

uniform vec4 _Color;
uniform sampler2D _SoftMaskTex;

#pragma fragment
void main() {
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
    fragColor.a *= texture(_SoftMaskTex, gl_FragCoord.xy / vec2(textureSize(_SoftMaskTex, 0))).a * ClipAlpha();
}
