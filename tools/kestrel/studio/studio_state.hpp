// studio_state.hpp: what the studio page draws, as JSON: the document with
// its top-level objects marked, the selection, the filters of the loaded
// plug-ins, and an open dialog with every item's state.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/adm/dialog_model.hpp"
#include "host/core/host.hpp"

namespace kestrel::tool::studio {

// {"svg", "png", "width", "height", "objects": N, "selection": [indexes]}:
// the SVG with each top-level object marked (data-art), or, when that is
// longer than inline_limit bytes, null and the document drawn as PNG
// (base64) instead.
nlohmann::json document_state(host::Host& host, std::size_t inline_limit);
// The SVG drawn as PNG bytes.
std::string render_png(const std::string& svg);
// [{"name", "category", "title", "sample"}] in load order.
nlohmann::json filters_state(host::Host& host);
// The dialog manager's item states plus, per item, "tracks": whether a
// pointer drag drives it (a drag button), and "shared_id": whether another
// item has its id (the page then clicks it by its text).
nlohmann::json open_dialog_state(const host::Dialog& dialog, const std::string& filter);
// Top-level objects of all layers, back to front: their indexes when selected.
std::vector<int> selected_objects(host::Host& host);
// Select exactly these top-level objects; false when an index is out of range.
bool select_objects(host::Host& host, const std::vector<int>& indexes);

}  // namespace kestrel::tool::studio
