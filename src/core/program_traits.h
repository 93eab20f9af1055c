#pragma once
// Where the two programs differ in a detail of the shared screens: their words, their files,
// their limits and a few choices of behaviour, one table per program. The shared folders read
// the table of the program running and ask no program question.
#include <cstdint>

namespace core {

// A text in both languages, UTF-8, as the source writes program texts.
struct Words {
    const char* english;
    const char* finnish;
};

struct ProgramTraits {
    // Tree files: the extension the save dialog gives and the chooser lists ("*" + it), and
    // the one a name typed in the chooser gets. A typed name with a dot of its own is used as
    // typed when typedNamesKeepTheirDot is set; otherwise it is cut at the dot.
    const char* treeExtension;
    const char* typedTreeExtension;
    bool typedNamesKeepTheirDot;
    // The save dialog cuts currentFileName at its first dot and gives it the extension before
    // it saves, and the name a user types goes into currentFileName before the file is written.
    bool saveNormalisesTheName;
    // A blank name at the save prompt is answered by a low tone.
    bool emptySaveNameBeeps;
    // The chooser: where the pointer starts (y), whether its prompt ends its line, whether
    // loading stops at the free-memory reserve, and whether the warning of a nearly full heap
    // follows every OPEN, Esc included.
    int chooserPointerStartY;
    bool chooserPromptEndsLine;
    bool loadKeepsTheReserve;
    bool warnsOfANearlyFullHeap;
    // After a load: the view's bookmarks are cleared; combining forgets the last view node.
    bool loadClearsBookmarks;
    bool combiningForgetsLastViewNode;

    // Notes: the editor's lines, whether a save writes one line past the last line with text,
    // and whether the program notes that the editor has read the notes (notesLoaded), so that
    // SAVE AS copies the text in memory instead of the old file.
    int notesLines;
    bool notesKeepALineAfterTheText;
    bool tracksNotesLoaded;
    // NEW clears the file-name buffers.
    bool newClearsFileNames;

    // The shell: the frame colour of the main screen, the title line of an empty program, the
    // title screen and the FILE menu's first introduction, the tune at QUIT, the driver prompt,
    // the name line (kantelvo's keeps Esc and upper-cases as typed; saldoma's is a plain line),
    // and the memory the name lookup tables take at start-up.
    int mainScreenFrameColour;
    Words titleLine;
    bool showsTitleScreen;
    bool introducesTheFileMenu;
    bool scaleTuneAtQuit;
    Words driverPrompt;
    bool kantelvoNameInput;
    std::uint64_t lookupTableBytes;
    bool lookupTablesClearNameFound;  // kantelvo's name tables start with no name found
    // FILE / NEW's messages: the two lines, and whether they stand on a cleared white-on-black
    // screen.
    Words newTreeLine1;
    Words newTreeLine2;
    bool newTreeMessagesOnAClearScreen;

    // Help: the file of each language and the two topics whose words differ.
    const char* helpFileEnglish;
    const char* helpFileFinnish;
    Words helpTopicAdding;
    Words helpTopicSearch;

    // The tree views' words.
    Words changeNameButton;
    Words combineClickPrompt;
    Words makeRootClickPrompt;
    Words makeRootLossPrompt;
    Words changeNameClickPrompt;
    Words changeNameTypePrompt;
    Words addPrompt;
    Words removePrompt;
    const char* searchPrompt;  // the same English words in both languages
    Words childListHeadingNine;
    Words childListHeadingFive;
    // The tree views' choices: the five-branch view's "Missing Someone ?" beside the boxes;
    // the nine-branch view's look with the account bookmarks, which may also be chosen as a
    // parent; an add left without a parent marks the tree changed; a drag draws a line behind
    // the pointer (else dots); presses sound; browsing pauses; the root button shows the root
    // (else the view starts again where it began).
    bool missingSomeoneHint;
    bool viewHasBookmarks;
    bool cancelledAddMarksChanged;
    bool dragDrawsATrail;
    bool pressesSound;
    bool browsingPauses;
    bool rootButtonShowsTheRoot;
};

extern const ProgramTraits kantelvoTraits;
extern const ProgramTraits saldomaTraits;

}  // namespace core
