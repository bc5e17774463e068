#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Back
#pragma property _MainTex texture

#pragma fragment
void main() {
    fragColor = texture(_MainTex, vUv);
}
