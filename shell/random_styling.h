/* random_styling.h: the random draw, the swatch pick and the random restyling that
 * the generations share; every draw is one call of the host's random service.
 */
#ifndef KESTREL_RANDOM_STYLING_H
#define KESTREL_RANDOM_STYLING_H

#include "shell/kestrel_shell.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One call of the host's random service: a real r with 0 <= r < 1 (0 when the
 * suite is missing). */
KSHELL_HIDDEN KReal shell_draw(void);
/* One draw as a strict threshold test: r x 100 > percent (exactly percent
 * fails). */
KSHELL_HIDDEN KBool shell_draw_above(KReal percent);
/* One draw as a method code: trunc(r x scale), at most top. */
KSHELL_HIDDEN int32_t shell_draw_code(KReal scale, int32_t top);
/* A swatch pick with one draw: position int(r x swatch_count) + 1, capped at
 * the count, with 0 and 1 turned into 2. The swatch's colour replaces colour
 * and turns paint on; a position the host has no swatch or colour for leaves
 * both unchanged. */
KSHELL_HIDDEN void shell_pick_swatch(int32_t swatch_count, KColour* colour, KBool* paint);

/* New components for a colour by draws: three for process and RGB colours
 * (a process colour's black is kept), one for grey, none for other kinds. */
KSHELL_HIDDEN void shell_draw_components(KColour* colour);

/* The random restyling of the copy filters, each step only when its flag
 * is 1, in this order: fill components, stroke components, stroke width
 * times a draw, fill swatch, stroke swatch.
 *
 * With graded 1 (a filter whose copies fade from the region's edge to a
 * centre) the steps take two factors and the width comes last: fill
 * strength (the fill's components times fill_factor when it is not exactly
 * 1 and fill is 0), fill components drawn and times fill_factor, stroke
 * components, fill swatch, stroke swatch, then stroke width times
 * width_factor and, with width 1, times a draw. With graded 0 the factors
 * are not read. */
typedef struct KShellRestyle {
    KBool fill;
    KBool stroke;
    KBool width;
    KBool fill_swatches;
    KBool stroke_swatches;
    int32_t swatch_count;  /* of the current document, read once per run */
    KBool graded;          /* 1: the factors below and the width last */
    KReal fill_factor;     /* graded: fill strength */
    KReal width_factor;    /* graded: stroke width factor */
} KShellRestyle;

/* Restyle a path style record by r, whatever art or character it belongs
 * to: the draws of the steps whose flags are 1, in the order above. */
KSHELL_HIDDEN void shell_restyle_style(KPathStyle* style, const KShellRestyle* r);

/* Restyle a copy and transform it by matrix (line scale 1, options 15). A
 * copy of type kCompoundPathArt is done member by member in child order,
 * each member restyled and then transformed, so that every member gets its
 * own draws and the same matrix; type is the copy's art type. The path
 * style's read and write are not checked; a failed child query or
 * transform ends it with that code. */
KSHELL_HIDDEN KResult shell_restyle_and_transform(KArtHandle art, int16_t type, const KShellRestyle* restyle,
                                                  const KMatrix* matrix);

/* One draw as a sign: -1 for a draw above one half, else +1. */
KSHELL_HIDDEN KReal shell_draw_sign(void);

/* One draw r and the art's opacity set to r. */
KSHELL_HIDDEN void shell_draw_opacity(KArtHandle art);
/* The art's opacity o read once; set to factor x o when factor is not
 * exactly 1; then, with random 1, one draw r and set to r x o. */
KSHELL_HIDDEN void shell_scale_opacity(KArtHandle art, KReal factor, KBool random);
/* One draw r and the art's blending mode set to int(r x 20), with the modes
 * past 15 (draws of 0.8 and above) turned into 0. */
KSHELL_HIDDEN void shell_draw_blending_mode(KArtHandle art);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_RANDOM_STYLING_H */
