// outside_numbers.hpp: the one rule for numbers that come from outside the
// host (SVG documents, --set, --page, --draws, dialog events, resources).
//
// Everything downstream stores reals in 32 bits, so a number is taken only
// when it is finite and inside the 32-bit real range; a larger one would turn
// into an infinity (or a wrong value) after it was accepted.
#pragma once

#include <cmath>
#include <limits>

namespace kestrel::host {

inline bool within_real32(double v) {
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace kestrel::host
