// kestrel fonts, --fonts and kestrel convert, through the real binary.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli_support.hpp"

namespace {

using kestrel_cli::kestrel;
using kestrel_cli::Result;
using kestrel_cli::slurp;

// Puts each name in the gtest temporary folder behind a kestrel_text_ prefix, so the same short
// name maps to one fixed path on every run.
std::string temp(const std::string& name) { return ::testing::TempDir() + "/kestrel_text_" + name; }

// The convert test below expects this sample to hold four text objects, all selected: two point
// texts, then a path text, then an area text.
const std::string kSample = KESTREL_SAMPLE;

TEST(KestrelFonts, ListsThePinnedFolderInOrder) {
    // --fonts comes before the subcommand and pins the listing to this one folder.
    const Result r = kestrel("--fonts /usr/share/fonts/truetype/dejavu fonts");
    ASSERT_EQ(r.status, 0) << r.out;
    std::istringstream lines(r.out);
    std::string line;
    int n = 0;
    std::string previous;
    while (std::getline(lines, line)) {
        // rfind with a start of 0 only matches at the front, so each line must begin with its own
        // index and a tab, counting 0, 1, 2 and on.
        EXPECT_EQ(line.rfind(std::to_string(n) + "\t", 0), 0u) << line;
        EXPECT_NE(line.find("/usr/share/fonts/truetype/dejavu/"), std::string::npos) << line;
        const std::string key = line.substr(line.find('\t') + 1);
        // Strictly less: the keys after the index must be sorted with no repeats; the first line
        // is compared against an empty string.
        EXPECT_LT(previous, key);
        previous = key;
        ++n;
    }
    EXPECT_GT(n, 10);
    EXPECT_NE(r.out.find("0\tDejaVu Math TeX Gyre\tRegular\t"), std::string::npos) << r.out;
}

TEST(KestrelFonts, EnvironmentPinsTheListAndAMissingFolderIsRefused) {
    const Result r = kestrel("fonts");  // the tests run with KESTREL_FONTS at the Liberation folder
    // With the Liberation folder pinned, the regular serif face sits at index 11 of the sorted
    // list.
    EXPECT_NE(r.out.find("11\tLiberation Serif\tRegular\t"), std::string::npos) << r.out;
    EXPECT_NE(kestrel("--fonts /no/such/folder fonts").status, 0);
}

// One sample converted four times; the output kind follows the extension of the -o name, and
// --text-as-paths decides whether text stays text.
TEST(KestrelConvert, WritesSvgPngAndJsonOfTheThreeKinds) {
    const std::string svg = temp("s.svg"), paths = temp("p.svg"), png = temp("s.png"), json = temp("s.json");
    ASSERT_EQ(kestrel("convert " + kSample + " -o " + svg).status, 0);
    ASSERT_EQ(kestrel("convert " + kSample + " -o " + paths + " --text-as-paths").status, 0);
    ASSERT_EQ(kestrel("convert " + kSample + " -o " + png).status, 0);
    ASSERT_EQ(kestrel("convert " + kSample + " -o " + json).status, 0);
    EXPECT_NE(slurp(svg).find("<tspan"), std::string::npos);
    EXPECT_EQ(slurp(paths).find("<text"), std::string::npos);
    // A PNG file starts with one byte and then the letters PNG, so bytes 1 to 3 identify it.
    EXPECT_EQ(slurp(png).substr(1, 3), "PNG");
    const nlohmann::json doc = nlohmann::json::parse(slurp(json));
    std::string kinds;
    for (const auto& art : doc["layers"][0]["art"])
        if (art["type"] == "text") {
            kinds += art["text_kind"].get<std::string>() + " ";
            EXPECT_TRUE(art["selected"]);
            // Each text object carries one characters entry per byte of its text string.
            EXPECT_EQ(art["characters"].size(), art["text"].get<std::string>().size());
        }
    // The trailing space comes from the loop, which adds one after every kind.
    EXPECT_EQ(kinds, "point point path area ");
}

TEST(KestrelConvert, BadInputIsAnErrorNamingTheLine) {
    const std::string bad = temp("bad.svg");
    std::ofstream(bad) << "<svg xmlns='http://www.w3.org/2000/svg'>\n<text font-size='-3'>x</text></svg>";
    const Result r = kestrel("convert " + bad + " -o " + temp("bad.png"));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("bad.svg:2: bad font-size"), std::string::npos) << r.out;
}

}  // namespace
