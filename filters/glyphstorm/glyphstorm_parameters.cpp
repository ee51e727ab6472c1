// glyphstorm_parameters.cpp: defaults, presets and "Tumble" of the
// TK57_Glyphstorm parameter block, and the texts of its popups.
#include "filters/glyphstorm/glyphstorm_parameters.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "shell/kestrel_shell.h"
#include "shell/random_styling.h"

KSHELL_CHECK_FIELDS(GlyphstormParameters, glyphstorm_field, GLYPHSTORM_FIELDS)

const char* const kGlyphstormPresetNames[kGlyphstormPresetCount] = {
    " Reset", " Random swatches fill", " Random fonts", " Large text", " Upwards"};

// An entry's index is the method code kept in size_method, shift_method or tracking_method; the
// three tables keep the same order, reset_methods starts all three at 1, and Tumble draws codes
// below 11.
const char* const kGlyphstormSizeMethodNames[kGlyphstormTypeMethodCount] = {
    " Font size - ignore ",
    " Font size - random < ",
    " Font size - as set",
    " Apply position ",
    " Apply position - randomized ",
    " Random half value ",
    " Randomised based position (Pulse)",
    " Downhill (pulse)",
    " Uphill struggle (pulse)",
    " Uphill but random (pulse)",
    " Position random",
};

const char* const kGlyphstormShiftMethodNames[kGlyphstormTypeMethodCount] = {
    " Shift - ignore ",
    " Shift - random < ",
    " Shift - as set",
    " Apply position ",
    " Apply position - Randomised ",
    " Random half value ",
    " Randomized based on position (Pulse)",
    " Shift downhill (pulse)",
    " Shift uphill struggle (pulse)",
    " Uphill but random (pulse)",
    " Position random",
};

const char* const kGlyphstormTrackingMethodNames[kGlyphstormTypeMethodCount] = {
    " Tracking - ignore",
    " Tracking - random <",
    " Tracking - as set",
    " Apply position ",
    " Apply position - Randomized ",
    " Random half value ",
    " Randomised based position (pulse)",
    " Downhill (pulse)",
    " Tracking uphill struggle (pulse)",
    " Tracking uphill but random (pulse)",
    " Position random",
};

// Indexes are the scaling method codes 0 to 9; reset_methods sets both scaling methods to 0 and
// Tumble draws codes below 10.
const char* const kGlyphstormHorizontalMethodNames[kGlyphstormScaleMethodCount] = {
    " Scaling (H) - ignore ",
    " Scaling (H) - random < ",
    " Scaling (H) - As set",
    " Accumulate across ",
    " Accumulate across random < entered ",
    " Position scaled ",
    " Randomised based on position ",
    " Alternate half randomized ",
    " Alternate randomized",
    " Position pulsed randomized",
};

const char* const kGlyphstormVerticalMethodNames[kGlyphstormScaleMethodCount] = {
    " Scaling (V) - ignore",
    " Scaling (V) - random < ",
    " Scaling (V) - as set",
    " Accumulate across ",
    " Accumulate across random < entered ",
    " Position scaled ",
    " Randomised based on position ",
    " Alternate half randomized ",
    " Alternate randomized",
    " Position pulsed randomized",
};

// An index is the code change_colour receives: 0 falls to component_method's default and leaves
// each component as it is, 1 to 14 work component by component, and 15 takes a random swatch's
// colour instead.
const char* const kGlyphstormFillMethodNames[kGlyphstormColourMethodCount] = {
    " Fill options - Ignore",
    " Basic fill color",
    " Gradient based on letter position",
    " Pulsed",
    " Rapid pulse",
    " Swap around",
    " Set black to entered",
    " Basic gradient randomised",
    " Gradient based on position randomized",
    " Basic gradient randomized (Use Black)",
    " Gradient based on position randomized (Use Entered Black)",
    " Totally random",
    " Randomised based on entered",
    " To target",
    " To target2",
    " Random swatches",
};

const char* const kGlyphstormStrokeMethodNames[kGlyphstormColourMethodCount] = {
    " Stroke options - Ignore",
    " Basic stroke",
    " Gradient based on position",
    " Pulsed",
    " Rapid pulse",
    " Swap Around",
    " Set black to entered",
    " Basic gradient randomized",
    " Gradient based on position Randomised",
    " Basic gradient randomized (use entered Black)",
    " Gradient based on position randomized (use Black)",
    " Totally randomized",
    " Randomized based on set value",
    " To target",
    " To target2",
    " Random swatches",
};

// Indexes are amount_method codes; code 8 draws a fresh width up to 10, the random_top
// glyphstorm_paint_step passes for width, and code 0 leaves the width as it is.
const char* const kGlyphstormWidthMethodNames[kGlyphstormWidthMethodCount] = {
    " Width options - ignore",
    " Width - default",
    " Width based on position",
    " Pulsed",
    " Rapid pulse",
    " Swap around",
    " Basic random add",
    " Random width add based on postion",
    " Random width <= 10pts",
    " Random width  <= entered",
    " Width to target",
    " Width multiplied",
    " Line width jitter",
    " Line width jitter (position)",
    " Set to entered",
};

// Same codes as the width table; for opacity, code 8 draws up to 1, and glyphstorm_clamp_paint
// later holds any result to 0 to 1.
const char* const kGlyphstormOpacityMethodNames[kGlyphstormOpacityMethodCount] = {
    " Opacity options - ignore",
    " Opacity - default",
    " Opacity based on position",
    " Pulsed",
    " Rapid pulse",
    " Swap around",
    " Basic random add",
    " Random opacity add based on position",
    " Random opacity",
    " Random opacity <= Entered",
    " Opacity to user defined target settings",
    " Opacity multiplied",
    " Opacity jitter",
    " Opacity jitter (position)",
    " Opacity set to entered value",
};

namespace {

// The host hands the block over untyped; every entry point here reads and writes it through this
// cast as one GlyphstormParameters.
GlyphstormParameters* parameters(void* block) { return static_cast<GlyphstormParameters*>(block); }

// The host's font face count; 0 when the host cannot tell (the random font
// then always asks for face 0).
int32_t count_faces() {
    int32_t count = 0;
    // A missing suite and a failed call both give 0, whatever the call left in count.
    if (gTextFaceStyleSuite != nullptr && gTextFaceStyleSuite->count_faces(&count) != kNoErr) count = 0;
    return count;
}

// What Tumble starts from: every amount and method, the order, the font,
// the pulse and the colour, width and opacity settings. Limits,
// add-to-current flags and Preview stay.
void reset_methods(GlyphstormParameters* p) {
    p->size_amount = 20.0f;
    p->shift_amount = 0.0f;
    p->tracking_amount = 0.0f;
    p->horizontal_scaling_amount = 0.0f;
    p->vertical_scaling_amount = 0.0f;
    p->size_method = 1;
    p->shift_method = 1;
    p->tracking_method = 1;
    p->horizontal_scaling_method = 0;
    p->vertical_scaling_method = 0;
    p->reverse_order = 0;
    p->random_font = 0;
    // Pulse 10 sits inside the field's 1 to 100; Tumble may later draw 0 to 14 here.
    p->pulse = 10;
    // Method 0 leaves both colours unchanged and, since glyphstorm_paint_step switches paint on
    // only for a method above 0, does not turn fill or stroke paint on.
    p->fill_method = 0;
    p->stroke_method = 0;
    // All eight component amounts become 1 percent; glyphstorm_paint_run scales each by 0.01, so 1
    // becomes 0.01 of a full component.
    for (KReal* a : {&p->fill_amount_1, &p->fill_amount_2, &p->fill_amount_3, &p->fill_amount_4,
                     &p->stroke_amount_1, &p->stroke_amount_2, &p->stroke_amount_3, &p->stroke_amount_4}) {
        *a = 1.0f;
    }
    // Width and opacity method 0 fall to amount_method's default and return the present value
    // unchanged, and width 0 does not switch stroke paint on.
    p->width_method = 0;
    p->width_amount = 0.0f;
    p->opacity_method = 0;
    p->opacity_amount = 0.0f;
}

// Every field with a default but the preset: the methods above, Preview,
// the limits, the add-to-current flags and the preview flag. View zoom,
// page, the Go flag and the dialog bounds stay.
void reset_all(GlyphstormParameters* p) {
    // The method fields come from reset_methods, so a preset starts from the same method values
    // that Tumble starts from.
    reset_methods(p);
    p->preview = 1;
    // Each attribute's minimum and maximum bound its result; the field list allows either order.
    p->size_minimum = 1.0f;
    p->size_maximum = 600.0f;
    p->shift_minimum = -100.0f;
    p->shift_maximum = 100.0f;
    p->tracking_minimum = -300.0f;
    p->tracking_maximum = 300.0f;
    p->horizontal_scaling_minimum = 1.0f;
    p->horizontal_scaling_maximum = 1000.0f;
    p->vertical_scaling_minimum = 1.0f;
    p->vertical_scaling_maximum = 1000.0f;
    p->add_to_current_size = 1;
    p->add_to_current_shift = 1;
    p->add_to_current_tracking = 1;
    p->add_to_current_horizontal_scaling = 1;
    p->add_to_current_vertical_scaling = 1;
    // Clearing the flag drops any preview made and not yet consumed.
    p->preview_flag = 0;
}

// Two draws a, then b: a x scale - b x scale.
KReal spread_from_draws(KReal scale) {
    // The two draws sit in separate statements because C++ leaves the order of a minus's operands
    // unspecified; with draws 0.7 then 0.2 and scale 100 the result is 70 - 20 = 50.
    const KReal a = shell_draw() * scale;
    return a - shell_draw() * scale;
}

// A new colour method and the four amounts of one colour (fill or stroke).
void tumble_colour(int32_t* method, KReal* a1, KReal* a2, KReal* a3, KReal* a4) {
    *method = shell_draw_code(16.0f, 15);
    // The method's draw comes before the amounts', and each amount then takes two draws, in order
    // a1 to a4.
    for (KReal* a : {a1, a2, a3, a4}) *a = spread_from_draws(100.0f);
}

}  // namespace

void glyphstorm_set_defaults(void* block) {
    GlyphstormParameters* p = parameters(block);
    // Zeroing first gives the fields without a default, go_flag and the saved dialog bounds, the
    // value 0.
    std::memset(p, 0, sizeof *p);
    reset_all(p);
    p->view_zoom = 100.0f;
    p->preset = 0;
    p->page = 1;
    p->dialog_bounds_saved = 0;
    // Asked last, from the host; 0 when the host cannot tell.
    p->font_count = count_faces();
}

void glyphstorm_apply_preset(void* block, int32_t preset_id) {
    GlyphstormParameters* p = parameters(block);
    // The id is stored even when no case matches; reset_all then restores the defaults, while view
    // zoom, page, go_flag and the dialog bounds keep their values.
    p->preset = preset_id;
    reset_all(p);
    p->font_count = count_faces();
    switch (preset_id) {
        case 1:  // " Random swatches fill"
            p->fill_method = 15;
            break;
        case 2:  // " Random fonts"
            p->random_font = 1;
            break;
        case 3:  // " Large text"
            p->size_amount = 200.0f;
            break;
        case 4:  // " Upwards"
            // Upwards widens the limits along with its amounts: shift 200 needs shift_maximum
            // raised from 100 to 200, and tracking -500 needs tracking_minimum lowered from -300
            // to -500, or the limits would cut them.
            p->size_amount = -2.0f;
            p->shift_amount = 200.0f;
            p->shift_maximum = 200.0f;
            p->tracking_amount = -500.0f;
            p->tracking_minimum = -500.0f;
            break;
        default: break;
    }
}

void glyphstorm_tumble(void* block) {
    GlyphstormParameters* p = parameters(block);
    // Only reset_methods runs, so limits, add-to-current flags and Preview keep the user's values;
    // every later step takes its draws in order, so moving a step changes what all the following
    // steps receive.
    reset_methods(p);
    p->font_count = count_faces();

    // The size draw is always taken; a second test may then replace it with a value drawn at scale
    // -20.
    p->size_amount = shell_draw() * 50.0f;
    if (shell_draw_above(80.0f)) p->size_amount = shell_draw() * -20.0f;
    if (shell_draw_above(50.0f)) p->shift_amount = spread_from_draws(60.0f);
    if (shell_draw_above(50.0f)) p->tracking_amount = spread_from_draws(135.0f);
    if (shell_draw_above(70.0f)) {
        p->horizontal_scaling_amount = 0.0f;
        p->horizontal_scaling_method = shell_draw_code(10.0f, 9);
    }
    if (shell_draw_above(70.0f)) {
        p->vertical_scaling_amount = 0.0f;
        p->vertical_scaling_method = shell_draw_code(10.0f, 9);
    }
    if (shell_draw_above(70.0f)) p->size_method = shell_draw_code(11.0f, 10);
    if (shell_draw_above(70.0f)) p->shift_method = shell_draw_code(11.0f, 10);
    if (shell_draw_above(70.0f)) p->tracking_method = shell_draw_code(11.0f, 10);
    if (shell_draw_above(70.0f)) p->reverse_order = 1;
    if (shell_draw_above(90.0f)) p->random_font = 1;
    // 0 to 14: the dialog's pulse item holds 1 to 100 and gives 0 back as 1.
    if (shell_draw_above(70.0f)) p->pulse = static_cast<int32_t>(std::trunc(shell_draw() * 15.0f));
    if (shell_draw_above(70.0f)) {
        tumble_colour(&p->fill_method, &p->fill_amount_1, &p->fill_amount_2, &p->fill_amount_3, &p->fill_amount_4);
    }
    if (shell_draw_above(85.0f)) {
        tumble_colour(&p->stroke_method, &p->stroke_amount_1, &p->stroke_amount_2, &p->stroke_amount_3,
                      &p->stroke_amount_4);
    }
    if (shell_draw_above(80.0f)) {
        p->width_method = shell_draw_code(15.0f, 14);
        // Width amount is in tenths of a point: glyphstorm_paint_run multiplies it by 0.1, so 5
        // becomes 0.5 points.
        p->width_amount = spread_from_draws(10.0f);
    }
    if (shell_draw_above(80.0f)) {
        p->opacity_method = shell_draw_code(15.0f, 14);
        // Opacity amount is in percent: glyphstorm_paint_run multiplies it by 0.01, so 5 becomes
        // 0.05.
        p->opacity_amount = spread_from_draws(10.0f);
    }
}
