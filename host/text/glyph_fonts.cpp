// glyph_fonts.cpp: HarfBuzz fonts and FreeType faces per face of the list,
// opened on first use, with a cache of glyph outlines.
#include "host/text/glyph_fonts.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

#include <2geom/path-sink.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include "host/text/font_faces.hpp"

namespace kestrel::host {
namespace {

constexpr double kNoFontAdvance = 0.6;  // em, for text without any face

// Outline in em units, y up; ink stays empty when the glyph has no outline.
struct Glyph {
    Geom::PathVector outline;
    Geom::OptRect ink;
};

// One face opened for shaping and outlines.
class OpenFace {
public:
    // Each OpenFace owns its own blob, HarfBuzz font, FreeType library and face. If only the
    // FreeType part fails, the face is still usable for shaping but keeps the default metrics and
    // gives empty outlines.
    explicit OpenFace(const FontFace& face) {
        blob_ = hb_blob_create_from_file_or_fail(face.file.c_str());
        if (blob_ == nullptr) return;
        hb_face_t* hb_face = hb_face_create(blob_, static_cast<unsigned>(face.index));
        font_ = hb_font_create(hb_face);
        upem_ = hb_face_get_upem(hb_face);
        // The HarfBuzz font keeps its own reference to the face, so the local one can be dropped
        // here.
        hb_face_destroy(hb_face);
        if (FT_Init_FreeType(&lib_) == 0) FT_New_Face(lib_, face.file.c_str(), face.index, &ft_);
        if (ft_ != nullptr && upem_ > 0) {
            // FreeType gives these in font units with the descender negative; dividing by upem
            // gives em, so ascender 1901 at 2048 upem is about 0.928, and the negation makes the
            // descender positive.
            metrics_.ascender = ft_->ascender / upem_;
            metrics_.descender = -ft_->descender / upem_;
        }
    }
    ~OpenFace() {
        if (font_ != nullptr) hb_font_destroy(font_);
        if (blob_ != nullptr) hb_blob_destroy(blob_);
        if (ft_ != nullptr) FT_Done_Face(ft_);
        if (lib_ != nullptr) FT_Done_FreeType(lib_);
    }
    // Copying would free the same HarfBuzz and FreeType objects twice.
    OpenFace(const OpenFace&) = delete;
    OpenFace& operator=(const OpenFace&) = delete;

    bool usable() const { return font_ != nullptr && upem_ > 0; }
    hb_font_t* font() const { return font_; }
    double upem() const { return upem_; }
    const FaceMetrics& metrics() const { return metrics_; }

    // A failed load is cached as an empty glyph too, so it is not retried; references into the
    // unordered_map stay valid as more glyphs are added.
    const Glyph& glyph(std::uint32_t id) {
        auto [it, added] = glyphs_.try_emplace(id);
        if (added) load(id, it->second);
        return it->second;
    }

private:
    void load(std::uint32_t id, Glyph& out) const {
        // Unscaled, unhinted loading keeps coordinates in font units, which Sink turns into em by
        // 1/upem.
        if (ft_ == nullptr || FT_Load_Glyph(ft_, id, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return;
        // Bitmap-only glyphs give no outline and stay empty.
        if (ft_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
        Geom::PathBuilder builder;
        Sink sink{builder, 1.0 / upem_};
        FT_Outline_Funcs funcs{};
        // Captureless lambdas convert to the plain function pointers FreeType expects; the Sink
        // arrives through the user pointer.
        funcs.move_to = [](const FT_Vector* to, void* user) {
            Sink& s = *static_cast<Sink*>(user);
            s.builder.moveTo(s.at(to));
            return 0;
        };
        funcs.line_to = [](const FT_Vector* to, void* user) {
            Sink& s = *static_cast<Sink*>(user);
            s.builder.lineTo(s.at(to));
            return 0;
        };
        funcs.conic_to = [](const FT_Vector* c, const FT_Vector* to, void* user) {
            Sink& s = *static_cast<Sink*>(user);
            s.builder.quadTo(s.at(c), s.at(to));
            return 0;
        };
        funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
            Sink& s = *static_cast<Sink*>(user);
            s.builder.curveTo(s.at(c1), s.at(c2), s.at(to));
            return 0;
        };
        if (FT_Outline_Decompose(&ft_->glyph->outline, &funcs, &sink) != 0) return;
        builder.flush();
        out.outline = builder.peek();
        // Every contour is closed so the outline fills as a whole glyph.
        for (Geom::Path& p : out.outline) p.close(true);
        out.ink = out.outline.boundsExact();
    }

    struct Sink {
        Geom::PathBuilder& builder;
        double scale;
        Geom::Point at(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }
    };

    hb_blob_t* blob_ = nullptr;
    hb_font_t* font_ = nullptr;
    double upem_ = 0;
    FT_Library lib_ = nullptr;
    FT_Face ft_ = nullptr;
    FaceMetrics metrics_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

struct OpenFaces {
    std::uint32_t serial = 0;
    std::vector<std::unique_ptr<OpenFace>> faces;
};

// The opened face for index (the default face outside the list); null
// when there is no usable face.
OpenFace* open_face(std::int32_t index) {
    static OpenFaces cache;
    // A new reading of the face list drops every opened face, since the same index may now name
    // another face.
    if (cache.serial != font_list_serial()) {
        cache.faces.clear();
        cache.faces.resize(font_faces().size());
        cache.serial = font_list_serial();
    }
    if (index < 0 || index >= static_cast<std::int32_t>(cache.faces.size())) index = default_font_face();
    if (index < 0) return nullptr;
    std::unique_ptr<OpenFace>& slot = cache.faces[static_cast<std::size_t>(index)];
    // Faces open on first use; an unusable one stays cached and keeps returning null.
    if (!slot) slot = std::make_unique<OpenFace>(font_faces()[static_cast<std::size_t>(index)]);
    return slot->usable() ? slot.get() : nullptr;
}

}  // namespace

void shape_run(std::int32_t face, std::span<const char32_t> codes, bool kerning, std::span<ShapedChar> out) {
    // Clearing out first means characters that receive no glyph end with has_glyph false and
    // advance 0.
    for (ShapedChar& c : out) c = ShapedChar{};
    OpenFace* f = open_face(face);
    if (f == nullptr) {
        for (ShapedChar& c : out) c.advance = kNoFontAdvance;
        return;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    // With item offset 0, each glyph's cluster is the index of its character in codes, which is
    // how results are matched back to out.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(codes.data()), static_cast<int>(codes.size()),
                        0, static_cast<int>(codes.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Direction is forced left to right after guessing script and language.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    const hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('k', 'e', 'r', 'n'), kerning ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_shape(f->font(), buffer, features, 3);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // The HarfBuzz font keeps its default scale of upem, so positions come in font units and
    // 1/upem turns them into em.
    const double em = 1.0 / f->upem();
    for (unsigned g = 0; g < count; ++g) {
        // Clusters beyond out are skipped, so a shorter out simply loses the tail.
        if (info[g].cluster >= out.size()) continue;
        ShapedChar& c = out[info[g].cluster];
        // The first glyph of a cluster gives the glyph id and offset; every glyph's advance is
        // summed into it.
        if (!c.has_glyph) {
            c.glyph = info[g].codepoint;
            c.has_glyph = true;
            c.dx = (pos[g].x_offset) * em;
            c.dy = (pos[g].y_offset) * em;
        }
        c.advance += pos[g].x_advance * em;
    }
    hb_buffer_destroy(buffer);
}

FaceMetrics face_metrics(std::int32_t face) {
    const OpenFace* f = open_face(face);
    return f != nullptr ? f->metrics() : FaceMetrics{};
}

const Geom::PathVector& glyph_outline(std::int32_t face, std::uint32_t glyph) {
    // A static empty vector, so the reference returned stays valid when there is no face.
    static const Geom::PathVector none;
    OpenFace* f = open_face(face);
    // The reference points into the face's glyph cache and holds until the face list is read
    // again.
    return f != nullptr ? f->glyph(glyph).outline : none;
}

Geom::OptRect glyph_ink_box(std::int32_t face, std::uint32_t glyph) {
    OpenFace* f = open_face(face);
    return f != nullptr ? f->glyph(glyph).ink : Geom::OptRect();
}

}  // namespace kestrel::host
