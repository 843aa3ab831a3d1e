/*
 * Runs the millsim-batch program on the standard streams and returns its status as the exit
 * status.
 */
#include <iostream>

#include "millsim/batch/MillingBatch.h"

int main(int argc, char** argv) {
    return cutsim::batch::BatchMain(argc, argv, millsim::MillingBatchProgram(), std::cin, std::cout,
                                    std::cerr);
}
