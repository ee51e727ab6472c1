// studio_page.cpp: puts the page together from the files built in.
#include "tools/kestrel/studio/studio_page.hpp"

#include <string_view>

#include "studio_page_files.hpp"  // generated: kStudioHtml, kStudioCss, kStudioJs

namespace kestrel::tool::studio {
namespace {

// text with the first marker replaced by insert.
std::string replace_marker(std::string text, std::string_view marker, const std::string& insert) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), insert);
    return text;
}

}  // namespace

std::string studio_page(const std::string& nonce) {
    std::string page(kStudioHtml);
    page = replace_marker(std::move(page), "<!--STYLE-->", "<style>\n" + std::string(kStudioCss) + "</style>");
    page = replace_marker(std::move(page), "<!--SCRIPT-->",
                          "<script nonce=\"" + nonce + "\">\n" + std::string(kStudioJs) + "</script>");
    return page;
}

}  // namespace kestrel::tool::studio
