#include <iostream>

#include "bindings/ApiReference.h"

/// Writes the reference of all that scripts see to standard output, for `./dev api`.
int main() {
    std::cout << gamehost::ApiReference::Write();
    return std::cout.flush() ? 0 : 1;
}
