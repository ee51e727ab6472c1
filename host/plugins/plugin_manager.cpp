/*
 * Loads plug-in libraries, checks them, and carries the host's messages to each library's
 * PluginMain. load_file reads and checks the resource section before dlopen, so a library that
 * fails those checks is never opened, and every refusal is recorded with its reason. Plug-ins and
 * the filters they register through add_filter are owned by vectors of unique_ptr, so the Plugin
 * and Filter pointers handed out stay valid as more are added. Every message starts from
 * base_message, which carries the plug-in's opaque ref, its globals and the SP Basic suite; the
 * destructor runs shutdown_all.
 */
#include "host/plugins/plugin_manager.hpp"

#include "plugin_resources.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "host/core/ascii_case.hpp"
#include "host/core/call_guard.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"

namespace kestrel::host {
namespace {

// What a plug-in sees as self: a tagged number, never a host pointer.
KPluginRef plugin_ref_for(std::size_t index) {
    // The index plus one goes in the low bits and a fixed tag in the top byte, so index 0 yields
    // (tag << 56) | 1 and no ref is ever null; find_plugin maps a ref back by comparing it against
    // every stored ref.
    return reinterpret_cast<KPluginRef>((std::uintptr_t{0x5e} << 56) | (index + 1));
}

KResult sp_acquire_suite(const char* name, int32_t version, const void** out_suite) {
    return KESTREL_HOST_CALL("SP Basic/acquire_suite", [&](Host& host) -> KResult {
        require(name, "suite name");
        require(out_suite, "output suite");
        *out_suite = nullptr;
        // The fault hook is asked before the lookup; any nonzero result it gives is returned as
        // is, and the suite is not noted as acquired.
        if (KResult refused = host.faults().on_acquire(name, version)) return refused;
        const void* table = host.suites().find(name, version);
        if (table == nullptr) return kSuiteNotFoundErr;
        host.suites().note_acquired(name, version);
        *out_suite = table;
        return kNoErr;
    });
}

KResult sp_release_suite(const char* name, int32_t version) {
    return KESTREL_HOST_CALL("SP Basic/release_suite", [&](Host& host) -> KResult {
        require(name, "suite name");
        return host.suites().note_released(name, version) ? kNoErr : kSuiteNotFoundErr;
    });
}

KBool sp_is_equal(const char* a, const char* b) {
    // Two nulls compare equal and a null against text compares unequal; otherwise this is an
    // exact, case-sensitive byte comparison.
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0 ? 1 : 0;
}

const KSPBasicSuite kBasicSuite = {sp_acquire_suite, sp_release_suite, sp_is_equal};

// The reason a property list is refused, or "" when it is right.
std::string check_property_list(const Resources& res) {
    // The checks run in a fixed order and the first failure supplies the reason, so a list with
    // both a wrong vendor and a wrong kind reports only the vendor.
    auto it = res.property_lists.find(kPluginPropertyListResource);
    if (it == res.property_lists.end()) return "no plug-in property list (resource 16000)";
    const PropertyList& pl = it->second;
    if (pl.vendor != "ADBE") return "property list vendor is \"" + pl.vendor + "\", not \"ADBE\"";
    if (pl.kind != "SPEA") return "property list kind is \"" + pl.kind + "\", not \"SPEA\"";
    if (pl.interface_version != 2) {
        return "property list interface version is " + std::to_string(pl.interface_version) + ", not 2";
    }
    if (pl.entry_point != "PluginMain") return "property list entry point is \"" + pl.entry_point + "\", not \"PluginMain\"";
    return "";
}

// Why a plug-in that started registers no filter, as far as the host can tell.
std::string no_filter_reason(const Resources& res) {
    const auto it = res.string_lists.find(kRegistrationStringsResource);
    // The registration string list must have at least three entries, with entries 1 and 2
    // non-empty, before the reason stops pointing at them.
    if (it == res.string_lists.end() || it->second.size() < 3 || it->second[1].empty() || it->second[2].empty()) {
        return "registers no filter: its menu category and title (string list 16000, entries 1 and 2) are missing "
               "or empty";
    }
    return "registers no filter";
}

}  // namespace

const KSPBasicSuite* PluginManager::basic_suite() { return &kBasicSuite; }

PluginManager::PluginManager(Host& host) : host_(host) {}

PluginManager::~PluginManager() {
    try {
        shutdown_all();
    } catch (...) {
    }
}

int PluginManager::load_folder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Given an error code, a folder that cannot be opened yields an empty loop with ec set instead
    // of an exception; only regular files whose extension is exactly ".so", case included, are
    // collected.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".so") files.push_back(entry.path());
    }
    if (ec) {
        refused_.push_back({folder, "the plug-ins folder cannot be read: " + ec.message()});
        return 0;
    }
    // Sorting makes the load order, and with it each plug-in's ref, the same from run to run
    // whatever order the directory lists.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files) loaded += load_file(file) != nullptr ? 1 : 0;
    return loaded;
}

Plugin* PluginManager::load_file(const std::filesystem::path& file) {
    auto refuse = [&](std::string reason) -> Plugin* {
        refused_.push_back({file, std::move(reason)});
        return nullptr;
    };
    Resources resources;
    try {
        const std::string section = read_resource_section(file);
        if (section.empty()) return refuse("no plug-in property list (resource 16000)");
        resources = parse_resources(section);
    } catch (const ResourceError& e) {
        return refuse(std::string("resources: ") + e.what());
    }
    if (std::string reason = check_property_list(resources); !reason.empty()) return refuse(reason);

    // RTLD_NOW resolves every symbol at load, so an unresolved dependency is refused here rather
    // than failing in the middle of a call; RTLD_LOCAL keeps one plug-in's symbols from satisfying
    // another's.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        return refuse(std::string("cannot be loaded: ") + (why ? why : "unknown reason"));
    }
    auto main = reinterpret_cast<KPluginMainProc>(dlsym(library, "PluginMain"));
    if (main == nullptr) {
        // The library is closed before refusing, so a refused file keeps no open handle.
        dlclose(library);
        return refuse("PluginMain does not resolve");
    }
    auto plugin = std::make_unique<Plugin>();
    plugin->file = file;
    plugin->resources = std::move(resources);
    plugin->library = library;
    plugin->main = main;
    // The ref is built from the index before the push, so the first plug-in gets index 0.
    plugin->ref = plugin_ref_for(plugins_.size());
    plugins_.push_back(std::move(plugin));
    return plugins_.back().get();
}

KResult PluginManager::send(Plugin& plugin, const char* caller, const char* selector, void* message) {
    // An unloaded plug-in has a null main, so any message to it returns kBadParameterErr without a
    // call.
    if (plugin.main == nullptr) return kBadParameterErr;
    return plugin.main(caller, selector, message);
}

namespace {
KSPMessageData base_message(const Plugin& plugin) {
    KSPMessageData m{};
    m.reserved = 0;
    m.self = plugin.ref;
    m.globals = plugin.globals;
    m.basic = PluginManager::basic_suite();
    return m;
}
}  // namespace

void PluginManager::start_all() {
    for (auto& p : plugins_) {
        // Skips plug-ins already started and those currently unloaded, so a second call after more
        // load_file calls starts only the new ones.
        if (!p->started && p->library != nullptr) startup(*p);
    }
}

void PluginManager::shutdown_all() {
    for (auto& p : plugins_) {
        // Shutdown is sent before dlclose because answering it runs code inside the library.
        if (p->started) shutdown(*p);
        if (p->library != nullptr) {
            dlclose(p->library);
            p->library = nullptr;
            p->main = nullptr;
        }
    }
    // The host owns the parameter blocks it kept with the filters.
    for (auto& f : filter_store_) {
        // Parameter blocks are disposed only after every library is closed, and only when memory
        // still recognises them as handles; the pointer is cleared either way, so a second
        // shutdown_all leaves them alone.
        if (f->parameters != nullptr && host_.memory().is_handle(f->parameters)) {
            host_.memory().dispose_handle(f->parameters);
        }
        f->parameters = nullptr;
    }
}

KResult PluginManager::startup(Plugin& plugin) {
    KSPMessageData m = base_message(plugin);
    const KResult r = send(plugin, kSPInterfaceCaller, kSPInterfaceStartupSelector, &m);
    plugin.startup_result = r;
    plugin.started = true;  // a failed start-up still gets its shut-down
    // Filters register during the Startup call itself, through add_filter, so an empty list after
    // a successful start means none were registered.
    if (r == kNoErr && plugin.filters.empty()) plugin.problems.push_back(no_filter_reason(plugin.resources));
    return r;
}

KResult PluginManager::shutdown(Plugin& plugin) {
    KSPMessageData m = base_message(plugin);
    const KResult r = send(plugin, kSPInterfaceCaller, kSPInterfaceShutdownSelector, &m);
    // The globals the plug-in wrote into the message are kept for its next message.
    plugin.globals = m.globals;
    plugin.started = false;
    return r;
}

KResult PluginManager::about(Plugin& plugin) {
    KSPMessageData m = base_message(plugin);
    return send(plugin, kSPInterfaceCaller, kSPInterfaceAboutSelector, &m);
}

KResult PluginManager::unload(Plugin& plugin) {
    if (plugin.library == nullptr) return kBadParameterErr;
    KSPMessageData m = base_message(plugin);
    const KResult r = send(plugin, kSPAccessCaller, kSPAccessUnloadSelector, &m);
    plugin.globals = m.globals;
    dlclose(plugin.library);
    plugin.library = nullptr;
    plugin.main = nullptr;
    return r;
}

KResult PluginManager::reload(Plugin& plugin) {
    if (plugin.library != nullptr) return kBadParameterErr;
    // Refused while still loaded; the library is reopened from the same file, and the message
    // carries the globals saved at unload.
    plugin.library = dlopen(plugin.file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (plugin.library == nullptr) return kBadParameterErr;
    plugin.main = reinterpret_cast<KPluginMainProc>(dlsym(plugin.library, "PluginMain"));
    if (plugin.main == nullptr) return kBadParameterErr;
    KSPMessageData m = base_message(plugin);
    return send(plugin, kSPAccessCaller, kSPAccessReloadSelector, &m);
}

KResult PluginManager::menu(Plugin& plugin, const char* selector) {
    KSPMessageData m = base_message(plugin);
    return send(plugin, kAIMenuCaller, selector, &m);
}

KResult PluginManager::send_filter(Filter& filter, const char* selector) {
    Plugin& plugin = *filter.plugin;
    KFilterMessage m{};
    m.d = base_message(plugin);
    m.filter = filter.handle;
    m.parameters = filter.parameters;
    const KResult r = send(plugin, kAIFilterCaller, selector, &m);
    // The plug-in writes the parameter-block handle in place; from now on the
    // host keeps it with the filter.
    if (m.parameters != filter.parameters && m.parameters != nullptr && host_.memory().is_handle(m.parameters)) {
        filter.parameters = m.parameters;
        host_.memory().mark_host_owned(filter.parameters, true);
    }
    return r;
}

KResult PluginManager::get_parameters(Filter& filter) {
    // The command begins before the message, so the dialog's changes and the go that follows fall
    // in one command.
    host_.document().begin_command();
    return send_filter(filter, kAIGetParametersSelector);
}

KResult PluginManager::go(Filter& filter, bool new_command) {
    if (new_command) host_.document().begin_command();
    return send_filter(filter, kAIGoSelector);
}

KResult PluginManager::filter_message(Filter& filter, const char* selector) { return send_filter(filter, selector); }

std::vector<Filter*> PluginManager::filters() const {
    std::vector<Filter*> out;
    for (const auto& f : filter_store_) out.push_back(f.get());
    return out;
}

Filter* PluginManager::find_filter(const std::string& name) const {
    // Case-insensitive ASCII comparison against the whole name or the part after the first
    // underscore: "TK57_Wanderlust" matches "wanderlust" and "tk57_WANDERLUST"; the first filter
    // in registration order wins.
    const std::string wanted = ascii_lower(name);
    for (const auto& f : filter_store_) {
        const std::string full = ascii_lower(f->name);
        if (full == wanted) return f.get();
        const auto underscore = full.find('_');
        if (underscore != std::string::npos && full.substr(underscore + 1) == wanted) return f.get();
    }
    return nullptr;
}

Filter* PluginManager::find_filter_named(const std::string& name) const {
    for (const auto& f : filter_store_) {
        if (f->name == name) return f.get();
    }
    return nullptr;
}

Plugin* PluginManager::find_plugin(KPluginRef ref) const {
    for (const auto& p : plugins_) {
        if (p->ref == ref) return p.get();
    }
    return nullptr;
}

Filter* PluginManager::find_filter(KFilterHandle handle) const {
    for (const auto& f : filter_store_) {
        if (f->handle == handle) return f.get();
    }
    return nullptr;
}

Filter& PluginManager::add_filter(Plugin& plugin, std::string name, std::string category, std::string title,
                                  std::int32_t options) {
    auto f = std::make_unique<Filter>();
    f->name = std::move(name);
    f->category = std::move(category);
    f->title = std::move(title);
    f->options = options;
    f->plugin = &plugin;
    // n starts at 1, so no handle or menu item is null; both share n and differ only in the
    // top-byte tag, so the second filter gets a handle and a menu item whose low bits are both 2.
    const std::size_t n = filter_store_.size() + 1;
    f->handle = reinterpret_cast<KFilterHandle>((std::uintptr_t{0x46} << 56) | n);
    f->menu_item = reinterpret_cast<KMenuItemHandle>((std::uintptr_t{0x4d} << 56) | n);
    // The plug-in's list holds a non-owning pointer; filter_store_ owns the filter.
    plugin.filters.push_back(f.get());
    filter_store_.push_back(std::move(f));
    return *filter_store_.back();
}

}  // namespace kestrel::host
