// commands.hpp: the subcommands of the kestrel command-line host. Each adds
// itself to the CLI11 application and runs when chosen.
#pragma once

#include <filesystem>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace kestrel::tool {

// Options every command shares.
struct CommonOptions {
    std::filesystem::path plugin_dir;  // where the plug-in libraries are
    std::vector<std::string> args;     // the whole command line, for options whose order matters
};

// The plug-ins folder: --plugins, else $KESTREL_PLUGIN_DIR, else the build's.
std::filesystem::path default_plugin_dir();

// What every command exits with.
enum ExitCode : int {
    kExitDone = 0,         // the work was done and every output written
    kExitFailed = 1,       // the run failed: a filter, an output, out of memory
    kExitRefusedInput = 2  // the command line or an input (document, draws, events, record) was refused; nothing written
};

// Writes "COMMAND: what" (or "COMMAND: out of memory") on standard error and
// returns the exit code: kExitRefusedInput for a host::InputError, else kExitFailed.
int report_failure(const std::string& command, const std::exception& e);

// Each returns the action to run when its subcommand was chosen; the action
// returns the process exit code.
using Action = std::function<int()>;
Action add_plugins_command(CLI::App& app, const CommonOptions& common);
Action add_about_command(CLI::App& app, const CommonOptions& common);
Action add_run_command(CLI::App& app, const CommonOptions& common);
Action add_studio_command(CLI::App& app, const CommonOptions& common);
Action add_fonts_command(CLI::App& app, const CommonOptions& common);
Action add_convert_command(CLI::App& app, const CommonOptions& common);

}  // namespace kestrel::tool
