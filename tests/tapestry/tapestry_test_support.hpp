// tapestry_test_support.hpp: the shared deliverable fixture with
// TK57_Tapestry loaded on a 600 by 800 page, and the draws of a run.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "filters/tapestry/tapestry_parameters.h"
#include "tests/support/filter_test.hpp"

namespace kestrel::test {

class TapestryTest : public FilterTest<TapestryParameters> {
protected:
    TapestryTest() : FilterTest("TK57_Tapestry") {}

    void SetUp() override {
        FilterTest::SetUp();
        host.document().set_page_size(600, 800);
    }

    // The draws of a run whose copies draw nothing themselves: the spread
    // radius and line count draws, then u, v, w of each pass.
    static std::vector<float> run_draws(float radius, float lines, const std::vector<std::array<float, 3>>& passes) {
        std::vector<float> draws = {radius, lines};
        for (const auto& uvw : passes) draws.insert(draws.end(), uvw.begin(), uvw.end());
        return draws;
    }

    // Every field of got as in expected, named when not: reals to within
    // what a two-decimal spin edit keeps, the others exactly.
    static void expect_block(const TapestryParameters& got, const TapestryParameters& expected,
                             const std::string& what = "") {
        static const KShellField kFields[] = KSHELL_FIELD_TABLE(TAPESTRY_FIELDS);
        const auto* g = reinterpret_cast<const std::int32_t*>(&got);
        const auto* e = reinterpret_cast<const std::int32_t*>(&expected);
        for (int i = 0; i < tapestry_field::count; ++i) {
            if (kFields[i].type == kShellFieldTypeReal) {
                float gv, ev;
                std::memcpy(&gv, g + i, 4);
                std::memcpy(&ev, e + i, 4);
                EXPECT_NEAR(gv, ev, 1e-4) << what << " " << kFields[i].name;
            } else {
                EXPECT_EQ(g[i], e[i]) << what << " " << kFields[i].name;
            }
        }
    }

    // The centre of an object's bounds.
    Geom::Point centre(const host::Art& art) { return bounds(art).midpoint(); }
};

}  // namespace kestrel::test
