#include "tree/file_names.h"

#include <gtest/gtest.h>

namespace tree {
namespace {

TEST(FileNames, TheSaveDialogCutsAtTheFirstDotAndAddsTheExtension) {
    struct Case {
        const char* typed;
        const char* extension;
        const char* saved;
    };
    const Case cases[] = {
        {"family.dat", ".SMP", "family.SMP"},
        {"family", ".SMP", "family.SMP"},
        {"a.b.c", ".mkp", "a.mkp"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZAB", ".SMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZAB.S"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", ".SMP", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"},
        {"FAMILY.SMP                    ", ".SMP", "FAMILY.SMP"},
    };
    for (const Case& c : cases) EXPECT_EQ(withExtension(c.typed, c.extension), c.saved) << c.typed;
}

TEST(FileNames, TheChooserNormalisesTypedNamesPerProgram) {
    EXPECT_EQ(chooserName("family.dat", true), "family.smp");
    EXPECT_EQ(chooserName("family", true), "family.smp");
    EXPECT_EQ(chooserName("family.dat", false), "family.dat");
    EXPECT_EQ(chooserName("family", false), "family.mkp");
}

TEST(FileNames, NotesLiveBesideTheTreeAndNeverInIt) {
    EXPECT_EQ(notesFileName("ANCESTRY.SMP"), "ANCESTRY.doc");
    EXPECT_EQ(notesFileName("ANCESTRY.SMP                  "), "ANCESTRY.doc");
    EXPECT_EQ(notesFileName("ABCDEFGHIJKLMNOPQRSTUVWXYZAB.S"), "ABCDEFGHIJKLMNOPQRSTUVWXYZAB.d");
    // A name of 30 characters without a dot would give itself back; its notes keep 26.
    EXPECT_EQ(notesFileName("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ.doc");
    EXPECT_EQ(notesFileName("short"), "short.doc");
}

}  // namespace
}  // namespace tree
