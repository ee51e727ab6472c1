/* warp.h: the random warp that the copy filters give an object with
 * "Warp [R]": the object wrapped in an envelope of its own shape, then,
 * for most draws, the envelope warped by one of the host's fifteen styles.
 */
#ifndef KESTREL_WARP_H
#define KESTREL_WARP_H

#include "shell/kestrel_shell.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Warp art: a duplicate in front of all art becomes the envelope's shape,
 * the envelope (options 0, 50) takes art alone, then eight draws: style
 * int(r x 18), a sign and the bend, a sign and the horizontal distortion, a
 * sign and the vertical distortion (a draw above one half gives -1), and
 * rotate (a draw above one half). Styles 1 to 15 are applied; 0, 16 and 17
 * leave the envelope plain. The draws are made in every case; a failed
 * duplicate, envelope or warp ends it with that code. */
KSHELL_HIDDEN KResult shell_warp(KArtHandle art);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_WARP_H */
