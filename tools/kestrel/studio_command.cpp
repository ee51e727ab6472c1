// kestrel studio [INPUT.svg]: a local page on which a person opens a document,
// picks a filter and works its dialog with a live preview (see studio/).
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <thread>

#include "commands.hpp"
#include "tools/kestrel/studio/studio_server.hpp"
#include "tools/kestrel/studio/studio_session.hpp"

extern char** environ;

namespace kestrel::tool {
namespace {

struct StudioOptions {
    std::filesystem::path input;
    int port = 0;
    std::uint32_t seed = 1;
    bool open = false;
};

// Starts the desktop's default browser on the address; a failure is only reported.
void open_browser(const std::string& address) {
    std::string program = "xdg-open";
    // posix_spawnp takes non-const char pointers, so the program name lives in a mutable string
    // and the address is cast; the argument list must end with nullptr.
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp looks up xdg-open on PATH and returns a nonzero error number on failure, in
    // which case there is no child to wait for.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::cerr << "kestrel studio: could not start a browser (xdg-open); open the address yourself\n";
        return;
    }
    // Reaps the child on a detached thread so it does not linger as a zombie while the server
    // keeps running; the pid is captured by value because this function returns at once.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

int run_studio(const CommonOptions& common, const StudioOptions& o) {
    studio::StudioSession session({common.plugin_dir, o.input, o.seed});
    studio::StudioServer server(session, studio::make_token());
    // Binds before anything is printed, so the address shown and passed to the browser includes
    // the port actually bound (0 asks for any free one, per the option's help).
    server.bind(o.port);
    std::cout << "kestrel studio: open " << server.address() << "\n"
              << "(this address only answers this computer; stop with Ctrl+C)" << std::endl;
    if (o.open) open_browser(server.address());
    server.run();
    return kExitDone;
}

}  // namespace

Action add_studio_command(CLI::App& app, const CommonOptions& common) {
    // Shared ownership lets the options outlive this function: CLI11 writes parsed values into
    // these fields, and the returned action reads them later.
    auto o = std::make_shared<StudioOptions>();
    auto* sub = app.add_subcommand("studio", "Serve a local page to run the filters' dialogs with live preview");
    sub->add_option("INPUT", o->input,
                    "SVG document to work on (a copy in memory: the file itself is never written); "
                    "without it, a filter's sample document")
        ->check(CLI::ExistingFile);
    sub->add_option("--port", o->port, "Port on 127.0.0.1 to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    sub->add_option("--seed", o->seed, "Seed of the first filter run (each run after it takes the next)")
        ->capture_default_str();
    sub->add_flag("--open", o->open, "Open the address in the default browser");
    sub->footer("The printed address carries a random token; the server answers requests from this computer only.");
    // common is captured by reference and must outlive the action; any exception from the run
    // becomes the status returned by report_failure.
    return [&common, o] {
        try {
            return run_studio(common, *o);
        } catch (const std::exception& e) {
            return report_failure("kestrel studio", e);
        }
    };
}

}  // namespace kestrel::tool
