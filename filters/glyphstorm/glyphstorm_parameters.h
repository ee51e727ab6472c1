/* glyphstorm_parameters.h: the parameter block of TK57_Glyphstorm, its
 * defaults, its five presets and the "Tumble" draws, with the entry texts of
 * its ten popups. The plug-in's dialog and generation share it, and tests
 * read the block the host keeps through it.
 *
 *   glyphstorm_set_defaults(block);        -- a new block, font count asked from the host
 *   glyphstorm_apply_preset(block, 4);     -- " Upwards"
 *   glyphstorm_tumble(block);              -- 16 to 51 draws
 */
#ifndef KESTREL_GLYPHSTORM_PARAMETERS_H
#define KESTREL_GLYPHSTORM_PARAMETERS_H

#include <stdint.h>

#include "shell/field_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The block: 54 fields of 32 bits, in this order. The five typographic
 * attributes each have an amount, a method, a limit pair and an
 * add-to-current flag; sizes and shifts are points, tracking thousandths of
 * an em, scales percent. */
#define GLYPHSTORM_FIELDS(F)                                                                                   \
    F(preview, bool)                           /* the Preview check box */                                     \
    F(size_amount, real)                       /* amount of the size method, points */                         \
    F(size_method, int)                        /* size method, 0 to 10 (kGlyphstormSizeMethodNames) */         \
    F(shift_amount, real)                      /* amount of the baseline shift method, points */               \
    F(view_zoom, real)                         /* percent: zoom of the first document view */                  \
    F(shift_method, int)                       /* baseline shift method, 0 to 10 */                            \
    F(tracking_amount, real)                   /* amount of the tracking method, thousandths of an em */       \
    F(tracking_method, int)                    /* tracking method, 0 to 10 */                                  \
    F(horizontal_scaling_amount, real)         /* amount of the horizontal scaling method, percent */          \
    F(vertical_scaling_amount, real)           /* amount of the vertical scaling method, percent */            \
    F(preset, int)                             /* last chosen presets entry, 0 to 4 */                         \
    F(vertical_scaling_method, int)            /* vertical scaling method, 0 to 9 */                           \
    F(horizontal_scaling_method, int)          /* horizontal scaling method, 0 to 9 */                         \
    F(reverse_order, bool)                     /* 1: each text is walked in the other order */                 \
    F(random_font, bool)                       /* 1: every character gets a random face */                     \
    F(width_method, int)                       /* stroke width method, 0 to 14 */                              \
    F(opacity_method, int)                     /* opacity method, 0 to 14 */                                   \
    F(pulse, int)                              /* cycle length of the pulse methods, 1 to 100 */               \
    F(page, int)                               /* dialog page shown, 1 to 5 */                                 \
    F(fill_method, int)                        /* fill colour method, 0 to 15 */                               \
    F(stroke_method, int)                      /* stroke colour method, 0 to 15 */                             \
    F(width_amount, real)                      /* tenths of a point */                                         \
    F(opacity_amount, real)                    /* percent */                                                   \
    F(fill_amount_1, real)                     /* fill component amounts, percent of a full component */      \
    F(fill_amount_2, real)                                                                                     \
    F(fill_amount_3, real)                                                                                     \
    F(fill_amount_4, real)                                                                                     \
    F(stroke_amount_1, real)                   /* stroke component amounts, percent of a full component */    \
    F(stroke_amount_2, real)                                                                                   \
    F(stroke_amount_3, real)                                                                                   \
    F(stroke_amount_4, real)                                                                                   \
    F(size_minimum, real)                      /* limits of the resulting size, either order */                \
    F(size_maximum, real)                                                                                      \
    F(shift_minimum, real)                     /* limits of the resulting baseline shift */                    \
    F(shift_maximum, real)                                                                                     \
    F(tracking_minimum, real)                  /* limits of the resulting tracking */                          \
    F(tracking_maximum, real)                                                                                  \
    F(horizontal_scaling_minimum, real)        /* limits of the resulting horizontal scale */                  \
    F(horizontal_scaling_maximum, real)                                                                        \
    F(vertical_scaling_minimum, real)          /* limits of the resulting vertical scale */                    \
    F(vertical_scaling_maximum, real)                                                                          \
    F(add_to_current_size, bool)               /* 1: the method's result is added to the present value */      \
    F(add_to_current_shift, bool)                                                                              \
    F(add_to_current_tracking, bool)                                                                           \
    F(add_to_current_horizontal_scaling, bool)                                                                 \
    F(add_to_current_vertical_scaling, bool)                                                                   \
    F(go_flag, bool)                           /* 1 while the generation runs for "AI Go"; no default */       \
    F(preview_flag, bool)                      /* 1 when a preview was made and not yet consumed */            \
    F(font_count, int)                         /* font faces the host offers; the random font draws below it */ \
    F(dialog_left, int)                        /* saved dialog bounds, dialog coordinates; no default */       \
    F(dialog_top, int)                                                                                         \
    F(dialog_right, int)                                                                                       \
    F(dialog_bottom, int)                                                                                      \
    F(dialog_bounds_saved, bool)               /* 1 once the bounds above are saved */

typedef struct GlyphstormParameters { KSHELL_FIELD_MEMBERS(GLYPHSTORM_FIELDS) } GlyphstormParameters;

/* Field indexes: glyphstorm_field::pulse and so on, glyphstorm_field::count fields in all. */
namespace glyphstorm_field {
KSHELL_FIELD_INDEXES(GLYPHSTORM_FIELDS)
}

/* Entries of the popups: the presets, table A (size, shift, tracking),
 * table B (horizontal and vertical scaling), the colour, width and opacity
 * methods. An entry's id is its index. */
enum {
    kGlyphstormPresetCount = 5,
    kGlyphstormTypeMethodCount = 11,
    kGlyphstormScaleMethodCount = 10,
    kGlyphstormColourMethodCount = 16,
    kGlyphstormWidthMethodCount = 15,
    kGlyphstormOpacityMethodCount = 15
};

extern const char* const kGlyphstormPresetNames[kGlyphstormPresetCount];
extern const char* const kGlyphstormSizeMethodNames[kGlyphstormTypeMethodCount];
extern const char* const kGlyphstormShiftMethodNames[kGlyphstormTypeMethodCount];
extern const char* const kGlyphstormTrackingMethodNames[kGlyphstormTypeMethodCount];
extern const char* const kGlyphstormHorizontalMethodNames[kGlyphstormScaleMethodCount];
extern const char* const kGlyphstormVerticalMethodNames[kGlyphstormScaleMethodCount];
extern const char* const kGlyphstormFillMethodNames[kGlyphstormColourMethodCount];
extern const char* const kGlyphstormStrokeMethodNames[kGlyphstormColourMethodCount];
extern const char* const kGlyphstormWidthMethodNames[kGlyphstormWidthMethodCount];
extern const char* const kGlyphstormOpacityMethodNames[kGlyphstormOpacityMethodCount];

/* Fill a new block with the defaults and the host's font face count. */
void glyphstorm_set_defaults(void* block);
/* Apply preset id to the block; an id outside 0 to 4 only resets. */
void glyphstorm_apply_preset(void* block, int32_t preset_id);
/* The "Tumble" draws: amounts, methods, order, font, pulse, colours. */
void glyphstorm_tumble(void* block);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_GLYPHSTORM_PARAMETERS_H */
