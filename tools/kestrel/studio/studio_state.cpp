// studio_state.cpp: the document, the filters and an open dialog as the page's JSON.
#include "tools/kestrel/studio/studio_state.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

#include "host/adm/dialog_state.hpp"
#include "host/document/document.hpp"
#include "host/io/png_renderer.hpp"
#include "host/io/svg_writer.hpp"
#include "host/plugins/plugin_manager.hpp"

namespace kestrel::tool::studio {
namespace {

// Layers are walked in the document's order and each layer's top-level art in turn, so a position
// in this vector is the index that the page's selection and the "objects" count both use.
std::vector<host::Art*> top_level_objects(host::Host& host) {
    std::vector<host::Art*> out;
    for (host::Layer* layer : host.document().layers()) {
        for (host::Art& art : host::top_level(*layer)) out.push_back(&art);
    }
    return out;
}

std::string base64(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each group of up to three input bytes becomes four characters, so for example 4 bytes
    // reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Missing bytes in the last group are shifted in as zero, so the 24-bit value keeps
            // its layout for the four 6-bit digits below.
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        // A group holding n real bytes emits n + 1 digits and pads the rest with '='; one byte
        // gives two digits then "==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

}  // namespace

// Indexes come out in ascending order, since the objects are scanned front to back of the vector.
std::vector<int> selected_objects(host::Host& host) {
    std::vector<int> out;
    const std::vector<host::Art*> objects = top_level_objects(host);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->selected()) out.push_back(static_cast<int>(i));
    }
    return out;
}

// All indexes are checked before any selection changes, so one out-of-range index leaves the
// document as it was; duplicates are harmless, and an empty list deselects everything.
bool select_objects(host::Host& host, const std::vector<int>& indexes) {
    const std::vector<host::Art*> objects = top_level_objects(host);
    std::vector<bool> chosen(objects.size(), false);
    for (int i : indexes) {
        if (i < 0 || static_cast<std::size_t>(i) >= objects.size()) return false;
        chosen[static_cast<std::size_t>(i)] = true;
    }
    // Every top-level object is set, so objects left out are deselected.
    for (std::size_t i = 0; i < objects.size(); ++i) host.document().set_selected(*objects[i], chosen[i]);
    return true;
}

std::string render_png(const std::string& svg) {
    std::random_device device;
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kestrel-studio-" + std::to_string(device()) + std::to_string(device()) + ".png");
    // The guard deletes the temporary file on every exit, including when writing or reading
    // throws; removal errors are ignored.
    struct Remove {
        const std::filesystem::path& file;
        ~Remove() {
            std::error_code ec;
            std::filesystem::remove(file, ec);
        }
    } remove{file};
    host::write_png(svg, file);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    // An unreadable or empty file counts as a failed render.
    if (bytes.str().empty()) throw std::runtime_error("cannot read the PNG made");
    return bytes.str();
}

nlohmann::json document_state(host::Host& host, std::size_t inline_limit) {
    const host::Document& doc = host.document();
    nlohmann::json svg = host::write_svg(doc, {.run = nullptr, .mark_art = true});
    nlohmann::json png;
    // The limit is measured on the marked SVG, but the PNG is drawn from a fresh unmarked write of
    // the document.
    if (svg.get_ref<const std::string&>().size() > inline_limit) {
        png = base64(render_png(host::write_svg(doc)));
        svg = nullptr;
    }
    return {{"svg", std::move(svg)},
            {"png", std::move(png)},
            {"width", doc.page_width()},
            {"height", doc.page_height()},
            {"objects", top_level_objects(host).size()},
            {"selection", selected_objects(host)}};
}

nlohmann::json filters_state(host::Host& host) {
    nlohmann::json out = nlohmann::json::array();
    for (const host::Filter* f : host.plugins().filters()) {
        out.push_back({{"name", f->name},
                       {"category", f->category},
                       {"title", f->title},
                       {"sample", f->plugin->resources.sample_document.has_value()}});
    }
    return out;
}

nlohmann::json open_dialog_state(const host::Dialog& dialog, const std::string& filter) {
    nlohmann::json state = host::dialog_state(dialog);
    state["filter"] = filter;
    state["caption"] = dialog.caption;
    std::map<std::int32_t, int> ids;
    // The ids are counted in a first pass so that each item can then be flagged when any other
    // item shares its id.
    for (const auto& item : dialog.items) ++ids[item->id];
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        const host::Item& item = *dialog.items[i];
        state["items"][i]["tracks"] = item.track_proc != nullptr;
        state["items"][i]["shared_id"] = ids[item.id] > 1;
    }
    return state;
}

}  // namespace kestrel::tool::studio
