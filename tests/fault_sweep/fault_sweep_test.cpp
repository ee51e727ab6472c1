// fault_sweep_test.cpp: every built filter, run once to record the order of
// its host calls, then run again failing call k, for every k (or a spread of
// them): no crash or sanitizer report, nothing left allocated, the code the
// filter's entry answers, and a document that is either the whole result or,
// after the command's undo, exactly the document before.
//
// The sweep covers each deliverable in the plug-ins folder on its own sample
// document, in three runs: the dialog with Preview on and then OK (and the Go
// that follows it), a Go alone with the stored defaults, and the dialog with
// Preview on and then Cancel. Each failing call is tried with "out of memory"
// and with the failure code the operation documents.
//
// KESTREL_SWEEP_LIMIT (environment) caps the calls tried per run and code:
// the first ones, then an even spread to the last. Unset: 40, as in CI's test
// run; 0: every call (the target fault_sweep_full runs that).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/io/json_writer.hpp"
#include "host/io/sample_document.hpp"
#include "host/plugins/parameter_block.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "host/text/text_objects.hpp"

namespace kh = kestrel::host;

namespace {

enum class Scenario { PreviewThenOk, GoAlone, PreviewThenCancel };

const char* run_name(Scenario r) {
    switch (r) {
        case Scenario::PreviewThenOk: return "preview then OK";
        case Scenario::GoAlone: return "Go alone";
        default: return "preview then Cancel";
    }
}

// The failure an operation documents besides running out of memory.
KResult documented_failure(const std::string& operation) {
    if (operation.rfind("AI Text Stream", 0) == 0) return kTextOutOfRangeErr;
    if (operation.rfind("AI Swatch List", 0) == 0) return kNoSuchSwatchErr;
    if (operation.rfind("SP Basic/acquire_suite", 0) == 0) return kSuiteNotFoundErr;
    return kBadParameterErr;
}

// Whether an operation frees or releases something the plug-in held.
bool releases(const std::string& operation) {
    for (const char* verb : {"/dispose_handle", "/release_suite", "/free_block", "/release_dictionary", "/close_stream"}) {
        const std::string v(verb);
        if (operation.size() >= v.size() && operation.compare(operation.size() - v.size(), v.size(), v) == 0) return true;
    }
    return false;
}

std::vector<std::filesystem::path> deliverables() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(KESTREL_PLUGIN_DIR)) {
        if (e.path().extension() == ".so" && e.path().filename().string().rfind("libTK57_", 0) == 0) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// One host session of one run, with an optional failing call.
struct Outcome {
    std::vector<kh::OperationId> sequence;  // when recorded
    nlohmann::json before;                  // the document's layers before the run
    nlohmann::json after;                   // ... after it
    nlohmann::json after_undo;              // ... after the host undid the command
    KResult dialog_result = kNoErr;         // "AI Get Parameters", where the run has a dialog
    KResult go_result = kNoErr;             // "AI Go", where one ran
    bool go_ran = false;
    std::string leaks;                      // what was left allocated after shut-down
    std::string failed;                     // the operation that failed
};

nlohmann::json layers(const kh::Document& doc) { return kh::document_json(doc, 0)["layers"]; }

Outcome run_once(const std::filesystem::path& library, Scenario run, std::int64_t fail_at, KResult code) {
    Outcome o;
    kh::Host host;
    host.random().set_seed(7);
    kh::Plugin* plugin = host.plugins().load_file(library);
    if (plugin == nullptr) {
        o.leaks = "not loaded";
        return o;
    }
    host.plugins().start_all();
    kh::Filter* filter = plugin->filters.empty() ? nullptr : plugin->filters.front();
    if (filter == nullptr || !plugin->resources.sample_document) {
        o.leaks = "no filter or no sample";
        host.plugins().shutdown_all();
        return o;
    }
    kh::SvgReadResult read = kh::build_sample_document(*plugin->resources.sample_document, "sweep", 612, 792, kRGBModel);
    host.set_document(std::move(read.document));
    if (!read.selection_marked) kh::select_top_level(host.document(), true);
    o.before = layers(host.document());

    const kh::Resources& resources = plugin->resources;
    host.dialogs().set_before_init([&](KPluginRef, void* block) {
        if (block != nullptr) kh::set_parameter(resources, block, resources.parameter_fields.size() * 4, "preview=1");
    });
    host.faults().record_sequence(fail_at == 0);
    if (fail_at > 0) host.faults().fail_overall(fail_at, code);
    if (run == Scenario::GoAlone) {
        o.go_result = host.plugins().go(*filter, /*new_command=*/true);
        o.go_ran = true;
    } else {
        host.dialogs().push_script(run == Scenario::PreviewThenOk ? "ok" : "cancel");
        o.dialog_result = host.plugins().get_parameters(*filter);
        (void)host.dialogs().take_error();
        if (o.dialog_result == kNoErr) {
            o.go_result = host.plugins().go(*filter);
            o.go_ran = true;
        }
    }
    o.sequence = host.faults().sequence();
    if (auto op = host.faults().failed_overall()) o.failed = kh::operation_name(*op);
    host.faults().clear_faults();
    host.faults().record_sequence(false);
    o.after = layers(host.document());
    host.document().undo_command();
    o.after_undo = layers(host.document());

    host.plugins().shutdown_all();
    // A freeing call the host refused leaves the one thing it was to free:
    // the plug-in let go of it, so that one is not the plug-in's leak.
    std::size_t excused = releases(o.failed) ? 1 : 0;
    auto note = [&](const char* what, std::size_t n) {
        const std::size_t taken = std::min(n, excused);
        excused -= taken;
        if (n > taken) o.leaks += std::string(what) + " " + std::to_string(n - taken) + "; ";
    };
    note("memory handles", host.memory().live_plugin_handles());
    note("blocks", host.memory().live_blocks());
    note("text streams", kh::live_text_streams());
    note("dictionaries", kh::live_dictionaries());
    // A refused release stops the shell's release walk, the later suites
    // staying acquired as the shell is written to leave them.
    if (o.failed != "SP Basic/release_suite") {
        note("suites", static_cast<std::size_t>(std::max<std::int64_t>(host.suites().outstanding(), 0)));
    }
    return o;
}

// The calls to try: all when limit is 0, else the first limit / 2 and an even
// spread of the rest, the last call included.
std::vector<std::int64_t> calls_to_try(std::int64_t n, std::int64_t limit) {
    std::vector<std::int64_t> ks;
    if (limit <= 0 || n <= limit) {
        for (std::int64_t k = 1; k <= n; ++k) ks.push_back(k);
        return ks;
    }
    const std::int64_t head = limit / 2, spread = limit - head;
    for (std::int64_t k = 1; k <= head; ++k) ks.push_back(k);
    for (std::int64_t i = 1; i <= spread; ++i) ks.push_back(head + (n - head) * i / spread);
    ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
    return ks;
}

std::int64_t sweep_limit() {
    const char* env = std::getenv("KESTREL_SWEEP_LIMIT");
    return env != nullptr && *env != '\0' ? std::atoll(env) : 40;
}

class FaultSweep : public ::testing::TestWithParam<std::tuple<std::string, Scenario>> {};

TEST_P(FaultSweep, EveryFailingCallEndsCleanly) {
    const std::filesystem::path library = std::filesystem::path(KESTREL_PLUGIN_DIR) / std::get<0>(GetParam());
    const Scenario run = std::get<1>(GetParam());
    const Outcome clean = run_once(library, run, 0, kNoErr);
    ASSERT_EQ(clean.leaks, "");
    ASSERT_FALSE(clean.sequence.empty());
    const std::int64_t n = static_cast<std::int64_t>(clean.sequence.size());
    int runs = 0;
    for (const std::int64_t k : calls_to_try(n, sweep_limit())) {
        const std::string operation = kh::operation_name(clean.sequence[static_cast<std::size_t>(k - 1)]);
        for (const KResult code : {kOutOfMemoryErr, documented_failure(operation)}) {
            const Outcome o = run_once(library, run, k, code);
            ++runs;
            const std::string where = "call " + std::to_string(k) + " of " + std::to_string(n) + " (" + operation +
                                      ") failing with " + std::to_string(code);
            EXPECT_EQ(o.leaks, "") << where;
            // A suite the shell cannot acquire ends the call with the failure
            // (or, when a handler finds its slot empty, "S!Fd") before any
            // handler runs; otherwise "AI Go" answers 0 whatever happened and
            // the dialog answers OK, Cancel or the failure.
            const bool acquisition = o.failed == "SP Basic/acquire_suite";
            auto answered_well = [&](KResult r, bool dialog) {
                return r == kNoErr || (acquisition && (r == kSuiteNotFoundErr || r == code)) ||
                       (dialog && (r == kCanceledErr || r == code));
            };
            if (o.go_ran) {
                EXPECT_TRUE(answered_well(o.go_result, false)) << where << ": the Go answered " << o.go_result;
            }
            if (run != Scenario::GoAlone) {
                EXPECT_TRUE(answered_well(o.dialog_result, true)) << where << ": the dialog answered " << o.dialog_result;
            }
            // Whole, or undone to exactly what was there before.
            if (o.after != clean.after) {
                EXPECT_EQ(o.after_undo, o.before) << where << ": a partial result was not undone";
            }
            if (HasFailure()) return;
        }
    }
    RecordProperty("runs", runs);
    std::printf("%s, %s: %lld calls, %d failing runs\n", library.filename().c_str(), run_name(run),
                static_cast<long long>(n), runs);
}

std::vector<std::tuple<std::string, Scenario>> sweep_cases() {
    std::vector<std::tuple<std::string, Scenario>> out;
    for (const auto& lib : deliverables()) {
        for (Scenario r : {Scenario::PreviewThenOk, Scenario::GoAlone, Scenario::PreviewThenCancel}) out.emplace_back(lib.filename().string(), r);
    }
    return out;
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<std::string, Scenario>>& info) {
    std::string name = std::get<0>(info.param).substr(3);  // without "lib"
    name = name.substr(0, name.find('.'));
    const char* runs[] = {"PreviewThenOk", "GoAlone", "PreviewThenCancel"};
    return name + "_" + runs[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Deliverables, FaultSweep, ::testing::ValuesIn(sweep_cases()), case_name);

}  // namespace
