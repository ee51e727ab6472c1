/* wanderlust_parameters.h: the parameter block of TK57_Wanderlust, its
 * defaults, its seven presets and the "Tumble" draws. The plug-in's dialog
 * and generation share it, and tests read the block the host keeps through it.
 */
#ifndef KESTREL_WANDERLUST_PARAMETERS_H
#define KESTREL_WANDERLUST_PARAMETERS_H

#include <stdint.h>

#include "shell/field_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The block: 22 fields of 32 bits, in this order. */
#define WANDERLUST_FIELDS(F)                                                                         \
    F(basic_pattern, bool)        /* 1: every copy gets three mirror images */                       \
    F(random_direction, bool)     /* 1: jitter direction and size drawn once per run */              \
    F(random_fill_colour, bool)   /* 1: each copy's fill components drawn anew */                    \
    F(random_stroke_colour, bool) /* 1: each copy's stroke components drawn anew */                  \
    F(random_width, bool)         /* 1: each copy's stroke width multiplied by a draw */             \
    F(random_fill_swatch, bool)   /* 1: each copy's fill from a random document swatch */            \
    F(random_stroke_swatch, bool) /* 1: each copy's stroke from a random document swatch */          \
    F(preview, bool)              /* the Preview check box */                                        \
    F(preset, int)                /* last chosen presets entry, 0 to 6 */                            \
    F(copies, int)                /* copies made of each selected object */                          \
    F(page, int)                  /* dialog page shown; always 1 */                                  \
    F(scale_step, real)           /* percent: copy j scaled by (scale_step / 100) to the power j */  \
    F(view_zoom, real)            /* percent: zoom of the first document view */                     \
    F(jitter_x, real)             /* points: horizontal push bound per copy index */                 \
    F(jitter_y, real)             /* points: vertical push bound per copy index */                   \
    F(go_flag, bool)              /* 1 while the generation runs for "AI Go"; no default */          \
    F(preview_flag, bool)         /* 1 when a preview was made and not yet consumed */               \
    F(dialog_left, int)           /* saved dialog bounds, dialog coordinates; no default */          \
    F(dialog_top, int)                                                                               \
    F(dialog_right, int)                                                                             \
    F(dialog_bottom, int)                                                                            \
    F(dialog_bounds_saved, bool)  /* 1 once the bounds above are saved */

typedef struct WanderlustParameters { KSHELL_FIELD_MEMBERS(WANDERLUST_FIELDS) } WanderlustParameters;

/* Field indexes: wanderlust_field::preset and so on, wanderlust_field::count fields in all. */
namespace wanderlust_field {
KSHELL_FIELD_INDEXES(WANDERLUST_FIELDS)
}

/* Number of presets-popup entries (ids 0 to 6). */
enum { kWanderlustPresetCount = 7 };

/* The presets-popup entry texts, by id. */
extern const char* const kWanderlustPresetNames[kWanderlustPresetCount];

/* Fill a new block with the defaults (the Go flag and the bounds are left). */
void wanderlust_set_defaults(void* block);
/* Apply preset id to the block; an id outside 0 to 6 only resets. */
void wanderlust_apply_preset(void* block, int32_t preset_id);
/* The "Tumble" draws: copies, jitter and, sometimes, the scale step. */
void wanderlust_tumble(void* block);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_WANDERLUST_PARAMETERS_H */
