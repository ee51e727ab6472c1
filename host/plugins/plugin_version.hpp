// plugin_version.hpp: a plug-in's version as its About box resource states it
// ("Version Number: 1.0"), for listings and for the record of a run.
#pragma once

#include <string>

#include "host/plugins/resources.hpp"

namespace kestrel::host {

// The whole version line of the About box, or "" when there is none.
std::string version_line(const Resources& resources);
// The version alone ("1.0"), or "".
std::string version_number(const Resources& resources);

}  // namespace kestrel::host
