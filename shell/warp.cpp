// warp.cpp: the random envelope warp of a copy.
#include "shell/warp.h"

#include <cmath>

#include "shell/random_styling.h"

namespace {

// The envelope options every warp passes: the host's meaning, these values.
const KEnvelopeOptions kEnvelopeOptions = {0, 50};

}  // namespace

KResult shell_warp(KArtHandle art) {
    KArtHandle shape = nullptr;
    // The duplicate becomes the envelope's shape; a failed duplicate or envelope returns before
    // any random draw is made.
    KResult result = gArtSuite->duplicate_art(art, kPlaceAboveAll, art, &shape);
    if (result != kNoErr) return result;
    KArtHandle contents[1] = {art};
    KArtHandle envelope = nullptr;
    result = gEnvelopeSuite->make_envelope(contents, 1, shape, &kEnvelopeOptions, &envelope);
    if (result != kNoErr) return result;
    // The style is the draw times 18 cut toward zero; for example a draw of 0.5 gives style 9.
    const int32_t style = static_cast<int32_t>(std::trunc(static_cast<double>(shell_draw()) * 18.0));
    KReal sign = shell_draw_sign();
    const KReal bend = shell_draw() * sign;
    sign = shell_draw_sign();
    const KReal horizontal = shell_draw() * sign;
    sign = shell_draw_sign();
    const KReal vertical = shell_draw() * sign;
    const KBool rotate = shell_draw() > 0.5f ? 1 : 0;
    // The draws above are all made before this test, so a style of 0, 16 or 17 uses as many draws
    // as a warped one but leaves the envelope unwarped and answers kNoErr.
    if (style >= 1 && style <= 15) return gEnvelopeSuite->apply_warp(envelope, style, bend, horizontal, vertical, rotate);
    return kNoErr;
}
