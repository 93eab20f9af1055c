/*
 * Runs tables of typed, listed and stored names through the file name functions and compares the
 * exact results. The limit behind most of the long cases is 30 characters: a four-character
 * extension leaves 26 for the base, and the base is what gets shortened. Names padded with blanks
 * to the full 30 stand for the same name without them.
 */
#include "tree/file_names.h"

#include <gtest/gtest.h>

#include "core/program_state.h"

namespace tree {
namespace {

TEST(FileNames, TheSaveDialogCutsAtTheFirstDotAndKeepsTheExtensionWhole) {
    struct Case {
        const char* typed;
        const char* extension;
        const char* saved;
    };
    // The 26 letters with ".SMP" fill the 30 characters exactly; with 27, 28 or 30 letters the
    // surplus is dropped before the extension goes on. In "a.b.c" everything from the first dot is
    // replaced, leaving "a.mkp".
    const Case cases[] = {
        {"family.dat", ".SMP", "family.SMP"},
        {"family", ".SMP", "family.SMP"},
        {"a.b.c", ".mkp", "a.mkp"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", ".SMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.SMP"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZA", ".SMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.SMP"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZAB", ".SMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.SMP"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", ".mkp", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.mkp"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABC.x", ".SMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.SMP"},
        {"FAMILY.SMP                    ", ".SMP", "FAMILY.SMP"},
    };
    for (const Case& c : cases) EXPECT_EQ(withExtension(c.typed, c.extension), c.saved) << c.typed;
}

// In kantelvo a typed extension is replaced by ".smp". In saldoma a name that has a dot is kept as
// typed, and ".mkp" is added only to one without.
TEST(FileNames, TheChooserNormalisesTypedNamesPerProgram) {
    struct Case {
        const char* typed;
        bool kantelvo;
        const char* opened;
    };
    const Case cases[] = {
        {"family.dat", true, "family.smp"},
        {"family", true, "family.smp"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ.smp"},
        {"family.dat", false, "family.dat"},
        {"family", false, "family.mkp"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZAB", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZ.mkp"},
    };
    for (const Case& c : cases) {
        // chooserName() is not told the program, so the state must be set for it before each call.
        core::resetState(c.kantelvo ? core::Program::kantelvo : core::Program::saldoma);
        EXPECT_EQ(chooserName(c.typed), c.opened) << c.typed << " " << c.kantelvo;
    }
}

// Here the extension starts at the last dot, unlike in the save dialog: the 35-character name
// keeps its first 26 characters, inner dots included, plus ".SMP". A name with no dot has no
// extension to keep and is simply cut after 30.
TEST(FileNames, AListedNameLongerThanTheBufferKeepsItsExtension) {
    EXPECT_EQ(fittedName("FAMILY.SMP"), "FAMILY.SMP");
    EXPECT_EQ(fittedName("ABCDEFGHIJKLMNOPQRSTUVWXYZ.SMP"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ.SMP");
    EXPECT_EQ(fittedName("the.family.of.aatu.aho.and.anna.SMP"), "the.family.of.aatu.aho.and.SMP");
    EXPECT_EQ(fittedName("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
}

TEST(FileNames, NotesLiveBesideTheTreeAndNeverInIt) {
    struct Case {
        const char* tree;
        const char* notes;
    };
    // For "notes.DOC" the plain result would differ from the tree's name only in case, so an
    // underscore is added to the base. With a base of 26 letters there is no room to add one, so
    // it takes the place of the last letter, Z.
    const Case cases[] = {
        {"ANCESTRY.SMP", "ANCESTRY.doc"},
        {"ANCESTRY.SMP                  ", "ANCESTRY.doc"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ.SMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.doc"},
        // saldoma opens a typed name with a dot as it is: ".doc" still stays whole.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12.x", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.doc"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "ABCDEFGHIJKLMNOPQRSTUVWXYZ.doc"},
        {"short", "short.doc"},
        // A tree file that is itself a ".doc" file keeps its notes in another file.
        {"notes.DOC", "notes_.doc"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ.doc", "ABCDEFGHIJKLMNOPQRSTUVWXY_.doc"},
    };
    for (const Case& c : cases) EXPECT_EQ(notesFileName(c.tree), c.notes) << c.tree;
}

TEST(FileNames, APathOrANameWithNothingBeforeTheDotIsRefused) {
    struct Case {
        const char* typed;
        NameProblem problem;
    };
    // A slash or a backslash anywhere makes it a directory part, and that is reported first:
    // "../escape" also has nothing before its first dot, yet gives directoryPart, while ".." alone
    // gives emptyBase. A blank inside the name is accepted.
    const Case cases[] = {
        {"family", NameProblem::none},
        {"my family.dat", NameProblem::none},
        {"/some/where/abs", NameProblem::directoryPart},
        {"../escape", NameProblem::directoryPart},
        {"sub/name", NameProblem::directoryPart},
        {"a.b/c", NameProblem::directoryPart},
        {"C:\\FAMILY", NameProblem::directoryPart},
        {"\\x", NameProblem::directoryPart},
        {".SMP", NameProblem::emptyBase},
        {"..", NameProblem::emptyBase},
        {".", NameProblem::emptyBase},
    };
    for (const Case& c : cases) EXPECT_EQ(nameProblem(c.typed), c.problem) << c.typed;
}

// Padding is ignored as well as case, so a name from a blank-filled buffer matches a short one;
// one extra character before the dot makes it another file.
TEST(FileNames, NamesOfTheSameFileMatchInAnyCase) {
    EXPECT_TRUE(sameFileName("FAMILY.SMP", "family.smp"));
    EXPECT_TRUE(sameFileName("FAMILY.SMP                    ", "Family.SMP"));
    EXPECT_FALSE(sameFileName("FAMILY.SMP", "FAMILY2.SMP"));
}

}  // namespace
}  // namespace tree
