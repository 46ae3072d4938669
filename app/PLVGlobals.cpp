/*
 * Defines the process-wide values with their defaults before any assignment.
 */
#include "PLVGlobals.h"

PLVMainWindow* g_mainWindow = nullptr;
PLVSpellChecker* g_spellChecker = nullptr;
bool g_projectModified = false;
double g_screenScaleFactor = 1.0;
bool g_tooltipsActive = true;
