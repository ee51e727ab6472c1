/* selection_list.h: the selection list that a filter working on existing
 * art takes its input from: collected into the globals block when the dialog opens (or by
 * the generation when none is held), freed after the run, on Cancel and on
 * every failure.
 */
#ifndef KESTREL_SELECTION_LIST_H
#define KESTREL_SELECTION_LIST_H

#include "shell/kestrel_shell.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Collect the selected art of the deliverable's selection_specs into the globals
 * block (count -1 when nothing matched or the query failed), then take the
 * direct children of selected compound paths out (null entries) when the
 * deliverable asks for the child pass. A list still held is freed first. */
KSHELL_HIDDEN KResult shell_selection_collect(void);
/* The generation's collection when no list is held (a Go without the
 * dialog): collects when the count is -1 and answers whether a list is held
 * afterwards. A failed or empty collection is an empty selection: the
 * generation makes nothing. */
KSHELL_HIDDEN KBool shell_selection_ensure(void);
/* Dispose of the list (if any) and set the count to -1. Safe to repeat. */
KSHELL_HIDDEN void shell_selection_free(void);
/* Entry index of the list (null entries included); null outside 0..count-1. */
KSHELL_HIDDEN KArtHandle shell_selection_entry(int32_t index);
/* The finishing step of a real run of a filter that replaces its sources:
 * dispose of the art of every non-null entry in index order from 0, stopping
 * at the first failure, then free the list. Answers that failure, else 0. */
KSHELL_HIDDEN KResult shell_selection_dispose_all(void);

/* The art types the path filters take into their selection list, in this
 * order: compound paths, paths, mystery paths, symbols, text, placed, raster
 * and mesh art, each selected. */
enum { kShellPathSelectionSpecCount = 8 };
KSHELL_HIDDEN extern const KArtSpec kShellPathSelectionSpecs[kShellPathSelectionSpecCount];

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_SELECTION_LIST_H */
