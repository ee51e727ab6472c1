// tapestry_plugin.cpp: the TK57_Tapestry deliverable record: names, suite
// table, registration values, selection list, block layout, and its dialog
// and generation.
#include "filters/tapestry/tapestry_dialog.h"
#include "filters/tapestry/tapestry_parameters.h"
#include "shell/kestrel_shell.h"
#include "shell/selection_list.h"

namespace {

// Entries sit between the head and tail macros; suite_count below is taken from this array's size,
// so adding a suite needs no count change.
const KShellSuiteEntry kSuites[] = {
    KSHELL_SUITES_HEAD,
    KSHELL_SUITE(gDocumentSuite, kAIDocumentSuite, kAIDocumentSuiteVersion),
    KSHELL_SUITE(gDocumentViewSuite, kAIDocumentViewSuite, kAIDocumentViewSuiteVersion),
    KSHELL_SUITE(gUndoSuite, kAIUndoSuite, kAIUndoSuiteVersion),
    KSHELL_SUITE(gMatchingArtSuite, kAIMatchingArtSuite, kAIMatchingArtSuiteVersion),
    KSHELL_SUITE(gPathSuite, kAIPathSuite, kAIPathSuiteVersion),
    KSHELL_SUITE(gPathStyleSuite, kAIPathStyleSuite, kAIPathStyleSuiteVersion),
    KSHELL_SUITE(gRandomSuite, kAIRandomSuite, kAIRandomSuiteVersion),
    KSHELL_SUITE(gBlendStyleSuite, kAIBlendStyleSuite, kAIBlendStyleSuiteVersion),
    KSHELL_SUITE(gTransformArtSuite, kAITransformArtSuite, kAITransformArtSuiteVersion),
    KSHELL_SUITE(gLayerSuite, kAILayerSuite, kAILayerSuiteVersion),
    KSHELL_SUITE(gEnvelopeSuite, kAIEnvelopeSuite, kAIEnvelopeSuiteVersion),
    KSHELL_SUITE(gSwatchListSuite, kAISwatchListSuite, kAISwatchListSuiteVersion),
    KSHELL_SUITES_TAIL,
};

// Built from the same TAPESTRY_FIELDS list as the struct and the tapestry_field indexes, so the
// table follows the struct's order and kinds.
const KShellField kFields[] = KSHELL_FIELD_TABLE(TAPESTRY_FIELDS);

}  // namespace

// parameter_size is four bytes for each of the 53 fields, as the header's 32-bit fields require;
// go_flag_index and field_count come from the same generated indexes, and the defaults, generation
// and dialog hooks are the Tapestry ones.
const KShellDeliverable kShellDeliverable = {
    .filter_name = "TK57_Tapestry",
    .suites = kSuites,
    .suite_count = static_cast<int32_t>(sizeof kSuites / sizeof kSuites[0]),
    .enable_action = 1,
    .enable_words = {0, 0, 0, 0, 1, 0},
    .globals_size = KSHELL_GLOBALS_WITH_SELECTION,
    .parameter_size = 4 * tapestry_field::count,
    .go_flag_index = tapestry_field::go_flag,
    .fields = kFields,
    .field_count = tapestry_field::count,
    .has_selection_list = 1,
    .selection_specs = kShellPathSelectionSpecs,
    .selection_spec_count = kShellPathSelectionSpecCount,
    .child_pass = 1,
    .keeps_sources_for = tapestry_keeps_sources,
    .set_defaults = tapestry_set_defaults,
    .init_proc = shell_dialog_init_proc,
    .generate = tapestry_generate,
    .dialog = &kTapestryDialog,
};
