#pragma once

// The few process-wide values of the program. All of them live on the GUI thread.

class PLVMainWindow;
class PLVSpellChecker;

// The one main window; null until start-up has built it (and always null in tests of the lower
// layers). Parent of message boxes.
extern PLVMainWindow* g_mainWindow;

// The spell checker of the chosen language; null when no dictionary was found. Never freed.
extern PLVSpellChecker* g_spellChecker;

// Project data were changed and not yet saved.
extern bool g_projectModified;

// Logical dots per inch of the screen divided by 96, measured at start.
extern double g_screenScaleFactor;

// Help texts are shown as tool tips.
extern bool g_tooltipsActive;
