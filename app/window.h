// The game in a window: the window backend's entry, defined in window.cpp.
#pragma once

// Plays the game in a window until it is closed; the program's exit code.
int runWindow(int argc, char** argv);
