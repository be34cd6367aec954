/*
 * Passes the arguments after the program name to SaveTool::Run and returns its exit status.
 */
#include <iostream>

#include "SaveTool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return tolvar::SaveTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
