/* tapestry_dialog.h: the settings dialog and the generation of
 * TK57_Tapestry, as the plug-in's deliverable record refers to them.
 */
#ifndef KESTREL_TAPESTRY_DIALOG_H
#define KESTREL_TAPESTRY_DIALOG_H

#include "shell/dialog_kit.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The dialog's description for the dialog kit. */
KSHELL_HIDDEN extern const KShellDialog kTapestryDialog;

/* The pattern run; takes the parameter block, returns 0 or a host code. */
KSHELL_HIDDEN KResult tapestry_generate(void* block);

/* Whether a run for "AI Go" with this block keeps the selected objects
 * ("Delete original" off). */
KSHELL_HIDDEN KBool tapestry_keeps_sources(const void* block);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_TAPESTRY_DIALOG_H */
