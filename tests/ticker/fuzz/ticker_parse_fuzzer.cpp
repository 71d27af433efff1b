// libFuzzer target: any bytes as a downloaded ticker file, through the parser, the composer and
// the scroll rule.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/TickerParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<TickerRecord> records;
  ParseTickerFile(text, records);

  static const std::vector<std::string> keys = {"ALL", "GLIMMOX", "BOARD", "VORLO"};
  std::string out;
  // A fixed moment inside the seed files' time spans, so their records are shown.
  ComposeTickerText(records, keys, static_cast<int>(size % 8), 1577880000, out);
  std::size_t offset = size;
  for (std::size_t fit : {std::size_t{0}, out.size() / 2, out.size()}) {
    TickerLineToDraw(out, fit, offset);
  }
  return 0;
}
