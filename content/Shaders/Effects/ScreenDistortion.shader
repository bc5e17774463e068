// Shows the screen behind it, as a camera's buffer copied it into "_ScreenColorTex" once the opaque things were
// drawn, shifted by the red and green of "_MainTex" (0.5 shifts nothing) times "_Distortion", a part of the screen.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth Test
#pragma property _MainTex texture
#pragma property _Color 1 1 1 1
#pragma property _Distortion 0.05

uniform sampler2D _ScreenColorTex;
uniform vec4 _Color;
uniform float _Distortion;

#pragma fragment
void main() {
    vec4 bump = texture(_MainTex, vUv);
    vec2 shift = (bump.rg - 0.5) * 2.0 * _Distortion;
    vec2 behind = gl_FragCoord.xy / uViewportSize + shift;
    fragColor = vec4(texture(_ScreenColorTex, behind).rgb, bump.a) * vColor * _Color;
    fragColor.a *= ClipAlpha();
}
