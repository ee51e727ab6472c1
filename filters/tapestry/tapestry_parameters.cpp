// tapestry_parameters.cpp: defaults, presets and "Tumble" of the
// TK57_Tapestry parameter block.
#include "filters/tapestry/tapestry_parameters.h"

#include <cmath>
#include <cstring>

#include "shell/kestrel_shell.h"
#include "shell/random_styling.h"

// Pins the block at 53 fields; the plug-in record sizes the host's block as four bytes per field,
// so a field added to TAPESTRY_FIELDS without updating this count stops the build here.
KSHELL_CHECK_FIELDS(TapestryParameters, tapestry_field, TAPESTRY_FIELDS)
static_assert(tapestry_field::count == 53, "the Tapestry block holds 53 fields");

// Indexed by preset id, matching the cases of tapestry_apply_preset: id 6 " Vertical line " sets
// layout 3, listed below as " Vertical Line ", and id 8 " Rain " sets layout 22, " Rain".
const char* const kTapestryPresetNames[kTapestryPresetCount] = {
    " Reset",
    " Complete background ",
    " Smaller at the edge ",
    " Bigger at the edge ",
    " To the left ",
    " Faded at the edge ",
    " Vertical line ",
    " Frayed vertical line ",
    " Rain ",
    " Random colored fill ",
    " Random colored bits ",
    " Cornered ",
    " Rotated randomly ",
    " Put on a new layer ",
    " Warped paths ",
    " Framed",
    " Framed again",
    " Colorful star",
    " Pattern",
    " Shadow pattern",
};

// Indexed by the code stored in the layout field; 23 is the last code, and Tumble holds its draw
// to it.
const char* const kTapestryLayoutNames[kTapestryLayoutCount] = {
    " Fill Density - total region",
    " Fill bottom left corner ",
    " Fill top right corner ",
    " Vertical Line ",
    " Right side of region ",
    " Left side of region ",
    " Top of region ",
    " Bottom of region ",
    " Framed ",
    " Crossed ",
    " Inner circle ",
    " Radially ",
    " Spiraled",
    " Framed - Narrow",
    " Framed - Wider",
    " Diagonal",
    " X Marks",
    " 5 Lines",
    " 5 x 5 Grid",
    " Random grid",
    " Corner spray",
    " Cascade",
    " Rain",
    " Starburst",
};

namespace {

TapestryParameters* parameters(void* block) { return static_cast<TapestryParameters*>(block); }

// The ten edge and center values, in the order Tumble draws them.
void gradient_fields(TapestryParameters* p, KReal* out[10]) {
    // Addresses, not block order: rotation_center sits after view_zoom in the block but is tenth
    // here, and Tumble gives each entry its draws in this order.
    KReal* const fields[10] = {&p->scale_edge,    &p->scale_center,   &p->fill_edge,    &p->fill_center,
                               &p->width_edge,    &p->width_center,   &p->opacity_edge, &p->opacity_center,
                               &p->rotation_edge, &p->rotation_center};
    for (int i = 0; i < 10; ++i) out[i] = fields[i];
}

// The values every preset and Tumble start from: copies, layout, scale,
// rotation, midpoints and gradients, and no preview of them yet.
void reset_values(TapestryParameters* p) {
    // 25 copies on layout 0; 100 percent scales and equal rotation ends change no copy's size or
    // angle, and midpoints of 50 centre the gradient in the region.
    p->copies = 25;
    p->layout = 0;
    p->scale_horizontal_low = 100.0f;
    p->scale_horizontal = 100.0f;
    p->scale_vertical_low = 100.0f;
    p->scale_vertical = 100.0f;
    p->rotation_low = 0.0f;
    p->rotation = 0.0f;
    p->midpoint_horizontal = 50.0f;
    p->midpoint_vertical = 50.0f;
    KReal* gradients[10];
    gradient_fields(p, gradients);
    for (KReal* field : gradients) *field = 100.0f;
    // The values just changed, so art in the document is no longer a preview of them.
    p->preview_flag = 0;
}

// The check boxes as a first opening shows them.
void reset_flags(TapestryParameters* p) {
    // With these four on, the eighteen below cover all 22 settings flags; go_flag, preview_flag
    // and dialog_bounds_saved are not written here.
    p->preview = 1;
    p->scale_rotation_random = 1;
    p->selected_center = 1;
    p->delete_original = 1;
    KBool* off[] = {&p->layer,          &p->fill,           &p->stroke,           &p->warp,
                    &p->opacity,        &p->blend,          &p->width,            &p->link_scale,
                    &p->view_limit,     &p->fill_swatches,  &p->stroke_swatches,  &p->create_random,
                    &p->basic_pattern,  &p->drop_shadow,    &p->shadow_direction, &p->shadow_scaling,
                    &p->half_fill_shadow, &p->shadow_opacity};
    for (KBool* flag : off) *flag = 0;
}

// A test of one draw: r x 100 above percent (strict).
bool draw_above(KReal percent) { return shell_draw() * 100.0f > percent; }

// Truncates toward zero: 0.999 x 70 = 69.93 gives 69.
int32_t trunc_int(double v) { return static_cast<int32_t>(std::trunc(v)); }

// One draw times factor, as a 32-bit real.
KReal draw_times(double factor) { return static_cast<KReal>(shell_draw() * factor); }

}  // namespace

void tapestry_set_defaults(void* block) {
    TapestryParameters* p = parameters(block);
    // Zero-filling first leaves preset 0, the reserved field, go_flag and the dialog bounds at 0,
    // since nothing below writes them.
    std::memset(p, 0, sizeof *p);
    reset_values(p);
    reset_flags(p);
    p->page = 1;
    p->view_zoom = 100.0f;
}

void tapestry_apply_preset(void* block, int32_t preset_id) {
    TapestryParameters* p = parameters(block);
    // Stored before the reset, which never writes preset, so the popup keeps the chosen id; an id
    // with no case keeps just the reset values.
    p->preset = preset_id;
    reset_values(p);
    // Flags are reset as well, so a preset turns off every check box it does not set and turns
    // scale_rotation_random back on.
    reset_flags(p);
    switch (preset_id) {
        case 1: p->copies = 500; break;
        case 2: p->copies = 200; p->scale_edge = 2.0f; break;
        case 3: p->copies = 200; p->scale_center = 2.0f; break;
        case 4: p->copies = 200; p->scale_edge = 2.0f; p->midpoint_horizontal = 2.0f; break;
        case 5: p->copies = 200; p->scale_edge = 2.0f; p->fill_edge = 2.0f; break;
        case 6: p->copies = 500; p->layout = 3; break;
        case 7: p->copies = 500; p->layout = 3; p->fill_edge = 2.0f; break;
        case 8: p->copies = 500; p->layout = 22; break;
        case 9: p->copies = 500; p->fill = 1; break;
        case 10:
            p->copies = 500;
            p->scale_horizontal_low = 2.0f;
            p->scale_vertical_low = 2.0f;
            p->fill = 1;
            break;
        case 11:
            p->copies = 200;
            p->scale_edge = 2.0f;
            p->midpoint_horizontal = 2.0f;
            p->midpoint_vertical = 2.0f;
            break;
        // With scale_rotation_random on from reset_flags, each copy draws its rotation between 0
        // and 360 degrees.
        case 12: p->copies = 200; p->rotation_low = 0.0f; p->rotation = 360.0f; break;
        case 13: p->copies = 200; p->layer = 1; break;
        case 14: p->copies = 100; p->warp = 1; break;
        case 15: p->copies = 500; p->layout = 8; break;
        case 16: p->copies = 500; p->layout = 8; p->scale_edge = 2.0f; p->scale_center = 200.0f; break;
        case 17: p->copies = 500; p->layout = 23; p->fill = 1; break;
        case 18: p->basic_pattern = 1; p->fill = 1; break;
        case 19: p->basic_pattern = 1; p->drop_shadow = 1; p->fill = 1; break;
        default: break;
    }
}

void tapestry_tumble(void* block) {
    TapestryParameters* p = parameters(block);
    // Starts from the reset values but leaves every flag, the preset, page and view zoom as they
    // are.
    reset_values(p);
    // Each later passing test replaces the count: draws 0.5, 0.8, 0.25, 0.3 give 35, then 80 > 70
    // sets trunc(0.25 x 200) = 50, then 30 is not above 95, so 50 stays. A failing test still uses
    // a draw.
    p->copies = trunc_int(shell_draw() * 70.0);
    if (draw_above(70.0f)) p->copies = trunc_int(shell_draw() * 200.0);
    if (draw_above(95.0f)) p->copies = trunc_int(shell_draw() * 400.0);
    if (draw_above(70.0f)) {
        p->layout = trunc_int(shell_draw() * 24.0);
        // A draw giving 24 would be one past the last layout code.
        if (p->layout > 23) p->layout = 23;
    }
    if (draw_above(50.0f)) {
        p->scale_horizontal_low = draw_times(100.0);
        p->scale_horizontal = draw_times(120.0);
    }
    if (draw_above(50.0f)) {
        p->scale_vertical_low = draw_times(100.0);
        p->scale_vertical = draw_times(120.0);
    }
    if (draw_above(70.0f)) {
        p->rotation_low = draw_times(360.0);
        p->rotation = draw_times(360.0);
    }
    // Overrides the block above: the high end becomes the low one plus up to 100 times a draw, so
    // low 200 and a draw of 0.5 give 250.
    if (draw_above(90.0f)) {
        p->rotation_low = draw_times(360.0);
        p->rotation = static_cast<KReal>(p->rotation_low + shell_draw() * 100.0);
    }
    if (draw_above(80.0f)) {
        // A draw of 0.5 puts the centre at 10 + 40 = 50 percent.
        p->midpoint_horizontal = static_cast<KReal>(10.0 + shell_draw() * 80.0);
        p->midpoint_vertical = static_cast<KReal>(10.0 + shell_draw() * 80.0);
    }
    KReal* gradients[10];
    gradient_fields(p, gradients);
    for (KReal* field : gradients) {
        // Two tests per field, in gradient_fields order; a passing second test replaces the first
        // result.
        if (draw_above(70.0f)) *field = draw_times(100.0);
        if (draw_above(95.0f)) *field = draw_times(130.0);
    }
}
