/* glyphstorm_methods.h: the fill, stroke, width and opacity methods of
 * TK57_Glyphstorm and their clamps, applied by the character walk to one
 * character's paint and opacity at a time:
 *
 *   GlyphstormPaintRun run = glyphstorm_paint_run(&block, swatch_count);  -- once per run
 *   glyphstorm_paint_step(&run, p, n, &style, &opacity);                  -- per character, with its draws
 *   glyphstorm_clamp_paint(&style, &opacity);                             -- after the typographic combine
 */
#ifndef KESTREL_GLYPHSTORM_METHODS_H
#define KESTREL_GLYPHSTORM_METHODS_H

#include "filters/glyphstorm/glyphstorm_parameters.h"
#include "shell/kestrel_shell.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The run's colour, width and opacity settings, scaled from the block. */
typedef struct GlyphstormPaintRun {
    int32_t fill_method;     /* 0 to 15 */
    int32_t stroke_method;   /* 0 to 15 */
    int32_t width_method;    /* 0 to 14 */
    int32_t opacity_method;  /* 0 to 14 */
    KReal fill[4];           /* F1 to F4: fill amounts, fractions of a full component */
    KReal stroke[4];         /* S1 to S4: stroke amounts, fractions of a full component */
    KReal width;             /* W: points */
    KReal opacity;           /* O: 0 to 1 is opaque to clear */
    int32_t swatch_count;    /* swatches of the current document */
} GlyphstormPaintRun;

/* The run values of a block. */
KSHELL_HIDDEN GlyphstormPaintRun glyphstorm_paint_run(const GlyphstormParameters* p, int32_t swatch_count);

/* Fill, stroke, width and opacity of the character at position p of a text
 * of n characters (n >= 1), in that order, each with its draws. */
KSHELL_HIDDEN void glyphstorm_paint_step(const GlyphstormPaintRun* run, int32_t p, int32_t n, KPathStyle* style,
                                         KReal* opacity);

/* Colour components into 0 to 1 (grey, process and RGB colours only), the
 * stroke width into 0 to 50 points and the opacity into 0 to 1. A value that
 * is not a number becomes the lower end. */
KSHELL_HIDDEN void glyphstorm_clamp_paint(KPathStyle* style, KReal* opacity);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_GLYPHSTORM_METHODS_H */
