// ascii_case.hpp: case folding of ASCII names (SVG keywords, filter names,
// command-line words); other bytes pass unchanged.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace kestrel::host {

inline std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace kestrel::host
