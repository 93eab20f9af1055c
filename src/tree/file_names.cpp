#include "tree/file_names.h"

#include <cctype>

namespace tree {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string cut(std::string text) {
    if (text.size() > fileNameLength) text.resize(fileNameLength);
    return text;
}

}  // namespace

std::string trimmedName(std::string_view name) {
    std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

std::string nameBuffer(std::string_view name) {
    std::string buffer = cut(std::string(name));
    buffer.resize(fileNameLength, ' ');
    return buffer;
}

std::string withExtension(std::string_view name, std::string_view extension) {
    std::string_view base = name.substr(0, name.find('.'));
    return cut(trimmedName(base) + std::string(extension));
}

std::string chooserName(std::string_view typed, bool kantelvo) {
    std::string name = trimmedName(typed);
    if (kantelvo) return withExtension(name, ".smp");
    if (name.find('.') != std::string::npos) return cut(name);
    return cut(name + ".mkp");
}

std::string notesFileName(std::string_view treeFileName) {
    std::string tree =
        trimmedName(treeFileName.substr(0, std::min(treeFileName.size(), fileNameLength)));
    std::size_t dot = tree.rfind('.');
    std::string base = dot == std::string::npos ? tree : tree.substr(0, dot);
    std::string notes = cut(base + ".doc");
    if (sameIgnoringCase(notes, tree)) notes = base.substr(0, fileNameLength - 4) + ".doc";
    return notes;
}

}  // namespace tree
