#pragma name Game/Green

#pragma fragment
void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }
