#pragma depth Off

#pragma fragment
void main() {
    fragColor = texture(_MainTex, vUv);
}
