// scatterbox_plugin.cpp: the TK57_Scatterbox deliverable record: names,
// suite table, registration values, block layout (no selection list: the
// filter makes new art only), and its dialog and generation.
#include "filters/scatterbox/scatterbox_dialog.h"
#include "filters/scatterbox/scatterbox_parameters.h"
#include "shell/kestrel_shell.h"

namespace {

const KShellSuiteEntry kSuites[] = {
    KSHELL_SUITES_HEAD,
    KSHELL_SUITE(gDocumentSuite, kAIDocumentSuite, kAIDocumentSuiteVersion),
    KSHELL_SUITE(gDocumentViewSuite, kAIDocumentViewSuite, kAIDocumentViewSuiteVersion),
    KSHELL_SUITE(gUndoSuite, kAIUndoSuite, kAIUndoSuiteVersion),
    KSHELL_SUITE(gMatchingArtSuite, kAIMatchingArtSuite, kAIMatchingArtSuiteVersion),
    KSHELL_SUITE(gPathSuite, kAIPathSuite, kAIPathSuiteVersion),
    KSHELL_SUITE(gPathStyleSuite, kAIPathStyleSuite, kAIPathStyleSuiteVersion),
    KSHELL_SUITE(gRandomSuite, kAIRandomSuite, kAIRandomSuiteVersion),
    KSHELL_SUITE(gTagSuite, kAITagSuite, kAITagSuiteVersion),
    KSHELL_SUITE(gBlendStyleSuite, kAIBlendStyleSuite, kAIBlendStyleSuiteVersion),
    KSHELL_SUITE(gTransformArtSuite, kAITransformArtSuite, kAITransformArtSuiteVersion),
    KSHELL_SUITE(gLayerSuite, kAILayerSuite, kAILayerSuiteVersion),
    KSHELL_SUITE(gShapeConstructionSuite, kAIShapeConstructionSuite, kAIShapeConstructionSuiteVersion),
    KSHELL_SUITE(gSwatchListSuite, kAISwatchListSuite, kAISwatchListSuiteVersion),
    KSHELL_SUITES_TAIL,
};

const KShellField kFields[] = KSHELL_FIELD_TABLE(SCATTERBOX_FIELDS);

}  // namespace

const KShellDeliverable kShellDeliverable = {
    .filter_name = "TK57_Scatterbox",
    .suites = kSuites,
    .suite_count = static_cast<int32_t>(sizeof kSuites / sizeof kSuites[0]),
    .enable_action = 1,
    .enable_words = {0, 0, 0, 0, 1, 0},
    .globals_size = KSHELL_GLOBALS_WITHOUT_SELECTION,
    .parameter_size = 4 * scatterbox_field::count,
    .go_flag_index = scatterbox_field::go_flag,
    .fields = kFields,
    .field_count = scatterbox_field::count,
    .has_selection_list = 0,
    .child_pass = 0,
    .set_defaults = scatterbox_set_defaults,
    .init_proc = shell_dialog_init_proc,
    .generate = scatterbox_generate,
    .dialog = &kScatterboxDialog,
};
