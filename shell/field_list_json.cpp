// field_list_json.cpp: a build tool that writes a filter's "parameter_fields"
// resource from its field list, so the list in the filter's header is the
// only place a field is written. Built once per deliverable with
// KSHELL_FIELDS_HEADER (the header to include, quoted) and KSHELL_FIELDS_LIST
// (the list macro) defined; prints the resource document on standard output.
// With KSHELL_DIALOG_HEADER and KSHELL_DIALOG (the filter's KShellDialog) also
// defined, the tool is linked with the filter's code and each field a dialog
// item shows carries the range the dialog holds it to ("min", "max"; the
// widest where several items show it), so the host can refuse outside values
// the dialog could never give.
#include <cstdio>

#include KSHELL_FIELDS_HEADER
#ifdef KSHELL_DIALOG_HEADER
#include KSHELL_DIALOG_HEADER
#endif

namespace {

const KShellField kFields[] = KSHELL_FIELD_TABLE(KSHELL_FIELDS_LIST);
constexpr size_t kCount = sizeof kFields / sizeof kFields[0];

struct Range {
    bool known = false;
    double min = 0;
    double max = 0;
};
Range ranges[kCount];

const char* type_name(int32_t type) {
    switch (type) {
        case kShellFieldTypeReal: return "real";
        case kShellFieldTypeBool: return "bool";
        default: return "int";
    }
}

#ifdef KSHELL_DIALOG_HEADER
void widen(void*, KShellFieldRange range) {
    if (range.field < 0 || static_cast<size_t>(range.field) >= kCount) return;
    Range& r = ranges[range.field];
    if (!r.known || range.min < r.min) r.min = range.min;
    if (!r.known || range.max > r.max) r.max = range.max;
    r.known = true;
}
#endif

}  // namespace

int main() {
#ifdef KSHELL_DIALOG_HEADER
    shell_dialog_field_ranges(&KSHELL_DIALOG, widen, nullptr);
#endif
    std::printf("{\n  \"parameter_fields\": [\n");
    for (size_t i = 0; i < kCount; ++i) {
        std::printf("    { \"name\": \"%s\", \"type\": \"%s\"", kFields[i].name, type_name(kFields[i].type));
        if (ranges[i].known && kFields[i].type != kShellFieldTypeBool) {
            std::printf(", \"min\": %.9g, \"max\": %.9g", ranges[i].min, ranges[i].max);
        }
        std::printf(" }%s\n", i + 1 < kCount ? "," : "");
    }
    std::printf("  ]\n}\n");
    return std::ferror(stdout) != 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
