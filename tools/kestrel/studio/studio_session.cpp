// studio_session.cpp: the studio's host session on its worker thread.
//
// Requests arrive from the HTTP threads as jobs; the worker runs them one at
// a time. While a filter's dialog is open the worker sits inside the dialog
// manager's modal loop: the loop asks next_event() for input, and there the
// worker answers the request that is waiting (with the dialog and the
// preview), then runs further jobs until one is a dialog event, which it
// hands to the loop. When the loop ends, the request that ended it (OK or
// Cancel) is answered with the document after the run.
#include "tools/kestrel/studio/studio_session.hpp"

#include <cctype>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "host/adm/dialog_manager.hpp"
#include "host/core/ascii_case.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/io/json_writer.hpp"
#include "host/io/run_record.hpp"
#include "host/io/sample_document.hpp"
#include "host/io/svg_reader.hpp"
#include "host/io/svg_writer.hpp"
#include "host/plugins/parameter_block.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "host/plugins/plugin_version.hpp"
#include "plugin_resources.h"
#include "tools/kestrel/studio/studio_state.hpp"

namespace kestrel::tool::studio {
namespace {

using Reply = std::shared_ptr<std::promise<nlohmann::json>>;

// One request for the worker: a job to run, or an event for the open dialog.
struct Job {
    // The job must fulfil reply itself, either before returning or later: a dialog run keeps it as
    // pending and answers it from next_event or run_dialog.
    std::function<void(Reply)> run;   // answers reply itself (now or later)
    // Set only by event(), which leaves run null; such jobs are consumed only inside next_event.
    std::optional<std::string> event; // a dialog event instead of run
    Reply reply;
};

// One whole filter run, enough to make it again on the document before it.
struct Step {
    std::string filter;                // filter name
    std::uint32_t seed = 1;            // the random service's seed as it began
    std::vector<int> selection;        // top-level objects selected as it began
    std::vector<std::string> sets;     // fields typed in as its dialog opened (loaded parameters)
    bool repeat = false;               // "AI Go" alone with the stored parameters
    std::vector<std::string> events;   // its dialog's accepted events, the last one "ok"
};

// Where the document that runs start from comes from.
struct Source {
    // A non-empty file takes precedence over sample_filter in read_source.
    std::filesystem::path file;        // the input given, read anew at each rebuild
    std::string sample_filter;         // else the sample this filter carries
};

// The sample page is 612 by 792 points.
constexpr double kSamplePageWidth = 612;
constexpr double kSamplePageHeight = 792;
// 64 << 20 = 67108864 bytes; larger input files are refused before they are read.
constexpr std::uintmax_t kMaxInputBytes = 64u << 20;
// Checked in event() on the HTTP thread, before anything is queued.
constexpr std::size_t kMaxEventLength = 1000;

// Any exception from make, StudioError included, is stored in the promise, so call() rethrows it
// on the HTTP thread, where api() maps it to a status.
void reply_with(const Reply& reply, const std::function<nlohmann::json()>& make) {
    try {
        reply->set_value(make());
    } catch (...) {
        reply->set_exception(std::current_exception());
    }
}

// For example "a", "b", "ok" become "a; b; ok". This separator is why event() refuses ';': one
// typed event must never turn into two when the step is replayed.
std::string join_events(const std::vector<std::string>& events) {
    std::string out;
    for (const std::string& e : events) out += (out.empty() ? "" : "; ") + e;
    return out;
}

// The name saved files start with: the input's stem, or the sample's, in
// letters, digits, '.', '-' and '_' only (it goes into a response header).
std::string stem_of(const Source& source) {
    // For example, sample filter "Zig Zag" gives "zig zag-sample", then "zig_zag-sample"; the file
    // "/x/my scan.svg" gives "my_scan". Every byte outside the allowed set becomes one '_', and an
    // empty result falls back to "document".
    const std::string raw = source.file.empty() ? host::ascii_lower(source.sample_filter) + "-sample"
                                                : source.file.stem().string();
    std::string out;
    for (char c : raw) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_';
        out += plain ? c : '_';
    }
    return out.empty() ? "document" : out;
}

}  // namespace

// The fields under the first heading are read and written only while the mutex is held; the fields
// under the second are touched only on the worker thread.
struct StudioSession::Impl {
    SessionOptions options;

    // ---- shared with the HTTP threads ----
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    // Set by the destructor. From then on call() refuses new work and next_job returns nothing,
    // even if jobs are still queued.
    bool stopping = false;
    std::thread worker;

    // ---- the worker's own ----
    std::unique_ptr<host::Host> host;
    Source source;
    std::vector<Step> history;
    // Always at most history.size(); steps from applied onward are the ones redo can bring back,
    // and the next commit drops them.
    std::size_t applied = 0;          // steps of history in the document now
    // Incremented after every committed run, so repeated runs draw different values unless a seed
    // is set.
    std::uint32_t seed = 1;           // the next run's seed
    // Each entry is taken and erased by the next dialog of that filter.
    std::map<std::string, std::vector<std::string>> loaded;  // filter -> fields for its next dialog
    // Points into a Step's sets, so it is valid only while that step is alive; begin() sets it and
    // each run clears it afterwards.
    const std::vector<std::string>* active_sets = nullptr;   // typed in as the running dialog opens
    std::string active_filter;
    // Non-null only while the modal loop is waiting in next_event; refuse_while_open tests it.
    const host::Dialog* dialog = nullptr;                    // the open live dialog
    std::optional<Step> live;                                // the run being made in it
    Reply pending;                                           // the request its next answer goes to
    // Counts of entries in shown() and alerts() that have already been sent; alerts_json reports
    // only the entries after these marks.
    std::size_t shown_mark = 0, alert_mark = 0;              // what was already reported

    explicit Impl(SessionOptions o) : options(std::move(o)), seed(options.seed) {}

    // ---- queue ----
    nlohmann::json call(Job job) {
        // A fresh promise for every call; its future is the only way the HTTP thread gets the
        // answer.
        job.reply = std::make_shared<std::promise<nlohmann::json>>();
        std::future<nlohmann::json> answer = job.reply->get_future();
        {
            std::lock_guard lock(mutex);
            // The flag is tested under the same lock the destructor sets it with, so a job is
            // either queued before stopping, and then answered 503 by the drain in run_worker, or
            // refused here.
            if (stopping) throw StudioError(503, "the studio is closing");
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
        // On timeout the job stays queued and still runs later; its answer is then set on a
        // promise nobody waits for.
        if (answer.wait_for(options.answer_within) != std::future_status::ready) {
            throw StudioError(503, "the studio is busy; try again");
        }
        return answer.get();
    }

    // Wraps a plain function as a job that answers at once through reply_with.
    nlohmann::json call(std::function<nlohmann::json()> make) {
        return call(Job{[make = std::move(make)](Reply r) { reply_with(r, make); }, std::nullopt, nullptr});
    }

    std::optional<Job> next_job() {
        std::unique_lock lock(mutex);
        // Stopping takes priority over queued jobs, which run_worker then drains.
        wake.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return std::nullopt;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    // The constructor waits on started, so a failure to load plug-ins or read the first document
    // is rethrown there, and the worker returns without ever serving a job.
    void run_worker(const std::shared_ptr<std::promise<void>>& started) {
        try {
            source = {options.input, ""};
            rebuild();
            started->set_value();
        } catch (...) {
            started->set_exception(std::current_exception());
            host.reset();
            return;
        }
        while (std::optional<Job> job = next_job()) run_job(*job);
        // Jobs left in the queue get a 503 at once, so their HTTP threads do not wait out the
        // whole answer_within.
        std::deque<Job> left;
        {
            std::lock_guard lock(mutex);
            left.swap(jobs);
        }
        for (Job& job : left) job.reply->set_exception(std::make_exception_ptr(StudioError(503, "the studio is closing")));
        // The plug-ins are shut down on the worker, the same thread that started them.
        close_host();
    }

    void run_job(Job& job) {
        if (job.event) {
            // Events reach the dialog inside next_event(); here none is open.
            job.reply->set_exception(std::make_exception_ptr(StudioError(409, "no dialog is open")));
            return;
        }
        job.run(job.reply);
    }

    // ---- the host ----
    host::SvgReadResult read_source() {
        // The file is read again at every rebuild, so undo and reopen see its current contents. If
        // file_size fails, the size check is skipped and read_svg_file reports the problem.
        if (!source.file.empty()) {
            std::error_code ec;
            const auto size = std::filesystem::file_size(source.file, ec);
            if (!ec && size > kMaxInputBytes) throw std::runtime_error(source.file.string() + " is larger than 64 MiB");
            return host::read_svg_file(source.file);
        }
        // The chosen filter is stored in source, so later rebuilds reuse the same sample even if
        // the plug-in order changes.
        if (source.sample_filter.empty()) {
            // No input: the sample of the first filter that carries one.
            for (const host::Filter* f : host->plugins().filters()) {
                if (f->plugin->resources.sample_document) {
                    source.sample_filter = f->name;
                    break;
                }
            }
            if (source.sample_filter.empty()) {
                throw std::runtime_error("no loaded filter carries a sample document; give an INPUT document");
            }
        }
        const host::Filter* f = host->plugins().find_filter(source.sample_filter);
        if (f == nullptr || !f->plugin->resources.sample_document) {
            throw std::runtime_error("no sample document of " + source.sample_filter);
        }
        return host::build_sample_document(*f->plugin->resources.sample_document, f->name + " sample",
                                           kSamplePageWidth, kSamplePageHeight, kRGBModel);
    }

    // Does nothing without a host, so it may run more than once.
    void close_host() {
        if (!host) return;
        host->plugins().shutdown_all();
        host.reset();
    }

    // A new host on the document the runs start from, with the applied runs made again.
    void rebuild() {
        close_host();
        host = std::make_unique<host::Host>();
        host->plugins().load_folder(options.plugin_dir);
        host->plugins().start_all();
        if (host->plugins().filters().empty()) throw std::runtime_error("no filter plug-in loaded from " + options.plugin_dir.string());
        host::SvgReadResult read = read_source();
        const bool marked = read.selection_marked;
        host->set_document(std::move(read.document));
        // A document that marks no selection starts with every top-level object selected.
        if (!marked) select_all();
        host->dialogs().set_before_init([this](KPluginRef self, void* block) { type_in_sets(self, block); });
        host->dialogs().set_live_events(
            [this](const host::Dialog& d, const std::optional<std::string>& refused) { return next_event(d, refused); });
        for (std::size_t i = 0; i < applied; ++i) replay(history[i]);
        mark_reported();
    }

    // The indexes run from 0 to count-1 over top-level art in all layers, in layer order.
    void select_all() {
        std::vector<int> all;
        const int count = document_state_count();
        for (int i = 0; i < count; ++i) all.push_back(i);
        select_objects(*host, all);
    }

    int document_state_count() {
        int count = 0;
        for (host::Layer* layer : host->document().layers()) {
            for ([[maybe_unused]] host::Art& art : host::top_level(*layer)) ++count;
        }
        return count;
    }

    host::Filter& filter_named(const std::string& name) {
        host::Filter* f = host->plugins().find_filter(name);
        if (f == nullptr) throw StudioError(404, "no filter named \"" + name + "\"");
        return *f;
    }

    // Called by the dialog manager before a dialog initialises. It does nothing when no run is
    // active or when the block belongs to a plug-in other than the active filter's; the block size
    // passed is the field count times 4.
    void type_in_sets(KPluginRef self, void* block) {
        if (active_sets == nullptr || block == nullptr) return;
        host::Filter* f = host->plugins().find_filter(active_filter);
        if (f == nullptr || f->plugin->ref != self) return;
        const host::Resources& resources = f->plugin->resources;
        for (const std::string& s : *active_sets) {
            host::set_parameter(resources, block, resources.parameter_fields.size() * 4, s);
        }
    }

    // Seed, selection and typed-in fields of a step, before its messages.
    void begin(const Step& step) {
        host->random().set_seed(step.seed);
        select_objects(*host, step.selection);
        active_filter = step.filter;
        active_sets = &step.sets;
    }

    // A repeat step calls go without a dialog. Any other step feeds its recorded events as a
    // script, discards any dialog error, and calls go only when get_parameters returns kNoErr.
    void replay(const Step& step) {
        host::Filter& f = filter_named(step.filter);
        begin(step);
        if (step.repeat) {
            host->plugins().go(f, /*new_command=*/true);
        } else {
            host->dialogs().push_script(join_events(step.events));
            const KResult r = host->plugins().get_parameters(f);
            (void)host->dialogs().take_error();
            if (r == kNoErr) host->plugins().go(f);
        }
        active_sets = nullptr;
    }

    // Drops any redo steps first: with history of 5 and applied 3, the new step becomes the 4th,
    // so history.size() and applied are both 4.
    void commit(Step step) {
        history.resize(applied);
        history.push_back(std::move(step));
        applied = history.size();
        ++seed;  // the next run draws anew
    }

    // ---- the live dialog ----
    std::optional<std::string> next_event(const host::Dialog& d, const std::optional<std::string>& refused) noexcept {
        try {
            dialog = &d;
            // On the first call pending is the open_dialog request, so that request is answered
            // only once the dialog is showing.
            if (pending) {
                Reply reply = std::exchange(pending, nullptr);
                if (refused) {
                    if (live && !live->events.empty()) live->events.pop_back();
                    reply->set_exception(std::make_exception_ptr(StudioError(400, *refused)));
                } else {
                    reply_with(reply, [&] { return state_json(); });
                }
            }
            while (std::optional<Job> job = next_job()) {
                if (job->event) {
                    // Without a live run there is no step to record the event in, so it is refused
                    // and the loop keeps waiting.
                    if (!live) {
                        job->reply->set_exception(std::make_exception_ptr(StudioError(409, "no dialog is open")));
                        continue;
                    }
                    pending = job->reply;
                    live->events.push_back(*job->event);
                    return job->event;
                }
                job->run(job->reply);
            }
        } catch (...) {
            // The function is noexcept: any failure goes to the waiting request, and the returned
            // nullopt cancels the dialog.
            if (pending) std::exchange(pending, nullptr)->set_exception(std::current_exception());
        }
        return std::nullopt;  // the studio is closing: Cancel
    }

    // live is set before get_parameters because next_event appends each accepted event to it. Only
    // kNoErr (OK) applies the filter and commits the step; Cancel leaves the history and seed
    // unchanged. dialog is cleared first, so the final state shows no open dialog.
    void run_dialog(host::Filter& f, Reply reply) {
        Step step;
        step.filter = f.name;
        step.seed = seed;
        step.selection = selected_objects(*host);
        if (auto it = loaded.find(f.name); it != loaded.end()) {
            step.sets = std::move(it->second);
            loaded.erase(it);
        }
        live = std::move(step);
        pending = std::move(reply);
        begin(*live);
        const KResult r = host->plugins().get_parameters(f);
        dialog = nullptr;
        active_sets = nullptr;
        const std::optional<std::string> error = host->dialogs().take_error();
        Step done = std::move(*live);
        live.reset();
        if (r == kNoErr) {
            host->plugins().go(f);
            commit(std::move(done));
        }
        // pending is null when the studio is closing, since next_event answered it before
        // returning nullopt.
        if (Reply last = std::exchange(pending, nullptr)) {
            reply_with(last, [&] {
                if (error) throw StudioError(500, "the dialog ended with an error: " + *error);
                return state_json();
            });
        }
    }

    // ---- answers ----
    nlohmann::json alerts_json() {
        // Only error dialogs are reported from shown(): a message "Bad value" with code "7"
        // becomes "Bad value (code 7)". Every new entry in alerts() is reported under the title
        // "Alert".
        nlohmann::json out = nlohmann::json::array();
        const auto& shown = host->dialogs().shown();
        for (std::size_t i = shown_mark; i < shown.size(); ++i) {
            if (shown[i].resource_id != kErrorDialogResource) continue;
            const std::string message = shown[i].item_text(kErrorDialogMessageItem);
            const std::string code = shown[i].item_text(kErrorDialogCodeItem);
            out.push_back({{"title", shown[i].caption}, {"text", message + (code.empty() ? "" : " (code " + code + ")")}});
        }
        const auto& alerts = host->dialogs().alerts();
        for (std::size_t i = alert_mark; i < alerts.size(); ++i) out.push_back({{"title", "Alert"}, {"text", alerts[i]}});
        // Advancing the marks reports each alert exactly once, so any state answer consumes the
        // alerts it carries.
        mark_reported();
        return out;
    }

    void mark_reported() {
        shown_mark = host->dialogs().shown().size();
        alert_mark = host->dialogs().alerts().size();
    }

    // Built from the last applied step's seed and the filter's current parameter block; there is
    // no record when nothing is applied or the filter holds no parameters.
    std::optional<host::RunRecord> last_record() {
        if (applied == 0) return std::nullopt;
        const Step& step = history[applied - 1];
        host::Filter& f = filter_named(step.filter);
        if (f.parameters == nullptr) return std::nullopt;
        const host::Resources& resources = f.plugin->resources;
        return host::make_run_record(resources, *f.parameters, resources.parameter_fields.size() * 4, f.name,
                                     host::version_number(resources), step.seed);
    }

    nlohmann::json state_json() {
        nlohmann::json j;
        j["document"] = document_state(*host, options.inline_svg_limit);
        j["document"]["name"] = stem_of(source);
        j["filters"] = filters_state(*host);
        j["dialog"] = dialog != nullptr ? open_dialog_state(*dialog, live ? live->filter : "") : nlohmann::json();
        j["seed"] = seed;
        j["can_undo"] = applied > 0;
        j["can_redo"] = applied < history.size();
        // Names the filter the repeat route would run, or null when there is none.
        j["repeat"] = applied > 0 ? nlohmann::json(history[applied - 1].filter) : nlohmann::json();
        const std::optional<host::RunRecord> record = last_record();
        j["last_run"] = record ? host::run_record_json(*record) : nlohmann::json();
        j["alerts"] = alerts_json();
        return j;
    }

    // A dialog run that failed: the request waiting for it gets the error.
    void fail_dialog(const Reply& reply, const std::exception_ptr& error) {
        const Reply target = pending ? std::exchange(pending, nullptr) : reply;
        dialog = nullptr;
        live.reset();
        active_sets = nullptr;
        try {
            target->set_exception(error);
        } catch (const std::future_error&) {
            // already answered when the dialog opened
        }
    }

    void refuse_while_open() const {
        if (dialog != nullptr) throw StudioError(409, "a dialog is open; finish it with OK or Cancel first");
    }
};

// Waits until the worker's first rebuild finishes. On failure it joins the worker, which has
// already returned, and rethrows, so construction fails with the startup error.
StudioSession::StudioSession(SessionOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    auto started = std::make_shared<std::promise<void>>();
    std::future<void> ready = started->get_future();
    impl_->worker = std::thread([this, started] { impl_->run_worker(started); });
    try {
        ready.get();
    } catch (...) {
        impl_->worker.join();
        throw;
    }
}

// After stopping is set, the worker finishes its current job, and an open dialog is cancelled
// because next_event returns nullopt. Queued jobs get a 503 and the plug-ins are shut down before
// the join returns.
StudioSession::~StudioSession() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    if (impl_->worker.joinable()) impl_->worker.join();
}

nlohmann::json StudioSession::state() {
    return impl_->call([this] { return impl_->state_json(); });
}

// Lookup and open-dialog errors are answered at once. After that the reply passes into run_dialog,
// and the HTTP call waits until the dialog is showing; a failure goes to fail_dialog, which picks
// whichever request is still waiting.
nlohmann::json StudioSession::open_dialog(const std::string& filter) {
    return impl_->call(Job{[this, filter](Reply reply) {
                               host::Filter* f = nullptr;
                               try {
                                   impl_->refuse_while_open();
                                   f = &impl_->filter_named(filter);
                               } catch (...) {
                                   reply->set_exception(std::current_exception());
                                   return;
                               }
                               try {
                                   impl_->run_dialog(*f, reply);
                               } catch (...) {
                                   impl_->fail_dialog(reply, std::current_exception());
                               }
                           },
                           std::nullopt, nullptr});
}

// Both checks run on the HTTP thread before queueing. The job carries only the text, so outside an
// open dialog run_job answers it with 409.
nlohmann::json StudioSession::event(const std::string& text) {
    if (text.find(';') != std::string::npos) throw StudioError(400, "one event at a time, without \";\"");
    if (text.size() > kMaxEventLength) throw StudioError(400, "an event of more than 1000 characters");
    return impl_->call(Job{nullptr, text, nullptr});
}

// select_objects returning false, as for an index past the last object, becomes a 400.
nlohmann::json StudioSession::select(const std::vector<int>& indexes) {
    return impl_->call([this, indexes] {
        impl_->refuse_while_open();
        if (!select_objects(*impl_->host, indexes)) throw StudioError(400, "no such object to select");
        return impl_->state_json();
    });
}

// Rebuilds from the source and replays one step fewer: with applied at 3, steps 0 and 1 are
// replayed, then step 2's starting selection is restored.
nlohmann::json StudioSession::undo() {
    return impl_->call([this] {
        impl_->refuse_while_open();
        if (impl_->applied == 0) throw StudioError(409, "nothing to undo");
        --impl_->applied;
        impl_->rebuild();
        // The selection as it was when the undone run began.
        select_objects(*impl_->host, impl_->history[impl_->applied].selection);
        return impl_->state_json();
    });
}

// Replays on the current host without a rebuild, using the step's recorded seed, selection and
// events.
nlohmann::json StudioSession::redo() {
    return impl_->call([this] {
        impl_->refuse_while_open();
        if (impl_->applied == impl_->history.size()) throw StudioError(409, "nothing to redo");
        impl_->replay(impl_->history[impl_->applied]);
        ++impl_->applied;
        return impl_->state_json();
    });
}

// A new step with the current seed and selection; it runs with the plug-in's stored parameters and
// is committed whatever go returns.
nlohmann::json StudioSession::repeat() {
    return impl_->call([this] {
        impl_->refuse_while_open();
        if (impl_->applied == 0) throw StudioError(409, "no filter run to repeat");
        Step step;
        step.filter = impl_->history[impl_->applied - 1].filter;
        step.seed = impl_->seed;
        step.selection = selected_objects(*impl_->host);
        step.repeat = true;
        impl_->replay(step);
        impl_->commit(std::move(step));
        return impl_->state_json();
    });
}

// The range is that of a uint32_t and is checked before queueing. This is allowed while a dialog
// is open, but it only affects later runs, since the live step has already copied its seed.
nlohmann::json StudioSession::set_seed(std::int64_t seed) {
    if (seed < 0 || seed > 0xFFFFFFFFLL) throw StudioError(400, "a seed is an integer from 0 to 4294967295");
    return impl_->call([this, seed] {
        impl_->seed = static_cast<std::uint32_t>(seed);
        return impl_->state_json();
    });
}

// Clears the whole history, so undo cannot reach runs made on the previous document.
nlohmann::json StudioSession::open_input() {
    return impl_->call([this] {
        impl_->refuse_while_open();
        if (impl_->options.input.empty()) throw StudioError(409, "the studio was started without an input document");
        impl_->source = {impl_->options.input, ""};
        impl_->history.clear();
        impl_->applied = 0;
        impl_->rebuild();
        return impl_->state_json();
    });
}

nlohmann::json StudioSession::open_sample(const std::string& filter) {
    return impl_->call([this, filter] {
        impl_->refuse_while_open();
        host::Filter& f = impl_->filter_named(filter);
        if (!f.plugin->resources.sample_document) throw StudioError(404, f.name + " carries no sample document");
        impl_->source = {"", f.name};
        impl_->history.clear();
        impl_->applied = 0;
        impl_->rebuild();
        return impl_->state_json();
    });
}

// Parsed on the HTTP thread. Text counts as SVG when the extension is .svg in any case or its
// first non-blank character is '<': " <svg" gives 1 for both finds. Empty or all-blank text also
// counts as SVG, since both finds give npos.
nlohmann::json StudioSession::load_parameters(const std::string& text, const std::string& file_name) {
    host::RunRecord record;
    try {
        const bool svg = host::ascii_lower(std::filesystem::path(file_name).extension().string()) == ".svg" ||
                         text.find_first_not_of(" \t\r\n") == text.find('<');
        if (svg) {
            record = host::run_record_from_svg(text, file_name);
        } else {
            const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
            if (j.is_discarded()) throw host::RunRecordError(file_name + ": not JSON");
            record = host::run_record_from_json(j);
        }
    } catch (const host::RunRecordError& e) {
        throw StudioError(400, e.what());
    }
    // Every assignment is checked against the filter's resources before it is stored. The stored
    // fields replace any earlier ones for that filter, and the record's seed becomes the next
    // run's.
    return impl_->call([this, record] {
        impl_->refuse_while_open();
        if (record.filter.empty()) throw StudioError(400, "the file does not say which filter its fields are for");
        host::Filter& f = impl_->filter_named(record.filter);
        std::vector<std::string> sets = host::run_record_assignments(record);
        try {
            for (const std::string& s : sets) host::check_parameter(f.plugin->resources, s);
        } catch (const host::ParameterError& e) {
            throw StudioError(400, e.what());
        }
        impl_->loaded[f.name] = std::move(sets);
        impl_->seed = record.seed;
        nlohmann::json state = impl_->state_json();
        state["loaded"] = f.name;
        return state;
    });
}

// This job does not refuse while a dialog is open, so it can run inside the modal loop. The
// plug-in's last shown dialog supplies the caption and the item texts, except the OK item;
// mark_reported keeps the About box out of later state answers.
nlohmann::json StudioSession::about(const std::string& filter) {
    return impl_->call([this, filter] {
        host::Filter& f = impl_->filter_named(filter);
        const std::size_t before = impl_->host->dialogs().shown().size();
        impl_->host->plugins().about(*f.plugin);
        const auto& shown = impl_->host->dialogs().shown();
        if (shown.size() == before) throw StudioError(500, f.name + " showed no About box");
        nlohmann::json lines = nlohmann::json::array();
        for (const auto& [id, text] : shown.back().item_texts) {
            if (id != kADMOKItem) lines.push_back(text);
        }
        impl_->mark_reported();
        return nlohmann::json{{"caption", shown.back().caption}, {"lines", lines}};
    });
}

// The format is checked before queueing. The file goes into a shared Export because call() only
// carries JSON back, and the job returns null JSON.
Export StudioSession::export_document(const std::string& format) {
    if (format != "svg" && format != "png" && format != "json") {
        throw StudioError(400, "a document is saved as svg, png or json, not \"" + format + "\"");
    }
    auto out = std::make_shared<Export>();
    impl_->call([this, format, out] {
        host::Host& host = *impl_->host;
        const std::optional<host::RunRecord> record = impl_->last_record();
        const std::string stem = stem_of(impl_->source);
        // The SVG is written for every format: it is the PNG's source too.
        const std::string svg = host::write_svg(host.document(), {.run = record ? &*record : nullptr});
        if (format == "svg") {
            *out = {svg, "image/svg+xml", stem + "-kestrel.svg"};
        } else if (format == "json") {
            nlohmann::json j = host::document_json(host.document(), host.random().draws());
            if (record) j["run"] = host::run_record_json(*record);
            *out = {j.dump(2) + "\n", "application/json", stem + "-kestrel.json"};
        } else {
            // Rendering failures reported as std::runtime_error become a 500 with their message.
            try {
                *out = {render_png(svg), "image/png", stem + "-kestrel.png"};
            } catch (const std::runtime_error& e) {
                throw StudioError(500, e.what());
            }
        }
        return nlohmann::json();
    });
    return std::move(*out);
}

}  // namespace kestrel::tool::studio
