// cli_support.hpp: running the kestrel binary as a person does, and reading
// the files it writes, for the command-line tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace cli {

struct Result {
    int status;
    std::string out;  // standard output and standard error together
};

// kestrel with the build's plug-ins and args.
inline Result kestrel(const std::string& args) {
    const std::string command = std::string("'") + KESTREL_BINARY + "' --plugins '" + KESTREL_PLUGIN_DIR + "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace cli
