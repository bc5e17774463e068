// Shows the effect colour, or once the dissolve is on its amount as a grey.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma property _EColor 1 1 1 1

uniform vec4 _EColor;
uniform vec4 _DissolveAmountParams;

#pragma fragment
void main() {
#ifdef ENABLE_DISSOLVE_MOUDLE
    fragColor = vec4(vec3(_DissolveAmountParams.x), 1.0);
#else
    fragColor = _EColor;
#endif
}
