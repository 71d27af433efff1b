#include "tests/common/StartFailure.h"

#include <cstdio>

namespace {

std::string ErrorText(DWORD error) {
  char text[512] = "";
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                     0, text, sizeof(text), nullptr);
  std::string out(text, length);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' '))
    out.pop_back();
  return out.empty() ? "no text for it" : out;
}

}  // namespace

std::string StartFailureText(const std::string& commandLine) {
  return StartFailureText(GetLastError(), commandLine);
}

std::string StartFailureText(DWORD error, const std::string& commandLine) {
  char code[40];
  std::snprintf(code, sizeof(code), "error %lu (0x%08lx)", static_cast<unsigned long>(error),
                static_cast<unsigned long>(error));
  // Wine's answer when the new process ended before any of its own code ran (its loader
  // could not set up the address space: see scripts/lib.sh).
  const char* const hint =
      error == ERROR_INTERNAL_ERROR ? " (under wine: the new process ended while starting)" : "";
  return std::string("CreateProcess failed with ") + code + ": " + ErrorText(error) + hint +
         "; command line: " + commandLine;
}
