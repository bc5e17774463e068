#pragma queue 2000
#pragma cull Back
#pragma depth Write
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1

uniform vec4 _Color;

#pragma fragment
void main() {
    fragColor = vec4((texture(_MainTex, vUv) * vColor * _Color).rgb, 1.0);
}
