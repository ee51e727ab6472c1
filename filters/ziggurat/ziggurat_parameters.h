/* ziggurat_parameters.h: the parameter block of TK57_Ziggurat, its
 * defaults, its two presets and the "Tumble" draws. The plug-in's dialog and
 * generation share it, and tests read the block the host keeps through it.
 */
#ifndef KESTREL_ZIGGURAT_PARAMETERS_H
#define KESTREL_ZIGGURAT_PARAMETERS_H

#include <stdint.h>

#include "shell/field_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The block: 32 fields of 32 bits, in this order. */
#define ZIGGURAT_FIELDS(F)                                                                             \
    F(preset, int)               /* last chosen presets entry, 0 or 1 */                               \
    F(floor_gap_method, int)     /* floor spacing rule, code 0 to 14 */                                \
    F(reduce, int)               /* blocks each floor has fewer than the one below */                  \
    F(page, int)                 /* dialog page shown, 1 to 3 */                                       \
    F(block_gap_method, int)     /* block spacing rule, code 0 to 14 */                                \
    F(blocks, int)               /* size of the base floor; it holds blocks + 1 copies */              \
    F(view_zoom, real)           /* percent: zoom of the first document view */                        \
    F(block_gap, real)           /* points: gap amount of the block spacing rule */                    \
    F(floor_gap, real)           /* points: gap amount of the floor spacing rule */                    \
    F(fill_swatches, bool)       /* 1: each copy's fill from a random document swatch */               \
    F(stroke_swatches, bool)     /* 1: each copy's stroke from a random document swatch */             \
    F(link_gap, bool)            /* 1: floors use the block gap and block gap method */                \
    F(fill, bool)                /* 1: each copy's fill components drawn anew */                       \
    F(stroke, bool)              /* 1: each copy's stroke components drawn anew */                     \
    F(width, bool)               /* 1: each copy's stroke width multiplied by a draw */                \
    F(opacity, bool)             /* 1: each copy's opacity drawn */                                    \
    F(blend, bool)               /* 1: each copy's blending mode drawn */                              \
    F(alternate, bool)           /* 1: copies with block + floor index odd drawn at double size */     \
    F(warp, bool)                /* 1: each copy wrapped in an envelope with a random warp */          \
    F(go_flag, bool)             /* 1 while the generation runs for "AI Go"; no default */             \
    F(preview_flag, bool)        /* 1 when the art in the document is a preview of these settings */   \
    F(preview, bool)             /* the Preview check box */                                           \
    F(drop_shadow, bool)         /* 1: a shadow copy directly behind each copy */                      \
    F(half_fill_shadow, bool)    /* 1: shadow fill is the copy's fill at half strength, else black */  \
    F(shadow_direction, bool)    /* 1: random shadow offset instead of (20, -20) points */             \
    F(shadow_opacity, bool)      /* 1: random shadow opacity */                                        \
    F(shadow_scaling, bool)      /* 1: random vertical squash of the shadow onto its bottom edge */    \
    F(dialog_left, int)          /* saved dialog bounds, dialog coordinates; no default */             \
    F(dialog_top, int)                                                                                 \
    F(dialog_right, int)                                                                               \
    F(dialog_bottom, int)                                                                              \
    F(dialog_bounds_saved, bool) /* 1 once the bounds above are saved */

typedef struct ZigguratParameters { KSHELL_FIELD_MEMBERS(ZIGGURAT_FIELDS) } ZigguratParameters;

/* Field indexes: ziggurat_field::preset and so on, ziggurat_field::count fields in all. */
namespace ziggurat_field {
KSHELL_FIELD_INDEXES(ZIGGURAT_FIELDS)
}

/* Number of presets-popup entries (ids 0 and 1). */
enum { kZigguratPresetCount = 2 };

/* Number of entries of each spacing-rule popup (codes 0 to 14). */
enum { kZigguratMethodCount = 15 };

/* The presets-popup entry texts, by id. */
extern const char* const kZigguratPresetNames[kZigguratPresetCount];
/* The block and floor spacing-rule entry texts, by code. */
extern const char* const kZigguratBlockMethodNames[kZigguratMethodCount];
extern const char* const kZigguratFloorMethodNames[kZigguratMethodCount];

/* Fill a new block with the defaults (the block is zero-filled first, so the
 * preset, the Go flag and the bounds start at 0). */
void ziggurat_set_defaults(void* block);
/* Apply preset id to the block; an id other than 1 only resets. */
void ziggurat_apply_preset(void* block, int32_t preset_id);
/* The "Tumble" draws: blocks, gaps, and sometimes methods, reduce, alternate. */
void ziggurat_tumble(void* block);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_ZIGGURAT_PARAMETERS_H */
