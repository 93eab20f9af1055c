#pragma once
// The widths of the charts' texts as Pango sets them in the charts' font. Words are measured
// once each and a text is its words and the blanks between them: names and dates repeat their
// words, and a wall chart has a great many of them.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace exchange {

inline constexpr const char* chartFontFamily = "DejaVu Sans";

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

  private:
    double wordWidth(std::string_view word, bool bold);

    struct Pango;
    std::unique_ptr<Pango> pango_;
    // Looked up by a view of the word, without making a string of it.
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const {
            return std::hash<std::string_view>()(word);
        }
    };
    std::unordered_map<std::string, double, WordHash, std::equal_to<>> widths_[2];  // per point
    double ascentPerPoint_ = 0.8, descentPerPoint_ = 0.2;
};

}  // namespace exchange
