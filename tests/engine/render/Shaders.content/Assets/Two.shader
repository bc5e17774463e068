#pragma name Test/Two
#pragma depth Off
#pragma property _Tint 0 0 1 1

uniform vec4 _Tint;
uniform float _Glow;
uniform sampler2D _Mask;

#pragma pass Base
#pragma fragment
void main() {
#ifdef MASKED
    fragColor = vec4(texture(_Mask, vec2(0.75, 0.25)).rgb, 1.0);
#else
    fragColor = _Tint;
#endif
}

#pragma pass Glow
#pragma blend One [_Keep]
#pragma colormask R
#pragma fragment
void main() { fragColor = vec4(_Glow); }
