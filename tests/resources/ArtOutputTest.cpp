// The committed resources and glyph table match a fresh run of the art generator, so the
// description stays the one source of the art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// resource.h and glimmox.rc end in a hand-written part the generator keeps.
std::string GeneratedPart(const std::string& text) {
  const size_t at = text.find("// ---- Written by hand from here on");
  return at == std::string::npos ? text : text.substr(0, at);
}

TEST(ArtOutput, CommittedFilesMatchTheGenerator) {
  const fs::path out = fs::temp_directory_path() / ("glimmox-art-" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string command = std::string(ARTGEN_PATH) + " " + out.string() + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the generator's checks failed";
  int compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), out);
    const fs::path committed = fs::path(SOURCE_ROOT) / relative;
    ASSERT_TRUE(fs::exists(committed)) << relative << " is not committed";
    EXPECT_TRUE(GeneratedPart(ReadFile(entry.path())) == GeneratedPart(ReadFile(committed)))
        << relative << " differs: run tools/artgen/regenerate.sh";
    ++compared;
  }
  EXPECT_GT(compared, 40);
  fs::remove_all(out);
}

}  // namespace
