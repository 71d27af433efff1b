#pragma once
// What a test says when a child process does not start: the error code, the system's text
// for it and the command line, so that a rare failed start in a log can be traced.
#include <windows.h>

#include <string>

// For a CreateProcess that just failed: call it before anything else changes GetLastError.
std::string StartFailureText(const std::string& commandLine);
std::string StartFailureText(DWORD error, const std::string& commandLine);
