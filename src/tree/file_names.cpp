/*
 * Builds and compares file names as plain strings, without touching the disk. Names are trimmed of
 * trailing blanks first, so padding from a fixed-length buffer never ends up before an extension,
 * and base and extension are then put together in one helper that shortens the base. The check of
 * a typed name is separate from the forming of it, so a caller runs the check first.
 */
#include "tree/file_names.h"

#include <cctype>

#include "core/program_state.h"
#include "shell/bilingual.h"

namespace tree {
namespace {

std::string cut(std::string text) {
    if (text.size() > fileNameLength) text.resize(fileNameLength);
    return text;
}

// The base cut so that base and extension together fit in a name.
std::string joined(std::string_view base, std::string_view extension) {
    // A ".smp" leaves 30 - 4 = 26 characters for the base. The min keeps the unsigned subtraction
    // from wrapping when the extension is longer than 30.
    std::size_t room = fileNameLength - std::min(extension.size(), fileNameLength);
    return std::string(base.substr(0, room)) + std::string(extension);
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

bool sameFileName(std::string_view a, std::string_view b) {
    std::string first = trimmedName(a), second = trimmedName(b);
    if (first.size() != second.size()) return false;
    // The casts matter for letters above 127, which may be negative as plain char and are then
    // invalid arguments to toupper.
    for (std::size_t i = 0; i < first.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(first[i])) !=
            std::toupper(static_cast<unsigned char>(second[i])))
            return false;
    return true;
}

std::string withExtension(std::string_view name, std::string_view extension) {
    // Without a dot, find gives npos and substr takes the whole name.
    return joined(trimmedName(name.substr(0, name.find('.'))), extension);
}

std::string fittedName(std::string_view name) {
    if (name.size() <= fileNameLength) return std::string(name);
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return cut(std::string(name));
    return joined(name.substr(0, dot), name.substr(dot));
}

std::string chooserName(std::string_view typed) {
    const core::ProgramTraits& traits = core::traits();
    std::string name = trimmedName(typed);
    if (traits.typedNamesKeepTheirDot && name.find('.') != std::string::npos) return cut(name);
    return withExtension(name, traits.typedTreeExtension);
}

std::string notesFileName(std::string_view treeFileName) {
    std::string tree =
        trimmedName(treeFileName.substr(0, std::min(treeFileName.size(), fileNameLength)));
    std::string base = tree.substr(0, tree.rfind('.'));
    std::string notes = joined(base, ".doc");
    // The "_" travels with the extension, so shortening the base cannot drop it: "family.doc"
    // gives "family_.doc", and a longer base is cut to 25 characters.
    if (sameFileName(notes, tree)) notes = joined(base.substr(0, fileNameLength - 5), "_.doc");
    return notes;
}

NameProblem nameProblem(std::string_view typed) {
    // Tested before the base, so "/.smp" is reported as a directory part.
    if (typed.find_first_of("/\\") != std::string_view::npos) return NameProblem::directoryPart;
    if (trimmedName(typed.substr(0, typed.find('.'))).empty()) return NameProblem::emptyBase;
    return NameProblem::none;
}

std::string nameProblemText(NameProblem problem) {
    switch (problem) {
        case NameProblem::directoryPart:
            return shell::say("no / or \\ in a file name !", "nimessä ei saa olla / tai \\ !");
        case NameProblem::emptyBase:
            return shell::say("no name before the dot !", "pisteen edessä ei ole nimeä !");
        case NameProblem::none:
            break;
    }
    return {};
}

}  // namespace tree
