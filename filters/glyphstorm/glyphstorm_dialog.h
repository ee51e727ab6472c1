/* glyphstorm_dialog.h: the settings dialog and the generation of
 * TK57_Glyphstorm, as the plug-in's deliverable record refers to them.
 */
#ifndef KESTREL_GLYPHSTORM_DIALOG_H
#define KESTREL_GLYPHSTORM_DIALOG_H

#include "shell/dialog_kit.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The dialog's description for the dialog kit. */
KSHELL_HIDDEN extern const KShellDialog kGlyphstormDialog;

/* The character walk over the selected text; takes the parameter block,
 * returns 0 or a host code. */
KSHELL_HIDDEN KResult glyphstorm_generate(void* block);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_GLYPHSTORM_DIALOG_H */
