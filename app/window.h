// The game in a window. The window backend defines runWindow in its own source file in app/;
// until it exists, main.cpp's weak stand-in says so and returns 2.
#pragma once

// Plays the game in a window until it is closed; the program's exit code.
int runWindow(int argc, char** argv);
