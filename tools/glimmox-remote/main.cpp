// glimmox-remote: uses the assistant's window from outside, as a person would, for the run
// script and the measurements.
//   glimmox-remote wait [MS]      waits for the window (default 20000 ms)
//   glimmox-remote autoplay       presses AutoPlay until auto-play is on
//   glimmox-remote status         prints autoplay=on or autoplay=off
//   glimmox-remote close [MS]     WM_CLOSE; prints exit=CODE ms=TIME (default limit 2000 ms)
// Exit code: 0 done (close: the program ended with code 0 in time); 1 bad command line or
// not done; 2 no assistant window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/glimmox-remote/AssistantWindow.h"

namespace {

DWORD Milliseconds(int argc, char** argv, DWORD fallback) {
  return argc > 2 ? static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: glimmox-remote wait|autoplay|status|close [MS]\n");
    return 1;
  }
  const char* command = argv[1];
  if (std::strcmp(command, "wait") == 0)
    return WaitForAssistantWindow(Milliseconds(argc, argv, 20000)) ? 0 : 2;
  HWND assistant = FindAssistantWindow();
  if (assistant == nullptr) {
    std::printf("no assistant window\n");
    return 2;
  }
  if (std::strcmp(command, "autoplay") == 0) return PressAutoPlay(assistant, 10) ? 0 : 1;
  if (std::strcmp(command, "status") == 0) {
    std::printf("autoplay=%s\n", IsAutoPlayOn(assistant) ? "on" : "off");
    return 0;
  }
  if (std::strcmp(command, "close") == 0) {
    CloseResult closed = CloseAssistant(assistant, Milliseconds(argc, argv, 2000));
    if (!closed.ended) {
      std::printf("exit=none ms=%lu\n", static_cast<unsigned long>(closed.ms));
      return 1;
    }
    std::printf("exit=%lu ms=%lu\n", static_cast<unsigned long>(closed.exitCode),
                static_cast<unsigned long>(closed.ms));
    return closed.exitCode == 0 ? 0 : 1;
  }
  std::fprintf(stderr, "glimmox-remote: unknown command %s\n", command);
  return 1;
}
