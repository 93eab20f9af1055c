/*
 * Measures texts and places their glyphs by shaping words at one fixed size and scaling the
 * results. A text is split at its blanks, and each word is looked up in a cache for its weight; a
 * new one is shaped with HarfBuzz, or measured with a Pango layout when the font lacks a letter.
 * Advances, glyphs and clusters are stored for a size of one point, so a width is a sum times the
 * size, and setting a text is a copy of stored glyphs moved to their places. The cache fills
 * during both calls, so a meter is changed even by measuring.
 */
#include "exchange/chart_text.h"

#include <hb.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <vector>

namespace exchange {

namespace {

// Sizes are measured at this many points and scaled: without hinting, Pango's widths grow in
// proportion to the size.
constexpr double measuredSize = 100;

}  // namespace

// With metrics hinting on, advances would be rounded to whole device units and no longer scale
// with the size.
cairo_font_options_t* unhintedFontOptions() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    return options;
}

void setUnhintedText(PangoContext* context) {
    pango_cairo_context_set_resolution(context, 72);  // a Pango point is a chart point
    cairo_font_options_t* options = unhintedFontOptions();
    pango_cairo_context_set_font_options(context, options);
    // The context keeps its own copy of the options, so this one can go.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
}

// Holds what shaping needs for both weights, index 0 plain and 1 bold. The fonts and HarfBuzz
// fonts are borrowed: each item's analysis keeps its font alive, and the font owns its HarfBuzz
// font, so the items must live as long as these are used.
struct TextMeter::Pango {
    PangoContext* context = nullptr;
    PangoLayout* layouts[2] = {nullptr, nullptr};  // plain, bold
    PangoFont* fonts[2] = {nullptr, nullptr};
    PangoItem* items[2] = {nullptr, nullptr};  // the charts' font as Pango chose it for "A"
    hb_font_t* hbFonts[2] = {nullptr, nullptr};
    hb_buffer_t* buffer = hb_buffer_create();
    // One byte for each letter of the basic plane: 0 not asked yet, 1 the font has it, 2 it has
    // not.
    std::vector<std::uint8_t> knownLetters[2] = {std::vector<std::uint8_t>(0x10000),
                                                 std::vector<std::uint8_t>(0x10000)};

    Pango() {
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        setUnhintedText(context);
        for (int bold = 0; bold < 2; ++bold) {
            PangoFontDescription* font = pango_font_description_new();
            pango_font_description_set_family(font, chartFontFamily);
            pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_font_description_set_size(font, static_cast<int>(measuredSize * PANGO_SCALE));
            layouts[bold] = pango_layout_new(context);
            pango_layout_set_font_description(layouts[bold], font);
            // Itemizing takes its font from the context, so the description must be set there
            // first. The layouts have descriptions of their own and are not affected when the next
            // round changes it.
            pango_context_set_font_description(context, font);
            GList* itemized = pango_itemize(context, "A", 0, 1, nullptr, nullptr);
            items[bold] = static_cast<PangoItem*>(itemized->data);
            // Frees the list but not the item in it, which is kept until the destructor.
            g_list_free(itemized);
            fonts[bold] = items[bold]->analysis.font;
            hbFonts[bold] = pango_font_get_hb_font(fonts[bold]);
            pango_font_description_free(font);
        }
    }
    ~Pango() {
        for (PangoItem* item : items) pango_item_free(item);
        hb_buffer_destroy(buffer);
        for (PangoLayout* layout : layouts) g_object_unref(layout);
        g_object_unref(context);
    }

    // Whether the font has the letter, asked once for each letter of the basic plane.
    bool hasLetter(gunichar letter, int weight) {
        // Letters beyond the basic plane have no place in the table, so the font is asked every
        // time.
        if (letter >= knownLetters[weight].size())
            return pango_font_has_char(fonts[weight], letter);
        std::uint8_t& known = knownLetters[weight][letter];
        if (known == 0) known = pango_font_has_char(fonts[weight], letter) ? 1 : 2;
        return known == 1;
    }

    // The word must be valid UTF-8, as the GLib calls decode it without checking. An empty word
    // counts as in the font.
    bool inFont(std::string_view word, int weight) {
        for (const char* at = word.data(); at < word.data() + word.size();
             at = g_utf8_next_char(at))
            if (!hasLetter(g_utf8_get_char(at), weight)) return false;
        return true;
    }

    // A word at the measured size. One whose every letter the font has is shaped with it
    // directly, as a layout of it would be; another is laid out whole, so that Pango finds the
    // fonts for the letters this one lacks.
    void shape(std::string_view text, bool bold, double& width, bool& shaped,
               std::vector<SetGlyphs::Glyph>& glyphList,
               std::vector<SetGlyphs::Cluster>& clusters) {
        const int weight = bold ? 1 : 0;
        // When this is false no glyphs or clusters are added and the width comes from the layout
        // alone.
        shaped = inFont(text, weight);
        if (!shaped) {
            double ascent = 0, descent = 0;
            measure(text, bold, width, ascent, descent);
            return;
        }
        // Shaped by HarfBuzz with the font Pango chose, as Pango's own shaping does, without
        // its setting up for each text.
        const int length = static_cast<int>(text.size());
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf8(buffer, text.data(), length, 0, length);
        // Set before the guess, which fills in only what is still unset, here the script and the
        // language. Left to right also makes the cluster values rise along the glyphs, as the
        // search for the next cluster below expects.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(hbFonts[weight], buffer, nullptr, 0);
        unsigned int count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        double x = 0;
        for (unsigned int at = 0; at < count; ++at) {
            // HarfBuzz gives positions in Pango units with y upward; y is negated because Cairo's
            // runs downward.
            glyphList.push_back({infos[at].codepoint, (x + positions[at].x_offset) / PANGO_SCALE,
                                 -static_cast<double>(positions[at].y_offset) / PANGO_SCALE});
            x += positions[at].x_advance;
            // A glyph that starts a cluster: the cluster's bytes run to the next one's start.
            const unsigned int start = infos[at].cluster;
            if (at == 0 || start != infos[at - 1].cluster) {
                clusters.push_back({0, 0});
                // The last cluster runs to the end of the word. If "fi" becomes one glyph, that is
                // 2 bytes and 1 glyph; a base letter and its mark left as two glyphs share one
                // cluster with 2 glyphs.
                unsigned int next = static_cast<unsigned int>(length);
                for (unsigned int later = at + 1; later < count; ++later)
                    if (infos[later].cluster != start) {
                        next = infos[later].cluster;
                        break;
                    }
                clusters.back().bytes = static_cast<int>(next - start);
            }
            ++clusters.back().glyphs;
        }
        width = x / PANGO_SCALE;
    }

    // The advance of the text, and the line's ascent and descent, at the measured size.
    void measure(std::string_view utf8, bool bold, double& width, double& ascent,
                 double& descent) const {
        // The layout is reused, so its text is replaced at each call.
        PangoLayout* layout = layouts[bold ? 1 : 0];
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        width = static_cast<double>(logical.width) / PANGO_SCALE;
        ascent = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
        // Pango gives the baseline from the top of the layout, so what remains of the height lies
        // below it.
        descent = static_cast<double>(logical.height) / PANGO_SCALE - ascent;
    }
};

TextMeter::TextMeter() : pango_(std::make_unique<Pango>()) {
    for (auto& words : words_) words.reserve(1024);
    double width = 0, ascent = 0, descent = 0;
    // Taken from the plain font; the same ascent and descent serve bold text.
    pango_->measure("Åg", false, width, ascent, descent);
    ascentPerPoint_ = ascent / measuredSize;
    descentPerPoint_ = descent / measuredSize;
}

// Defined here because the unique_ptr needs the complete Pango type to destroy it.
TextMeter::~TextMeter() = default;

// The reference stays good while more words are added, since an unordered_map does not move its
// elements when it grows. A word measuring 250 at the measured size is kept as 2.5 and is 20 wide
// at 8 points.
const TextMeter::Word& TextMeter::word(std::string_view text, bool bold) {
    auto& known = words_[bold ? 1 : 0];
    const auto found = known.find(text);
    if (found != known.end()) return found->second;
    Word shaped;
    // Indexes, not pointers, because the shared blocks may move as they grow. The starts are noted
    // before shaping, and the counts are what shaping added.
    shaped.firstGlyph = static_cast<std::uint32_t>(glyphs_.size());
    shaped.firstCluster = static_cast<std::uint32_t>(clusters_.size());
    pango_->shape(text, bold, shaped.width, shaped.inFont, glyphs_, clusters_);
    shaped.glyphCount = static_cast<std::uint32_t>(glyphs_.size()) - shaped.firstGlyph;
    shaped.clusterCount = static_cast<std::uint32_t>(clusters_.size()) - shaped.firstCluster;
    // Kept per point: without hinting, Pango's widths grow in proportion to the size.
    shaped.width /= measuredSize;
    // Starts at this word's first glyph: the earlier ones are already scaled, and dividing them
    // again would shrink them.
    for (std::uint32_t at = shaped.firstGlyph; at < glyphs_.size(); ++at) {
        glyphs_[at].x /= measuredSize;
        glyphs_[at].y /= measuredSize;
    }
    return known.emplace(std::string(text), shaped).first->second;
}

// Calls `each` with every word of the text and whether a blank comes before it.
template <typename Each>
void forEachWord(std::string_view utf8, Each each) {
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t blank = utf8.find(' ', start);
        // Without a further blank the length is larger than what is left, and substr cuts it at
        // the end. "a  b" gives "a", an empty word and "b", the last two with a blank before them;
        // an empty text gives one empty word.
        each(utf8.substr(start, blank - start), !first);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
}

double TextMeter::width(std::string_view utf8, double size, bool bold) {
    double perPoint = 0;
    forEachWord(utf8, [&](std::string_view text, bool blankBefore) {
        // Every blank is counted, also in a run or at either end, because the empty words between
        // blanks report theirs too.
        if (blankBefore) perPoint += word(" ", bold).width;
        if (!text.empty()) perPoint += word(text, bold).width;
    });
    return perPoint * size;
}

bool TextMeter::setGlyphs(std::string_view utf8, double size, bool bold, double x, double baseline,
                          SetGlyphs& into) {
    bool inFont = true;
    // A first pass over the whole text, so that a letter missing from a late word is found before
    // anything is added to `into`. The words it shapes are then in the cache for the second pass.
    forEachWord(utf8, [&](std::string_view text, bool) {
        inFont = inFont && (text.empty() || word(text, bold).inFont);
    });
    if (!inFont || !word(" ", bold).inFont) return false;
    into.text += utf8;
    forEachWord(utf8, [&](std::string_view text, bool blankBefore) {
        // The blank goes before its word, so glyphs and clusters follow the order of the bytes
        // just added to `into.text`.
        for (const Word* part : {blankBefore ? &word(" ", bold) : nullptr,
                                 text.empty() ? nullptr : &word(text, bold)}) {
            if (!part) continue;
            for (std::uint32_t at = 0; at < part->glyphCount; ++at) {
                const SetGlyphs::Glyph& glyph = glyphs_[part->firstGlyph + at];
                into.glyphs.push_back({glyph.index, x + glyph.x * size, baseline + glyph.y * size});
            }
            // Clusters hold counts, not positions, so they are copied as they are; with those of
            // the blanks they account for all the bytes of the text.
            into.clusters.insert(into.clusters.end(), clusters_.begin() + part->firstCluster,
                                 clusters_.begin() + part->firstCluster + part->clusterCount);
            // Moves on by the advance, so the next part starts where this one ends.
            x += part->width * size;
        }
    });
    return true;
}

// The face is borrowed from Pango's font: the caller must not destroy it, and must take a
// reference to keep it beyond the meter. It carries no size, so the caller sets the one given to
// setGlyphs.
_cairo_font_face* TextMeter::fontFace(bool bold) const {
    PangoFont* font = pango_->fonts[bold ? 1 : 0];
    return cairo_scaled_font_get_font_face(
        pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
}

}  // namespace exchange
