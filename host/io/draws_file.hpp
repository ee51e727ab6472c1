// draws_file.hpp: the scripted draws a person gives the random service, one
// real in [0, 1) per line (blank lines skipped).
//
//   host.random().script(read_draws_file("draws.txt"));
//
// Both readers throw InputError naming the file and line of the first
// bad line: a value outside [0, 1), text that is not one real, a line of more
// than 100 characters (so /dev/zero is refused, not read to the end), or more
// than ten million draws. A draw just below 1 stays below 1 in 32 bits.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace kestrel::host {

std::vector<float> read_draws(std::istream& in, const std::string& name);
std::vector<float> read_draws_file(const std::filesystem::path& file);

}  // namespace kestrel::host
