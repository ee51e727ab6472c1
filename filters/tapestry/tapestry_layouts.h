/* tapestry_layouts.h: where a copy of TK57_Tapestry goes under each of the
 * 24 layout codes: the offset that moves its anchor, from the pass index,
 * the three anchor draws, the region and the run's radius and line count.
 */
#ifndef KESTREL_TAPESTRY_LAYOUTS_H
#define KESTREL_TAPESTRY_LAYOUTS_H

#include "shell/kestrel_shell.h"

/* What a layout reads. */
struct TapestryPlace {
    int32_t layout;    /* code 0 to 23; any other code places as code 0 */
    int32_t pass;      /* pass index i, from 0 */
    KReal u, v, w;     /* the anchor draws */
    KReal width;       /* region width W and height H, points */
    KReal height;
    KReal radius;      /* spread radius R */
    KReal lines;       /* line count N, 2 up to 22 */
    KReal angle_step;  /* radians between passes: 2 pi / copies */
    KReal anchor_x;    /* the anchor (c_x, c_y) */
    KReal anchor_y;
};

/* The offset (d_x, d_y) of the anchor, before the region's lower-left
 * corner is added. Sines and cosines are the host's. */
KSHELL_HIDDEN void tapestry_layout_offset(const TapestryPlace* place, KReal* out_dx, KReal* out_dy);

#endif /* KESTREL_TAPESTRY_LAYOUTS_H */
