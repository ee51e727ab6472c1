// The face list: pinned to a folder, in family-style-file order, unreadable
// files skipped with one warning each, family lists matched to faces, and
// handles of an earlier list going stale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/text/font_faces.hpp"

namespace kh = kestrel::host;
namespace fs = std::filesystem;

namespace {

// The Liberation folder the fixture copies from; the tests below show it lists 12 faces.
const fs::path kLiberation = "/usr/share/fonts/truetype/liberation2";

// A folder of three fonts, a file that is no font but says it is, and a text file.
class PinnedFaces : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps two test processes from sharing one folder.
        dir = fs::temp_directory_path() / ("kestrel-fonts-" + std::to_string(::getpid()));
        // A subfolder, so the list must also take faces below the top level.
        fs::create_directories(dir / "sub");
        fs::copy_file(kLiberation / "LiberationSerif-Bold.ttf", dir / "b.ttf");
        fs::copy_file(kLiberation / "LiberationSans-Regular.ttf", dir / "sub" / "a.ttf");
        // c.ttf repeats a.ttf's font, so the two faces tie on family and style and only their file
        // paths order them.
        fs::copy_file(kLiberation / "LiberationSans-Regular.ttf", dir / "c.ttf");
        // Named like a font but unreadable, it must be skipped with a warning; README has no font
        // name and must raise none.
        std::ofstream(dir / "broken.ttf") << "not a font";
        std::ofstream(dir / "README") << "fonts for a test";
        // stderr is captured only across the load, so warnings holds what reading the folder
        // printed.
        testing::internal::CaptureStderr();
        kh::use_font_directory(dir);
        count = kh::font_face_count();
        warnings = testing::internal::GetCapturedStderr();
    }
    void TearDown() override {
        // The empty path is set before the folder is deleted.
        kh::use_font_directory({});
        fs::remove_all(dir);
    }
    fs::path dir;
    std::int32_t count = 0;
    std::string warnings;
};

TEST_F(PinnedFaces, ListHoldsTheFolderInFamilyStyleFileOrder) {
    // Three faces: broken.ttf and README are not counted.
    ASSERT_EQ(count, 3);
    const auto& f = kh::font_faces();
    EXPECT_EQ(f[0].name(), "Liberation Sans Regular");
    // dir/c.ttf sorts before dir/sub/a.ttf because 'c' comes before 's'.
    EXPECT_EQ(f[0].file, dir / "c.ttf");
    EXPECT_EQ(f[1].file, dir / "sub" / "a.ttf");
    EXPECT_EQ(f[2].name(), "Liberation Serif Bold");
    EXPECT_EQ(f[2].weight, 700);
    EXPECT_FALSE(f[2].italic);
    EXPECT_EQ(f[0].weight, 400);
}

TEST_F(PinnedFaces, UnreadableFileIsSkippedWithOneWarning) {
    EXPECT_NE(warnings.find("broken.ttf"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("README"), std::string::npos) << warnings;
    // The first and the last "warning" at the same place means it appears once.
    EXPECT_EQ(warnings.find("warning"), warnings.rfind("warning")) << warnings;
}

TEST_F(PinnedFaces, ReadingAnotherListMakesOldHandlesStale) {
    // A handle from the pinned list; loading another folder must make its lookup return -1.
    const KFaceHandle old = kh::font_face_handle(2);
    ASSERT_EQ(kh::font_face_index(old), 2);
    kh::use_font_directory(kLiberation);
    EXPECT_EQ(kh::font_face_count(), 12);
    EXPECT_EQ(kh::font_face_index(old), -1);
}

TEST(FaceList, EnvironmentPinsTheList) {
    // The tests run with KESTREL_FONTS naming the Liberation folder.
    ASSERT_EQ(kh::font_face_count(), 12);
    for (const kh::FontFace& f : kh::font_faces()) EXPECT_EQ(f.file.parent_path(), kLiberation);
    EXPECT_EQ(kh::font_face_names()[kh::default_font_face()], "Liberation Sans Regular");
}

struct MatchCase {
    const char* families;
    std::int32_t weight;
    bool italic;
    const char* face;  // null: no match
};

class FaceMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(FaceMatch, FamilyListPicksTheNearestFace) {
    const MatchCase& c = GetParam();
    const std::int32_t i = kh::match_font_face(c.families, c.weight, c.italic);
    if (c.face == nullptr) {
        EXPECT_EQ(i, -1);
    } else {
        ASSERT_GE(i, 0);
        EXPECT_EQ(kh::font_face_names()[static_cast<std::size_t>(i)], c.face);
    }
}

// From the expected faces: quotes and case in a family name are ignored, an unknown name falls
// through to the next family, serif and monospace pick a Liberation family, weight 900 picks Bold
// and 300 Regular, and an empty or wholly unknown list finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Lists, FaceMatch,
    testing::Values(MatchCase{"Liberation Serif", 700, false, "Liberation Serif Bold"},
                    MatchCase{"'No Such Face', Arial", 400, true, "Liberation Sans Italic"},
                    MatchCase{"\"liberation mono\"", 900, true, "Liberation Mono Bold Italic"},
                    MatchCase{"serif", 300, false, "Liberation Serif Regular"},
                    MatchCase{"monospace", 400, false, "Liberation Mono Regular"},
                    MatchCase{"No Such Face", 400, false, nullptr}, MatchCase{"", 400, false, nullptr}));

}  // namespace
