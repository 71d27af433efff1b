// File names taken relative to a folder, and the executable's folder.
#include <gtest/gtest.h>

#include <string>

#include "settings/CConfig.h"
#include "settings/ModulePath.h"

TEST(MakeAbsolutePath, RelativeNamesJoinTheNormalisedBase) {
  const std::string longBase = "E:\\" + std::string(300, 'd');
  const std::string longName = std::string(300, 'n') + ".wav";
  struct Case {
    std::string base, name, want;
  } cases[] = {
      {"E:\\Games\\Tool", "Kelzor.wav", "E:\\Games\\Tool\\Kelzor.wav"},
      {"E:/Games//Tool/", "Kelzor.wav", "E:\\Games\\Tool\\Kelzor.wav"},
      {"E:\\Games\\Tool", "sounds\\a.wav", "E:\\Games\\Tool\\sounds\\a.wav"},
      // A drive letter: the name as it stands, not normalised.
      {"E:\\Games\\Tool", "F:\\Music\\a.wav", "F:\\Music\\a.wav"},
      {"E:\\Games\\Tool", "F:/Music//a.wav", "F:/Music//a.wav"},
      // Rooted but without a drive: still relative to the base.
      {"E:\\Games\\Tool", "\\a.wav", "E:\\Games\\Tool\\\\a.wav"},
      {"E:", "a.wav", "E:\\a.wav"},
      // A share keeps its two leading backslashes; the runs after them become one.
      {"\\\\server\\share", "a.wav", "\\\\server\\share\\a.wav"},
      {"//server//share/", "sounds\\a.wav", "\\\\server\\share\\sounds\\a.wav"},
      {"\\\\\\server\\share", "a.wav", "\\\\server\\share\\a.wav"},
      // An unknown executable folder: no path, so nothing is looked for on some drive's root;
      // a name with a drive letter needs no folder.
      {"", "a.wav", ""},
      {"", "\\a.wav", ""},
      {"", "F:\\Music\\a.wav", "F:\\Music\\a.wav"},
      // Parts longer than 255 characters: nothing is cut or lost.
      {longBase, longName, longBase + "\\" + longName},
      {"E:\\Games\\Tool", "F:\\" + longName, "F:\\" + longName},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.want, MakeAbsolutePath(c.base, c.name.c_str())) << c.base << " + " << c.name;
}

TEST(GetModuleFolder, IsTheFolderOfTheSettingsFile) {
  const std::string folder = GetModuleFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE('\\', folder.back());
  EXPECT_EQ(std::string(CConfig().Path()), MakeAbsolutePath(folder, "Kelzor.ini"));
}
