#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma depth Off
#pragma property _MainTex texture

#pragma fragment
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
    fragColor.a *= ClipAlpha();
}
