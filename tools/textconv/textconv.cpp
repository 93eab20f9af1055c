// Converts a UTF-8 text file with LF line ends into the CP437 text with CR LF line ends that
// the programs read (help files and other shipped text).
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/cp437.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ks_textconv INPUT.txt OUTPUT\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "ks_textconv: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << input.rdbuf();
    std::string converted;
    for (char c : platform::toCp437(text.str())) {
        if (c == '\r') continue;
        if (c == '\n') converted += '\r';
        converted += c;
    }
    std::ofstream output(argv[2], std::ios::binary);
    output << converted;
    return output ? 0 : 1;
}
