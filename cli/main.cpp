#include "cli/kgf.h"

#include <iostream>

int main(int argc, char** argv) {
    return korvald::RunKgf(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
