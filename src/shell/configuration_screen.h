#pragma once
// The configuration screen of the EXTRA menu: the language, the speed-up and sound switches,
// the two view backgrounds and the graphics mode, changed by clicks and kept by SAVE CHANGES.
namespace shell {

// Runs until EXIT, SAVE CHANGES or the graphics dialog sends the user back to the main loop.
void configurationScreen();

}  // namespace shell
