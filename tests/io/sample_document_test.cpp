// Building a filter's sample document from its resource: objects placed on a
// page of any size in any colour model, and SVG samples read as they stand.
#include <gtest/gtest.h>

#include <vector>

#include <2geom/path.h>

#include "host/io/sample_document.hpp"

namespace kestrel::host {
namespace {

// Gathers the top-level art of every layer, in layer order, so an index into the result is the
// object's position in the built document.
std::vector<Art*> top(Document& doc) {
    std::vector<Art*> out;
    for (Layer* layer : doc.layers()) {
        for (Art& art : top_level(*layer)) out.push_back(&art);
    }
    return out;
}

// Arguments go in as x fraction, x units, y fraction, y units. The builder places the origin at
// fraction times page size plus units times the unit. The colour is fixed at (1, 0.5, 0), which
// the colour test relies on when it halves it for the stroke.
SampleObject object(double fx, double ux, double fy, double uy, const char* path) {
    SampleObject o;
    o.origin[0] = fx;
    o.origin[1] = ux;
    o.origin[2] = fy;
    o.origin[3] = uy;
    o.path = path;
    o.colour[0] = 1;
    o.colour[1] = 0.5;
    o.colour[2] = 0;
    return o;
}

TEST(SampleDocument, ObjectsArePlacedByPageFractionAndUnit) {
    SampleDocument sample;
    sample.unit_divisor = 10;  // unit = min(400, 200) / 10 = 20
    sample.objects = {object(0.5, -1, 0.25, 2, "M 0,0 L 2,0 L 2,1 Z"),
                      object(0, 0, 0, 0, "M 0,0 L 1,0 L 1,1 Z M 0.2,0.2 L 0.8,0.2 L 0.8,0.8 Z")};
    // A list of objects rather than an SVG sample leaves selection_marked false, yet each placed
    // object still comes out selected.
    const SvgReadResult read = build_sample_document(sample, "test", 400, 200, kRGBModel);
    Document& doc = *read.document;
    EXPECT_EQ(doc.page_width(), 400);
    EXPECT_FALSE(read.selection_marked);
    const std::vector<Art*> art = top(doc);
    ASSERT_EQ(art.size(), 2u);
    EXPECT_EQ(art[0]->type(), kPathArt);
    EXPECT_TRUE(art[0]->selected());
    // Path coordinates are multiplied by the unit of 20 and added to the origin with y unchanged,
    // so the path's (2,0) lands at (180+40, 90) and (2,1) at (220, 90+20).
    const Geom::Path first = art[0]->path;
    // origin (0.5 * 400 - 20, 0.25 * 200 + 2 * 20) = (180, 90)
    EXPECT_EQ(first.initialPoint(), Geom::Point(180, 90));
    EXPECT_EQ(first.pointAt(1), Geom::Point(220, 90));
    EXPECT_EQ(first.pointAt(2), Geom::Point(220, 110));
    // Two subpaths make a compound path of two members, styled as a whole.
    EXPECT_EQ(art[1]->type(), kCompoundPathArt);
    // Counting the members separately checks both subpaths, the outer square and the hole, became
    // member paths.
    int members = 0;
    for (Art& m : children(*art[1])) {
        EXPECT_EQ(m.type(), kPathArt);
        ++members;
    }
    EXPECT_EQ(members, 2);
    // The paint flag is checked on the compound path itself, which carries the style for its
    // members.
    EXPECT_EQ(art[1]->style.fill_paint, 1);
}

TEST(SampleDocument, ColoursFollowTheDocumentsModelAndTheStrokeIsHalfTheFill) {
    SampleDocument sample;
    sample.objects = {object(0, 0, 0, 0, "M 0,0 L 1,0 L 1,1 Z")};
    // Each colour model must yield its own colour kind for both fill and stroke, because the
    // object's colour is converted into the document's model.
    struct Case {
        int model;
        int32_t kind;
    } cases[] = {{kRGBModel, kRGBColour}, {kGreyModel, kGreyColour}, {kCMYKModel, kProcessColour}};
    for (const Case& c : cases) {
        const SvgReadResult read = build_sample_document(sample, "test", 100, 100, c.model);
        const Art& art = *top(*read.document).front();
        EXPECT_EQ(art.style.fill.kind, c.kind) << c.model;
        EXPECT_EQ(art.style.stroke.kind, c.kind) << c.model;
    }
    // With the object colour (1, 0.5, 0), the fill keeps 1 in its first component and the stroke
    // halves each component to 0.5 and 0.25.
    const SvgReadResult rgb = build_sample_document(sample, "test", 100, 100, kRGBModel);
    const KPathStyle& s = top(*rgb.document).front()->style;
    EXPECT_FLOAT_EQ(s.fill.body[0], 1);
    EXPECT_FLOAT_EQ(s.stroke.body[0], 0.5);
    EXPECT_FLOAT_EQ(s.stroke.body[1], 0.25);
}

TEST(SampleDocument, AnSvgSampleKeepsItsOwnPageAndSelection) {
    SampleDocument sample;
    sample.svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:kestrel="urn:kestrel" width="300" height="200">
        <rect x="10" y="10" width="20" height="20" fill="red" kestrel:selected="1"/>
        <rect x="50" y="10" width="20" height="20" fill="blue"/></svg>)";
    // The 612 by 792 page passed in is ignored, because the SVG's own width of 300 decides the
    // page.
    const SvgReadResult read = build_sample_document(sample, "test", 612, 792, kRGBModel);
    EXPECT_EQ(read.document->page_width(), 300);
    // The kestrel:selected attribute in the sample marks the selection, so only the marked
    // rectangle is selected, unlike placed objects, which are all selected.
    EXPECT_TRUE(read.selection_marked);
    const std::vector<Art*> art = top(*read.document);
    ASSERT_EQ(art.size(), 2u);
    EXPECT_TRUE(art[0]->selected());
    EXPECT_FALSE(art[1]->selected());
}

}  // namespace
}  // namespace kestrel::host
