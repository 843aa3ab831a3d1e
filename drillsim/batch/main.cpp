/*
 * Runs drillsim-batch on the command line with the process's standard streams.
 */
#include <iostream>

#include "drillsim/batch/DrillingBatch.h"

int main(int argc, char** argv) {
    return cutsim::batch::BatchMain(argc, argv, drillsim::DrillingBatchProgram(), std::cin,
                                    std::cout, std::cerr);
}
