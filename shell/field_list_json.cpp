// field_list_json.cpp: a build tool that writes a filter's "parameter_fields"
// resource from its field list, so the list in the filter's header is the
// only place a field is written. Built once per deliverable with
// KSHELL_FIELDS_HEADER (the header to include, quoted) and KSHELL_FIELDS_LIST
// (the list macro) defined; prints the resource document on standard output.
#include <cstdio>

#include KSHELL_FIELDS_HEADER

namespace {

const KShellField kFields[] = KSHELL_FIELD_TABLE(KSHELL_FIELDS_LIST);

const char* type_name(int32_t type) {
    switch (type) {
        case kShellFieldTypeReal: return "real";
        case kShellFieldTypeBool: return "bool";
        default: return "int";
    }
}

}  // namespace

int main() {
    const size_t count = sizeof kFields / sizeof kFields[0];
    std::printf("{\n  \"parameter_fields\": [\n");
    for (size_t i = 0; i < count; ++i) {
        std::printf("    { \"name\": \"%s\", \"type\": \"%s\" }%s\n", kFields[i].name, type_name(kFields[i].type),
                    i + 1 < count ? "," : "");
    }
    std::printf("  ]\n}\n");
    return std::ferror(stdout) != 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
