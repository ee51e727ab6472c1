// glyphstorm_plugin.cpp: the TK57_Glyphstorm deliverable record: names,
// suite table, registration values, block layout, the text kinds its
// selection list asks for, and its dialog and generation. The text is
// restyled in place, so a real run keeps the selected objects.
#include "filters/glyphstorm/glyphstorm_dialog.h"
#include "filters/glyphstorm/glyphstorm_parameters.h"
#include "shell/kestrel_shell.h"

namespace {

// The suites the host is asked for, between the shell's head and tail entries; suite_count in the
// deliverable is taken from this array's size, so adding or removing an entry needs no other edit.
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
    KSHELL_SUITE(gTextStreamSuite, kAITextStreamSuite, kAITextStreamSuiteVersion),
    KSHELL_SUITE(gTextSuite, kAITextSuite, kAITextSuiteVersion),
    KSHELL_SUITE(gTextFaceStyleSuite, kAITextFaceStyleSuite, kAITextFaceStyleSuiteVersion),
    KSHELL_SUITE(gDictionarySuite, kAIDictionarySuite, kAIDictionarySuiteVersion),
    KSHELL_SUITE(gSwatchListSuite, kAISwatchListSuite, kAISwatchListSuiteVersion),
    KSHELL_SUITES_TAIL,
};

// The deliverable gives this table's length as glyphstorm_field::count instead of measuring the
// array, so the GLYPHSTORM_FIELDS list and that count have to describe the same fields.
const KShellField kFields[] = KSHELL_FIELD_TABLE(GLYPHSTORM_FIELDS);

// Selected point text, text on a path and area text.
const KArtSpec kTextSpecs[] = {
    {kTextArt, kArtSelected, kArtSelected},
    {kTextPathArt, kArtSelected, kArtSelected},
    {kTextRunArt, kArtSelected, kArtSelected},
};

}  // namespace

// The parameter block gives four bytes to each field (parameter_size is 4 times the field count),
// and go_flag_index picks out one of those fields. selection_spec_count comes from the kTextSpecs
// array, so it is 3. The selection list uses only those three text kinds, and keeps_sources is set
// so the selected objects remain. set_defaults, init_proc, generate and dialog connect the
// glyphstorm routines and the shared dialog start-up to the shell.
const KShellDeliverable kShellDeliverable = {
    .filter_name = "TK57_Glyphstorm",
    .suites = kSuites,
    .suite_count = static_cast<int32_t>(sizeof kSuites / sizeof kSuites[0]),
    .enable_action = 1,
    .enable_words = {0, 0, 16, 0, 0, 0},
    .globals_size = KSHELL_GLOBALS_WITH_SELECTION,
    .parameter_size = 4 * glyphstorm_field::count,
    .go_flag_index = glyphstorm_field::go_flag,
    .fields = kFields,
    .field_count = glyphstorm_field::count,
    .has_selection_list = 1,
    .selection_specs = kTextSpecs,
    .selection_spec_count = static_cast<int16_t>(sizeof kTextSpecs / sizeof kTextSpecs[0]),
    .child_pass = 0,
    .keeps_sources = 1,
    .set_defaults = glyphstorm_set_defaults,
    .init_proc = shell_dialog_init_proc,
    .generate = glyphstorm_generate,
    .dialog = &kGlyphstormDialog,
};
