#pragma fragment
void main() {
    fragColor = nonsense;
}
