// Turns a mirrored picture into water: waves bend it, and it darkens towards the viewer.
#pragma property _Deep 0 0 0 1

uniform vec4 _Deep;

#pragma fragment
void main() {
    float near = vUv.y;
    float depth = 1.0 / (near + 0.16);
    float across = vWorldPosition.x * depth;
    float wave = sin(depth * 46.0 + uTime * 1.3 + 1.6 * sin(across * 0.7 + depth * 5.0)) * 0.6 +
                 sin(depth * 83.0 - uTime * 1.7 + 2.0 * sin(across * 1.1 - depth * 9.0)) * 0.4;

    vec3 mirrored = texture(_MainTex, vUv + wave * vec2(0.007, 0.03) * (near + 0.03)).rgb;
    vec3 water = mix(mirrored, _Deep.rgb, 0.2 + 0.7 * near) + wave * 0.012;
    // Lights keep their warmth.
    float light = smoothstep(0.6, 0.95, mirrored.g) * (1.0 - smoothstep(0.3, 0.7, near));
    fragColor = vec4(mix(water, mirrored * vec3(1.0, 0.86, 0.74), light * (0.75 + 0.25 * wave)), 1.0);
}
