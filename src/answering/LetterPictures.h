#pragma once
// The hidden pictures radA to radD keep the chosen letter: its picture shows radOn, the other
// three radOff. Nothing shows them; the pictures' own presses read them back (Timer3).

class Canvas;
class frmMain;

namespace answering {

// Lights the picture of the chosen letter and puts out the others; nullptr puts out all four.
void ShowChosenLetter(frmMain& w, const Canvas* chosen);

}  // namespace answering
