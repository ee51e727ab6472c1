// cli_support.hpp: runs the real kestrel binary as a person would and reads
// what it wrote; shared by the command-line tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kestrel_cli {

struct Result {
    int status;
    std::string out;  // standard output and standard error together
};

// Runs kestrel with args; prefix is shell text put before the command (such
// as "ulimit -f 4;"); standard output goes to stdout_file when one is named,
// standard error always to the result.
inline Result kestrel(const std::string& args, const std::string& prefix = "", const std::string& stdout_file = "") {
    const std::string redirect = stdout_file.empty() ? " 2>&1" : " 2>&1 >'" + stdout_file + "'";
    const std::string command =
        prefix + "'" + KESTREL_BINARY + "' --plugins '" + KESTREL_PLUGIN_DIR + "' " + args + redirect;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline std::string temp(const std::string& name) { return ::testing::TempDir() + "/kestrel_cli_" + name; }

inline std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline nlohmann::json json_file(const std::string& file) { return nlohmann::json::parse(slurp(file)); }

// Objects on the document's layers (top level).
inline std::size_t art_count(const nlohmann::json& doc) {
    std::size_t n = 0;
    for (const auto& layer : doc["layers"]) n += layer["art"].size();
    return n;
}

}  // namespace kestrel_cli
