// The loader refuses libraries that are not plug-ins, names the file and
// the reason, and goes on with the others.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "host/core/host.hpp"
#include "host/plugins/plugin_manager.hpp"

namespace kh = kestrel::host;

namespace {

// BAD_PLUGIN_DIR holds libraries each broken in one way; none loads, so load_folder returns 0 and
// the refusals are matched by file name and a phrase of their reason.
TEST(Loader, RefusesEachBadLibraryWithItsReason) {
    kh::Host host;
    EXPECT_EQ(host.plugins().load_folder(BAD_PLUGIN_DIR), 0);
    std::map<std::string, std::string> reasons;
    // Keyed by file name alone: two refusals of one name would keep only the last.
    for (const auto& r : host.plugins().refused()) reasons[r.file.filename().string()] = r.reason;
    const std::map<std::string, std::string> expected = {
        {"libno_property_list.so", "no plug-in property list"},
        {"libwrong_vendor.so", "vendor is \"XXXX\""},
        {"libwrong_version.so", "interface version is 3"},
        {"libno_entry_point.so", "PluginMain does not resolve"},
        {"libbroken_resources.so", "resources:"},
    };
    for (const auto& [file, words] : expected) {
        ASSERT_TRUE(reasons.count(file)) << file << " was not refused";
        EXPECT_NE(reasons[file].find(words), std::string::npos) << file << ": " << reasons[file];
    }
    EXPECT_TRUE(host.plugins().plugins().empty());
}

TEST(Loader, AFolderThatCannotBeReadIsReported) {
    kh::Host host;
    EXPECT_EQ(host.plugins().load_folder("/nonexistent/plugins"), 0);
    // An unreadable folder gives exactly one refusal, for the folder itself.
    ASSERT_EQ(host.plugins().refused().size(), 1u);
    EXPECT_NE(host.plugins().refused()[0].reason.find("cannot be read"), std::string::npos);
}

TEST(Loader, AFileThatIsNotALibraryIsRefused) {
    kh::Host host;
    const std::string path = ::testing::TempDir() + "/libnot_elf.so";
    std::ofstream(path) << "plain text";
    // load_file returns null for a refused file and records the reason.
    EXPECT_EQ(host.plugins().load_file(path), nullptr);
    ASSERT_EQ(host.plugins().refused().size(), 1u);
    EXPECT_NE(host.plugins().refused()[0].reason.find("not an ELF library"), std::string::npos);
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode, so the ELF bytes come back unchanged.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the first `from` in bytes by `to` (same length).
void replace_once(std::string& bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    // Overwrites to.size() bytes in place, so with an equal-length replacement the file keeps its
    // length and every offset in it stays valid.
    bytes.replace(at, to.size(), to);
}

// A real deliverable cut short or altered is refused with the reason, and the
// good library beside it still loads.
TEST(Loader, RefusesADeliverableCutShortOrAltered) {
    const std::string good = file_bytes(GOOD_PLUGIN);
    // Big enough that half the file still lies well past the ELF header, so the cuts below are
    // told apart.
    ASSERT_GT(good.size(), 4096u);
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
        const char* reason;
    } cases[] = {
        {"zero bytes", [](std::string& b) { b.clear(); }, "not an ELF library"},
        {"the ELF header alone", [](std::string& b) { b.resize(sizeof(Elf64_Ehdr)); }, "truncated ELF file"},
        {"half", [](std::string& b) { b.resize(b.size() / 2); }, "truncated ELF file"},
        {"all but the last byte", [](std::string& b) { b.pop_back(); }, "truncated ELF file"},
        {"a segment longer than the file",
         [](std::string& b) {
             // Reads the header to find the program header table, then doubles the first segment's
             // file size past the end of the file.
             Elf64_Ehdr header;
             std::memcpy(&header, b.data(), sizeof header);
             Elf64_Phdr segment;
             std::memcpy(&segment, b.data() + header.e_phoff, sizeof segment);
             segment.p_filesz = b.size() * 2;
             std::memcpy(b.data() + header.e_phoff, &segment, sizeof segment);
         },
         "a segment lies past its end"},
        {"the resource section renamed",
         [](std::string& b) { replace_once(b, std::string(".kestrel.resources\0", 19), std::string(".kestrel.resourceX\0", 19)); },
         "no plug-in property list"},
        {"a resource document broken",
         [](std::string& b) { replace_once(b, "\"parameter_fields\": [", "\"parameter_fields\": !"); }, "resources:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = ::testing::TempDir() + "/altered_plugins";
        // copy_file fails when the target already exists, so the folder is emptied for each case.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(GOOD_PLUGIN, folder + "/libTK57_Wanderlust.so");
        std::string bytes = good;
        c.change(bytes);
        std::ofstream(folder + "/libaltered.so", std::ios::binary) << bytes;
        // A fresh host per case, so refusals of earlier cases do not add up.
        kh::Host host;
        // The untouched copy beside the altered one still loads, so exactly one plug-in counts.
        EXPECT_EQ(host.plugins().load_folder(folder), 1);
        ASSERT_EQ(host.plugins().refused().size(), 1u);
        EXPECT_EQ(host.plugins().refused()[0].file.filename(), "libaltered.so");
        EXPECT_NE(host.plugins().refused()[0].reason.find(c.reason), std::string::npos) << host.plugins().refused()[0].reason;
    }
}

}  // namespace
