// kestrel run FILTER [INPUT.svg]: one host session that opens the filter's
// dialog with scripted events and/or repeats it with --go, then writes the
// resulting document.
#include <algorithm>
#include <cmath>
#include <cctype>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "commands.hpp"
#include "document_output.hpp"
#include "progress.hpp"
#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/document/document.hpp"
#include "host/io/draws_file.hpp"
#include "host/io/json_writer.hpp"
#include "host/io/png_renderer.hpp"
#include "host/io/run_record.hpp"
#include "host/io/svg_reader.hpp"
#include "host/io/svg_writer.hpp"
#include "host/plugins/parameter_block.hpp"
#include "host/core/ascii_case.hpp"
#include "host/core/input_error.hpp"
#include "host/core/outside_numbers.hpp"
#include "host/io/sample_document.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "host/plugins/plugin_version.hpp"

namespace kestrel::tool {
namespace {

using host::ascii_lower;

// Holds the values CLI11 fills in for the run command. The action copies them for each run, and
// take_params_from then rewrites sets, seed and params_filter in that copy.
struct RunOptions {
    std::string filter;
    std::filesystem::path input;
    std::filesystem::path output;
    std::string json_output;
    bool text_as_paths = false;
    std::uint32_t seed = 1;
    std::filesystem::path draws;
    std::vector<std::string> sets;
    std::vector<std::string> unchecked_sets;  // --set-unchecked: past the dialog's range, after the --set values
    std::filesystem::path params_from;  // a result (SVG) or JSON whose run record the fields start from
    bool seed_given = false;            // --seed was on the command line
    std::vector<std::string> dialogs;  // values only; the order with --go comes from the command line
    std::filesystem::path dialog_json;
    std::filesystem::path params_json;
    std::string select;  // empty: the file's kestrel:selected marks, else all
    // Used only when the run has no INPUT and the filter's sample document is built.
    std::string page = "612x792";
    std::string colour_model = "rgb";
    std::string default_style;  // empty: the document's own
    std::string view;           // empty: the whole page
    int go_count = 0;  // how many --go; their order with --dialog comes from the command line
    bool output_given = false;  // -o was given (an empty name is an error, not "no output")
    bool json_given = false;    // --json was given
    std::string params_filter;  // the filter the --params-from record names ("" when none)
};

// A command-line value or input of this run that is refused.
class RunError : public host::InputError {
public:
    using host::InputError::InputError;
};

// One step of the session: a dialog with its events, or a Go without one.
struct Step {
    // True for a dialog played with events; false for a --go, whose events string stays empty.
    bool dialog;
    std::string events;
};

// --dialog and --go in the order they were given.
std::vector<Step> steps_in_order(const std::vector<std::string>& args, const RunOptions& o) {
    // Walks the raw arguments and gives each --dialog token the next entry of o.dialogs, in order.
    // For example, "--dialog ok --go --go" yields a dialog step with "ok" followed by two Go
    // steps.
    std::vector<Step> steps;
    std::size_t next_dialog = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--go") {
            steps.push_back({false, ""});
        } else if ((a == "--dialog" || a.rfind("--dialog=", 0) == 0) && next_dialog < o.dialogs.size()) {
            steps.push_back({true, o.dialogs[next_dialog++]});
            // The separate-token form is followed by its value, which is skipped so that a value
            // spelled "--go" is not counted as a step.
            if (a == "--dialog") ++i;  // skip its value
        }
    }
    // With neither --dialog nor --go, the dialog opens and is accepted at once, as the command's
    // footer says.
    if (steps.empty()) steps.push_back({true, "ok"});
    return steps;
}

// Parses WIDTHxHEIGHT: "612x792" gives w 612 and h 792. The eof test refuses trailing text such as
// "612x792pt". The !(w > 0) form also refuses NaN. Both sizes must fit in a 32-bit real.
void parse_page(const std::string& page, double& w, double& h) {
    char x = 0;
    std::istringstream is(page);
    if (!(is >> w >> x >> h) || (x != 'x' && x != 'X') || !(w > 0) || !(h > 0) || !is.eof() ||
        !host::within_real32(w) || !host::within_real32(h)) {
        throw RunError("--page wants WIDTHxHEIGHT in points, such as 612x792; got \"" + page + "\"");
    }
}

// Matching ignores ASCII case, and "grey" and "gray" are the same model.
int parse_colour_model(const std::string& name) {
    const std::string n = ascii_lower(name);
    if (n == "grey" || n == "gray") return kGreyModel;
    if (n == "rgb") return kRGBModel;
    if (n == "cmyk") return kCMYKModel;
    throw RunError("--colour-model wants grey, rgb or cmyk; got \"" + name + "\"");
}

// --view LEFT,BOTTOM,RIGHT,TOP: the first view shows that area of the
// artwork at 100 percent, one pixel a point, its size rounded to whole points.
void apply_view(host::Document& doc, const std::string& view) {
    // Each comma-separated part must be read as a number in full. n counts the parts, and a fifth
    // part clears ok; the n < 4 test comes first, so v is never indexed past its end.
    double v[4] = {0, 0, 0, 0};
    std::stringstream ss(view);
    std::string part;
    int n = 0;
    bool ok = true;
    while (ok && std::getline(ss, part, ',')) {
        std::size_t used = 0;
        try {
            if (n < 4) v[n] = std::stod(part, &used);
        } catch (...) {
            used = 0;
        }
        ok = n < 4 && used == part.size() && std::isfinite(v[n]) && host::within_real32(v[n]);
        ++n;
    }
    // The sizes are rounded to whole points. For "100,100,400,500" the width is 300 and the height
    // 400. The !(>= 1) form also refuses NaN.
    const double width = std::round(v[2] - v[0]);
    const double height = std::round(v[3] - v[1]);
    if (!ok || n != 4 || !(width >= 1) || !(height >= 1) || width > 1e6 || height > 1e6) {
        throw RunError("--view wants LEFT,BOTTOM,RIGHT,TOP in points with RIGHT - LEFT and TOP - BOTTOM of "
                       "1 to 1000000, such as 100,100,400,500; got \"" + view + "\"");
    }
    host::DocumentView& shown = doc.view(0);
    // The centre uses the rounded sizes, so "0,0,10.4,10" gives width 10 and centre (5, 5).
    shown.centre = Geom::Point(v[0] + width / 2, v[1] + height / 2);
    shown.zoom = 1;
    shown.width_px = static_cast<std::int32_t>(width);
    shown.height_px = static_cast<std::int32_t>(height);
}

// "all" and "none" go straight to select_top_level. Otherwise the indexes count the top-level art
// of every layer in layer order. With layers of 2 and 3 objects, index 3 is the second object of
// the second layer.
void apply_selection(host::Document& doc, const std::string& select) {
    if (select == "all" || select == "none") {
        host::select_top_level(doc, select == "all");
        return;
    }
    std::vector<host::Art*> top;
    for (host::Layer* layer : doc.layers()) {
        for (host::Art& art : host::top_level(*layer)) top.push_back(&art);
    }
    std::vector<bool> chosen(top.size(), false);
    std::stringstream ss(select);
    std::string part;
    while (std::getline(ss, part, ',')) {
        std::size_t used = 0;
        long index = -1;
        try {
            index = std::stol(part, &used);
        } catch (...) {
            used = 0;
        }
        // Refuses trailing text and negative numbers. Because every index is checked before the
        // final loop, a refused --select leaves the selection unchanged.
        if (used != part.size() || index < 0) {
            throw RunError("--select wants all, none or indexes such as 0,2; got \"" + select + "\"");
        }
        if (static_cast<std::size_t>(index) >= top.size()) {
            throw RunError("--select index " + part + " is past the document's " + std::to_string(top.size()) +
                           " top-level objects");
        }
        chosen[static_cast<std::size_t>(index)] = true;
    }
    // Listed objects are selected and all others deselected. An index given twice is the same as
    // once.
    for (std::size_t i = 0; i < top.size(); ++i) doc.set_selected(*top[i], chosen[i]);
}

// Reports the error dialogs a message made the plug-in show.
void report_errors(host::Host& host, std::size_t shown_before, const std::string& filter) {
    // shown lists every dialog the host has shown. Starting at shown_before limits the report to
    // the current step, and only dialogs with the error resource are reported.
    const auto& shown = host.dialogs().shown();
    for (std::size_t i = shown_before; i < shown.size(); ++i) {
        if (shown[i].resource_id != kErrorDialogResource) continue;
        std::cerr << "kestrel: " << filter << " reported: " << shown[i].item_text(kErrorDialogMessageItem) << " (code "
                  << shown[i].item_text(kErrorDialogCodeItem) << ")\n";
    }
}

// The filter's own sample document, for a run without an input.
host::SvgReadResult sample_document(const RunOptions& o, const host::Filter& filter) {
    const auto& sample = filter.plugin->resources.sample_document;
    // Used only when no INPUT is given. --page and --colour-model are parsed only here, so with an
    // INPUT they are not read.
    if (!sample) throw RunError("the filter " + filter.name + " carries no sample document; give an INPUT document");
    double w = 0, h = 0;
    parse_page(o.page, w, h);
    return host::build_sample_document(*sample, filter.name + " sample", w, h, parse_colour_model(o.colour_model));
}

// Output names are checked before any work: none empty, no two the same.
void check_output_names(const RunOptions& o) {
    // Names are compared after weakly_canonical, so "out.svg" and "./out.svg" collide. Only one
    // output may be "-". Any canonicalisation error is ignored.
    std::vector<std::filesystem::path> names;
    bool standard_output = false;
    auto add = [&](bool given, const std::filesystem::path& name, const char* option) {
        if (!given) return;
        if (name.empty()) throw RunError(std::string(option) + " names no file");
        if (name == "-") {
            if (standard_output) throw RunError(std::string(option) + " and another output both name standard output");
            standard_output = true;
            return;
        }
        std::error_code ec;
        const auto canonical = std::filesystem::weakly_canonical(name, ec);
        for (const auto& other : names) {
            if (other == canonical) throw RunError(std::string(option) + " names a file another output writes: " + name.string());
        }
        names.push_back(canonical);
    };
    add(o.output_given, o.output, "-o");
    add(o.json_given, o.json_output, "--json");
    // --params-json and --dialog-json count as given only when their value is non-empty.
    add(!o.params_json.empty(), o.params_json, "--params-json");
    add(!o.dialog_json.empty(), o.dialog_json, "--dialog-json");
}

// The fields and seed a --params-from file gives, before the --set values.
void take_params_from(RunOptions& o) {
    // The record's assignments come first and the command line's --set values after them.
    if (o.params_from.empty()) return;
    host::RunRecord record;
    try {
        record = host::read_run_record(o.params_from);
    } catch (const host::RunRecordError& e) {
        throw RunError(std::string("--params-from: ") + e.what());
    }
    // A field the command line gives again is left out of the record's
    // assignments: so --set-unchecked can give back a value past the range
    // that an earlier unchecked run recorded.
    auto given_later = [&](const std::string& assignment) {
        // The field is matched with its "=", so "size=" does not match "sizex=4". For example,
        // record "count=3", "size=2" with --set size=4 gives "count=3", "size=4".
        const std::string field = assignment.substr(0, assignment.find('=')) + "=";
        for (const auto* list : {&o.sets, &o.unchecked_sets}) {
            for (const std::string& s : *list) {
                if (s.rfind(field, 0) == 0) return true;
            }
        }
        return false;
    };
    std::vector<std::string> sets;
    for (std::string& a : host::run_record_assignments(record)) {
        if (!given_later(a)) sets.push_back(std::move(a));
    }
    sets.insert(sets.end(), o.sets.begin(), o.sets.end());
    o.sets = std::move(sets);
    // The record's seed is used unless --seed appeared on the command line; the action sets
    // seed_given from the parser's count.
    if (!o.seed_given) o.seed = record.seed;
    // Kept so run can check it against the chosen filter once the plug-ins are loaded.
    o.params_filter = record.filter;
}

// Parameters and output names are settled before any file is read or any plug-in is loaded, so a
// refused command line writes nothing.
int run(const CommonOptions& common, RunOptions o) {
    take_params_from(o);
    check_output_names(o);
    Progress progress;
    host::Host host;
    // The seed and any scripted draws are set before any plug-in loads, so every draw the filter
    // makes follows them.
    host.random().set_seed(o.seed);
    if (!o.draws.empty()) host.random().script(host::read_draws_file(o.draws));

    // An input that cannot be read is reported before any plug-in is loaded.
    std::optional<host::SvgReadResult> read;
    if (!o.input.empty()) {
        progress.stage("reading " + o.input.string());
        // Reading happens before load_folder, so an unreadable input is reported before any
        // plug-in starts.
        read = host::read_svg_file(o.input);
        progress.clear();
    }
    host.plugins().load_folder(common.plugin_dir);
    // A refused library is only a warning; the run goes on with the filters that did load.
    for (const auto& refused : host.plugins().refused()) {
        std::cerr << "kestrel: warning: " << refused.file.filename().string() << " refused: " << refused.reason << "\n";
    }
    host.plugins().start_all();
    for (const auto& plugin : host.plugins().plugins()) {
        for (const std::string& problem : plugin->problems) {
            std::cerr << "kestrel: warning: " << plugin->file.filename().string() << ": " << problem << "\n";
        }
    }
    host::Filter* filter = host.plugins().find_filter(o.filter);
    if (filter == nullptr) {
        std::string names;
        for (const host::Filter* f : host.plugins().filters()) names += " " + f->name;
        // The message lists every loaded filter name, or "none".
        throw RunError("no filter named \"" + o.filter + "\"; the loaded filters are:" + (names.empty() ? " none" : names));
    }
    if (!o.params_filter.empty() && o.params_filter != filter->name) {
        throw RunError("--params-from " + o.params_from.string() + " holds a run of " + o.params_filter + ", not of " +
                       filter->name);
    }
    if (!read) read = sample_document(o, *filter);
    for (const std::string& w : read->warnings) std::cerr << "kestrel: warning: " << w << "\n";
    host.set_document(std::move(read->document));
    if (!o.view.empty()) apply_view(host.document(), o.view);
    // The file's kestrel:selected marks are used only when --select is absent. Otherwise the
    // --select value applies, or "all" when there is no value and no marks.
    const bool selection_from_file = o.select.empty() && read->selection_marked;
    if (!selection_from_file) apply_selection(host.document(), o.select.empty() ? "all" : o.select);
    if (!o.default_style.empty()) {
        // Overrides the input's kestrel:default-style: what new shapes are painted with.
        host::Document& doc = host.document();
        try {
            doc.set_default_path_style(host::parse_default_style(o.default_style, doc.default_path_style()));
        } catch (const std::invalid_argument& e) {
            throw RunError(std::string("--default-style: ") + e.what());
        }
    }

    const host::Resources& resources = filter->plugin->resources;
    // Every --set and --set-unchecked value is checked against the filter's resources before any
    // dialog or Go runs.
    for (const std::string& s : o.sets) host::check_parameter(resources, s);
    for (const std::string& s : o.unchecked_sets) host::check_parameter(resources, s, host::FieldRange::unchecked);
    // Each parameter field takes 4 bytes, so a filter with 10 fields has a 40-byte block.
    const std::size_t block_size = resources.parameter_fields.size() * 4;
    // Unchecked values are written after checked ones, so a field given by both ends with the
    // --set-unchecked value.
    auto apply_sets = [&](void* block) {
        for (const std::string& s : o.sets) host::set_parameter(resources, block, block_size, s);
        for (const std::string& s : o.unchecked_sets) {
            host::set_parameter(resources, block, block_size, s, host::FieldRange::unchecked);
        }
    };
    // Runs as each dialog initialises. Only blocks belonging to this filter's plug-in get the
    // values; a null block is skipped.
    host.dialogs().set_before_init([&](KPluginRef self, void* block) {
        if (self == filter->plugin->ref && block != nullptr) apply_sets(block);
    });
    // Item states are recorded only when --dialog-json asks for them.
    if (!o.dialog_json.empty()) host.dialogs().set_state_recording(true);
    host.dialogs().set_event_progress([&](std::size_t played, std::size_t total) { progress.count(played, total); });

    for (const Step& step : steps_in_order(common.args, o)) {
        // A snapshot for each step, so report_errors reports only the error dialogs this step
        // caused.
        const std::size_t shown_before = host.dialogs().shown().size();
        if (step.dialog) {
            progress.stage("dialog events of " + filter->name);
            host.dialogs().push_script(step.events);
            // Plays the pushed events in the filter's dialog. A script error is raised as a
            // RunError before any error dialogs are reported.
            const KResult r = host.plugins().get_parameters(*filter);
            progress.clear();
            if (auto error = host.dialogs().take_error()) throw RunError("dialog events: " + *error);
            report_errors(host, shown_before, filter->name);
            progress.stage("running " + filter->name);
            // Go runs only when the dialog returned kNoErr, that is when it ended with OK; a
            // cancelled dialog leaves the document as it was.
            if (r == kNoErr) host.plugins().go(*filter);
        } else {
            // Before each --go the --set values are written into the stored block. A filter with
            // no stored block gets none.
            if (filter->parameters != nullptr) apply_sets(*filter->parameters);
            progress.stage("running " + filter->name);
            host.plugins().go(*filter, /*new_command=*/true);
            progress.clear();
            report_errors(host, shown_before, filter->name);
        }
    }

    // Every output is staged and moved into place together, once all were written.
    progress.stage("writing the outputs");
    // Created only after every step has succeeded. If anything throws before commit, its
    // destructor removes the staged temporaries and the existing files stay as they were.
    OutputFiles out;
    if (!o.dialog_json.empty()) out.add_text(o.dialog_json.string(), host.dialogs().recorded_states().dump(2) + "\n");
    if (!o.params_json.empty()) {
        nlohmann::json params = nlohmann::json::object();
        // Without a stored parameter block, the --params-json output is an empty object.
        if (filter->parameters != nullptr) params = host::parameters_json(resources, *filter->parameters, block_size);
        out.add_text(o.params_json.string(), params.dump(2) + "\n");
    }
    std::optional<host::RunRecord> record;
    if (filter->parameters != nullptr) {
        // A run record exists only when there is a parameter block. The SVG output embeds it, and
        // --params-from can read it back later.
        record = host::make_run_record(resources, *filter->parameters, block_size, filter->name,
                                       host::version_number(resources), o.seed);
    }
    const host::SvgExtras extras{.run = record ? &*record : nullptr,
                                 .text = o.text_as_paths ? host::SvgText::as_paths : host::SvgText::as_text};
    if (o.output_given) stage_document(out, host.document(), o.output.string(), extras, host.random().draws());
    if (o.json_given) {
        out.add_text(o.json_output, host::document_json(host.document(), host.random().draws()).dump(2) + "\n");
    }
    // Renames every staged file into place and writes any standard-output text, only after all
    // outputs were written in full.
    out.commit();
    progress.clear();
    host.plugins().shutdown_all();
    return kExitDone;
}

}  // namespace

// The options live in a shared_ptr because CLI11 writes into them during parsing and the returned
// action runs later, after this function has returned.
Action add_run_command(CLI::App& app, const CommonOptions& common) {
    auto o = std::make_shared<RunOptions>();
    auto* sub = app.add_subcommand("run", "Run a filter on an SVG document (or a built-in sample) and write the result");
    sub->add_option("FILTER", o->filter,
                    "A loaded filter by product name (its filter name without TK57_, any case) or by filter name; "
                    "kestrel plugins lists them")
        ->required();
    sub->add_option("INPUT", o->input, "SVG document to run on; without it, the sample document the filter carries")
        ->check(CLI::ExistingFile);
    sub->add_option("-o,--output", o->output,
                    "Write the resulting document as SVG, or PNG or JSON when the name ends in .png or .json");
    sub->add_option("--json", o->json_output, "Write the resulting document as JSON (- for standard output)");
    sub->add_flag("--text-as-paths", o->text_as_paths,
                  "Write text as the outlines of its glyphs in the SVG output, so every viewer shows the same picture");
    sub->add_option("--seed", o->seed, "Seed of the host's random service (default 1, or the seed --params-from names)")
        ->capture_default_str();
    sub->add_option("--draws", o->draws, "File of reals in [0, 1), one per line, that the random service returns first")
        ->check(CLI::ExistingFile);
    // allow_extra_args(false) makes each --set take one value; more values need the option
    // repeated.
    sub->add_option("--set", o->sets,
                    "FIELD=VALUE: a parameter-block field, written as each dialog opens and before each --go "
                    "(repeatable); the value must lie in the range the filter's dialog gives the field")
        ->allow_extra_args(false);
    sub->add_option("--set-unchecked", o->unchecked_sets,
                    "FIELD=VALUE: as --set, after the --set values, but past the dialog's range too (still of the "
                    "field's type and within the 32-bit reals); for tests and experiments: a count past the range "
                    "can make a run very long or use up memory (repeatable)")
        ->allow_extra_args(false);
    sub->add_option("--dialog", o->dialogs,
                    "Open the dialog and play these events (\"set ID V; check ID 0|1; choose ID N; click ID|TEXT; "
                    "drag ID X Y; hover ID; move L T; ok; cancel\"), then Go if it ended with OK (repeatable)")
        ->allow_extra_args(false);
    sub->add_option("--params-from", o->params_from,
                    "Start from the fields of an earlier run: a result SVG (its metadata) or JSON (a run record, "
                    "a document with one, or --params-json output); --set values come after them")
        ->check(CLI::ExistingFile);
    // An integer flag counts how many times --go appears. The order of the steps comes from
    // common.args, not from this count.
    sub->add_flag("--go", o->go_count, "Run the filter again without its dialog, with the stored parameters (repeatable)");
    sub->add_option("--dialog-json", o->dialog_json, "Write the dialog's item states after its init and after each event");
    sub->add_option("--params-json", o->params_json, "Write the parameter block at the end");
    sub->add_option("--select", o->select, "Top-level art of the input to select: all, none or indexes such as 0,2 "
                    "(default: the file's kestrel:selected marks, else all)");
    sub->add_option("--page", o->page, "Page size WIDTHxHEIGHT in points of the sample document (an SVG sample keeps its own)")->capture_default_str();
    sub->add_option("--colour-model", o->colour_model, "Colour model of the sample document (an SVG sample keeps its own): grey, rgb or cmyk")
        ->capture_default_str();
    sub->add_option("--default-style", o->default_style,
                    "Style new shapes are painted with, such as \"fill:#c33;stroke:#000;stroke-width:1\" "
                    "(fill, stroke, stroke-width, fill-rule; overrides the input's kestrel:default-style)");
    sub->add_option("--view", o->view,
                    "LEFT,BOTTOM,RIGHT,TOP: the artwork area, in points, that the document's first view shows "
                    "(at 100 percent, sizes rounded to whole points); what \"View Limit\" fills "
                    "(default: the whole page)");
    sub->footer("With neither --dialog nor --go the dialog opens and OK is pressed at once.");
    return [&common, o, sub] {
        try {
            // Each call works on a copy, so the changes take_params_from makes never touch the
            // parsed values.
            RunOptions options = *o;
            // The parser's count tells a given --seed from its default of 1.
            options.seed_given = sub->count("--seed") > 0;
            // -o or --json given empty is an error, not "no output".
            options.output_given = sub->count("--output") > 0;
            options.json_given = sub->count("--json") > 0;
            return run(common, std::move(options));
        } catch (const std::exception& e) {
            // Any exception from this run is reported here under "kestrel run", so none reaches
            // main's catch.
            return report_failure("kestrel run", e);
        }
    };
}

}  // namespace kestrel::tool
