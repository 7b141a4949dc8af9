#include "cli/Cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int code = cli::RunCli(args, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? code : 1; // a result that could not be written is no success
}
