#pragma once
// Leaving the program: the question about unsaved changes, the question about changed notes,
// and the closing sequence with its effect and exit code.
namespace shell {

enum class SaveQuestion { open, quit };

// Asks whether to save the changed tree and saves when told to. False when the user chose Esc,
// or when the save the user asked for was refused or failed (back to the main loop).
bool askToSaveChanges(SaveQuestion question);

// FILE / QUIT: returns only when the user went back to the main loop.
void quitCommand();

// The closing sequence: returns only when the user went back to the main loop (or looked at
// the notes first); otherwise ends the program with exit code 0.
void closingSequence();

}  // namespace shell
