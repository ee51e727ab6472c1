// glyphstorm_methods.cpp: the fill, stroke, width and opacity methods of
// TK57_Glyphstorm for one character, with their draws in order (fill,
// stroke, width, opacity; component by component), the random swatch, and
// the clamps applied to every character afterwards.
#include "filters/glyphstorm/glyphstorm_methods.h"

#include "shell/random_styling.h"

namespace {

// Where one character stands: position p of a text of n characters.
struct Place {
    int32_t p;
    int32_t n;
};

KReal real_of(int32_t v) { return static_cast<KReal>(v); }

// The components a method changes: four for a process colour, three for
// RGB, one for grey, none for any other kind.
int32_t component_count(const KColour& colour) {
    switch (colour.kind) {
        case kProcessColour: return 4;
        case kRGBColour: return 3;
        case kGreyColour: return 1;
        default: return 0;
    }
}

// One component c with amount a by colour method code 1 to 14. Codes 6, 9
// and 10 change a process colour's black apart (change_colour).
KReal component_method(int32_t code, KReal c, KReal a, Place at) {
    switch (code) {
        case 1: return c + a;
        case 2:
        case 6: return c + a * real_of(at.p + 1);
        case 3: return c + a * real_of((at.p + 1) % 10);
        case 4: return c + a * real_of((at.p + 1) % 3);
        case 5: return c + a * real_of(at.n - at.p);
        case 7:
        case 9: return c + shell_draw() * a;
        case 8:
        case 10: return c + shell_draw() * a * real_of(at.p + 1);
        case 11: return shell_draw();
        case 12: return shell_draw() * a;
        case 13: return c - (c - a) * real_of(at.p + 1) / real_of(at.n);
        case 14: return c - (c - a) / real_of(at.n);
        default: return c;
    }
}

// A colour by its method, component by component in order; code 15 puts a
// random swatch's colour in place of any kind.
void change_colour(int32_t code, const KReal amounts[4], int32_t swatch_count, Place at, KColour* colour,
                   KBool* paint) {
    if (code == 15) {
        shell_pick_swatch(swatch_count, colour, paint);
        return;
    }
    const int32_t count = component_count(*colour);
    // Codes 6, 9 and 10 set a process colour's black to its amount.
    const bool entered_black = colour->kind == kProcessColour && (code == 6 || code == 9 || code == 10);
    for (int32_t i = 0; i < count; ++i) {
        colour->body[i] = entered_black && i == 3 ? amounts[3] : component_method(code, colour->body[i], amounts[i], at);
    }
}

// The width and opacity methods share their codes: v is the present value,
// a the run's amount; code 8 draws a fresh value up to random_top.
KReal amount_method(int32_t code, KReal v, KReal a, KReal random_top, Place at) {
    const KReal step = real_of(at.p + 1);
    switch (code) {
        case 1: return v + a;
        case 2: return v + step * a;
        case 3: return v + real_of((at.p + 1) % 10) * a;
        case 4: return v + real_of((at.p + 1) % 3) * a;
        case 5: return v + real_of(at.n - at.p) * a;
        case 6: return v + shell_draw() * a;
        case 7: return v + shell_draw() * step * a;
        case 8: return shell_draw() * random_top;
        case 9: return shell_draw() * a;
        case 10: return v - (v - a) * step / real_of(at.n);
        case 11: return v * a;
        case 12: return shell_draw() > 0.5f ? v + a : v - a;
        case 13: return shell_draw() > 0.5f ? v + step * a : v - step * a;
        case 14: return a;
        default: return v;
    }
}

// v into low..high; a value that is not a number becomes low.
KReal clamped(KReal v, KReal low, KReal high) {
    if (!(v >= low)) return low;
    return v > high ? high : v;
}

void clamp_colour(KColour* colour) {
    const int32_t count = component_count(*colour);
    for (int32_t i = 0; i < count; ++i) colour->body[i] = clamped(colour->body[i], 0.0f, 1.0f);
}

}  // namespace

GlyphstormPaintRun glyphstorm_paint_run(const GlyphstormParameters* p, int32_t swatch_count) {
    GlyphstormPaintRun run{};
    run.fill_method = p->fill_method;
    run.stroke_method = p->stroke_method;
    run.width_method = p->width_method;
    run.opacity_method = p->opacity_method;
    const KReal fill[4] = {p->fill_amount_1, p->fill_amount_2, p->fill_amount_3, p->fill_amount_4};
    const KReal stroke[4] = {p->stroke_amount_1, p->stroke_amount_2, p->stroke_amount_3, p->stroke_amount_4};
    for (int32_t i = 0; i < 4; ++i) {
        run.fill[i] = fill[i] * 0.01f;
        run.stroke[i] = stroke[i] * 0.01f;
    }
    run.width = p->width_amount * 0.1f;
    run.opacity = p->opacity_amount * 0.01f;
    run.swatch_count = swatch_count;
    return run;
}

void glyphstorm_paint_step(const GlyphstormPaintRun* run, int32_t p, int32_t n, KPathStyle* style, KReal* opacity) {
    const Place at{p, n};
    if (run->fill_method > 0 && style->fill_paint == 0) style->fill_paint = 1;
    change_colour(run->fill_method, run->fill, run->swatch_count, at, &style->fill, &style->fill_paint);
    if (run->stroke_method > 0 && style->stroke_paint == 0) style->stroke_paint = 1;
    change_colour(run->stroke_method, run->stroke, run->swatch_count, at, &style->stroke, &style->stroke_paint);
    if (run->width_method > 0 && style->stroke_paint == 0) style->stroke_paint = 1;
    style->stroke_width = amount_method(run->width_method, style->stroke_width, run->width, 10.0f, at);
    *opacity = amount_method(run->opacity_method, *opacity, run->opacity, 1.0f, at);
}

void glyphstorm_clamp_paint(KPathStyle* style, KReal* opacity) {
    clamp_colour(&style->fill);
    clamp_colour(&style->stroke);
    style->stroke_width = clamped(style->stroke_width, 0.0f, 50.0f);
    *opacity = clamped(*opacity, 0.0f, 1.0f);
}
