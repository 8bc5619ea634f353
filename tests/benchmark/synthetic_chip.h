// The synthetic chip of the scaling benchmark: the TM4C1294NCPDT with its
// UARTs, ports and categories multiplied, and a project for it, made by
// make_synthetic_chip.lua beside this file.
#pragma once

#include <cstdint>
#include <string>

namespace tavbench {

struct SyntheticChip {
  int factor = 1;
  std::string configDir;        // a configuration directory of the tool tree
  std::string projectPath;      // the EK-TM4C1294XL project multiplied the same way
  int64_t definitionBytes = 0;  // the chip's settings, port settings and Ethernet files
};

// Makes the chip for the factor in the directory, from the tool tree's
// configuration and the example project.
SyntheticChip MakeSyntheticChip(int factor, const std::string& directory);

}  // namespace tavbench
