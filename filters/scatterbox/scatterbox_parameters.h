/* scatterbox_parameters.h: the parameter block of TK57_Scatterbox, its
 * defaults, its fourteen presets and the "Tumble" draws, with the entry texts
 * of the shapes and regions popups. The plug-in's dialog and generation share
 * it, and tests read the block the host keeps through it.
 */
#ifndef KESTREL_SCATTERBOX_PARAMETERS_H
#define KESTREL_SCATTERBOX_PARAMETERS_H

#include <stdint.h>

#include "shell/field_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The block: 71 fields of 32 bits, in this order. Sizes, radii and arcs are
 * points, angles degrees, decay percent; each shape setting is a min and max
 * pair (the left and right spin edits of a dialog row). */
#define SCATTERBOX_FIELDS(F)                                                                                  \
    F(preview, bool)                     /* the Preview check box */                                          \
    F(number_of_shapes, int)             /* shapes a run makes */                                             \
    F(region, int)                       /* page region, 0 to 9 (kScatterboxRegionNames) */                   \
    F(shape_page, int)                   /* shape kind the dialog shows, 0 to 4 (kScatterboxShapeNames) */    \
    F(rectangles, bool)                  /* 1: rectangles take part */                                        \
    F(polygons, bool)                    /* 1: polygons take part */                                          \
    F(stars, bool)                       /* 1: stars take part */                                             \
    F(spirals, bool)                     /* 1: spirals take part */                                           \
    F(circles, bool)                     /* 1: ellipses take part */                                          \
    F(rectangle_vertical_min, real)      /* rectangle height range */                                         \
    F(rectangle_vertical_max, real)                                                                           \
    F(rectangle_horizontal_min, real)    /* rectangle width range */                                          \
    F(rectangle_horizontal_max, real)                                                                         \
    F(rounded_min, real)                 /* rectangle corner radius range; 0 or less: square corners */       \
    F(rounded_max, real)                                                                                      \
    F(polygon_points_min, int)           /* polygon sides range (max exclusive) */                            \
    F(polygon_points_max, int)                                                                                \
    F(polygon_radius_min, real)          /* polygon radius range */                                           \
    F(polygon_radius_max, real)                                                                               \
    F(star_points_min, int)              /* star points range (max exclusive) */                              \
    F(star_points_max, int)                                                                                   \
    F(star_inner_radius_min, real)       /* star first radius range */                                        \
    F(star_inner_radius_max, real)                                                                            \
    F(star_outer_radius_min, real)       /* star second radius range */                                       \
    F(star_outer_radius_max, real)                                                                            \
    F(spiral_turns_min, int)             /* spiral quarter turns range (max exclusive) */                     \
    F(spiral_turns_max, int)                                                                                  \
    F(arc_x_min, real)                   /* spiral: first arc centre right of the start */                    \
    F(arc_x_max, real)                                                                                        \
    F(arc_y_min, real)                   /* spiral: first arc centre above the start */                       \
    F(arc_y_max, real)                                                                                        \
    F(decay_min, real)                   /* spiral: each quarter turn's radius, percent of the one before */  \
    F(decay_max, real)                                                                                        \
    F(clockwise, bool)                   /* 1: spirals turn clockwise */                                      \
    F(inscribed, bool)                   /* 1: ellipses fit inside their size box; 0: through its corners */  \
    F(circle_vertical_min, real)         /* ellipse height range */                                           \
    F(circle_vertical_max, real)                                                                              \
    F(circle_horizontal_min, real)       /* ellipse width range */                                            \
    F(circle_horizontal_max, real)                                                                            \
    F(centre_x, real)                    /* user defined rotation centre, artwork coordinates */              \
    F(centre_y, real)                                                                                         \
    F(rotation_max, real)                /* degrees */                                                        \
    F(view_zoom, real)                   /* percent: zoom of the first document view */                       \
    F(rotation_min, real)                /* degrees */                                                        \
    F(rotate_about_path_centre, bool)    /* 1: each shape turns about its own centre */                       \
    F(rotate_about_defined_centre, bool) /* 1: each shape turns about (centre_x, centre_y) */                 \
    F(even_mix, bool)                    /* 1: the kinds take turns; 0: a draw picks the kind */              \
    F(reverse_path, bool)                /* passed to the host with every shape but spirals */                \
    F(create_new_layer, bool)            /* 1: a new layer in front of all layers receives the shapes */      \
    F(opacity, bool)                     /* 1: random opacity per shape */                                    \
    F(fill, bool)                        /* 1: random fill components */                                      \
    F(fill_swatches, bool)               /* 1: fill from a random document swatch */                          \
    F(stroke, bool)                      /* 1: random stroke components */                                    \
    F(width, bool)                       /* 1: stroke width times a draw */                                   \
    F(drop_shadow, bool)                 /* 1: every shape gets a shadow */                                   \
    F(half_fill_shadow, bool)            /* 1: shadow in the fill at half strength; 0: black */               \
    F(shadow_direction, bool)            /* 1: random shadow offset */                                        \
    F(shadow_opacity, bool)              /* 1: random shadow opacity */                                       \
    F(shadow_scaling, bool)              /* 1: shadow squashed by a draw */                                   \
    F(link_size, bool)                   /* 1: rectangles and ellipses take their width as height */          \
    F(basic_pattern, bool)               /* 1: three mirror images of every shape and shadow */               \
    F(stroke_swatches, bool)             /* 1: stroke from a random document swatch */                        \
    F(preset, int)                       /* last chosen presets entry, 0 to 13 */                             \
    F(page, int)                         /* dialog page shown: 1 shapes, 2 rotate, 3 settings */              \
    F(go_flag, bool)                     /* 1 while the generation runs for "AI Go"; no default */            \
    F(preview_flag, bool)                /* 1 when a preview was made and not yet consumed */                 \
    F(dialog_left, int)                  /* saved dialog bounds, dialog coordinates; no default */            \
    F(dialog_top, int)                                                                                        \
    F(dialog_right, int)                                                                                      \
    F(dialog_bottom, int)                                                                                     \
    F(dialog_bounds_saved, bool)         /* 1 once the bounds above are saved */

typedef struct ScatterboxParameters { KSHELL_FIELD_MEMBERS(SCATTERBOX_FIELDS) } ScatterboxParameters;

/* Field indexes: scatterbox_field::preset and so on, scatterbox_field::count fields in all. */
namespace scatterbox_field {
KSHELL_FIELD_INDEXES(SCATTERBOX_FIELDS)
}

/* Entries of the three popups. */
enum { kScatterboxPresetCount = 14, kScatterboxShapeCount = 5, kScatterboxRegionCount = 10 };

/* Shape kinds as the dialog's shapes popup numbers them (shape_page). */
enum {
    kScatterboxRectangles = 0,
    kScatterboxPolygons = 1,
    kScatterboxStars = 2,
    kScatterboxSpirals = 3,
    kScatterboxCircles = 4
};

/* The entry texts, by id. */
extern const char* const kScatterboxPresetNames[kScatterboxPresetCount];
extern const char* const kScatterboxShapeNames[kScatterboxShapeCount];
extern const char* const kScatterboxRegionNames[kScatterboxRegionCount];

/* Fill a new (zero-filled) block with the defaults; the rotation centre is
 * the centre of the first document view. */
void scatterbox_set_defaults(void* block);
/* Apply preset id to the block; an id outside 0 to 13 only resets. */
void scatterbox_apply_preset(void* block, int32_t preset_id);
/* The "Tumble" draws: count, region, kinds, every range, rotation and centre. */
void scatterbox_tumble(void* block);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_SCATTERBOX_PARAMETERS_H */
