// random_styling.cpp: the random draw, the swatch pick, the restyling of
// copies and their opacity and blending-mode draws, which the generations
// share.
#include <cmath>

#include "shell/kestrel_shell.h"

#include "shell/art_geometry.h"
#include "shell/random_styling.h"

// Without the random suite r stays 0, so every draw below falls to its zero case: shell_draw_above
// gives 0 for any percent of 0 or more, and shell_draw_sign gives +1.
KReal shell_draw(void) {
    KReal r = 0;
    if (gRandomSuite != nullptr) gRandomSuite->float_rnd(&r);
    return r;
}

KBool shell_draw_above(KReal percent) { return shell_draw() * 100.0f > percent ? 1 : 0; }

int32_t shell_draw_code(KReal scale, int32_t top) {
    // Worked example: r 0.95, scale 4 and top 3 give trunc(3.8) = 3. The cap at top only matters
    // when r x scale reaches top + 1.
    const int32_t code = static_cast<int32_t>(std::trunc(shell_draw() * scale));
    return code > top ? top : code;
}

void shell_pick_swatch(int32_t swatch_count, KColour* colour, KBool* paint) {
    const KReal r = shell_draw();
    // Worked example with swatch_count 10: r 0.95 gives trunc(9.5) + 1 = 10, and r 0.02 gives 1,
    // which then becomes 2. A count of 0 gives 1, is capped to 0 and also ends at 2, so the host
    // is asked for position 2 even then.
    int32_t n = static_cast<int32_t>(std::trunc(r * static_cast<KReal>(swatch_count))) + 1;
    if (n > swatch_count) n = swatch_count;
    if (n < 0) n = 0;
    if (n == 1 || n == 0) n = 2;
    // The draw has already been made, so the random sequence advances by one even when no swatch
    // can be picked.
    if (gSwatchListSuite == nullptr) return;
    KSwatchHandle swatch = nullptr;
    if (gSwatchListSuite->get_nth_swatch(nullptr, n, &swatch) != kNoErr || swatch == nullptr) return;
    KColour picked{};
    if (gSwatchListSuite->get_swatch_colour(swatch, &picked) != kNoErr) return;
    *colour = picked;
    *paint = 1;
}

void shell_draw_components(KColour* colour) {
    // Other colour kinds take no draws, so how many draws one restyle consumes depends on the
    // colour kinds.
    if (colour->kind == kProcessColour || colour->kind == kRGBColour) {
        colour->body[0] = shell_draw();
        colour->body[1] = shell_draw();
        colour->body[2] = shell_draw();
    } else if (colour->kind == kGreyColour) {
        colour->body[0] = shell_draw();
    }
}

namespace {

// The colour components the fill strength and the drawn fill scale: grey,
// or the first three of a process (black kept) or RGB colour.
int32_t scaled_components(const KColour& colour) {
    if (colour.kind == kGreyColour) return 1;
    if (colour.kind == kProcessColour || colour.kind == kRGBColour) return 3;
    return 0;
}

void scale_components(KColour* colour, KReal factor) {
    const int32_t n = scaled_components(*colour);
    // Worked example: factor 0.5 on RGB (0.8, 0.4, 0.2) gives (0.4, 0.2, 0.1).
    for (int32_t c = 0; c < n; ++c) colour->body[c] = static_cast<KReal>(static_cast<double>(colour->body[c]) * factor);
}

// The graded order: strength, drawn fill, stroke, swatches, width last.
void restyle_graded(KPathStyle* style, const KShellRestyle* r) {
    // When fill is 1 the scaling happens after the draw instead, so fill_factor is applied exactly
    // once either way.
    if (r->fill_factor != 1.0f && r->fill != 1) scale_components(&style->fill, r->fill_factor);
    if (r->fill == 1) {
        shell_draw_components(&style->fill);
        // Worked example: a drawn component of 0.6 with fill_factor 0.5 ends at 0.3.
        scale_components(&style->fill, r->fill_factor);
    }
    if (r->stroke == 1) shell_draw_components(&style->stroke);
    if (r->fill_swatches == 1) shell_pick_swatch(r->swatch_count, &style->fill, &style->fill_paint);
    if (r->stroke_swatches == 1) shell_pick_swatch(r->swatch_count, &style->stroke, &style->stroke_paint);
    // This factor is applied even when it is 1. Worked example: width 2, factor 0.5 and a draw of
    // 0.4 give 1, then 0.4.
    style->stroke_width = static_cast<KReal>(static_cast<double>(style->stroke_width) * r->width_factor);
    if (r->width == 1) style->stroke_width = style->stroke_width * shell_draw();
}

}  // namespace

void shell_restyle_style(KPathStyle* style, const KShellRestyle* r) {
    if (r->graded == 1) {
        restyle_graded(style, r);
        return;
    }
    // Here the width draw comes before the swatch picks, while the graded order draws it last, so
    // the same flags spend their draws in a different order.
    if (r->fill == 1) shell_draw_components(&style->fill);
    if (r->stroke == 1) shell_draw_components(&style->stroke);
    if (r->width == 1) style->stroke_width = style->stroke_width * shell_draw();
    if (r->fill_swatches == 1) shell_pick_swatch(r->swatch_count, &style->fill, &style->fill_paint);
    if (r->stroke_swatches == 1) shell_pick_swatch(r->swatch_count, &style->stroke, &style->stroke_paint);
}

// A draw of exactly 0.5 gives +1.
KReal shell_draw_sign(void) { return shell_draw() > 0.5f ? -1.0f : 1.0f; }

void shell_draw_opacity(KArtHandle art) { gBlendStyleSuite->set_opacity(art, shell_draw()); }

void shell_scale_opacity(KArtHandle art, KReal factor, KBool random) {
    KReal o = 1.0f;
    gBlendStyleSuite->get_opacity(art, &o);
    if (factor != 1.0f) gBlendStyleSuite->set_opacity(art, static_cast<KReal>(static_cast<double>(factor) * o));
    // Both sets scale the o read once, so with random 1 the second set replaces the first. For
    // example, o 0.8, factor 0.5 and a draw of 0.4 end at 0.32.
    if (random == 1) gBlendStyleSuite->set_opacity(art, static_cast<KReal>(static_cast<double>(shell_draw()) * o));
}

void shell_draw_blending_mode(KArtHandle art) {
    // Worked example: a draw of 0.79 gives trunc(15.8) = 15, which is kept, while 0.8 gives 16,
    // which becomes 0. Mode 0 therefore gets draws below 0.05 as well as those of 0.8 and up.
    int32_t mode = static_cast<int32_t>(std::trunc(static_cast<double>(shell_draw()) * 20.0));
    if (mode > 15) mode = 0;
    gBlendStyleSuite->set_blending_mode(art, mode);
}

namespace {

// The path style of art read, restyled and written back; neither host call
// is checked.
void restyle(KArtHandle art, const KShellRestyle& r) {
    KPathStyle style{};
    gPathStyleSuite->get_path_style(art, &style);
    shell_restyle_style(&style, &r);
    gPathStyleSuite->set_path_style(art, &style);
}

}  // namespace

KResult shell_restyle_and_transform(KArtHandle art, int16_t type, const KShellRestyle* r, const KMatrix* matrix) {
    // Art that is not a compound path takes one restyle and one transform.
    if (type != kCompoundPathArt) {
        restyle(art, *r);
        return shell_transform_art(art, matrix);
    }
    KArtHandle child = nullptr;
    // A compound path with no children returns kNoErr and changes nothing. The loop stops at the
    // first failed transform or sibling query and returns that code.
    KResult result = gArtSuite->get_first_child(art, &child);
    while (result == kNoErr && child != nullptr) {
        restyle(child, *r);
        result = shell_transform_art(child, matrix);
        if (result == kNoErr) result = gArtSuite->get_next_sibling(child, &child);
    }
    return result;
}
