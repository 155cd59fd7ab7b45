#pragma once

namespace qv {

// Runs the program: single-instance check, main window, message loop. Returns the exit code.
int RunProgram(int argc, char** argv);

}  // namespace qv
