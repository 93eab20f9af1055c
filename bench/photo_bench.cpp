// Photographs from the file to the 256 colours the screen shows: a 12-megapixel JPEG (at most
// 300 ms) and a 24-megapixel TIFF (at most 1 s), decoded, scaled and quantized, side by side
// with ImageMagick's `convert -resize 640x480 -colors 256` of the same files. The pictures are
// made by ImageMagick when the benchmark starts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "genealogy/picture_files.h"
#include "genealogy/picture_palette.h"

namespace {

struct Pictures {
    bench::ScratchDirectory scratch{"photo-bench"};
    std::string jpeg = (scratch.path() / "photo12.jpg").string();
    std::string tiff = (scratch.path() / "scan24.tif").string();
    std::string out = (scratch.path() / "out.png").string();

    Pictures() {
        // Smooth colours with fine detail, as a photograph has: a plasma with noise.
        const std::string make =
            "convert -size 4000x3000 -seed 7 plasma:fractal -attenuate 0.3 "
            "+noise Gaussian -quality 90 ";
        if (std::system((make + jpeg).c_str()) != 0) std::abort();
        if (std::system(("convert -size 6000x4000 -seed 8 plasma:fractal -compress none " + tiff)
                            .c_str()) != 0)
            std::abort();
    }
};

const Pictures& pictures() {
    static const Pictures made;
    return made;
}

// The process's largest resident memory so far, in bytes.
double peakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

// The counter per_decoded_picture: the memory the process grew by at its peak, for the bytes of
// the picture decoded whole at four bytes a pixel. It is measured on the first run, before any
// other picture was read.
void shown(benchmark::State& state, const std::string& path, double megapixels) {
    const double before = peakBytes();
    for (auto _ : state) {
        const genealogy::PictureRead read = genealogy::readPhotograph(path, 640, 480);
        if (!read.picture) std::abort();
        benchmark::DoNotOptimize(genealogy::toColourRegisters(*read.picture));
    }
    state.counters["per_decoded_picture"] = (peakBytes() - before) / (megapixels * 1e6 * 4);
}

void imageMagick(benchmark::State& state, const std::string& path) {
    const std::string command =
        "convert " + path + " -resize 640x480 -colors 256 " + pictures().out;
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) std::abort();
}

void registerAll() {
    pictures();
    auto add = [](const char* name, auto run) {
        benchmark::RegisterBenchmark(name, run)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(2.0);
    };
    add("jpeg_12mp/shown", [](benchmark::State& s) { shown(s, pictures().jpeg, 12); });
    add("jpeg_12mp/imagemagick", [](benchmark::State& s) { imageMagick(s, pictures().jpeg); });
    add("tiff_24mp/shown", [](benchmark::State& s) { shown(s, pictures().tiff, 24); });
    add("tiff_24mp/imagemagick", [](benchmark::State& s) { imageMagick(s, pictures().tiff); });
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, registerAll);
}
