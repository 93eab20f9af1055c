#pragma once
// The programs' sounds: tones of given frequency and length, played in order, then silence.
namespace shell {

// One tone of frequencyHz for lengthMs, then silence.
void beep(int frequencyHz, int lengthMs);

void clickSound();
void chooserClick();
void warningSound();
void fanfare();
void moveTune();
void lowTone();
void scaleTune();
void emptyNameBeep();

}  // namespace shell
