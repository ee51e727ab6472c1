// studio_page.hpp: the studio's one page, plain HTML with its style and
// script (studio/page/) built into the program and put together per request.
#pragma once

#include <string>

namespace kestrel::tool::studio {

// The page with its style and script inline; the script carries nonce, the
// one the response's Content-Security-Policy allows.
std::string studio_page(const std::string& nonce);

}  // namespace kestrel::tool::studio
