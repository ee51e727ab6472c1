// kestrel fonts: the face list, one face a line: index, family, style, file.
#include <iostream>

#include "commands.hpp"
#include "host/text/font_faces.hpp"

namespace kestrel::tool {

// Prints one tab-separated line per face, in face-index order.
Action add_fonts_command(CLI::App& app, const CommonOptions&) {
    auto* sub = app.add_subcommand(
        "fonts", "List the font faces text is set in: index, family, style and file, tab-separated, in face-index order");
    sub->footer("The faces are the installed fonts (fontconfig), or the font files of the folder that --fonts or "
                "$KESTREL_FONTS names. Files FreeType cannot read are skipped with a warning.");
    return [] {
        const auto& faces = host::font_faces();
        for (std::size_t i = 0; i < faces.size(); ++i)
            std::cout << i << "\t" << faces[i].family << "\t" << faces[i].style << "\t" << faces[i].file.string() << "\n";
        // With no faces, it prints a message and exits with 1; otherwise it exits with 0.
        if (faces.empty()) std::cerr << "kestrel fonts: no font faces found\n";
        return faces.empty() ? 1 : 0;
    };
}

}  // namespace kestrel::tool
