// glimmox-refgame: the game as the assistant expects to find it in a browser, for tests and for
// people to try the assistant against. Options: README.md.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/refgame/Options.h"
#include "tools/refgame/RefGameWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  std::vector<std::string> args;
  for (int i = 1; i < __argc; ++i) args.push_back(__argv[i]);
  refgame::Options options;
  std::string error;
  if (!refgame::ParseOptions(args, &options, &error)) {
    std::fprintf(stderr, "glimmox-refgame: %s\n", error.c_str());
    return 2;
  }
  refgame::RefGameWindow game;
  if (!game.Create(instance, options, &error)) {
    std::fprintf(stderr, "glimmox-refgame: %s\n", error.c_str());
    return 2;
  }
  return game.Run();
}
