// wanderlust_parameters.cpp: defaults, presets and "Tumble" of the
// TK57_Wanderlust parameter block.
#include "filters/wanderlust/wanderlust_parameters.h"

#include <cmath>

#include "shell/kestrel_shell.h"
#include "shell/random_styling.h"

KSHELL_CHECK_FIELDS(WanderlustParameters, wanderlust_field, WANDERLUST_FIELDS)

const char* const kWanderlustPresetNames[kWanderlustPresetCount] = {
    " Reset", " Scaled", " Random direction", " Up", " Down", " Repeat random direction",
    " Repeat random direction random fill",
};

namespace {

WanderlustParameters* parameters(void* block) { return static_cast<WanderlustParameters*>(block); }

}  // namespace

// Unlike the Tapestry defaults there is no zero fill: only the fields written here change, and
// dialog_bounds_saved 0 marks any bounds in the block as not yet saved.
void wanderlust_set_defaults(void* block) {
    WanderlustParameters* p = parameters(block);
    p->basic_pattern = 0;
    p->random_direction = 0;
    p->random_fill_colour = 0;
    p->random_stroke_colour = 0;
    p->random_width = 0;
    p->random_fill_swatch = 0;
    p->random_stroke_swatch = 0;
    // Preview starts on, and preset 0 is " Reset".
    p->preview = 1;
    p->preset = 0;
    p->copies = 20;
    p->page = 1;
    p->scale_step = 100.0f;
    p->view_zoom = 100.0f;
    p->jitter_x = 10.0f;
    p->jitter_y = 10.0f;
    p->preview_flag = 0;
    p->dialog_bounds_saved = 0;
}

void wanderlust_apply_preset(void* block, int32_t preset_id) {
    WanderlustParameters* p = parameters(block);
    // Every preset starts from the same base; view zoom, page and bounds stay.
    p->preset = preset_id;
    // Each case below only overrides this base, so " Up" keeps 20 copies and a scale step of 100
    // and sets the jitter to 0 by 30.
    p->preview_flag = 0;
    p->preview = 1;
    p->copies = 20;
    p->jitter_x = 10.0f;
    p->jitter_y = 10.0f;
    p->scale_step = 100.0f;
    p->basic_pattern = 0;
    p->random_direction = 0;
    p->random_fill_colour = 0;
    p->random_stroke_colour = 0;
    p->random_width = 0;
    p->random_fill_swatch = 0;
    p->random_stroke_swatch = 0;
    switch (preset_id) {
        case 1:  // " Scaled"
            p->scale_step = 97.0f;
            p->copies = 50;
            break;
        case 2:  // " Random direction"
            // jitter_y stays 10, but the generation derives the vertical step from jitter_x when
            // the direction is random.
            p->random_direction = 1;
            p->jitter_x = 30.0f;
            p->copies = 50;
            break;
        case 3:  // " Up"
            p->jitter_x = 0.0f;
            p->jitter_y = 30.0f;
            break;
        case 4:  // " Down"
            p->jitter_x = 0.0f;
            p->jitter_y = -30.0f;
            break;
        case 5:  // " Repeat random direction"
            p->basic_pattern = 1;
            p->random_direction = 1;
            p->jitter_x = 30.0f;
            p->copies = 50;
            break;
        case 6:  // " Repeat random direction random fill"
            p->scale_step = 97.0f;
            p->random_fill_colour = 1;
            p->basic_pattern = 1;
            p->random_direction = 1;
            p->jitter_x = 30.0f;
            p->copies = 50;
            break;
        default: break;
    }
}

void wanderlust_tumble(void* block) {
    WanderlustParameters* p = parameters(block);
    // Flags, preset, page and view zoom stay; of the base values written here only scale_step can
    // survive, when the fourth test fails, since copies and both jitters are always overwritten.
    p->preview_flag = 0;
    p->copies = 20;
    p->jitter_x = 10.0f;
    p->jitter_y = 10.0f;
    p->scale_step = 100.0f;
    const KReal r1 = shell_draw();
    // trunc(-100 r) rounds toward zero, so r = 0.5 gives 1 - (-50) = 51 copies and r = 0 gives 1.
    p->copies = 1 - static_cast<int32_t>(std::trunc(-100.0f * r1));
    const KReal r2 = shell_draw();
    // A draw of 0.5 gives 50; a draw of 0 gives -100.
    p->jitter_x = 300.0f * r2 - 100.0f;
    const KReal r3 = shell_draw();
    p->jitter_y = 300.0f * r3 - 100.0f;
    const KReal r4 = shell_draw();
    if (100.0f * r4 > 70.0f) {
        const KReal r5 = shell_draw();
        const KReal r6 = shell_draw();
        const KReal base = 100.0f + 20.0f * r5;  // rounded to a 32-bit real before the subtraction
        // Draws 0.5 and 0.25 give 110 - 5 = 105 percent per copy.
        p->scale_step = base - 20.0f * r6;
    }
}
