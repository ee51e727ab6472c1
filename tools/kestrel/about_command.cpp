// kestrel about NAME: the lines of a plug-in's About box.
#include <iostream>
#include <memory>

#include "commands.hpp"
#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/plugins/plugin_manager.hpp"

namespace kestrel::tool {
namespace {

// Loads and starts every plug-in in the folder before looking the name up. An unknown name exits
// with kExitRefusedInput and lists the filters that did load.
int run_about(const CommonOptions& common, const std::string& name) {
    host::Host host;
    host.plugins().load_folder(common.plugin_dir);
    host.plugins().start_all();
    host::Filter* filter = host.plugins().find_filter(name);
    if (filter == nullptr) {
        std::cerr << "kestrel: no filter named \"" << name << "\"; the loaded filters are:";
        for (const host::Filter* f : host.plugins().filters()) std::cerr << " " << f->name;
        std::cerr << "\n";
        return kExitRefusedInput;
    }
    // The About box is recognised as a new entry in the dialog log, so the count is taken before
    // asking for it.
    const std::size_t before = host.dialogs().shown().size();
    host.plugins().about(*filter->plugin);
    const auto& shown = host.dialogs().shown();
    if (shown.size() == before) {
        std::cerr << "kestrel: " << filter->name << " showed no About box\n";
        return kExitFailed;
    }
    const auto& box = shown.back();
    std::cout << box.caption << "\n";
    // Prints the caption, then every item text except item 1's, one per line.
    for (const auto& [id, text] : box.item_texts) {
        if (id != 1) std::cout << text << "\n";
    }
    host.plugins().shutdown_all();
    return kExitDone;
}

}  // namespace

// The name lives in a shared_ptr so it outlives this function for CLI11 to fill in. The action
// captures common by reference, so the CommonOptions must outlive it.
Action add_about_command(CLI::App& app, const CommonOptions& common) {
    auto* sub = app.add_subcommand("about", "Show the lines of a filter's About box");
    auto name = std::make_shared<std::string>();
    sub->add_option("NAME", *name,
                    "A loaded filter by product name (its filter name without TK57_, any case) or by filter name; "
                    "kestrel plugins lists them")
        ->required();
    return [&common, name] { return run_about(common, *name); };
}

}  // namespace kestrel::tool
