#include "platform/printer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"

namespace platform {

void PrinterPort::setSink(std::string_view sink) {
    job_.clear();
    if (sink == "none" || sink.empty()) {
        kind_ = SinkKind::none;
        target_.clear();
    } else if (sink.front() == '|') {
        kind_ = SinkKind::command;
        target_ = std::string(sink.substr(1));
    } else {
        kind_ = SinkKind::file;
        target_ = std::string(sink);
    }
}

std::string PrinterPort::defaultSink() {
    if (std::system("command -v lp >/dev/null 2>&1") != 0) return "none";
    FILE* status = popen("lpstat -d 2>/dev/null", "r");
    if (!status) return "none";
    std::string answer;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, status)) answer += buffer;
    pclose(status);
    // "no system default destination" names none; "system default destination: X" names one.
    bool hasDefault = answer.find("destination:") != std::string::npos;
    return hasDefault ? "|lp" : "none";
}

bool PrinterPort::ready() const {
    return kind_ != SinkKind::none;
}

bool PrinterPort::writeLine(std::string_view cp437) {
    std::string line = toUtf8(cp437) + "\n";
    switch (kind_) {
        case SinkKind::none:
            return false;
        case SinkKind::command:
            job_.push_back(std::move(line));
            return true;
        case SinkKind::file: {
            FILE* file = std::fopen(target_.c_str(), "ab");
            if (!file) return false;
            bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
            return (std::fclose(file) == 0) && written;
        }
    }
    return false;
}

bool PrinterPort::endJob() {
    if (kind_ != SinkKind::command) return true;
    // A line printer fed a lone line feed (the ready test) moved its paper a line; a page
    // printer would print a blank page, so a job of empty lines is not handed over.
    bool blank =
        std::all_of(job_.begin(), job_.end(), [](const std::string& line) { return line == "\n"; });
    if (blank) {
        job_.clear();
        return true;
    }
    FILE* pipe = popen(target_.c_str(), "w");
    if (!pipe) {
        job_.clear();
        return false;
    }
    for (const auto& line : job_) std::fwrite(line.data(), 1, line.size(), pipe);
    job_.clear();
    return pclose(pipe) == 0;
}

}  // namespace platform
