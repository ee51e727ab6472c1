// font_faces.hpp: the host's list of font faces and the face handles that
// "AI Text Face Style Suite" hands out for them.
//
// The list is the fonts installed on the machine (fontconfig), or the font
// files of one folder when pinned with use_font_directory() or the
// KESTREL_FONTS environment variable; every face is read with FreeType and
// sorted by family, style, file and index in file, so a face index names the
// same face wherever the same fonts are installed. A character's face is
// stored as an index into this list (TextChar::face).
//
//   use_font_directory("/usr/share/fonts/truetype/liberation2");  // before the first use
//   for (const FontFace& f : font_faces()) std::cout << f.name() << "\n";
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kestrel_types.h"

namespace kestrel::host {

// One face of a font file.
struct FontFace {
    std::string family;          // "Liberation Sans"
    std::string style;           // "Bold Italic", as the font names it
    std::int32_t weight = 400;   // 100 (thin) .. 900 (black), 400 regular, 700 bold
    bool italic = false;         // italic or oblique
    std::filesystem::path file;  // the font file
    std::int32_t index = 0;      // face index within the file (collections)

    // "Family Style", the name the face suite and `kestrel fonts` give it.
    std::string name() const { return family + " " + style; }
};

// The environment variable naming a folder that pins the face list.
inline constexpr const char* kFontsEnvironment = "KESTREL_FONTS";

// Pin the face list to the font files in dir (its subfolders included); an
// empty path returns to the installed fonts. The list is read again on its
// next use, so face indices and handles taken before go stale.
void use_font_directory(const std::filesystem::path& dir);

// The face list, read on first use. Files FreeType cannot read are skipped,
// each with one warning on stderr.
const std::vector<FontFace>& font_faces();
// Counts the readings of the face list, so caches of per-face data know
// when the list was read again.
std::uint32_t font_list_serial();
// The faces' names, index 0 first.
const std::vector<std::string>& font_face_names();
std::int32_t font_face_count();
// The handle of the face at index; null outside 0..count-1.
KFaceHandle font_face_handle(std::int32_t index);
// The index of a face handle; -1 for a null, stale or foreign handle.
std::int32_t font_face_index(KFaceHandle face);

// The face used when a family list names no face of the list: "DejaVu Sans
// Book", else "Liberation Sans Regular", else the first face; -1 with no faces.
std::int32_t default_font_face();

// The face for a CSS font-family list ("Arial, sans-serif"), weight and
// style: the first family that has faces (generic names and common aliases
// map to the DejaVu and Liberation families), then the face nearest in
// weight and italic. -1 when no family matches.
std::int32_t match_font_face(std::string_view family_list, std::int32_t weight, bool italic);

}  // namespace kestrel::host
