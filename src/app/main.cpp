/*
 * Passes on the arguments after the program's name and exits with the status that comes back.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return gamehost::RunCommandLine({argv + 1, argv + argc});
}
