// glyphstorm_test_support.hpp: the shared deliverable fixture with
// TK57_Glyphstorm loaded, selected text made through the host document, a
// block with every method off to start a case from, and the character
// attributes a test compares.
#pragma once

#include <cstdint>
#include <vector>

#include "filters/glyphstorm/glyphstorm_parameters.h"
#include "host/text/text_objects.hpp"
#include "tests/support/filter_test.hpp"

namespace kestrel::test {

class GlyphstormTest : public FilterTest<GlyphstormParameters> {
protected:
    GlyphstormTest() : FilterTest("TK57_Glyphstorm") {}

    // Every stream and dictionary the plug-in opened is closed again.
    void TearDown() override {
        EXPECT_EQ(host::live_text_streams(), 0u);
        EXPECT_EQ(host::live_dictionaries(), 0u);
        FilterTest::TearDown();
    }

    // Text art of n characters 'a', 'b', ... (of the given kind), selected:
    // each character 12 points, no shift or tracking, scales 100, a filled
    // grey of level 0.5, no stroke, width 1, no "Opacity" entry.
    host::Art& selected_text(std::size_t n, std::int16_t type = kTextArt, bool selected = true) {
        host::Document& doc = host.document();
        host::Art& art = doc.new_art(type, doc.current_layer());
        for (std::size_t i = 0; i < n; ++i) {
            host::TextChar c;
            c.code = static_cast<char32_t>('a' + i % 26);
            c.style.font_size = 12;
            c.style.horizontal_scale = 100;
            c.style.vertical_scale = 100;
            c.paint.fill_paint = 1;
            c.paint.fill = host::grey_colour(0.5);
            c.paint.stroke_width = 1;
            art.text->chars.push_back(c);
        }
        doc.set_selected(art, selected);
        return art;
    }

    // Make the block with Preview off and set every method to 0 (no draws),
    // keeping limits and add-to-current flags at their defaults. The
    // dialog's command is closed, so that text made afterwards is the
    // document's own and not undone by the next Go.
    void quiet_block() {
        confirm_without_preview();
        host.document().end_command();
        GlyphstormParameters& p = block();
        p.size_method = 0;
        p.shift_method = 0;
        p.tracking_method = 0;
        p.horizontal_scaling_method = 0;
        p.vertical_scaling_method = 0;
    }

    std::size_t draws() { return static_cast<std::size_t>(host.random().draws()); }

    static const host::TextChar& at(const host::Art& art, std::size_t i) { return art.text->chars.at(i); }
    static std::vector<double> sizes(const host::Art& art) {
        std::vector<double> out;
        for (const auto& c : art.text->chars) out.push_back(c.style.font_size);
        return out;
    }
};

}  // namespace kestrel::test
