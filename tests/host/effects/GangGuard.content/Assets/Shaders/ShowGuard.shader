// Shows one of the two pictures that the guard effect publishes.
uniform sampler2D _GangGuardMask;
uniform sampler2D _BackgroundTexture;

#pragma fragment
void main() {
#ifdef BACKGROUND
    fragColor = texture(_BackgroundTexture, vUv);
#else
    fragColor = texture(_GangGuardMask, vUv);
#endif
    fragColor.a = 1.0;
}
