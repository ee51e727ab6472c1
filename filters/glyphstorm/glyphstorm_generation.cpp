// glyphstorm_generation.cpp: the run of TK57_Glyphstorm. Every selected
// text object, from the last list entry to the first, is walked one
// character at a time through a host text stream: the character's style,
// face, paint and opacity are read inside a one-character span, the five
// typographic attributes get a contribution by their method (table A: size,
// shift, tracking; table B: horizontal and vertical scale), the paint and
// opacity methods run, the attributes are combined with the present values
// and clamped, and everything is written back to that one character. The
// text is restyled in place: a real run disposes of nothing.
#include <cmath>
#include <cstdint>

#include "filters/glyphstorm/glyphstorm_dialog.h"
#include "filters/glyphstorm/glyphstorm_methods.h"
#include "filters/glyphstorm/glyphstorm_parameters.h"
#include "shell/random_styling.h"
#include "shell/selection_list.h"

namespace {

// Stream and query mode for text walked character by character.
constexpr int32_t kCharacterMode = 3;
// The character count search stops after this many positionings; no text
// is walked further.
constexpr int32_t kMaxCharacters = 10000;

// The five typographic attributes, in the order their methods run.
enum Attribute { kSize = 0, kShift, kTracking, kHorizontal, kVertical, kAttributeCount };

// What the block says about one attribute.
struct AttributeSetting {
    KReal amount;  // L
    int32_t method;
    KReal low;     // the limit pair, sorted
    KReal high;
    KBool add;     // 1: added to the character's present value
};

// The values of one run.
struct Run {
    const GlyphstormParameters* p;
    AttributeSetting attributes[kAttributeCount];
    int32_t pulse;  // 1 to 100
    GlyphstormPaintRun paint;
    KDictionaryHandle dictionary;
    KDictKey opacity_key;
};

// The per-object counters: pulse counters of table A, scaling states of
// table B (indexed by attribute).
struct ObjectState {
    KReal counter[kAttributeCount];
};

AttributeSetting setting(KReal amount, int32_t method, KReal minimum, KReal maximum, KBool add) {
    if (minimum > maximum) return {amount, method, maximum, minimum, add};
    return {amount, method, minimum, maximum, add};
}

Run prepare_run(const GlyphstormParameters& p, int32_t swatch_count) {
    Run run{};
    run.p = &p;
    run.attributes[kSize] = setting(p.size_amount, p.size_method, p.size_minimum, p.size_maximum,
                                    p.add_to_current_size);
    run.attributes[kShift] = setting(p.shift_amount, p.shift_method, p.shift_minimum, p.shift_maximum,
                                     p.add_to_current_shift);
    run.attributes[kTracking] = setting(p.tracking_amount, p.tracking_method, p.tracking_minimum,
                                        p.tracking_maximum, p.add_to_current_tracking);
    run.attributes[kHorizontal] = setting(p.horizontal_scaling_amount, p.horizontal_scaling_method,
                                          p.horizontal_scaling_minimum, p.horizontal_scaling_maximum,
                                          p.add_to_current_horizontal_scaling);
    run.attributes[kVertical] = setting(p.vertical_scaling_amount, p.vertical_scaling_method,
                                        p.vertical_scaling_minimum, p.vertical_scaling_maximum,
                                        p.add_to_current_vertical_scaling);
    // The dialog holds the pulse to 1..100; a block written otherwise (a
    // repeated run, a script) is held there too, so no modulo divides by 0.
    run.pulse = p.pulse < 1 ? 1 : (p.pulse > 100 ? 100 : p.pulse);
    run.paint = glyphstorm_paint_run(&p, swatch_count);
    return run;
}

KReal real_of(int32_t v) { return static_cast<KReal>(v); }

// Table A (size, shift, tracking): the contribution of method code with
// amount l at position p; t is the attribute's pulse counter.
KReal table_a(int32_t code, KReal l, int32_t p, int32_t pulse, KReal* t) {
    switch (code) {
        case 1: return shell_draw() * l;
        case 2: return l;
        case 3: return real_of(p) * l;
        case 4: return shell_draw() * l * real_of(p);
        case 5: return shell_draw() > 0.5f ? l : 0.5f * l;
        case 6: return p % pulse == 0 ? l : shell_draw() * l;
        case 7:
        case 8:
        case 9: {
            *t = *t + 1.0f;
            KReal q = 0.0f;
            if (code == 7) q = *t * l;
            if (code == 8) q = (real_of(pulse) - *t) * l;
            if (code == 9) q = shell_draw() * (real_of(pulse) - *t) * l;
            if (*t == real_of(pulse)) *t = 0.0f;
            return q;
        }
        case 10: return shell_draw() * (real_of(p) + l);
        default: return 0.0f;
    }
}

// Table B (horizontal and vertical scale): the contribution of method code
// with amount l at position p; s is the attribute's scaling state and
// reverse the walk's order flag as 0 or 1.
KReal table_b(int32_t code, KReal l, int32_t p, int32_t pulse, KReal reverse, KReal* s) {
    switch (code) {
        case 1: return shell_draw() * l;
        case 2: return l;
        case 3:
            *s = reverse + *s != 0.0f ? -l : l;
            return *s;
        case 4: {
            const KReal r = shell_draw();
            *s = r * reverse + *s != 0.0f ? -l : l;
            return *s;
        }
        case 5: return real_of(p) * l;
        case 6: return shell_draw() * l * real_of(p);
        case 7: return p % 2 == 0 ? shell_draw() * l : shell_draw() * l * 0.5f;
        case 8: return p % 2 == 0 ? shell_draw() * l : l;
        case 9: return shell_draw() * real_of(p % pulse) * l;
        default: return 0.0f;
    }
}

// The new value of an attribute from its contribution q and present value
// v: added when the flag says so, and held to the limits unless the method
// is 0. Clamping also turns a value that is not a number into the minimum.
KReal combine(const AttributeSetting& a, KReal q, KReal v) {
    KReal value = a.add == 1 ? q + v : q;
    if (a.method > 0) {
        if (!(value >= a.low)) value = a.low;
        if (value > a.high) value = a.high;
    }
    return value;
}

// Tracking is an integer in the character style: cut toward zero, held to
// the 32-bit range so the cut is defined.
int32_t tracking_of(KReal value) {
    if (!(value > -2.0e9f)) return -2000000000;
    if (value > 2.0e9f) return 2000000000;
    return static_cast<int32_t>(value);
}

// What the read phase found about one character. A record whose read
// failed is not written back, so a failed read never turns into zeros in
// the document.
struct Character {
    KCharStyle style;
    KPathStyle paint;
    KReal opacity;
    bool style_read;
    bool paint_read;
    bool dictionary_read;
};

void read_character(const Run& run, KTextStreamHandle stream, Character* c) {
    uint16_t code = 0;
    KFaceHandle face = nullptr;
    gTextStreamSuite->get_char(stream, &code);  // read as the host expects; the value is not used
    c->style_read = gTextStreamSuite->get_char_style(stream, &c->style) == kNoErr;
    gTextStreamSuite->get_face(stream, &face);
    c->paint_read = gTextStreamSuite->get_path_style(stream, &c->paint) == kNoErr;
    c->dictionary_read = gTextStreamSuite->get_char_dictionary(stream, run.dictionary) == kNoErr;
    // A character that does not say how opaque it is, is opaque.
    c->opacity = 1.0f;
    if (c->dictionary_read && gDictionarySuite->get_real_entry(run.dictionary, run.opacity_key, &c->opacity) != kNoErr) {
        c->opacity = 1.0f;
    }
}

// The typographic contributions in order (size, shift, tracking, then the
// two scales), each with its draws.
void contributions(const Run& run, int32_t p, ObjectState* state, KReal q[kAttributeCount]) {
    const KReal reverse = run.p->reverse_order == 1 ? 1.0f : 0.0f;
    for (int32_t i = kSize; i <= kTracking; ++i) {
        q[i] = table_a(run.attributes[i].method, run.attributes[i].amount, p, run.pulse, &state->counter[i]);
    }
    for (int32_t i = kHorizontal; i <= kVertical; ++i) {
        q[i] = table_b(run.attributes[i].method, run.attributes[i].amount, p, run.pulse, reverse, &state->counter[i]);
    }
}

void combine_all(const Run& run, const KReal q[kAttributeCount], KCharStyle* s) {
    s->font_size = combine(run.attributes[kSize], q[kSize], s->font_size);
    s->baseline_shift = combine(run.attributes[kShift], q[kShift], s->baseline_shift);
    s->tracking = tracking_of(combine(run.attributes[kTracking], q[kTracking], real_of(s->tracking)));
    s->horizontal_scale = combine(run.attributes[kHorizontal], q[kHorizontal], s->horizontal_scale);
    s->vertical_scale = combine(run.attributes[kVertical], q[kVertical], s->vertical_scale);
}

// One draw and the face at trunc(r x font count) set on the character; a
// face the host does not give is not set.
void set_random_face(const Run& run, KTextStreamHandle stream) {
    int32_t index = static_cast<int32_t>(std::trunc(shell_draw() * real_of(run.p->font_count)));
    if (index < 0) index = 0;
    KFaceHandle face = nullptr;
    if (gTextFaceStyleSuite->get_nth_face(index, &face) == kNoErr && face != nullptr) {
        gTextStreamSuite->set_face(stream, face);
    }
}

// The write phase, in the host's order.
void write_character(const Run& run, KTextStreamHandle stream, int32_t offset, int32_t direction,
                     const Character& c, int32_t* span_value, int16_t* span_state) {
    gTextStreamSuite->set_position(stream, offset, direction);
    gTextStreamSuite->set_span(stream, span_value);
    if (c.style_read) gTextStreamSuite->set_char_style(stream, &c.style);
    if (c.dictionary_read) {
        gDictionarySuite->set_real_entry(run.dictionary, run.opacity_key, c.opacity);
        gTextStreamSuite->apply_char_dictionary(stream, run.dictionary);
    }
    if (run.p->random_font == 1) set_random_face(run, stream);
    if (c.paint_read) gTextStreamSuite->set_path_style(stream, &c.paint);
    gTextStreamSuite->end_span(stream, span_value, span_state);
    gTextStreamSuite->set_position(stream, offset, direction);
}

// Visit k of a text of n characters. Answers false when the stream cannot
// reach the character (the object's visits end there).
bool visit(const Run& run, KTextStreamHandle stream, int32_t k, int32_t n, ObjectState* state) {
    const bool reverse = run.p->reverse_order == 1;
    const int32_t direction = reverse ? 1 : -1;
    const int32_t p = reverse ? k : n - 1 - k;
    const int32_t offset = reverse ? -k : p;
    if (gTextStreamSuite->set_position(stream, offset, direction) == kTextOutOfRangeErr) return false;

    int32_t span_value = 1;
    int16_t span_state = 0;
    gTextStreamSuite->begin_span(stream, &span_value, &span_state);
    gTextStreamSuite->set_position(stream, offset, direction);
    Character c{};
    read_character(run, stream, &c);

    KReal q[kAttributeCount];
    contributions(run, p, state, q);
    glyphstorm_paint_step(&run.paint, p, n, &c.paint, &c.opacity);
    combine_all(run, q, &c.style);
    glyphstorm_clamp_paint(&c.paint, &c.opacity);
    write_character(run, stream, offset, direction, c, &span_value, &span_state);
    return true;
}

// The number of characters: offsets 0, -1, -2, ... in direction +1 until
// the reported position repeats, at most kMaxCharacters positionings. A
// position that cannot be read counts as a repeat, and the answer is held
// to 0..kMaxCharacters whatever the host reports.
int32_t count_characters(KTextStreamHandle stream) {
    int32_t pos = 0;
    int32_t last = -1;
    do {
        gTextStreamSuite->set_position(stream, pos, 1);
        int32_t cur = last;
        if (gTextStreamSuite->get_position(stream, 1, &cur) != kNoErr) cur = last;
        if (cur == last) break;
        pos = pos - 1;
        last = cur;
    } while (pos > -kMaxCharacters);
    const int64_t n = 1 - static_cast<int64_t>(last);
    if (n < 0) return 0;
    return n > kMaxCharacters ? kMaxCharacters : static_cast<int32_t>(n);
}

// Walk one text object: skipped when the host says it cannot be walked; a
// failing query, open or close ends the run with its code.
KResult walk_text(const Run& run, KArtHandle text) {
    KBool locked = 0;
    KResult result = gTextStreamSuite->is_text_locked(text, kCharacterMode, &locked);
    if (result != kNoErr) return result;
    if (locked != 0) return kNoErr;
    KTextStreamHandle stream = nullptr;
    result = gTextStreamSuite->open_stream(text, kCharacterMode, &stream);
    if (result != kNoErr) return result;

    const int32_t n = count_characters(stream);
    ObjectState state{};
    for (int32_t k = 0; k < n; ++k) {
        if (!visit(run, stream, k, n, &state)) break;
    }
    return gTextStreamSuite->close_stream(stream);
}

KResult walk_selection(const Run& run) {
    for (int32_t i = shell_globals()->selection_count - 1; i >= 0; --i) {
        KArtHandle text = shell_selection_entry(i);
        if (text == nullptr) continue;
        const KResult result = walk_text(run, text);
        if (result != kNoErr) return result;
    }
    return kNoErr;
}

// A fresh run: the selection list when none is held (a failed or empty
// collection walks nothing), the run's dictionary and swatch count, the run
// values, the walk; the dictionary is released on every path.
KResult restyle_text(void* block) {
    const GlyphstormParameters& p = *static_cast<const GlyphstormParameters*>(block);
    const bool listed = shell_selection_ensure();
    KDictionaryHandle dictionary = nullptr;
    KDictKey opacity_key = nullptr;
    int32_t swatch_count = 0;
    gDictionarySuite->create_dictionary(&dictionary);
    gDictionarySuite->get_key("Opacity", &opacity_key);
    gSwatchListSuite->count_swatches(nullptr, &swatch_count);

    Run run = prepare_run(p, swatch_count);
    run.dictionary = dictionary;
    run.opacity_key = opacity_key;
    const KResult result = listed ? walk_selection(run) : kNoErr;
    if (dictionary != nullptr) gDictionarySuite->release_dictionary(dictionary);
    return result;
}

}  // namespace

KResult glyphstorm_generate(void* block) { return shell_generation_run(block, restyle_text); }
