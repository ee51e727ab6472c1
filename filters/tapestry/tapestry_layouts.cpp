// tapestry_layouts.cpp: the 24 layouts of TK57_Tapestry. Region layouts
// give a target measured from the region's lower-left corner, so the anchor
// lands there whatever the object's place; circle layouts (10, 11, 12, 23)
// give the offset itself, around the anchor. Constants are 32-bit reals;
// products are formed in double and stored as 32-bit reals.
#include "filters/tapestry/tapestry_layouts.h"

#include <cmath>

namespace {

constexpr double kTenth = 0.1f;
constexpr double kNineTenths = 0.9f;
constexpr double kTwentieth = 0.05f;
constexpr double kNineteenTwentieths = 0.95f;
constexpr double kFifth = 0.2f;
constexpr double kFourFifths = 0.8f;
constexpr double kSeventh = 1.0f / 7.0f;

struct Target {
    double x;
    double y;
};

// The host's sine and cosine of an angle in radians.
double host_cos(KReal angle) {
    KReal out = 0.0f;
    gRealMathSuite->cosine(angle, &out);
    return out;
}
double host_sin(KReal angle) {
    KReal out = 0.0f;
    gRealMathSuite->sine(angle, &out);
    return out;
}
KReal host_radians(double degrees) {
    KReal out = 0.0f;
    gRealMathSuite->degrees_to_radians(static_cast<KReal>(degrees), &out);
    return out;
}

// A whole part int(count x w), held below count (a draw just below 1 may
// round up to it).
int32_t line_of(double count, double w) {
    const int32_t k = static_cast<int32_t>(std::trunc(count * w));
    return k >= count ? static_cast<int32_t>(count) - 1 : k;
}

// A band along one edge: fraction of the region next to the edge.
// side 0 right, 1 left, 2 top, 3 bottom.
Target edge_band(int32_t side, double band, double rest, const TapestryPlace& p) {
    const double u = p.u, v = p.v, W = p.width, H = p.height;
    switch (side) {
        case 0: return {band * u * W + rest * W, v * H};
        case 1: return {band * u * W, v * H};
        case 2: return {u * W, band * v * H + rest * H};
        default: return {u * W, band * v * H};
    }
}

// The region layouts: the anchor's target from the lower-left corner.
Target region_target(const TapestryPlace& p) {
    const double u = p.u, v = p.v, w = p.w, W = p.width, H = p.height, N = p.lines;
    const bool even = p.pass % 2 == 0;
    switch (p.layout) {
        case 1: return {0.5 * u * W, 0.5 * v * H};
        case 2: return {0.5 * (u + 1.0) * W, 0.5 * (v + 1.0) * H};
        case 3: return {(0.5 + kFifth * u) * W, v * H};
        case 4: return edge_band(0, kTenth, kNineTenths, p);
        case 5: return edge_band(1, kTenth, kNineTenths, p);
        case 6: return edge_band(2, kTenth, kNineTenths, p);
        case 7: return edge_band(3, kTenth, kNineTenths, p);
        case 8: return edge_band(p.pass % 4, kTenth, kNineTenths, p);
        case 9: return even ? Target{(0.5 + u * kSeventh) * W, v * H} : Target{u * W, (0.5 + v * kSeventh) * H};
        case 13: return edge_band(p.pass % 4, kTwentieth, kNineteenTwentieths, p);
        case 14: return edge_band(p.pass % 4, kFifth, kFourFifths, p);
        case 15: return {u * W, u * H};
        case 16: return even ? Target{u * W, u * H} : Target{W - u * W, u * H};
        case 17: return {u * W, kFifth * line_of(5, w) * H};
        case 18: {
            const double k = line_of(6, w);
            return even ? Target{u * W, kFifth * k * H} : Target{kFifth * k * W, v * H};
        }
        case 19: {
            // Lines H / N apart; N is rarely whole, so the last line may lie
            // past the region's far edge.
            double k = std::trunc((N + 1.0) * w);
            if (k == N + 1.0) k = N;
            return even ? Target{u * W, k * H / N} : Target{k * W / N, v * H};
        }
        case 20: return {kTwentieth * line_of(20, w) * u * W, u * H};
        case 21: return {u + kTwentieth * line_of(20, w) * W, u * H};
        case 22: {
            double k = std::trunc(N * w);
            if (k == N) k = N - 1.0;
            return {k * W / N + u, u * H};
        }
        default: return {u * W, v * H};
    }
}

// The circle layouts: the offset around the anchor.
Target circle_offset(const TapestryPlace& p) {
    const double u = p.u, v = p.v, R = p.radius, N = p.lines;
    switch (p.layout) {
        case 10: {
            static const double kSignX[4] = {1, -1, 1, -1};
            static const double kSignY[4] = {1, 1, -1, -1};
            const KReal theta = static_cast<KReal>(p.pass * static_cast<double>(p.angle_step));
            const int32_t q = p.pass % 4;
            return {kSignX[q] * host_cos(theta) * u * R, kSignY[q] * host_sin(theta) * v * R};
        }
        case 11: {
            const KReal theta = host_radians(p.w * 360.0);
            return {host_cos(theta) * R, host_sin(theta) * R};
        }
        case 12: {
            const KReal theta = static_cast<KReal>(p.pass * static_cast<double>(p.angle_step));
            const double rho = static_cast<KReal>(p.pass + kTenth * R);
            return {host_cos(theta) * rho, host_sin(theta) * rho};
        }
        default: {  // 23
            const double j = std::trunc(N * p.w);
            const KReal theta = host_radians(j * 360.0 / N);
            return {host_cos(theta) * u * R, host_sin(theta) * u * R};
        }
    }
}

bool is_circle(int32_t code) { return code == 10 || code == 11 || code == 12 || code == 23; }

}  // namespace

void tapestry_layout_offset(const TapestryPlace* place, KReal* out_dx, KReal* out_dy) {
    if (is_circle(place->layout)) {
        const Target d = circle_offset(*place);
        *out_dx = static_cast<KReal>(d.x);
        *out_dy = static_cast<KReal>(d.y);
        return;
    }
    const Target t = region_target(*place);
    *out_dx = static_cast<KReal>(t.x - place->anchor_x);
    *out_dy = static_cast<KReal>(t.y - place->anchor_y);
}
