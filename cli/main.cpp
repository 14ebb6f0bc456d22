#include "cli/kgf.h"
#include "cli/process_heap.h"

#include <iostream>

// The heap is prepared before anything else, then the arguments after the program name go to
// RunKgf with the process's standard streams.
int main(int argc, char** argv) {
    korvald::PrepareProcessHeap();
    return korvald::RunKgf(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
