// Copies "_SourceTex" into the square of the target from (_Xpos, _Ypos) with side _Size, in the target's texture
// coordinates, colour and alpha as they are. Texels outside the square are left alone rather than copied from
// "_TargetTex": a texture is never read while it is drawn into.
#pragma depth Off
#pragma property _SourceTex texture
#pragma property _TargetTex texture
#pragma property _Size 1

uniform sampler2D _SourceTex;
uniform float _Xpos;
uniform float _Ypos;
uniform float _Size;

#pragma fragment
void main() {
    vec2 at = (vUv - vec2(_Xpos, _Ypos)) / _Size;
    if (any(lessThan(at, vec2(0.0))) || any(greaterThan(at, vec2(1.0)))) discard;
    fragColor = texture(_SourceTex, at);
}
