#pragma once

#include <string>
#include <vector>

// Helper programs the simulator runs (smbd, smbpasswd, nft).

namespace sim {

// The program NAME in PATH or the system's sbin and bin folders; throws std::runtime_error naming
// the Debian PACKAGE that brings it.
std::string findProgram(const std::string &name, const std::string &package);

// Runs ARGV with INPUT on its standard input and waits for it; throws std::runtime_error with what
// it printed (standard output and error) unless it exits 0.
void runProgram(std::vector<std::string> argv, const std::string &input);

} // namespace sim
