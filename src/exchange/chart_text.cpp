#include "exchange/chart_text.h"

#include <pango/pangocairo.h>

namespace exchange {

namespace {

// Sizes are measured at this many points and scaled: without hinting, Pango's widths grow in
// proportion to the size.
constexpr double measuredSize = 100;

}  // namespace

struct TextMeter::Pango {
    PangoContext* context = nullptr;
    PangoLayout* layouts[2] = {nullptr, nullptr};  // plain, bold
    PangoFont* fonts[2] = {nullptr, nullptr};
    PangoItem* items[2] = {nullptr, nullptr};  // the charts' font as Pango chose it for "A"
    PangoGlyphString* glyphs = pango_glyph_string_new();

    Pango() {
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        pango_cairo_context_set_resolution(context, 72);  // a Pango point is a chart point
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        for (int bold = 0; bold < 2; ++bold) {
            PangoFontDescription* font = pango_font_description_new();
            pango_font_description_set_family(font, chartFontFamily);
            pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_font_description_set_size(font, static_cast<int>(measuredSize * PANGO_SCALE));
            layouts[bold] = pango_layout_new(context);
            pango_layout_set_font_description(layouts[bold], font);
            pango_context_set_font_description(context, font);
            GList* itemized = pango_itemize(context, "A", 0, 1, nullptr, nullptr);
            items[bold] = static_cast<PangoItem*>(itemized->data);
            g_list_free(itemized);
            fonts[bold] = items[bold]->analysis.font;
            pango_font_description_free(font);
        }
    }
    ~Pango() {
        for (PangoItem* item : items) pango_item_free(item);
        pango_glyph_string_free(glyphs);
        for (PangoLayout* layout : layouts) g_object_unref(layout);
        g_object_unref(context);
    }

    // The advance of a word at the measured size. A word whose every letter the font has is
    // shaped with it directly, as a layout of it would be; another is laid out whole, so that
    // Pango finds the fonts for the letters this one lacks.
    double advance(std::string_view word, bool bold) const {
        const int weight = bold ? 1 : 0;
        bool covered = true;
        for (const char* at = word.data(); covered && at < word.data() + word.size();
             at = g_utf8_next_char(at))
            covered = pango_font_has_char(fonts[weight], g_utf8_get_char(at));
        if (covered) {
            const int length = static_cast<int>(word.size());
            pango_shape_full(word.data(), length, word.data(), length, &items[weight]->analysis,
                             glyphs);
            return static_cast<double>(pango_glyph_string_get_width(glyphs)) / PANGO_SCALE;
        }
        double width = 0, ascent = 0, descent = 0;
        measure(word, bold, width, ascent, descent);
        return width;
    }

    // The advance of the text, and the line's ascent and descent, at the measured size.
    void measure(std::string_view utf8, bool bold, double& width, double& ascent,
                 double& descent) const {
        PangoLayout* layout = layouts[bold ? 1 : 0];
        pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        width = static_cast<double>(logical.width) / PANGO_SCALE;
        ascent = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
        descent = static_cast<double>(logical.height) / PANGO_SCALE - ascent;
    }
};

TextMeter::TextMeter() : pango_(std::make_unique<Pango>()) {
    double width = 0, ascent = 0, descent = 0;
    pango_->measure("Åg", false, width, ascent, descent);
    ascentPerPoint_ = ascent / measuredSize;
    descentPerPoint_ = descent / measuredSize;
}

TextMeter::~TextMeter() = default;

double TextMeter::wordWidth(std::string_view word, bool bold) {
    auto& known = widths_[bold ? 1 : 0];
    const auto found = known.find(word);
    if (found != known.end()) return found->second;
    const double width = pango_->advance(word, bold) / measuredSize;
    known.emplace(std::string(word), width);
    return width;
}

double TextMeter::width(std::string_view utf8, double size, bool bold) {
    double perPoint = 0;
    std::size_t start = 0;
    bool first = true;
    for (;;) {
        const std::size_t blank = utf8.find(' ', start);
        const std::string_view word = utf8.substr(start, blank - start);
        if (!first) perPoint += wordWidth(" ", bold);
        if (!word.empty()) perPoint += wordWidth(word, bold);
        first = false;
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return perPoint * size;
}

}  // namespace exchange
