// Parsing of the resource documents a plug-in embeds.
#include <gtest/gtest.h>

#include <string>

#include "host/plugins/resources.hpp"

namespace kh = kestrel::host;

namespace {

// A section holds several JSON documents, each followed by a NUL, and later ones add their lists
// to earlier ones. Here the second document adds string list 16000 beside the first one's 16050.
// indexed_string counts from 0, so index 2 of list 16000 is "Wanderlust...".
TEST(Resources, LaterDocumentsAddToEarlierOnes) {
    const std::string shell = R"({"property_lists": {"16000": {"vendor": "ADBE", "kind": "SPEA",
        "interface_version": 2, "entry_point": "PluginMain"}},
        "string_lists": {"16050": ["<Mac strings begin at index 1>", "-108", "out of memory"]}})";
    const std::string filter = R"({"string_lists": {"16000": ["<First Mac index is 1>", "Kestrel <Paths>", "Wanderlust..."]},
        "dialogs": {"16050": {"caption": "About", "size": [305, 161],
            "items": [{"id": 1, "kind": "button", "default": true, "rect": [128, 141, 40, 14], "text": "&OK"}]}},
        "parameter_fields": [{"name": "basic_pattern", "type": "bool"},
                             {"name": "scale_step", "type": "real", "min": -130, "max": 130.5}]})";
    // Each document, the last included, is followed by one NUL byte.
    const std::string section = shell + std::string(1, '\0') + filter + std::string(1, '\0');
    const kh::Resources r = kh::parse_resources(section);
    EXPECT_EQ(r.property_lists.at(16000).vendor, "ADBE");
    EXPECT_EQ(r.indexed_string(16000, 2), "Wanderlust...");
    // Asking for an index past the list, or for a list that does not exist, gives an empty string
    // rather than throwing.
    EXPECT_EQ(r.indexed_string(16000, 3), "");   // past the end
    EXPECT_EQ(r.indexed_string(16001, 0), "");   // no such list
    EXPECT_EQ(r.indexed_string(16050, 1), "-108");
    const kh::DialogResource* about = r.dialog(16050);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->width, 305);
    ASSERT_EQ(about->items.size(), 1u);
    // An item rect is read as left, top, width, height: [128, 141, 40, 14] gives right 128+40=168
    // and bottom 141+14=155.
    EXPECT_EQ(about->items[0].rect.left, 128);
    EXPECT_EQ(about->items[0].rect.right, 168);
    EXPECT_EQ(about->items[0].rect.bottom, 155);
    EXPECT_TRUE(about->items[0].is_default);
    ASSERT_NE(r.field("scale_step"), nullptr);
    // A field's index is its position in parameter_fields: scale_step is second, so its index is
    // 1.
    EXPECT_EQ(r.field("scale_step")->index, 1);
    EXPECT_EQ(r.field("scale_step")->type, kh::ParameterField::Type::Real);
    EXPECT_EQ(r.field("scale_step")->min, -130.0);
    EXPECT_EQ(r.field("scale_step")->max, 130.5);
    // A field given without a range has no min.
    EXPECT_FALSE(r.field("basic_pattern")->min.has_value());
    EXPECT_EQ(r.field("copies"), nullptr);
}

// Each section must throw ResourceError, and the case's mentions text must appear in its message.
TEST(Resources, MalformedDocumentsNameTheProblem) {
    struct Case {
        std::string section;
        std::string mentions;
    } cases[] = {
        {"{not json", "resource document 1"},
        {std::string("{}\0[1]", 6), "resource document 2"},
        {R"({"dialogs": {"abc": {}}})", "\"abc\""},
        {R"({"parameter_fields": [{"name": "x", "type": "complex"}]})", "unknown type"},
        {R"({"dialogs": {"1": {"items": [{"id": 1, "rect": [1, 2]}]}}})", "rect"},
        {R"({"sample_document": {"unit_divisor": 0}})", "unit_divisor"},
        {R"({"dialogs": {"1": {"items": [{"id": 1, "rect": [2147483647, 0, 10, 10]}]}}})", "outside"},
        {R"({"dialogs": {"1": {"size": [2147483647, 100]}}})", "outside"},
        {R"({"sample_document": {"objects": [{"origin": [0, 0, 0], "path": "M 0,0 Z", "colour": [1, 0, 0]}]}})",
         "origin"},
        {R"({"sample_document": {"objects": [{"origin": [0, 0, 0, 0], "path": "M 0,0 Z", "colour": [1, "red", 0]}]}})",
         "colour"},
        {R"({"sample_document": {"objects": [{"origin": [0, 0, 0, 0], "path": "m 0,0 l 1,1", "colour": [1, 0, 0]}]}})",
         "absolute commands"},
        {R"({"sample_document": {"objects": [{"origin": [0, 0, 0, 0], "colour": [1, 0, 0]}]}})", "path"},
        {R"({"sample_document": {"objects": [{"origin": [0, 0, 1e39, 0], "path": "M 0,0 Z", "colour": [1, 0, 0]}]}})",
         "32-bit reals"},
        {R"({"sample_document": {"objects": [{"origin": [0, 0, 0, 0], "path": "M 0,0 L 1e39,1 Z", "colour": [1, 0, 0]}]}})",
         "past the 32-bit reals"},
        // A field's range: both ends, numbers within the 32-bit reals, in order, whole for integers.
        {R"({"parameter_fields": [{"name": "n", "type": "int", "min": 1}]})", "one end of a range"},
        {R"({"parameter_fields": [{"name": "n", "type": "int", "min": 5, "max": 1}]})", "min lies above its max"},
        {R"({"parameter_fields": [{"name": "n", "type": "int", "min": 0.5, "max": 1}]})", "is an integer"},
        {R"({"parameter_fields": [{"name": "r", "type": "real", "min": 0, "max": 1e39}]})", "32-bit reals"},
        {R"({"parameter_fields": [{"name": "r", "type": "real", "min": "0", "max": 1}]})", "32-bit reals"},
        {R"({"parameter_fields": [{"name": "b", "type": "bool", "min": 0, "max": 1}]})", "takes no range"},
    };
    // ADD_FAILURE marks a case whose section parsed without throwing.
    for (const Case& c : cases) {
        try {
            kh::parse_resources(c.section);
            ADD_FAILURE() << "accepted: " << c.section;
        } catch (const kh::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(Resources, ReadingASectionFromFilesThatAreNotLibraries) {
    // A missing file and a file that is not ELF both throw ResourceError.
    EXPECT_THROW(kh::read_resource_section("/nonexistent/libX.so"), kh::ResourceError);
    // This test's own source is not an ELF file.
    EXPECT_THROW(kh::read_resource_section(__FILE__), kh::ResourceError);
}

}  // namespace
