// art_geometry.cpp: bounds centres, transforms about a centre and the
// transforms every generation makes.
#include "shell/art_geometry.h"

namespace {

// Every transform carries these options, so the art's fill gradients, fill patterns and stroke
// patterns move with the objects.
constexpr int32_t kTransformOptions =
    kTransformObjects | kTransformFillGradients | kTransformFillPatterns | kTransformStrokePatterns;
constexpr KReal kLineScale = 1.0f;

}  // namespace

// The outputs are written only when get_bounds succeeds; otherwise its error is returned with them
// untouched. Example: left 10 and right 30 give x = 10 + 20 * 0.5 = 20.
KResult shell_art_centre(KArtHandle art, KReal* out_x, KReal* out_y) {
    KRealRect r{};
    const KResult result = gArtSuite->get_bounds(art, &r);
    if (result == kNoErr) {
        *out_x = r.left + (r.right - r.left) * 0.5f;
        *out_y = r.bottom + (r.top - r.bottom) * 0.5f;
    }
    return result;
}

// Starts from a translation of the centre to the origin, concatenates the scale and the rotation
// only when their flags equal exactly 1, and ends with the translation back.
void shell_matrix_about(KMatrix* matrix, const KShellAboutCentre* a) {
    gRealMathSuite->matrix_set_translate(matrix, -a->cx, -a->cy);
    if (a->scale == 1) gRealMathSuite->matrix_concat_scale(matrix, a->sx, a->sy);
    if (a->rotate == 1) gRealMathSuite->matrix_concat_rotate(matrix, a->angle);
    gRealMathSuite->matrix_concat_translate(matrix, a->cx, a->cy);
}

KResult shell_transform_art(KArtHandle art, const KMatrix* matrix) {
    return gTransformArtSuite->transform_art(art, matrix, kLineScale, kTransformOptions);
}

// Only a compound path with per_member equal to 1 is transformed child by child. Any other art, or
// a failed type query that leaves kUnknownArt, is transformed whole.
KResult shell_transform(KArtHandle art, const KMatrix* matrix, KBool per_member) {
    int16_t type = kUnknownArt;
    if (per_member == 1) gArtSuite->get_art_type(art, &type);
    if (type != kCompoundPathArt) return shell_transform_art(art, matrix);
    KArtHandle child = nullptr;
    KResult result = gArtSuite->get_first_child(art, &child);
    // The walk stops at the first failing transform or sibling step and returns that result.
    while (result == kNoErr && child != nullptr) {
        result = shell_transform_art(child, matrix);
        if (result == kNoErr) result = gArtSuite->get_next_sibling(child, &child);
    }
    return result;
}
