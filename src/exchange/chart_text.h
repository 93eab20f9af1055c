#pragma once
// The charts' texts as Pango shapes them in the charts' font: their widths, and the glyphs that
// set them. Words are shaped once each and a text is its words and the blanks between them:
// names and dates repeat their words, and a wall chart has a great many of them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _cairo_font_face;
struct _cairo_font_options;
struct _PangoContext;

namespace exchange {

inline constexpr const char* chartFontFamily = "DejaVu Sans";

// Glyphs set at their places, with the text they stand for, as a PDF keeps it for copying.
struct SetGlyphs {
    struct Glyph {
        unsigned long index;
        double x, y;
    };
    struct Cluster {
        int bytes, glyphs;  // of the text and of the glyphs, in order
    };
    std::string text;
    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
};

// Text set as the meter measures it: 72 units an inch, no hinting, positions not rounded, so
// widths grow in proportion to the size. The options are new; the caller destroys them.
_cairo_font_options* unhintedFontOptions();
void setUnhintedText(_PangoContext* context);

class TextMeter {
  public:
    TextMeter();
    ~TextMeter();
    TextMeter(const TextMeter&) = delete;
    TextMeter& operator=(const TextMeter&) = delete;

    // In points, for a font of `size` points.
    double width(std::string_view utf8, double size, bool bold);
    // The height of a line from its top to its baseline, and below it, in points.
    double ascent(double size) const { return size * ascentPerPoint_; }
    double descent(double size) const { return size * descentPerPoint_; }

    // Adds the glyphs of the text set from (x, baseline) at `size` points; false, with nothing
    // added, when a letter of it needs a font other than the charts' own (then set it whole
    // with Pango's layout).
    bool setGlyphs(std::string_view utf8, double size, bool bold, double x, double baseline,
                   SetGlyphs& into);
    // The charts' font, for setting the glyphs with Cairo.
    _cairo_font_face* fontFace(bool bold) const;

  private:
    // A word at one point: its advance and, when the charts' font has every letter of it, its
    // glyphs from its start.
    struct Word {
        double width = 0;
        bool inFont = false;
        std::uint32_t firstGlyph = 0, glyphCount = 0;      // in glyphs_
        std::uint32_t firstCluster = 0, clusterCount = 0;  // in clusters_
    };
    const Word& word(std::string_view text, bool bold);

    struct Pango;
    std::unique_ptr<Pango> pango_;
    // Looked up by a view of the word, without making a string of it.
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const {
            return std::hash<std::string_view>()(word);
        }
    };
    std::unordered_map<std::string, Word, WordHash, std::equal_to<>> words_[2];  // plain, bold
    // The words' glyphs and clusters, one after another, in one block each.
    std::vector<SetGlyphs::Glyph> glyphs_;
    std::vector<SetGlyphs::Cluster> clusters_;
    double ascentPerPoint_ = 0.8, descentPerPoint_ = 0.2;
};

}  // namespace exchange
