/*
 * Writes a laid-out scene to an SVG, PDF or PNG file. writeChart picks the writer: the SVG is made
 * as text, while PNG and PDF share drawScene, which paints lines, then boxes, then texts on a
 * cairo context, so later kinds cover earlier ones. Cairo's bytes stream through writeToFile into
 * an AtomicFileWriter, which commitOrFail commits only after both cairo and the file report
 * success. The ChartWritten handed back carries the scale, the page or pixel counts and any error.
 */
#include "exchange/chart_files.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "exchange/chart_text.h"
#include "exchange/conversion_files.h"
#include "platform/dos_files.h"

namespace exchange {
namespace {

// Cairo's PDF pages are measured in points, 72 to an inch of 25.4 mm, so a millimetre is about
// 2.83 points and the page margin about 34.
constexpr double millimetre = 72 / 25.4;
constexpr double pageMargin = 12 * millimetre;
constexpr double pasteOverlap = 10 * millimetre;  // what two neighbouring pages both show
constexpr double largestPdfPage = 14400;          // points a side that PDF readers show
constexpr int mostPages = 1000;
constexpr double pngPixelsPerPoint = 2;
constexpr double largestPngSide = 16000;
constexpr double mostPngPixels = 50e6;
constexpr double smallestPngText = 1.5;  // pixels; smaller text shows as nothing
// Points of a page: PDF readers enlarge 64 times at the most, and a text this small stays too
// small to read at that.
constexpr double smallestPdfText = 0.1;
// Points of a page: a reader draws every line at least a device pixel wide, so lines and
// outlines far thinner than that would paint over the boxes of a chart seen whole.
constexpr double smallestPdfOutline = 0.01;

// Cairo calls this for each piece of output, with the AtomicFileWriter as closure. An error
// returned here stays in cairo's status, which the writers look at when the output is finished.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    auto* file = static_cast<platform::AtomicFileWriter*>(closure);
    return file->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void setColour(cairo_t* cairo, ChartColour colour) {
    cairo_set_source_rgb(cairo, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

// Sets the scene's texts as the text meter measured them: 72 units an inch, no hinting.
class TextSetter {
  public:
    explicit TextSetter(cairo_t* cairo) : cairo_(cairo), layout_(pango_cairo_create_layout(cairo)) {
        // The context is changed behind the layout's back, so the layout must be told, or it could
        // go on using what it worked out with the old settings.
        setUnhintedText(pango_layout_get_context(layout_));
        pango_layout_context_changed(layout_);
        font_ = pango_font_description_new();
        pango_font_description_set_family(font_, chartFontFamily);
    }
    ~TextSetter() {
        pango_font_description_free(font_);
        g_object_unref(layout_);
    }

    void set(const SceneText& text, std::string_view utf8) {
        // The font is set again only when the look changes. The starting size of -1 matches no
        // real text, so the first one always sets it.
        if (text.size != size_ || text.bold != bold_) {
            size_ = text.size;
            bold_ = text.bold;
            pango_font_description_set_weight(font_,
                                              bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_font_description_set_size(font_, static_cast<int>(size_ * PANGO_SCALE));
            pango_layout_set_font_description(layout_, font_);
        }
        pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
        const double baseline =
            static_cast<double>(pango_layout_get_baseline(layout_)) / PANGO_SCALE;
        setColour(cairo_, text.colour);
        // Pango draws a layout from its top left corner, while the scene places texts by their
        // baseline. The layout's own baseline is taken off: for a text at 100 whose baseline lies
        // 9 below its top, drawing starts at 91.
        cairo_move_to(cairo_, text.x, text.baseline - baseline);
        pango_cairo_show_layout(cairo_, layout_);
    }

  private:
    cairo_t* cairo_;
    PangoLayout* layout_;
    PangoFontDescription* font_;
    float size_ = -1;
    bool bold_ = false;
};

// The texts of one size, weight and colour, set in one go: a PDF takes each call as an
// operation of its own, and a chart has hundreds of thousands of texts.
class GlyphBatches {
  public:
    GlyphBatches(cairo_t* cairo, TextMeter& meter) : cairo_(cairo), meter_(meter), setter_(cairo) {}

    // Files a text under the batch of its look, opening one at need. A text that the meter cannot
    // turn into glyphs is drawn at once by setter_, and so comes before the batched ones, which
    // wait for show.
    void add(const Scene& scene, const SceneText& text) {
        auto batch = std::find_if(batches_.begin(), batches_.end(), [&](const Batch& known) {
            return known.size == text.size && known.bold == text.bold &&
                   known.colour.red == text.colour.red && known.colour.green == text.colour.green &&
                   known.colour.blue == text.colour.blue;
        });
        if (batch == batches_.end())
            batch = batches_.insert(batches_.end(), {text.size, text.bold, text.colour, {}});
        if (!meter_.setGlyphs(scene.textOf(text), text.size, text.bold, text.x, text.baseline,
                              batch->glyphs))
            setter_.set(text, scene.textOf(text));
    }

    // Draws and empties the batches. The glyphs already carry places in the scene, as add passed
    // the text's position to the meter, so nothing is moved here; the font options are unhinted so
    // that the shapes agree with those places.
    void show() {
        cairo_font_options_t* options = unhintedFontOptions();
        cairo_set_font_options(cairo_, options);
        cairo_font_options_destroy(options);
        std::vector<cairo_glyph_t> glyphs;
        std::vector<cairo_text_cluster_t> clusters;
        for (const Batch& batch : batches_) {
            if (batch.glyphs.glyphs.empty()) continue;
            glyphs.clear();
            clusters.clear();
            for (const SetGlyphs::Glyph& glyph : batch.glyphs.glyphs)
                glyphs.push_back({glyph.index, glyph.x, glyph.y});
            for (const SetGlyphs::Cluster& cluster : batch.glyphs.clusters)
                clusters.push_back({cluster.bytes, cluster.glyphs});
            cairo_set_font_face(cairo_, meter_.fontFace(batch.bold));
            cairo_set_font_size(cairo_, batch.size);
            setColour(cairo_, batch.colour);
            // The UTF-8 text and the clusters go along with the glyphs so that a PDF can map them
            // back to characters, for searching and copying. The clusters must cover exactly the
            // bytes and glyphs given, or cairo refuses the call.
            cairo_show_text_glyphs(cairo_, batch.glyphs.text.data(),
                                   static_cast<int>(batch.glyphs.text.size()), glyphs.data(),
                                   static_cast<int>(glyphs.size()), clusters.data(),
                                   static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
        }
        batches_.clear();
    }

  private:
    struct Batch {
        float size;
        bool bold;
        ChartColour colour;
        SetGlyphs glyphs;
    };
    cairo_t* cairo_;
    TextMeter& meter_;
    TextSetter setter_;
    std::vector<Batch> batches_;
};

bool sameColour(ChartColour a, ChartColour b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The lines of each colour and width as one path: a PDF takes each stroke as an
// operation of its own.
void drawLines(cairo_t* cairo, const Scene& scene, const ChartRect& visible, double thinnest) {
    // Each pass takes the first line not yet drawn as its style and gathers every later line like
    // it. Widths 1, 2, 1 in one colour make two strokes: the first and third lines, then the
    // second.
    std::vector<bool> drawn(scene.lines.size(), false);
    for (std::size_t first = 0; first < scene.lines.size(); ++first) {
        if (drawn[first]) continue;
        const SceneLine& style = scene.lines[first];
        // Such a line may stay unmarked: a group takes only equal widths, so no thicker group can
        // pick it up, and it is passed over here when its own turn comes.
        if (style.width < thinnest) continue;
        for (std::size_t at = first; at < scene.lines.size(); ++at) {
            const SceneLine& line = scene.lines[at];
            if (drawn[at] || !sameColour(line.colour, style.colour) || line.width != style.width)
                continue;
            // Marked before the test of visibility, so that a line outside the view does not start
            // another pass over the list.
            drawn[at] = true;
            if (!scene.extentOf(line).meets(visible)) continue;
            for (std::uint32_t point = 0; point < line.pointCount; ++point) {
                const ChartPoint& place = scene.points[line.firstPoint + point];
                (point == 0 ? cairo_move_to : cairo_line_to)(cairo, place.x, place.y);
            }
        }
        setColour(cairo, style.colour);
        cairo_set_line_width(cairo, style.width);
        cairo_stroke(cairo);
    }
}

// The least a text's size and a line's or an outline's width must be to be drawn, in the
// scene's points.
struct Smallest {
    double text = 0, outline = 0;
};

void fillAndStroke(cairo_t* cairo, const SceneBox& style, double smallestOutline) {
    setColour(cairo, style.fill);
    // Both ways out leave cairo's path empty, which the next look relies on. The plain fill uses
    // the path up; with an outline, the fill preserves it and the stroke uses it up.
    if (style.strokeWidth <= 0 || style.strokeWidth < smallestOutline) {
        cairo_fill(cairo);
        return;
    }
    cairo_fill_preserve(cairo);
    setColour(cairo, style.stroke);
    cairo_set_line_width(cairo, style.strokeWidth);
    cairo_stroke(cairo);
}

// Boxes that lie apart as one path for each look; boxes that may overlap in runs of one look,
// in order.
void drawBoxes(cairo_t* cairo, const Scene& scene, const ChartRect& visible,
               double smallestOutline) {
    auto sameLook = [](const SceneBox& a, const SceneBox& b) {
        return sameColour(a.fill, b.fill) && sameColour(a.stroke, b.stroke) &&
               a.strokeWidth == b.strokeWidth;
    };
    // Looks in the order A, B, A make two paths when the boxes lie apart, both A's and then B.
    // When they may overlap they make three, since the second A may have to cover B.
    std::vector<bool> drawn(scene.boxes.size(), false);
    for (std::size_t first = 0; first < scene.boxes.size(); ++first) {
        if (drawn[first]) continue;
        const SceneBox& style = scene.boxes[first];
        for (std::size_t at = first; at < scene.boxes.size(); ++at) {
            const SceneBox& box = scene.boxes[at];
            // Boxes that may overlap keep their order: a run of one look at a time, which
            // looks the same as one by one, since a box drawn over another of its look lies
            // inside it.
            if (!sameLook(box, style)) {
                if (scene.boxesApart) continue;
                break;
            }
            if (drawn[at]) continue;
            drawn[at] = true;
            if (box.rect.meets(visible))
                cairo_rectangle(cairo, box.rect.x, box.rect.y, box.rect.width, box.rect.height);
        }
        fillAndStroke(cairo, style, smallestOutline);
    }
}

// What of the scene meets `visible`, in the scene's points, but texts and box outlines smaller
// than `smallest`.
void drawScene(cairo_t* cairo, const Scene& scene, const ChartRect& visible,
               const Smallest& smallest, TextMeter& meter) {
    // Square caps run half a line's width past each end, so separate lines that meet at a corner
    // close it without a notch.
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_SQUARE);
    drawLines(cairo, scene, visible, smallest.outline);
    drawBoxes(cairo, scene, visible, smallest.outline);
    GlyphBatches batches(cairo, meter);
    for (const SceneText& text : scene.texts)
        if (text.size >= smallest.text && scene.extentOf(text).meets(visible))
            batches.add(scene, text);
    batches.show();
}

// The file's own reason goes first, because cairo knows of a failed write only as a general write
// error.
std::string cairoFailure(cairo_status_t status, const platform::AtomicFileWriter& file) {
    if (!file.failure().empty()) return file.failure();
    return cairo_status_to_string(status);
}

// The order of the tests matters: commit is tried only when cairo and the file are both without
// error, so a chart cut short is not committed. The reason is read after that, and so includes a
// failed commit.
ChartWritten commitOrFail(ChartWritten written, cairo_status_t status,
                          platform::AtomicFileWriter& file, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS || !file.ok() || !file.commit())
        written.error = "cannot write " + path + ": " + cairoFailure(status, file);
    return written;
}

ChartWritten writeSvg(const Scene& scene, const std::string& path, const ChartOutput& output) {
    FileError error;
    ChartWritten written;
    if (!writeWholeFile(path, svgOfScene(scene, output.title), error))
        written.error = error.message;
    return written;
}

ChartWritten writePng(const Scene& scene, const std::string& path, TextMeter& meter) {
    ChartWritten written;
    double perPoint = pngPixelsPerPoint;
    // An empty scene still counts as a point each way, which keeps the divisions below from
    // dividing by zero.
    const double width = std::max(scene.width, 1.0), height = std::max(scene.height, 1.0);
    // The tightest of four limits sets the pixels per point. A chart of 10000 by 10000 points
    // would be allowed 1.6 by its sides, but the pixel count allows only the root of 0.5, about
    // 0.707, so the picture is 7072 pixels a side.
    perPoint = std::min({perPoint, largestPngSide / width, largestPngSide / height,
                         std::sqrt(mostPngPixels / (width * height))});
    written.scale = perPoint;
    written.pixelWidth = std::max(1, static_cast<int>(std::ceil(width * perPoint)));
    written.pixelHeight = std::max(1, static_cast<int>(std::ceil(height * perPoint)));
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, written.pixelWidth, written.pixelHeight);
    cairo_t* cairo = cairo_create(surface);
    // A new image surface starts out black, so the paper has to be painted white first.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_scale(cairo, perPoint, perPoint);
    // The text limit is turned from pixels into scene points: at half a pixel a point, texts under
    // 3 points are left out. The outline limit of 0 keeps even the thinnest lines.
    drawScene(cairo, scene, {0, 0, width, height}, {smallestPngText / perPoint, 0}, meter);
    cairo_destroy(cairo);
    platform::AtomicFileWriter file{platform::HostPath{path}};
    const cairo_status_t status =
        file.ok() ? cairo_surface_write_to_png_stream(surface, writeToFile, &file)
                  : CAIRO_STATUS_WRITE_ERROR;
    cairo_surface_destroy(surface);
    return commitOrFail(written, status, file, path);
}

// The marks of one page of a chart spread over pages: corner marks outside the printed
// area, dashed lines where the neighbouring pages' parts begin, and the page's place.
void drawPageMarks(cairo_t* cairo, const Paper& paper, int row, int column,
                   const ChartWritten& layout) {
    const double left = pageMargin, top = pageMargin;
    const double right = paper.width - pageMargin, bottom = paper.height - pageMargin;
    const double mark = 6 * millimetre, off = 2 * millimetre;
    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_set_line_width(cairo, 0.3);
    for (double x : {left, right})
        for (double y : {top, bottom}) {
            const double outX = x == left ? -1 : 1, outY = y == top ? -1 : 1;
            cairo_move_to(cairo, x + outX * off, y);
            cairo_line_to(cairo, x + outX * (off + mark), y);
            cairo_move_to(cairo, x, y + outY * off);
            cairo_line_to(cairo, x, y + outY * (off + mark));
        }
    cairo_stroke(cairo);
    const double dashes[] = {3, 3};
    cairo_set_dash(cairo, dashes, 2, 0);
    // Neighbouring pages are one printed width less the overlap apart, so the next page's part
    // begins this far from the edge. The last column and the last row have no neighbour there and
    // get no line.
    if (column + 1 < layout.columns) {
        cairo_move_to(cairo, right - pasteOverlap, top);
        cairo_line_to(cairo, right - pasteOverlap, bottom);
    }
    if (row + 1 < layout.rows) {
        cairo_move_to(cairo, left, bottom - pasteOverlap);
        cairo_line_to(cairo, right, bottom - pasteOverlap);
    }
    cairo_stroke(cairo);
    // The dash pattern stays with the context from page to page; left on, it would make the next
    // page's lines and corner marks dashed.
    cairo_set_dash(cairo, nullptr, 0, 0);
    // "B-3 (8/12)": rows by letters from A, columns by numbers from 1.
    std::string place;
    // Letters have no zero, hence the -1 on each carry: row 25 is "Z", row 26 is "AA" and row 27
    // is "AB".
    for (int number = row;; number = number / 26 - 1) {
        place.insert(place.begin(), static_cast<char>('A' + number % 26));
        if (number < 26) break;
    }
    place += "-" + std::to_string(column + 1) + " (" +
             std::to_string(row * layout.columns + column + 1) + "/" +
             std::to_string(layout.pages) + ")";
    SceneText label{left, paper.height - pageMargin / 2 + 3, 0, 0, 8, 0, false, {}};
    TextSetter(cairo).set(label, place);
}

ChartWritten writePdf(const Scene& scene, const std::string& path, const ChartOutput& output,
                      TextMeter& meter) {
    ChartWritten written;
    const double width = std::max(scene.width, 1.0), height = std::max(scene.height, 1.0);
    double pageWidth = width, pageHeight = height, printableWidth = width, printableHeight = height;
    double origin = 0;
    if (output.paper) {
        pageWidth = output.paper->width;
        pageHeight = output.paper->height;
        printableWidth = pageWidth - 2 * pageMargin;
        printableHeight = pageHeight - 2 * pageMargin;
        origin = pageMargin;
        // First tries the whole chart on one sheet; this scale may still be above 1 for a small
        // chart.
        written.scale = std::min(printableWidth / width, printableHeight / height);
        if (written.scale * output.smallestText < 6) {
            // Too small to read on one sheet: at the scale that sets the names at 6 points,
            // over as many sheets as that takes.
            written.scale = 6 / output.smallestText;
            const double stepX = printableWidth - pasteOverlap,
                         stepY = printableHeight - pasteOverlap;
            // Pages that overlap cover one step each plus a single overlap, which is why the
            // overlap is taken off before dividing. With names of 8 points on upright A4, a chart
            // of 2000 by 1500 points gets the scale 0.75 and measures 1500 by 1125; the steps are
            // about 499 and 746, which gives 3 columns and 2 rows. A side shorter than the overlap
            // would give none, so 1 is the least.
            written.columns = std::max(
                1, static_cast<int>(std::ceil((width * written.scale - pasteOverlap) / stepX)));
            written.rows = std::max(
                1, static_cast<int>(std::ceil((height * written.scale - pasteOverlap) / stepY)));
            // Multiplied as doubles, since the product of two large counts could overflow an int.
            // Too many pages end the export here, before the output file is opened.
            const double pages = static_cast<double>(written.columns) * written.rows;
            if (pages > mostPages) {
                written.error = "the chart needs " + std::to_string(static_cast<long long>(pages)) +
                                " pages of " + output.paper->name +
                                " to set its names at 6 points: choose a larger paper or fewer "
                                "generations";
                return written;
            }
        }
        // A chart on a single sheet is not enlarged: a fitting scale of 1.8 becomes 1. A chart
        // over several sheets keeps the scale that its names need.
        if (written.columns == 1 && written.rows == 1) written.scale = std::min(written.scale, 1.0);
    } else {
        // Without a paper the page takes the chart's own size, shrunk only when a side passes the
        // limit: 28800 points wide gives the scale 0.5.
        written.scale = std::min({1.0, largestPdfPage / width, largestPdfPage / height});
        pageWidth = printableWidth = width * written.scale;
        pageHeight = printableHeight = height * written.scale;
    }
    written.pages = written.columns * written.rows;
    // The surface writes through a pointer to this writer until it is finished, so the writer has
    // to outlive it.
    platform::AtomicFileWriter file{platform::HostPath{path}};
    if (!file.ok()) return commitOrFail(written, CAIRO_STATUS_WRITE_ERROR, file, path);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(writeToFile, &file, pageWidth, pageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, output.title.c_str());
    cairo_t* cairo = cairo_create(surface);
    const double stepX = printableWidth - (written.columns > 1 ? pasteOverlap : 0);
    const double stepY = printableHeight - (written.rows > 1 ? pasteOverlap : 0);
    // A chart that fits stands in the middle of its sheet.
    const double centreX = written.columns == 1 ? (printableWidth - width * written.scale) / 2 : 0;
    const double centreY = written.rows == 1 ? (printableHeight - height * written.scale) / 2 : 0;
    for (int row = 0; row < written.rows; ++row)
        for (int column = 0; column < written.columns; ++column) {
            // The clip, shift and scale hold for one page's drawing. Restoring brings back plain
            // page coordinates for drawPageMarks and for the next page.
            cairo_save(cairo);
            cairo_rectangle(cairo, origin, origin, printableWidth, printableHeight);
            cairo_clip(cairo);
            // Shifting comes before scaling, so the offsets are in page points. Each column moves
            // the chart one step further left and each row one step further up, which brings that
            // page's part into the clipped area.
            cairo_translate(cairo, origin + centreX - column * stepX,
                            origin + centreY - row * stepY);
            cairo_scale(cairo, written.scale, written.scale);
            // The page's window turned back into scene points, so that drawScene can pass over
            // what the clip would hide. A centred chart starts at 0 and is no larger than the
            // window, so all of it is inside.
            const ChartRect visible{column * stepX / written.scale, row * stepY / written.scale,
                                    printableWidth / written.scale,
                                    printableHeight / written.scale};
            drawScene(cairo, scene, visible,
                      {smallestPdfText / written.scale, smallestPdfOutline / written.scale}, meter);
            cairo_restore(cairo);
            // More than one page comes about only with a paper, so the paper is there to read.
            if (written.pages > 1) drawPageMarks(cairo, *output.paper, row, column, written);
            cairo_show_page(cairo);
        }
    cairo_destroy(cairo);
    // Finishing writes the rest of the PDF through writeToFile, so the status is read only after
    // it, when it includes those last writes, and before the surface is destroyed. The commit has
    // to come last.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return commitOrFail(written, status, file, path);
}

}  // namespace

// Takes the ending after the last dot, in any letter case: "Tree.PDF" is a PDF. A slash after that
// dot means that it belongs to a directory, so "charts.pdf/tree" has no format.
std::optional<ChartFormat> chartFormatOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
    std::string extension = path.substr(dot + 1);
    for (char& character : extension)
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character + 32);
    if (extension == "svg") return ChartFormat::svg;
    if (extension == "pdf") return ChartFormat::pdf;
    if (extension == "png") return ChartFormat::png;
    return std::nullopt;
}

// The digit is the row in the table of millimetres, short side first. "a4" gives a paper named
// "A4" of about 595 by 842 points, and landscape swaps the two.
std::optional<Paper> paperNamed(std::string_view name, bool landscape) {
    // A0 is a square metre, each next size half the last, the sides in the ratio 1 : root 2.
    if (name.size() != 2 || (name[0] != 'A' && name[0] != 'a') || name[1] < '0' || name[1] > '4')
        return std::nullopt;
    static constexpr double sides[5][2] = {
        {841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
    const int size = name[1] - '0';
    Paper paper{"A" + std::string(1, name[1]), sides[size][0] * millimetre,
                sides[size][1] * millimetre};
    if (landscape) std::swap(paper.width, paper.height);
    return paper;
}

ChartWritten writeChart(const Scene& scene, const std::string& path, ChartFormat format,
                        const ChartOutput& output) {
    // Declared out here so that a meter made below lives until the chart is written. A meter from
    // the caller is used as it is, and an SVG needs none.
    std::unique_ptr<TextMeter> ownMeter;
    TextMeter* meter = output.meter;
    if (!meter && format != ChartFormat::svg)
        meter = (ownMeter = std::make_unique<TextMeter>()).get();
    switch (format) {
        case ChartFormat::svg:
            return writeSvg(scene, path, output);
        case ChartFormat::png:
            return writePng(scene, path, *meter);
        case ChartFormat::pdf:
            return writePdf(scene, path, output, *meter);
    }
    return {};
}

}  // namespace exchange
