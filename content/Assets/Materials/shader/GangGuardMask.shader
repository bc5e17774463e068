// Drawn in place of every material of the masked layer: white wherever something covers the picture.
#pragma name Hidden/GangGuardMask
#pragma property _MainTex texture

#pragma fragment
void main() {
    fragColor = vec4(1.0, 1.0, 1.0, texture(_MainTex, vUv).a * vColor.a);
}
