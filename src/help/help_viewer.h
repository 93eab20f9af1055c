#pragma once
// The help viewer: the help file of the present language is read once into memory, and the help
// screen shows one of its four topics, two pages each, chosen from a topic menu.
#include "help/help_file.h"

namespace help {

// The lines of the help file last read, kept in the program state for the whole run.
HelpText& helpLines();

// The help file's name for the running program and the present language.
const char* helpFileName();

// Reads the help file of the present language and sets helpAvailable; when the file is
// missing, says so, waits for Enter and clears helpAvailable.
void loadHelp();

// The topic menu and the topic pages; returns when the user leaves the help.
void helpScreen();

}  // namespace help
