/* art_geometry.h: the centre of an object's bounds, the transform about a
 * centre, and the transforms that every generation passes to the host the
 * same way (line scale 1, the same transform options).
 */
#ifndef KESTREL_ART_GEOMETRY_H
#define KESTREL_ART_GEOMETRY_H

#include "shell/kestrel_shell.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The centre of art's bounds, left + width/2 and bottom + height/2; the
 * bounds read's code. */
KSHELL_HIDDEN KResult shell_art_centre(KArtHandle art, KReal* out_x, KReal* out_y);

/* A transform about a centre, as the host's matrix operations build it:
 * set to the translation (-cx, -cy), then the scale (sx, sy) when scale is
 * 1, then the rotation by angle when rotate is 1, then the translation
 * (cx, cy). Later concatenations apply after these. */
typedef struct KShellAboutCentre {
    KReal cx;      /* the centre, artwork points */
    KReal cy;
    KBool scale;   /* 1: concatenate the scale */
    KReal sx;      /* horizontal and vertical factors */
    KReal sy;
    KBool rotate;  /* 1: concatenate the rotation */
    KReal angle;   /* radians, counter-clockwise */
} KShellAboutCentre;

KSHELL_HIDDEN void shell_matrix_about(KMatrix* matrix, const KShellAboutCentre* about);

/* Transform art by matrix, line scale 1, the transform options every
 * generation passes (objects, fill gradients, fill and stroke patterns). */
KSHELL_HIDDEN KResult shell_transform_art(KArtHandle art, const KMatrix* matrix);
/* The same; with per_member 1 and a compound path, each member path in
 * child order. */
KSHELL_HIDDEN KResult shell_transform(KArtHandle art, const KMatrix* matrix, KBool per_member);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_ART_GEOMETRY_H */
