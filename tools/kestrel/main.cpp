// kestrel: runs the Kestrel filter plug-ins on documents from the command line.
#include <cstdlib>
#include <iostream>
#include <vector>

#include "commands.hpp"
#include "memory_reserve.hpp"
#include "output_files.hpp"
#include "host/text/font_faces.hpp"

namespace kestrel::tool {

// Returns $KESTREL_PLUGIN_DIR when it is set and non-empty. An empty variable counts as unset, so
// the build's KESTREL_DEFAULT_PLUGIN_DIR is used instead.
std::filesystem::path default_plugin_dir() {
    if (const char* env = std::getenv("KESTREL_PLUGIN_DIR"); env != nullptr && *env != '\0') return env;
    return KESTREL_DEFAULT_PLUGIN_DIR;
}

}  // namespace kestrel::tool

int main(int argc, char** argv) {
    using namespace kestrel::tool;
    // Must run before anything else allocates. It maps the memory reserve and installs the
    // new-handler, so any later failed allocation throws std::bad_alloc instead of aborting.
    hold_memory_reserve();
    CLI::App app{"kestrel: the command-line host of the Kestrel filter plug-ins"};
    app.require_subcommand(1);
    app.footer("Exit codes: 0 done, every output written; 1 the run failed (a filter, an output, out of memory); "
               "2 the command line or an input was refused (nothing is written).");
    CommonOptions common;
    common.plugin_dir = default_plugin_dir();
    // Keeps the raw arguments because the parsed option vectors lose their order. The run command
    // reads this list to replay --dialog and --go in the order they were typed.
    common.args.assign(argv, argv + argc);
    app.add_option("--plugins", common.plugin_dir, "Folder of plug-in libraries")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    std::filesystem::path fonts;
    app.add_option("--fonts", fonts,
                   "Folder of font files: the faces text is set in are these alone (default: $KESTREL_FONTS, "
                   "else the installed fonts)")
        ->check(CLI::ExistingDirectory);

    std::vector<std::pair<CLI::App*, Action>> actions;
    // Each add_*_command call appends one subcommand, so the last subcommand is the one just made.
    // Pairing it with the returned action lets the loop below run the command that was chosen.
    // This relies on every add_* function adding exactly one subcommand.
    auto add = [&](Action action) { actions.emplace_back(app.get_subcommands({}).back(), std::move(action)); };
    add(add_plugins_command(app, common));
    add(add_about_command(app, common));
    add(add_run_command(app, common));
    add(add_studio_command(app, common));
    add(add_convert_command(app, common));
    add(add_fonts_command(app, common));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; a command line that cannot be read is refused input.
        const int code = app.exit(e);
        // app.exit prints the help, version or parse error and returns its code. Only a zero code,
        // from --help or --version, counts as done.
        return code == 0 ? kExitDone : kExitRefusedInput;
    }
    // The font folder is applied after parsing and before any command runs, so every command sets
    // text in those faces.
    if (!fonts.empty()) kestrel::host::use_font_directory(fonts);
    try {
        for (auto& [sub, action] : actions) {
            // Only the parsed subcommand's action runs. The loop returns after the first one it
            // finds.
            if (!sub->parsed()) continue;
            const int code = action();
            // What a command printed must have reached its reader.
            check_standard_output();
            return code;
        }
    } catch (const std::exception& e) {
        // Catches any exception a command lets through and turns it into the exit code that
        // report_failure returns.
        return report_failure("kestrel", e);
    }
    return kExitDone;
}
