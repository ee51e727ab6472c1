// drop_shadow.cpp: a shadow directly behind an object, coloured for the
// document's colour model, offset and optionally faded and squashed.
#include "shell/drop_shadow.h"

#include "shell/art_geometry.h"
#include "shell/random_styling.h"

namespace {

// The fixed offset, points: right and down.
constexpr KReal kShadowOffset = 20.0f;


// Squash the shadow vertically by a draw, onto its own bottom edge.
KResult squash(KArtHandle shadow) {
    // Reads the shadow's current bounds, so the squash uses where the shadow already sits, after
    // its offset.
    KRealRect bounds{};
    KResult result = gArtSuite->get_bounds(shadow, &bounds);
    if (result != kNoErr) return result;
    // The horizontal middle, worked in double: left 10 and right 50 give 30.
    const KReal px = static_cast<KReal>(bounds.left + (static_cast<double>(bounds.right) - bounds.left) / 2.0);
    const KReal py = bounds.bottom;
    const KReal factor = shell_draw();
    KMatrix matrix{};
    // Scaling only y by the draw about (px, bottom) keeps the bottom edge in place while the top
    // moves toward it.
    const KShellAboutCentre about = {.cx = px, .cy = py, .scale = 1, .sx = 1.0f, .sy = factor};
    shell_matrix_about(&matrix, &about);
    return shell_transform_art(shadow, &matrix);
}

}  // namespace

// With half_fill 1, each component is halved, so RGB (0.8, 0.4, 0.2) becomes (0.4, 0.2, 0.1).
// Otherwise grey and RGB components become 0 and all four CMYK components become 1. Any other
// model leaves the fill as it is.
void shell_shadow_colour(KColour* fill, int16_t model, KBool half_fill) {
    const bool half = half_fill == 1;
    switch (model) {
        case kGreyModel:
            fill->kind = kGreyColour;
            fill->body[0] = half ? fill->body[0] * 0.5f : 0.0f;
            break;
        case kRGBModel:
            fill->kind = kRGBColour;
            for (int c = 0; c < 3; ++c) fill->body[c] = half ? fill->body[c] * 0.5f : 0.0f;
            break;
        case kCMYKModel:
            fill->kind = kProcessColour;
            for (int c = 0; c < 4; ++c) fill->body[c] = half ? fill->body[c] * 0.5f : 1.0f;
            break;
        default: break;
    }
}

KResult shell_drop_shadow(KArtHandle art, const KShellShadowOptions* options, KArtHandle* out_shadow) {
    // Cleared first, so a failed duplicate leaves the caller with null.
    if (out_shadow != nullptr) *out_shadow = nullptr;
    KArtHandle shadow = nullptr;
    KResult result = gArtSuite->duplicate_art(art, kPlaceBelow, art, &shadow);
    if (result != kNoErr) return result;
    // Handed out as soon as it exists, so the caller still gets the shadow when a later step
    // fails.
    if (out_shadow != nullptr) *out_shadow = shadow;

    KPathStyle style{};
    gPathStyleSuite->get_path_style(art, &style);
    // If the query leaves it at -1, no case matches and the copied fill stays unchanged.
    int16_t model = -1;
    gDocumentSuite->get_document_colour_model(&model);
    shell_shadow_colour(&style.fill, model, options->half_fill);
    gPathStyleSuite->set_path_style(shadow, &style);

    KReal dx = kShadowOffset;
    // The y offset is negative because the shadow moves down.
    KReal dy = -kShadowOffset;
    // Each axis is scaled by its own draw and its own random sign.
    if (options->random_direction == 1) {
        const KReal sx = shell_draw_sign();
        dx = shell_draw() * sx * kShadowOffset;
        const KReal sy = shell_draw_sign();
        dy = shell_draw() * sy * -kShadowOffset;
    }
    if (options->random_opacity == 1 && gBlendStyleSuite != nullptr) gBlendStyleSuite->set_opacity(shadow, shell_draw());

    KMatrix matrix{};
    gRealMathSuite->matrix_set_translate(&matrix, dx, dy);
    result = shell_transform_art(shadow, &matrix);
    if (result != kNoErr) return result;
    // The squash runs after the move, so it measures the moved bounds.
    if (options->random_scaling == 1) return squash(shadow);
    return kNoErr;
}
