// kestrel run and friends, through the real binary and plug-ins.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli_support.hpp"

namespace {

using namespace kestrel_cli;

TEST(KestrelRun, SameInputsAndSeedGiveTheSameBytes) {
    const std::string a = temp("a.svg"), b = temp("b.svg"), c = temp("c.svg");
    ASSERT_EQ(kestrel("run wanderlust -o " + a + " --seed 5 --set random_direction=1").status, 0);
    ASSERT_EQ(kestrel("run WANDERLUST -o " + b + " --seed 5 --set random_direction=1").status, 0);
    ASSERT_EQ(kestrel("run TK57_Wanderlust -o " + c + " --seed 6 --set random_direction=1").status, 0);
    EXPECT_EQ(slurp(a), slurp(b));
    EXPECT_NE(slurp(a), slurp(c));
}

TEST(KestrelRun, SetIsTypedInBeforeTheDialogAndBeforeGo) {
    // Typed in before the init proc reads the block: the item clamps copies
    // (1, past the dialog's 3 to 2000, so given unchecked) to 3.
    const std::string p = temp("p.json"), d = temp("d.json");
    ASSERT_EQ(kestrel("run wanderlust --set-unchecked copies=1 --dialog ok --params-json " + p + " --json " + d).status, 0);
    EXPECT_EQ(json_file(p)["copies"], 3);
    EXPECT_EQ(art_count(json_file(d)), 4u * 3u);  // four sample objects, three copies each
    // Written again before --go, once the block exists: the generation gets 1.
    ASSERT_EQ(kestrel("run wanderlust --set preview=0 --set-unchecked copies=1 --dialog cancel --go --params-json " + p +
                      " --json " + d).status, 0);
    EXPECT_EQ(json_file(p)["copies"], 1);
    EXPECT_EQ(art_count(json_file(d)), 4u);
}

TEST(KestrelRun, ZigguratBuildsATowerOfWarpedCopiesAndShadowsOverEachSampleObject) {
    const std::string d = temp("towers.json"), png = temp("towers.png");
    ASSERT_EQ(kestrel("run ziggurat --set warp=1 --dialog 'click 62; check 40 1; ok' --json " + d + " -o " + png).status,
              0);
    const auto doc = json_file(d);
    // Four selected objects, each replaced by 8 + 7 + ... + 1 copies, every
    // copy in its warp envelope with its shadow behind it.
    ASSERT_EQ(art_count(doc), 4u * 36u * 2u);
    std::size_t envelopes = 0;
    for (const auto& art : doc["layers"][0]["art"]) {
        if (art["type"] == "envelope") {
            ++envelopes;
            EXPECT_EQ(art["children"].size(), 1u);
        }
    }
    EXPECT_EQ(envelopes, 4u * 36u);
    EXPECT_EQ(slurp(png).substr(1, 3), "PNG");
}

TEST(KestrelRun, TapestryFillsTheViewGivenOnTheCommandLine) {
    const std::string d = temp("tapestry.json");
    // The sample's three objects (one compound path), 40 copies each, all
    // inside the view's right half of the page; the sources are deleted.
    ASSERT_EQ(kestrel("run tapestry --view 306,100,612,700 --set view_limit=1 --set copies=40 --set layout=0 "
                      "--json " + d).status,
              0);
    const auto doc = json_file(d);
    ASSERT_EQ(art_count(doc), 3u * 40u);
    std::size_t compounds = 0;
    for (const auto& art : doc["layers"][0]["art"]) {
        if (art["type"] == "compound") ++compounds;
        const auto& b = art["bounds"];  // left, top, right, bottom
        const double cx = (b[0].get<double>() + b[2].get<double>()) / 2;
        const double cy = (b[1].get<double>() + b[3].get<double>()) / 2;
        // The selection moves as a whole: each object's centre stays within
        // the selection's extent of the view.
        EXPECT_GT(cx, 306 - 60);
        EXPECT_LT(cx, 612 + 60);
        EXPECT_GT(cy, 100 - 60);
        EXPECT_LT(cy, 700 + 60);
    }
    EXPECT_EQ(compounds, 40u);
}

TEST(KestrelRun, TapestryRefusesAMalformedView) {
    for (const char* view : {"1,2,3", "0,0,0,10", "10,0,0,10", "a,b,c,d", "0,0,10,10,5", "0,0,1e40,10"}) {
        const Result r = kestrel(std::string("run tapestry --view ") + view + " -o " + temp("never.svg"));
        EXPECT_EQ(r.status, 2) << view;
        EXPECT_NE(r.out.find("--view wants LEFT,BOTTOM,RIGHT,TOP"), std::string::npos) << r.out;
    }
}

TEST(KestrelRun, DialogsAndGoRunInOrderInOneSession) {
    const std::string s = temp("states.json"), d = temp("d2.json");
    ASSERT_EQ(kestrel("run wanderlust --dialog 'set 4 30; cancel' --dialog ok --dialog-json " + s + " --json " + d).status, 0);
    const auto states = json_file(s);
    // Init, set, cancel of the first dialog; init and ok of the second.
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[1]["event"], "set 4 30");
    // Cancel restored copies 20, so the second dialog made 20 copies per object.
    EXPECT_EQ(art_count(json_file(d)), 4u * 20u);
    EXPECT_GT(json_file(d)["random_draws"].get<int>(), 0);
}

TEST(KestrelRun, ErrorsAreClearAndFail) {
    struct Case {
        std::string args;
        std::string says;
    } cases[] = {
        {"run wanderlust --set copiez=3", "valid fields: basic_pattern"},
        {"run wanderlust --set copies=many", "wants an integer"},
        {"run wanderlust --dialog 'set 4 30'", "events ended while the dialog was open"},
        {"run wanderlust --dialog 'click 99; ok'", "99"},
        {"run nosuchfilter", "no filter named \"nosuchfilter\""},
        {"run wanderlust --select 0,9", "past the document"},
        {"run wanderlust --page 10by10", "--page wants"},
        {"run wanderlust --colour-model hsv", "grey, rgb or cmyk"},
        // Numbers past the 32-bit reals are refused where they come in, not rounded.
        {"run wanderlust --page 1e39x1e39", "--page wants"},
        {"run wanderlust --set scale_step=3.5e38", "32-bit range"},
        {"run wanderlust --set view_zoom=1e39", "32-bit range"},
        {"run wanderlust --dialog 'move 2147483647 2147483647; ok'", "dialog position"},
        {"run wanderlust --dialog 'set 4 1e39; ok'", "1e39"},
        // --set is held to the range the dialog gives the field, on --go too.
        {"run scatterbox --dialog ok --go --set number_of_shapes=2147483647",
         "field \"number_of_shapes\" takes 2 to 1000 (the range of the filter's dialog), got \"2147483647\""},
        {"run scatterbox --set polygon_points_max=71", "takes 2 to 70"},
        {"run scatterbox --set decay_min=1e38", "takes 1 to 1000"},
        {"run scatterbox --set region=10", "takes 0 to 9"},
        {"run wanderlust --set view_zoom=0.5", "takes 1 to 500"},
        {"run wanderlust --set-unchecked copies=x", "wants an integer"},
        {"run wanderlust --set-unchecked view_zoom=1e39", "32-bit range"},
        // What CLI11 refuses is refused input too.
        {"run wanderlust --no-such-option", "--no-such-option"},
        {"run wanderlust " + temp("no_such_input.svg"), "no_such_input.svg"},
    };
    // Refused input exits 2 and writes nothing: the old output is left as it was.
    const std::string out = temp("refused.json");
    for (const Case& c : cases) {
        std::ofstream(out) << "old";
        const Result r = kestrel(c.args + " --json " + out);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_EQ(slurp(out), "old") << c.args;
    }
}

TEST(KestrelRun, ExitCodesTellRefusedInputFromAFailedRun) {
    // Help ends well; an output that cannot be written is a failed run, not refused input.
    EXPECT_EQ(kestrel("run --help").status, 0);
    const Result full = kestrel("run wanderlust --json /dev/full");
    EXPECT_EQ(full.status, 1) << full.out;
    const std::string svg = temp("far.svg");
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><path d="M0 0 L 1e39 5"/></svg>)";
    const Result far = kestrel("run wanderlust " + svg);
    EXPECT_EQ(far.status, 2) << far.out;
    EXPECT_NE(far.out.find("far.svg:1: coordinates out of range"), std::string::npos) << far.out;
}

TEST(KestrelRun, ScriptedDrawsAndSelection) {
    const std::string draws = temp("draws.txt"), d = temp("d3.json");
    std::ofstream(draws) << "0.5\n0.25\n";
    ASSERT_EQ(kestrel("run wanderlust --draws " + draws + " --select 1 --set copies=3 --set preview=0 --dialog cancel --go --json " + d).status, 0);
    const auto doc = json_file(d);
    // One source chained into three copies, the three others left as they were.
    EXPECT_EQ(art_count(doc), 3u + 3u);
    EXPECT_EQ(doc["random_draws"], 6);
    std::ofstream(draws) << "1.5\n";
    EXPECT_NE(kestrel("run wanderlust --draws " + draws).status, 0);
}

TEST(KestrelRun, DrawsFilesTakeEveryRealBelowOneAndRefuseEndlessLines) {
    const std::string draws = temp("draws2.txt"), d = temp("d5.json");
    // 0.99999997 rounds to 1 in 32 bits; it is taken as the largest draw below 1.
    std::ofstream(draws) << "0.5\n0.99999997\n0.999999999\n";
    EXPECT_EQ(kestrel("run wanderlust --draws " + draws + " --set copies=3 --json " + d).status, 0);
    std::ofstream(draws) << "0.5\n" << std::string(5000, '0') << "\n";
    const Result long_line = kestrel("run wanderlust --draws " + draws);
    EXPECT_EQ(long_line.status, 2);
    EXPECT_NE(long_line.out.find("draws2.txt:2: a line of more than"), std::string::npos) << long_line.out;
    std::ofstream(draws) << "0.5\n2\n";
    const Result bad = kestrel("run wanderlust --draws " + draws);
    EXPECT_NE(bad.out.find("draws2.txt:2: a draw must be"), std::string::npos) << bad.out;
}

TEST(KestrelRun, RunsOnAnSvgInputGivenAfterOptions) {
    const std::string svg = temp("in.svg"), d = temp("d4.json");
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
        <rect x="10" y="10" width="30" height="20" fill="#ff0000" kestrel:selected="1" xmlns:kestrel="urn:kestrel"/>
        <circle cx="100" cy="50" r="10" fill="blue" kestrel:selected="0" xmlns:kestrel="urn:kestrel"/>
      </svg>)";
    // The file selects the rectangle and not the circle.
    ASSERT_EQ(kestrel("run wanderlust --set copies=3 " + svg + " --json " + d).status, 0);
    auto doc = json_file(d);
    EXPECT_EQ(doc["page"]["width"], 200);
    EXPECT_EQ(art_count(doc), 3u + 1u);
    // --select overrides the file's marks.
    ASSERT_EQ(kestrel("run wanderlust --set copies=3 " + svg + " --select all --json " + d).status, 0);
    EXPECT_EQ(art_count(json_file(d)), 3u + 3u);
    std::ofstream(svg) << "<svg><rect width='oops'/></svg>";
    const Result bad = kestrel("run wanderlust " + svg);
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.out.find("in.svg:1"), std::string::npos) << bad.out;
}

TEST(KestrelRun, ScatterboxPaintsNewShapesWithTheDefaultStyle) {
    const std::string d = temp("scatter.json"), svg = temp("styled.svg");
    // No input: an empty 612 by 792 page; the shapes go on a new layer.
    ASSERT_EQ(kestrel("run scatterbox --default-style 'fill:#c33;stroke:#000;stroke-width:2' --json " + d).status, 0);
    auto doc = json_file(d);
    EXPECT_EQ(doc["page"]["width"], 612);
    EXPECT_EQ(doc["page"]["height"], 792);
    ASSERT_EQ(doc["layers"].size(), 2u);
    EXPECT_TRUE(doc["layers"][0]["art"].empty());
    ASSERT_EQ(doc["layers"][1]["art"].size(), 40u);
    for (const auto& art : doc["layers"][1]["art"]) {
        EXPECT_EQ(art["style"]["fill"]["components"], nlohmann::json::parse("[0.8, 0.2, 0.2]"));
        EXPECT_EQ(art["style"]["stroke_width"], 2.0);
    }
    // From the input's root element; the option overrides it.
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:kestrel="urn:kestrel" width="300" height="200"
        kestrel:default-style="fill:none; stroke:blue; stroke-width:3"/>)";
    ASSERT_EQ(kestrel("run scatterbox " + svg + " --set number_of_shapes=5 --json " + d).status, 0);
    doc = json_file(d);
    ASSERT_EQ(doc["layers"][1]["art"].size(), 5u);
    EXPECT_EQ(doc["layers"][1]["art"][0]["style"]["fill_paint"], false);
    EXPECT_EQ(doc["layers"][1]["art"][0]["style"]["stroke_width"], 3.0);
    ASSERT_EQ(kestrel("run scatterbox " + svg + " --default-style stroke-width:0.5 --json " + d).status, 0);
    EXPECT_EQ(json_file(d)["layers"][1]["art"][0]["style"]["stroke_width"], 0.5);
    const Result bad = kestrel("run scatterbox --default-style 'fill:#c33;stroke-wdth:2'");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.out.find("--default-style: \"stroke-wdth\" is not a default style property"), std::string::npos)
        << bad.out;
}

TEST(KestrelRun, AResultCarriesItsRunAndStartsTheNextFromIt) {
    const std::string a = temp("run_a.svg"), b = temp("run_b.svg"), c = temp("run_c.svg"), p = temp("run_p.json"),
                      q = temp("run_q.json");
    ASSERT_EQ(kestrel("run wanderlust -o " + a + " --seed 9 --set copies=7 --set scale_step=91.5 --params-json " + p).status, 0);
    const std::string first = slurp(a);
    EXPECT_NE(first.find("<kestrel:run filter=\"TK57_Wanderlust\" version=\"Vol 20.2\" seed=\"9\">"), std::string::npos);
    EXPECT_NE(first.find("<kestrel:field name=\"copies\" value=\"7\"/>"), std::string::npos);
    EXPECT_NE(first.find("<kestrel:field name=\"scale_step\" value=\"91.5\"/>"), std::string::npos);
    // The fields and the seed of the file make the same result again.
    ASSERT_EQ(kestrel("run wanderlust -o " + b + " --params-from " + a).status, 0);
    EXPECT_EQ(slurp(b), first);
    // So does the --params-json output, with the seed given.
    ASSERT_EQ(kestrel("run wanderlust -o " + c + " --seed 9 --params-from " + p).status, 0);
    EXPECT_EQ(slurp(c), first);
    // --set comes after the file; --seed overrides its seed.
    ASSERT_EQ(kestrel("run wanderlust --params-from " + a + " --set copies=4 --seed 3 -o " + b + " --params-json " + q).status, 0);
    EXPECT_EQ(json_file(q)["copies"], 4);
    EXPECT_EQ(json_file(q)["scale_step"], 91.5);
    EXPECT_NE(slurp(b).find("seed=\"3\""), std::string::npos);
}

TEST(KestrelRun, ARecordedValuePastTheRangeIsRefusedUntilGivenUnchecked) {
    const std::string a = temp("unchecked_a.svg"), p = temp("unchecked_p.json");
    ASSERT_EQ(kestrel("run wanderlust --set preview=0 --set-unchecked copies=1 --dialog cancel --go -o " + a).status, 0);
    const Result refused = kestrel("run wanderlust --params-from " + a + " --go --params-json " + p);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("\"copies\" takes 3 to 2000"), std::string::npos) << refused.out;
    ASSERT_EQ(kestrel("run wanderlust --params-from " + a + " --set-unchecked copies=1 --dialog cancel --go --params-json " + p).status, 0);
    EXPECT_EQ(json_file(p)["copies"], 1);
}

TEST(KestrelRun, ParamsFromRefusesFilesThatCannotSayWhatToRun) {
    const std::string result = temp("pf_result.svg"), plain = temp("pf_plain.svg"), bad = temp("pf_bad.json"),
                      field = temp("pf_field.json");
    ASSERT_EQ(kestrel("run wanderlust -o " + result).status, 0);
    std::ofstream(plain) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
    std::ofstream(bad) << "{\"copies\": ";
    std::ofstream(field) << R"({"filter": "TK57_Wanderlust", "seed": 1, "parameters": {"copies": "many"}})";
    struct Case {
        std::string args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"run ziggurat --params-from " + result, "holds a run of TK57_Wanderlust, not of TK57_Ziggurat"},
        {"run wanderlust --params-from " + plain, "no filter run in its <metadata>"},
        {"run wanderlust --params-from " + bad, "not JSON"},
        {"run wanderlust --params-from " + field, "\"copies\" has no number value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = kestrel(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(KestrelPlugins, ListsWanderlustAndItsAboutBox) {
    const Result list = kestrel("plugins");
    ASSERT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("TK57_Wanderlust"), std::string::npos);
    EXPECT_NE(list.out.find("Kestrel <Paths> > Wanderlust..."), std::string::npos);
    const Result about = kestrel("about wanderlust");
    ASSERT_EQ(about.status, 0);
    EXPECT_NE(about.out.find("Version Number: Vol 20.2"), std::string::npos);
    EXPECT_NE(about.out.find("Release Date: September 2006"), std::string::npos);
}

}  // namespace
