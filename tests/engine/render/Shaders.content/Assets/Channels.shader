#pragma name Test/Channels

// Red where the normal faces the camera; green where a spare channel holds anything.
#pragma fragment
void main() {
    fragColor = vec4(-vNormal.z, abs(vUv1) + abs(vUv2) + abs(vNormal.xyxy));
    fragColor.a = 1.0;
}
