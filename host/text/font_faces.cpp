// font_faces.cpp: the face list from fontconfig (or one folder), read with
// FreeType, in a stable order, and the handles of its faces.
#include "host/text/font_faces.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "host/core/ascii_case.hpp"
#include "host/core/handle_table.hpp"

namespace kestrel::host {
namespace {

// Holds the one FreeType library used for reading face records; a failed FT_Init_FreeType leaves
// lib null, and read_face then returns nothing for every file.
struct FreeTypeLibrary {
    FT_Library lib = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~FreeTypeLibrary() {
        if (lib != nullptr) FT_Done_FreeType(lib);
    }
};

FT_Library freetype() {
    // A function-local static, so the library is created on the first read and freed at program
    // exit.
    static FreeTypeLibrary instance;
    return instance.lib;
}

// The record of face index of file, or nothing when FreeType cannot read it.
std::optional<FontFace> read_face(const std::filesystem::path& file, FT_Long index, FT_Long* out_count) {
    FT_Face face = nullptr;
    if (freetype() == nullptr || FT_New_Face(freetype(), file.c_str(), index, &face) != 0) return std::nullopt;
    FontFace record;
    record.family = face->family_name != nullptr ? face->family_name : file.stem().string();
    record.style = face->style_name != nullptr ? face->style_name : "Regular";
    record.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    // The style flag gives only 400 or 700; an OS/2 weight class in 1..1000 replaces it, so a face
    // flagged bold with usWeightClass 600 gets 600.
    record.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? 700 : 400;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 != nullptr && os2->usWeightClass >= 1 && os2->usWeightClass <= 1000)
        record.weight = os2->usWeightClass;
    record.file = file;
    record.index = static_cast<std::int32_t>(index);
    // Only the first read of a file asks for the count, so add_file_faces learns how many faces a
    // collection holds.
    if (out_count != nullptr) *out_count = face->num_faces;
    FT_Done_Face(face);
    return record;
}

void warn_unreadable(const std::filesystem::path& file) {
    std::cerr << "kestrel: warning: skipping font file " << file.string() << ": FreeType cannot read it\n";
}

// Every face of the files FreeType can read.
void add_file_faces(const std::filesystem::path& file, std::vector<FontFace>& out) {
    FT_Long count = 0;
    std::optional<FontFace> first = read_face(file, 0, &count);
    // Only face 0 decides whether the file is unreadable; later faces that FreeType cannot open
    // are dropped without a warning.
    if (!first) return warn_unreadable(file);
    out.push_back(std::move(*first));
    for (FT_Long i = 1; i < count; ++i)
        if (std::optional<FontFace> f = read_face(file, i, nullptr)) out.push_back(std::move(*f));
}

bool is_font_file(const std::filesystem::path& file) {
    const std::string ext = ascii_lower(file.extension().string());
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc" || ext == ".pfb" || ext == ".pfa" ||
           ext == ".woff" || ext == ".woff2";
}

std::vector<FontFace> faces_in_directory(const std::filesystem::path& dir) {
    std::vector<FontFace> out;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Iteration stops at the first error; faces of the files found before it are still read.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && is_font_file(it->path())) files.push_back(it->path());
    if (ec) std::cerr << "kestrel: warning: cannot read the font folder " << dir.string() << ": " << ec.message() << "\n";
    // Sorting the paths makes the files, and so their warnings, come in path order whatever order
    // the folder yields.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) add_file_faces(file, out);
    return out;
}

// The installed fonts, as fontconfig lists them (outline fonts only).
std::vector<FontFace> installed_faces() {
    std::vector<FontFace> out;
    // When fontconfig cannot start, the list is empty and default_font_face returns -1.
    if (FcInit() == FcFalse) return out;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set != nullptr) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            // The lower 16 bits are the face index in the file; with no FC_INDEX it stays 0.
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            if (index >> 16 != 0) continue;  // named instances of variable fonts: their base face is listed
            const std::filesystem::path path(reinterpret_cast<const char*>(file));
            if (std::optional<FontFace> f = read_face(path, index, nullptr)) out.push_back(std::move(*f));
            else warn_unreadable(path);
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return out;
}

// Bumped once per reading of the list. The open-face cache in glyph_fonts starts at 0, so the
// first reading (serial 1) always differs from it.
std::uint32_t& serial() {
    static std::uint32_t value = 0;
    return value;
}

// names and handles run parallel to faces, entry i of each belonging to faces[i].
struct FaceList {
    std::vector<FontFace> faces;
    std::vector<std::string> names;
    std::vector<KFaceHandle> handles;
};

// One table for every list read, so the handles of an earlier list are stale
// rather than naming the faces of a later one.
HandleTable<const FontFace>& face_handles() {
    static HandleTable<const FontFace> table{0x66};
    return table;
}

std::optional<std::filesystem::path>& pinned_directory() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::unique_ptr<FaceList>& face_list_slot() {
    static std::unique_ptr<FaceList> list;
    return list;
}

// Handles are made once per list and stay valid until the list is read again.
FaceList& face_list() {
    std::unique_ptr<FaceList>& slot = face_list_slot();
    if (slot) return *slot;
    slot = std::make_unique<FaceList>();
    ++serial();
    // A pinned folder wins over the environment variable, and an empty variable counts as unset.
    std::optional<std::filesystem::path> dir = pinned_directory();
    if (!dir) {
        const char* env = std::getenv(kFontsEnvironment);
        if (env != nullptr && *env != '\0') dir = env;
    }
    slot->faces = dir && !dir->empty() ? faces_in_directory(*dir) : installed_faces();
    // The key is total, since file and index name one face, so the same fonts always give the same
    // indices, for example "DejaVu Sans Bold" before "DejaVu Sans Book".
    std::sort(slot->faces.begin(), slot->faces.end(), [](const FontFace& a, const FontFace& b) {
        return std::tie(a.family, a.style, a.file, a.index) < std::tie(b.family, b.style, b.file, b.index);
    });
    for (const FontFace& f : slot->faces) {
        slot->names.push_back(f.name());
        // Each handle points into faces, which is not changed after this loop, so the pointers
        // hold until use_font_directory drops the list.
        slot->handles.push_back(face_handles().make<KFaceHandle>(&f));
    }
    return *slot;
}

// Exact, case-sensitive match; the first hit in sorted order wins.
std::int32_t find_face(std::string_view family, std::string_view style) {
    const auto& faces = font_faces();
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (faces[i].family == family && faces[i].style == style) return static_cast<std::int32_t>(i);
    return -1;
}

// Families tried for a generic name or a common font name, in order.
std::vector<std::string> candidate_families(const std::string& name) {
    const std::string n = ascii_lower(name);
    if (n == "sans-serif" || n == "arial" || n == "helvetica" || n == "system-ui")
        return {"DejaVu Sans", "Liberation Sans"};
    if (n == "serif" || n == "times" || n == "times new roman" || n == "times-roman")
        return {"DejaVu Serif", "Liberation Serif"};
    if (n == "monospace" || n == "courier" || n == "courier new") return {"DejaVu Sans Mono", "Liberation Mono"};
    // Any other name is tried as given; the case-insensitive compare in match_font_face makes its
    // case irrelevant.
    return {name};
}

bool not_normal_width(const std::string& style) {
    // Case-sensitive substring search, so "SemiCondensed" and "Ultra Expanded" also count as not
    // normal width.
    for (const char* w : {"Condensed", "Narrow", "Expanded", "Extended"})
        if (style.find(w) != std::string::npos) return true;
    return false;
}

std::string unquote(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    // Strips one pair of matching quotes after trimming, so "'DejaVu Sans'" gives DejaVu Sans and
    // a mismatched pair stays as written.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return std::string(s);
}

}  // namespace

void use_font_directory(const std::filesystem::path& dir) {
    // An empty path clears the pin, so the environment variable or the installed fonts apply
    // again.
    if (dir.empty()) pinned_directory().reset();
    else pinned_directory() = dir;
    // Releasing every handle before dropping the list lets face_handles() stop resolving them; the
    // next call of face_list() reads a new list and bumps the serial.
    if (std::unique_ptr<FaceList>& list = face_list_slot()) {
        for (KFaceHandle h : list->handles) face_handles().release(h);
        list.reset();
    }
}

std::uint32_t font_list_serial() {
    // Reads the list first, so the serial returned is the one of the list in use.
    face_list();
    return serial();
}

const std::vector<FontFace>& font_faces() { return face_list().faces; }
const std::vector<std::string>& font_face_names() { return face_list().names; }
std::int32_t font_face_count() { return static_cast<std::int32_t>(font_faces().size()); }

KFaceHandle font_face_handle(std::int32_t index) {
    if (index < 0 || index >= font_face_count()) return nullptr;
    return face_list().handles[static_cast<std::size_t>(index)];
}

std::int32_t font_face_index(KFaceHandle face) {
    const FaceList& list = face_list();
    const FontFace* f = face_handles().get(face);
    if (f == nullptr) return -1;
    // The handle resolves to a pointer into faces, so its distance from the first element is the
    // index.
    return static_cast<std::int32_t>(f - list.faces.data());
}

std::int32_t default_font_face() {
    if (std::int32_t i = find_face("DejaVu Sans", "Book"); i >= 0) return i;
    if (std::int32_t i = find_face("Liberation Sans", "Regular"); i >= 0) return i;
    return font_faces().empty() ? -1 : 0;
}

std::int32_t match_font_face(std::string_view family_list, std::int32_t weight, bool italic) {
    const auto& faces = font_faces();
    std::size_t start = 0;
    // Using <= keeps the last name: after it start is size + 1 and the loop ends. "Arial, serif"
    // tries "Arial", then "serif"; an empty list tries one empty name.
    while (start <= family_list.size()) {
        std::size_t comma = family_list.find(',', start);
        if (comma == std::string_view::npos) comma = family_list.size();
        const std::string name = unquote(family_list.substr(start, comma - start));
        start = comma + 1;
        for (const std::string& family : candidate_families(name)) {
            std::int32_t best = -1;
            int best_cost = 0;
            for (std::size_t i = 0; i < faces.size(); ++i) {
                if (ascii_lower(faces[i].family) != ascii_lower(family)) continue;
                // Italic counts more than any weight difference; a face of
                // normal width wins a tie (Book before Condensed).
                const int cost = (faces[i].italic != italic ? 2000 : 0) + std::abs(faces[i].weight - weight) * 2 +
                                 static_cast<int>(not_normal_width(faces[i].style));
                // Strict < keeps the earliest face of equal cost in sorted order. Asking for 700
                // upright: Regular 400 upright costs 600, Bold 700 italic costs 2000, so Regular
                // wins.
                if (best < 0 || cost < best_cost) {
                    best = static_cast<std::int32_t>(i);
                    best_cost = cost;
                }
            }
            // The first family in the list with any face ends the search, even if a later family
            // fits weight and italic better.
            if (best >= 0) return best;
        }
    }
    return -1;
}

}  // namespace kestrel::host
