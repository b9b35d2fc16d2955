// Other programs: replacing the running one, running one and waiting for it
// (an argument vector, never a shell), and the DOS commands the station uses.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

// The program file of a station program: its name in the station directory,
// letter case ignored, with or without ".EXE". "" when there is none.
std::string findProgram(std::string_view name);

// Splits a command line on blanks.
std::vector<std::string> splitWords(std::string_view commandLine);

// Ends this program and starts `name` in its place with the command tail.
// A missing program is error 53, raised here; otherwise ProgramReplaced
// unwinds to the program's entry, which restores the terminal and execs.
[[noreturn]] void replaceProgram(std::string_view name, std::string_view tail = {});

// Runs a command line and waits: the first word names a station program, the
// others are its arguments. The screen is handed to it and redrawn after.
// Returns the program's exit status, or -1 when the program is missing.
int runAndWait(std::string_view commandLine);

// Waits for a child to end and gives its wait status; false when it cannot
// be waited for.
bool waitForChild(pid_t pid, int& status);

// Executes a replacement for real (called after the console ended). Returns
// only when exec failed.
void execReplacement(const std::string& path, std::string_view tail);

// The test console's stand-in for running programs: it receives the argument
// vector (program name first) and returns the exit status.
using RunHook = std::function<int(const std::vector<std::string>& argv)>;
void setRunHook(RunHook hook);

// COPY /B file PRN: the file's bytes as one printer job.
void copyFileToPrinter(std::string_view designPath);

}  // namespace wd
