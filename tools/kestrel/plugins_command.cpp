// kestrel plugins: each loaded deliverable and each refused library.
#include <iostream>

#include "commands.hpp"

#include "plugin_resources.h"
#include "host/core/host.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "host/plugins/plugin_version.hpp"

namespace kestrel::tool {
namespace {

// Loads and starts every library in the plug-in folder. It then prints one block per loaded
// library: the start-up code when it is not 0, each filter with its menu path, each problem, and
// the version line when there is one. Refused libraries follow, each with its reason. The exit
// code is kExitDone even when libraries are refused or fail to start.
int run_plugins(const CommonOptions& common) {
    host::Host host;
    host.plugins().load_folder(common.plugin_dir);
    host.plugins().start_all();
    for (const auto& plugin : host.plugins().plugins()) {
        std::cout << plugin->file.filename().string() << "\n";
        if (plugin->startup_result != 0) std::cout << "  start-up failed with code " << plugin->startup_result << "\n";
        for (const host::Filter* f : plugin->filters) {
            std::cout << "  filter:   " << f->name << "\n"
                      << "  menu:     " << f->category << " > " << f->title << "\n";
        }
        for (const std::string& problem : plugin->problems) std::cout << "  problem:  " << problem << "\n";
        const std::string version = host::version_line(plugin->resources);
        if (!version.empty()) std::cout << "  version:  " << version << "\n";
    }
    for (const auto& refused : host.plugins().refused()) {
        std::cout << refused.file.filename().string() << "\n  refused:  " << refused.reason << "\n";
    }
    // Plug-ins that were started are shut down before the command returns.
    host.plugins().shutdown_all();
    return kExitDone;
}

}  // namespace

Action add_plugins_command(CLI::App& app, const CommonOptions& common) {
    app.add_subcommand("plugins", "List the plug-ins: file, filter, menu category and title, version; refused libraries with the reason");
    // Captures common by reference. The CommonOptions in main outlives the action, and plugin_dir
    // is read only when the action runs, after parsing has filled it in.
    return [&common] { return run_plugins(common); };
}

}  // namespace kestrel::tool
