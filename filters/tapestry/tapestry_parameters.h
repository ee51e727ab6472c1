/* tapestry_parameters.h: the parameter block of TK57_Tapestry, its
 * defaults, its twenty presets, its layout and preset entry texts and the
 * "Tumble" draws. The plug-in's dialog and generation share it, and tests
 * read the block the host keeps through it.
 */
#ifndef KESTREL_TAPESTRY_PARAMETERS_H
#define KESTREL_TAPESTRY_PARAMETERS_H

#include <stdint.h>

#include "shell/field_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The block: 53 fields of 32 bits, in this order. Percentages are stored as
 * percent, angles in degrees. A pair "low / value" is the two boxes of one
 * dialog row: with scale_rotation_random 1 a copy takes a random value
 * between them, otherwise the value. A pair "edge / center" is a gradient:
 * the value at the region's edge and at the gradient centre. */
#define TAPESTRY_FIELDS(F)                                                                                \
    F(page, int)                  /* dialog page shown, 1 to 4 */                                        \
    F(copies, int)                /* passes over the selection; below 1 makes none */                    \
    F(layout, int)                /* layout code 0 to 23 */                                              \
    F(preset, int)                /* last chosen presets entry, 0 to 19 */                               \
    F(scale_horizontal_low, real) /* percent: low end of the random horizontal scale */                  \
    F(scale_horizontal, real)     /* percent: horizontal scale, high end of the random range */          \
    F(scale_vertical_low, real)   /* percent */                                                          \
    F(scale_vertical, real)       /* percent */                                                          \
    F(rotation_low, real)         /* degrees */                                                          \
    F(rotation, real)             /* degrees */                                                          \
    F(midpoint_horizontal, real)  /* percent of the region's width: gradient centre */                   \
    F(midpoint_vertical, real)    /* percent of the region's height from its bottom */                   \
    F(scale_edge, real)           /* percent: scale factor at the region's edge */                       \
    F(scale_center, real)         /* percent: scale factor at the gradient centre */                     \
    F(fill_edge, real)            /* percent: fill strength */                                           \
    F(fill_center, real)                                                                                 \
    F(width_edge, real)           /* percent: stroke width factor */                                     \
    F(width_center, real)                                                                                \
    F(opacity_edge, real)         /* percent: opacity factor */                                          \
    F(opacity_center, real)                                                                              \
    F(rotation_edge, real)        /* percent: share of the rotation */                                   \
    F(view_zoom, real)            /* percent: zoom of the first document view */                         \
    F(rotation_center, real)                                                                             \
    F(basic_pattern, bool)        /* 1: three mirror images of each copy and shadow */                   \
    F(fill_swatches, bool)        /* 1: each copy's fill from a random document swatch */                \
    F(stroke_swatches, bool)      /* 1: each copy's stroke from a random document swatch */              \
    F(link_scale, bool)           /* 1: vertical scale made equal to the horizontal */                   \
    F(scale_rotation_random, bool) /* 1: scale and rotation drawn between the two boxes */               \
    F(selected_center, bool)      /* 1: place by the centre of the whole selection */                    \
    F(layer, bool)                /* 1: the copies go on a new layer */                                  \
    F(delete_original, bool)      /* 1: the run for "AI Go" deletes the selected objects */              \
    F(fill, bool)                 /* 1: each copy's fill components drawn anew */                        \
    F(create_random, bool)        /* 1: each copy made with a one-in-two chance */                       \
    F(view_limit, bool)           /* 1: the region is the visible view, not the page */                  \
    F(drop_shadow, bool)          /* 1: a shadow copy directly behind each copy */                       \
    F(half_fill_shadow, bool)     /* 1: shadow fill is the copy's fill at half strength, else black */   \
    F(shadow_direction, bool)     /* 1: random shadow offset instead of (20, -20) points */              \
    F(shadow_opacity, bool)       /* 1: random shadow opacity */                                         \
    F(shadow_scaling, bool)       /* 1: random vertical squash of the shadow */                          \
    F(stroke, bool)               /* 1: each copy's stroke components drawn anew */                      \
    F(warp, bool)                 /* 1: each copy wrapped in an envelope with a random warp */           \
    F(opacity, bool)              /* 1: each copy's opacity times a draw */                              \
    F(blend, bool)                /* 1: each copy's blending mode drawn */                               \
    F(width, bool)                /* 1: each copy's stroke width times a draw */                         \
    F(preview, bool)              /* the Preview check box */                                            \
    F(reserved, int)              /* never read or written */                                            \
    F(go_flag, bool)              /* 1 while the generation runs for "AI Go"; no default */              \
    F(preview_flag, bool)         /* 1 when the art in the document is a preview of these settings */    \
    F(dialog_left, int)           /* saved dialog bounds, dialog coordinates; no default */              \
    F(dialog_top, int)                                                                                   \
    F(dialog_right, int)                                                                                 \
    F(dialog_bottom, int)                                                                                \
    F(dialog_bounds_saved, bool)  /* 1 once the bounds above are saved */

typedef struct TapestryParameters { KSHELL_FIELD_MEMBERS(TAPESTRY_FIELDS) } TapestryParameters;

/* Field indexes: tapestry_field::page and so on, tapestry_field::count fields in all. */
namespace tapestry_field {
KSHELL_FIELD_INDEXES(TAPESTRY_FIELDS)
}

/* Entries of the presets popup (ids 0 to 19) and of the layout popup (codes 0 to 23). */
enum { kTapestryPresetCount = 20, kTapestryLayoutCount = 24 };

/* The popups' entry texts, by id. */
extern const char* const kTapestryPresetNames[kTapestryPresetCount];
extern const char* const kTapestryLayoutNames[kTapestryLayoutCount];

/* Fill a new block with the defaults (zero-filled first, so the reserved
 * field, the Go flag and the bounds start at 0). */
void tapestry_set_defaults(void* block);
/* Reset the block and apply preset id; an id outside 0 to 19 only resets.
 * Page, view zoom, the Go flag, the reserved field and the bounds stay. */
void tapestry_apply_preset(void* block, int32_t preset_id);
/* The "Tumble" draws (29 to 62 of them); no flag, page or preset changes. */
void tapestry_tumble(void* block);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_TAPESTRY_PARAMETERS_H */
