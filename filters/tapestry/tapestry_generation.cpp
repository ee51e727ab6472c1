// tapestry_generation.cpp: the pattern run of TK57_Tapestry. The region is
// the page or the first view's visible area; for each of "Copies" passes,
// every selected object (last list entry first) is duplicated in front of
// all art, placed by the layout and handed to the copy steps: scale and
// rotation (fixed or random between the two boxes) graded from the region's
// edge to the gradient centre, the move to its place, restyling member by
// member, opacity, blending mode, drop shadow, the mirror images about the
// region's centre and the warp. A preview leaves the sources alone; the run
// for "AI Go" deletes them when "Delete original" is on.
#include <cmath>

#include "filters/tapestry/tapestry_dialog.h"
#include "filters/tapestry/tapestry_layouts.h"
#include "filters/tapestry/tapestry_parameters.h"
#include "shell/art_geometry.h"
#include "shell/drop_shadow.h"
#include "shell/mirror_pattern.h"
#include "shell/random_styling.h"
#include "shell/selection_list.h"
#include "shell/warp.h"

namespace {

// How far inside the region the gradient centre is kept, points.
constexpr double kInside = 0.01;

// A low and a high (or right-box) value.
struct Pair {
    KReal low;
    KReal high;
};

// The five gradients, in the order the copy steps evaluate them.
enum { kScaleGradient, kFillGradient, kWidthGradient, kOpacityGradient, kRotationGradient, kGradientCount };

// What stays fixed for one run: the settings converted (fractions and
// radians), the region and its centres, the spread radius and line count.
struct Run {
    const TapestryParameters* p;
    KShellRestyle restyle;
    Pair rotation;         // radians
    Pair horizontal;       // fractions
    Pair vertical;
    Pair gradient[kGradientCount];  // edge, centre: fractions
    KReal left, bottom, width, height;
    KReal centre_x, centre_y;       // the region's centre
    KReal mid_x, mid_y;             // the gradient centre
    KReal radius;
    KReal lines;
    KReal angle_step;
    KReal select_x, select_y;       // the selection's centre
};

// One copy: its anchor, the move to its place and where the anchor lands.
struct Placed {
    KReal anchor_x, anchor_y;
    KReal move_x, move_y;
    KReal at_x, at_y;
};

KReal fraction(KReal percent) { return static_cast<KReal>(percent * 0.01); }

KReal radians(KReal degrees) {
    KReal out = 0.0f;
    gRealMathSuite->degrees_to_radians(degrees, &out);
    return out;
}

// With random values the two boxes are taken low to high.
void order(Pair* pair) {
    if (pair->low > pair->high) {
        const KReal low = pair->high;
        pair->high = pair->low;
        pair->low = low;
    }
}

void convert_settings(Run* run) {
    const TapestryParameters& p = *run->p;
    run->rotation = {radians(p.rotation_low), radians(p.rotation)};
    run->horizontal = {fraction(p.scale_horizontal_low), fraction(p.scale_horizontal)};
    run->vertical = {fraction(p.scale_vertical_low), fraction(p.scale_vertical)};
    run->gradient[kScaleGradient] = {fraction(p.scale_edge), fraction(p.scale_center)};
    run->gradient[kFillGradient] = {fraction(p.fill_edge), fraction(p.fill_center)};
    run->gradient[kWidthGradient] = {fraction(p.width_edge), fraction(p.width_center)};
    run->gradient[kOpacityGradient] = {fraction(p.opacity_edge), fraction(p.opacity_center)};
    run->gradient[kRotationGradient] = {fraction(p.rotation_edge), fraction(p.rotation_center)};
    if (p.scale_rotation_random == 1) {
        order(&run->horizontal);
        order(&run->vertical);
        order(&run->rotation);
    }
}

// A gradient centre on or past an edge is moved just inside it.
KReal inside(double m, double low, double size) {
    if (m <= low) m = low + kInside;
    if (m >= low + size) m = (low + size) - kInside;
    return static_cast<KReal>(m);
}

// The region: the page, or the first view's visible area with view limit.
KResult fix_region(Run* run) {
    KDocumentViewHandle view = nullptr;
    KRealRect area{};
    if (gDocumentViewSuite->get_nth_document_view(0, &view) == kNoErr) {
        gDocumentViewSuite->get_document_view_bounds(view, &area);
    }
    KDocumentSetup setup{};
    const KResult result = gDocumentSuite->get_document_setup(&setup);
    if (result != kNoErr) return result;
    const TapestryParameters& p = *run->p;
    if (p.view_limit == 1) {
        run->left = area.left;
        run->bottom = area.bottom;
        run->width = static_cast<KReal>(static_cast<double>(area.right) - area.left);
        run->height = static_cast<KReal>(static_cast<double>(area.top) - area.bottom);
    } else {
        run->left = 0.0f;
        run->bottom = 0.0f;
        run->width = setup.width;
        run->height = setup.height;
    }
    run->centre_x = static_cast<KReal>(run->left + run->width * 0.5);
    run->centre_y = static_cast<KReal>(run->bottom + run->height * 0.5);
    run->mid_x = inside(run->left + p.midpoint_horizontal * 0.01 * run->width, run->left, run->width);
    run->mid_y = inside(run->bottom + p.midpoint_vertical * 0.01 * run->height, run->bottom, run->height);
    return kNoErr;
}

// The centre of the union of the selected objects' bounds; reads that fail
// leave that object out.
void selection_centre(Run* run) {
    KRealRect all{};
    bool any = false;
    for (int32_t i = 0; i < shell_globals()->selection_count; ++i) {
        KArtHandle art = shell_selection_entry(i);
        KRealRect r{};
        if (art == nullptr || gArtSuite->get_bounds(art, &r) != kNoErr) continue;
        if (!any) {
            all = r;
            any = true;
            continue;
        }
        if (r.left < all.left) all.left = r.left;
        if (r.right > all.right) all.right = r.right;
        if (r.top > all.top) all.top = r.top;
        if (r.bottom < all.bottom) all.bottom = r.bottom;
    }
    run->select_x = static_cast<KReal>(all.left + (static_cast<double>(all.right) - all.left) * 0.5);
    run->select_y = static_cast<KReal>(all.bottom + (static_cast<double>(all.top) - all.bottom) * 0.5);
}

// Where between the edge (0) and the gradient centre (1) a position lies on
// one axis. A region without extent gives 1, so every factor stays finite.
double axis_share(double at, double mid, double low, double size) {
    const double divisor = mid - low;
    if (!(size > 0.0) || divisor == 0.0) return 1.0;
    const double t = at - mid < 0.0 ? (at - low) / divisor : (size - (at - low)) / divisor;
    return std::isfinite(t) ? t : 1.0;
}

// One gradient's factor at the placed anchor: of the two axes' values, the
// one nearer the edge value.
KReal gradient_factor(const Run& run, const Pair& g, const Placed& placed) {
    const KReal tx = static_cast<KReal>(axis_share(placed.at_x, run.mid_x, run.left, run.width));
    const KReal ty = static_cast<KReal>(axis_share(placed.at_y, run.mid_y, run.bottom, run.height));
    KReal gx = 0.0f;
    KReal gy = 0.0f;
    gRealMathSuite->interpolate(g.high, g.low, tx, &gx);
    gRealMathSuite->interpolate(g.high, g.low, ty, &gy);
    if (g.low <= g.high) return gx < gy ? gx : gy;
    return gx > gy ? gx : gy;
}

// A value between the two boxes by one draw, or the low one (no draw) when
// both are `none`.
KReal between(const Pair& pair, KReal none) {
    if (pair.low == none && pair.high == none) return none;
    const double low = pair.low;
    return static_cast<KReal>(low + static_cast<double>(shell_draw()) * (static_cast<double>(pair.high) - low));
}

// Scale and rotation of one copy, graded, as the matrix about its anchor
// followed by the move to its place.
void copy_matrix(const Run& run, const Placed& placed, const KReal g[kGradientCount], KMatrix* matrix) {
    const TapestryParameters& p = *run.p;
    KReal a = run.rotation.high;
    KReal sh = run.horizontal.high;
    KReal sv = run.vertical.high;
    if (p.scale_rotation_random == 1) {
        a = between(run.rotation, 0.0f);
        sh = between(run.horizontal, 1.0f);
        sv = between(run.vertical, 1.0f);
    }
    const double low = run.rotation.low;
    const KReal angle = static_cast<KReal>(low + (static_cast<double>(a) - low) * g[kRotationGradient]);
    const KReal hs = static_cast<KReal>(static_cast<double>(sh) * g[kScaleGradient]);
    const KReal vs = p.link_scale == 1 ? hs : static_cast<KReal>(static_cast<double>(sv) * g[kScaleGradient]);
    const KShellAboutCentre about = {.cx = placed.anchor_x, .cy = placed.anchor_y, .scale = 1, .sx = hs, .sy = vs,
                                     .rotate = 1, .angle = angle};
    shell_matrix_about(matrix, &about);
    gRealMathSuite->matrix_concat_translate(matrix, placed.move_x, placed.move_y);
}

// The shadow and the mirror images of one copy: the shadow's images first,
// so that they lie in front of the copy, then the copy's.
KResult decorate(const Run& run, KArtHandle copy) {
    const TapestryParameters& p = *run.p;
    const KShellMirrorOptions mirror = {run.centre_x, run.centre_y, 0, 1};
    if (p.drop_shadow == 1) {
        const KShellShadowOptions options = {p.half_fill_shadow, p.shadow_direction, p.shadow_opacity,
                                             p.shadow_scaling};
        KArtHandle shadow = nullptr;
        KResult result = shell_drop_shadow(copy, &options, &shadow);
        if (result != kNoErr) return result;
        if (p.basic_pattern == 1) {
            result = shell_mirror_images(shadow, &mirror);
            if (result != kNoErr) return result;
        }
    }
    if (p.basic_pattern == 1) {
        const KResult result = shell_mirror_images(copy, &mirror);
        if (result != kNoErr) return result;
    }
    if (p.warp == 1) return shell_warp(copy);
    return kNoErr;
}

// The copy steps for one duplicate.
KResult copy_steps(Run& run, KArtHandle copy, const Placed& placed) {
    KReal g[kGradientCount];
    KMatrix matrix{};
    const TapestryParameters& p = *run.p;
    // The gradients draw nothing; the scale and rotation draws come first.
    for (int32_t k = 0; k < kGradientCount; ++k) g[k] = gradient_factor(run, run.gradient[k], placed);
    copy_matrix(run, placed, g, &matrix);

    int16_t type = kUnknownArt;
    gArtSuite->get_art_type(copy, &type);
    run.restyle.fill_factor = g[kFillGradient];
    run.restyle.width_factor = g[kWidthGradient];
    KResult result = shell_restyle_and_transform(copy, type, &run.restyle, &matrix);
    if (result != kNoErr) return result;
    shell_scale_opacity(copy, g[kOpacityGradient], p.opacity);
    if (p.blend == 1) shell_draw_blending_mode(copy);
    return decorate(run, copy);
}

// The three anchor draws.
void draw_anchor(TapestryPlace* place) {
    place->u = shell_draw();
    place->v = shell_draw();
    place->w = shell_draw();
}

// The object steps for one selected object in one pass.
KResult object_steps(Run& run, KArtHandle source, TapestryPlace* place) {
    const TapestryParameters& p = *run.p;
    if (p.create_random == 1 && shell_draw() * 100.0f > 50.0f) return kNoErr;
    Placed placed{};
    if (p.selected_center == 1) {
        placed.anchor_x = run.select_x;
        placed.anchor_y = run.select_y;
    } else {
        const KResult result = shell_art_centre(source, &placed.anchor_x, &placed.anchor_y);
        if (result != kNoErr) return result;
        draw_anchor(place);
    }
    KArtHandle copy = nullptr;
    const KResult result = gArtSuite->duplicate_art(source, kPlaceAboveAll, source, &copy);
    if (result != kNoErr) return result;
    place->anchor_x = placed.anchor_x;
    place->anchor_y = placed.anchor_y;
    KReal dx = 0.0f;
    KReal dy = 0.0f;
    tapestry_layout_offset(place, &dx, &dy);
    placed.move_x = static_cast<KReal>(static_cast<double>(dx) + run.left);
    placed.move_y = static_cast<KReal>(static_cast<double>(dy) + run.bottom);
    placed.at_x = static_cast<KReal>(static_cast<double>(placed.anchor_x) + dx + run.left);
    placed.at_y = static_cast<KReal>(static_cast<double>(placed.anchor_y) + dy + run.bottom);
    return copy_steps(run, copy, placed);
}

// The draws at the head of a pass whose values the copies draw again.
void unused_pass_draws(const Run& run) {
    if (run.p->scale_rotation_random != 1) return;
    if (run.rotation.low != 0.0f || run.rotation.high != 0.0f) shell_draw();
    if (run.horizontal.low != 1.0f || run.horizontal.high != 1.0f) shell_draw();
    if (run.vertical.low != 1.0f || run.vertical.high != 1.0f) shell_draw();
}

KResult passes(Run& run) {
    const TapestryParameters& p = *run.p;
    TapestryPlace place{};
    place.layout = p.layout;
    place.width = run.width;
    place.height = run.height;
    place.radius = run.radius;
    place.lines = run.lines;
    place.angle_step = run.angle_step;
    const int32_t count = shell_globals()->selection_count;
    for (int32_t i = 0; i < p.copies; ++i) {
        place.pass = i;
        unused_pass_draws(run);
        if (p.selected_center == 1) draw_anchor(&place);
        for (int32_t n = count - 1; n >= 0; --n) {
            KArtHandle source = shell_selection_entry(n);
            if (source == nullptr) continue;
            const KResult result = object_steps(run, source, &place);
            if (result != kNoErr) return result;
        }
    }
    return kNoErr;
}

KResult make_pattern(void* block) {
    const TapestryParameters& p = *static_cast<const TapestryParameters*>(block);
    // A collection that fails leaves no list: the passes find no object.
    shell_selection_ensure();
    Run run{};
    run.p = &p;
    run.restyle = {p.fill, p.stroke, p.width, p.fill_swatches, p.stroke_swatches, 0, 1, 1.0f, 1.0f};
    gSwatchListSuite->count_swatches(nullptr, &run.restyle.swatch_count);
    KResult result = fix_region(&run);
    if (result != kNoErr) return result;
    convert_settings(&run);
    run.radius = static_cast<KReal>(shell_draw() * (static_cast<double>(run.width) + run.height) * 0.5);
    run.lines = static_cast<KReal>(2.0 + shell_draw() * 20.0);
    if (p.layer == 1) {
        KLayerHandle layer = nullptr;
        result = gLayerSuite->insert_layer(nullptr, kPlaceAboveAll, &layer);
        if (result != kNoErr) return result;
    }
    if (p.selected_center == 1) selection_centre(&run);
    // Below one copy there is no pass (and no step to divide by).
    if (p.copies < 1) return kNoErr;
    run.angle_step = static_cast<KReal>(static_cast<double>(radians(360.0f)) / p.copies);
    return passes(run);
}

}  // namespace

KResult tapestry_generate(void* block) { return shell_generation_run(block, make_pattern); }

KBool tapestry_keeps_sources(const void* block) {
    return static_cast<const TapestryParameters*>(block)->delete_original == 1 ? 0 : 1;
}
