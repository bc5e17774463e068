#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1

uniform vec4 _Color;

#pragma fragment
void main() {
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
    fragColor.a *= ClipAlpha();
}
