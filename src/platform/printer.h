#pragma once
// The first parallel port, written line by line. Where the lines go is the sink chosen on the
// command line: a file (lines appended as UTF-8), a command ("|lp": each printing command's
// lines become one job for it), or none (the port is never ready).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PrinterPort {
  public:
    enum class SinkKind { none, file, command };

    // "none", "|command" or a file path.
    void setSink(std::string_view sink);
    // The sink used when none was given: "|lp" when lp exists and has a default destination.
    static std::string defaultSink();
    SinkKind sinkKind() const { return kind_; }

    // The port's status test.
    bool ready() const;
    // Sends one line (CP437) and its line end; false when the port does not accept it.
    bool writeLine(std::string_view cp437);
    // The BIOS printer reset; the port keeps its sink.
    void reset() {}
    // Hands the lines of the current printing command to the command sink as one job.
    // Returns false when the command could not be run.
    bool endJob();

  private:
    SinkKind kind_ = SinkKind::none;
    std::string target_;
    std::vector<std::string> job_;
};

}  // namespace platform
