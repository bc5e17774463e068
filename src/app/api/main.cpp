#include <filesystem>
#include <iostream>
#include <string_view>

#include "bindings/ApiReference.h"

/// Writes the reference of all that scripts see to standard output, for `./dev api`, from the sources of the
/// working folder. With `--check`, a member that no comment describes fails it.
int main(int count, char** arguments) {
    const bool check = count > 1 && std::string_view(arguments[1]) == "--check";
    std::vector<std::string> problems;
    std::cout << gamehost::ApiReference::Write(std::filesystem::current_path(), problems);
    if (check)
        for (const std::string& problem : problems) std::cerr << problem << '\n';
    if (check && !problems.empty()) std::cerr << problems.size() << " bound members are not described\n";
    return std::cout.flush() && !(check && !problems.empty()) ? 0 : 1;
}
