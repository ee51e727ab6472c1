// studio_session.hpp: one interactive host session for kestrel studio.
//
// The host, its plug-ins and the document live on a worker thread of their
// own; every request runs there, one at a time. A filter's dialog runs
// through the dialog manager's modal loop, fed one live event per request
// (DialogManager::set_live_events), so the page drives the very loop the
// event scripts use. Whole runs are kept as replayable steps (seed,
// selection, the events of their dialog or a repeat), and Undo and Redo
// rebuild the document from the one it opened by replaying them.
//
//   StudioSession session({plugin_dir, "drawing.svg"});
//   nlohmann::json state = session.open_dialog("wanderlust");
//   state = session.event("set 40 12");
//   state = session.event("ok");
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kestrel::tool::studio {

// A request the session refuses: an HTTP status and the message for the user.
class StudioError : public std::runtime_error {
public:
    StudioError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const noexcept { return status_; }

private:
    int status_;
};

struct SessionOptions {
    std::filesystem::path plugin_dir;
    std::filesystem::path input;      // the document given; empty: the first filter's sample
    std::uint32_t seed = 1;           // seed of the first run
    std::chrono::seconds answer_within{60};  // a request waits this long for the session
    std::size_t inline_svg_limit = 8u << 20; // a document whose SVG is longer reaches the page as PNG
};

// A file made for saving: its bytes and what they are.
struct Export {
    std::string bytes;
    std::string content_type;
    std::string file_name;
};

class StudioSession {
public:
    // Loads the plug-ins and the document; throws std::runtime_error when the
    // input cannot be read or no plug-in loads.
    explicit StudioSession(SessionOptions options);
    ~StudioSession();  // cancels an open dialog and ends the worker
    StudioSession(const StudioSession&) = delete;
    StudioSession& operator=(const StudioSession&) = delete;

    // Every answer is the whole state the page draws (see studio_session.cpp,
    // state_json); a refused request throws StudioError.
    nlohmann::json state();
    nlohmann::json open_dialog(const std::string& filter);
    nlohmann::json event(const std::string& text);
    nlohmann::json select(const std::vector<int>& top_level_indexes);
    nlohmann::json undo();
    nlohmann::json redo();
    nlohmann::json repeat();
    nlohmann::json set_seed(std::int64_t seed);
    // Open the input again, or the sample a filter carries, as a new document.
    nlohmann::json open_input();
    nlohmann::json open_sample(const std::string& filter);
    // Start the filter's next dialog from the fields of a saved run (SVG or JSON text).
    nlohmann::json load_parameters(const std::string& text, const std::string& file_name);
    // The About box of a filter: {"caption", "lines"}.
    nlohmann::json about(const std::string& filter);
    // The document as "svg", "png" or "json", with the last run's record.
    Export export_document(const std::string& format);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kestrel::tool::studio
