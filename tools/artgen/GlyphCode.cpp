#include "GlyphCode.h"

#include <cstdlib>

std::vector<int32_t> EncodeGlyph(const std::vector<std::string>& rows) {
  std::vector<int32_t> code;
  for (const std::string& row : rows) {
    int32_t run = 0;
    bool text = false;
    for (size_t i = 0; i < row.size(); ++i) {
      const bool t = row[i] == '#';
      if (i > 0 && t != text) {
        code.push_back(run);
        run = 0;
      }
      text = t;
      ++run;
    }
    if (run > 0) code.push_back(run);
    code.push_back(0);
  }
  code.push_back(-1);
  return code;
}

int32_t CharacterCode(char ch) {
  if (ch == '0') return -9999;
  if (ch >= '1' && ch <= '9') return -(ch - '0');
  return -int32_t(static_cast<unsigned char>(ch));
}

std::vector<int32_t> BuildGlyphTable(const std::vector<DigitFont>& fonts) {
  std::vector<int32_t> table;
  for (const DigitFont& font : fonts) {
    table.push_back(font.id);
    table.push_back(2);
    table.push_back(0);
    for (const DigitDrawing& d : font.templates) {
      std::vector<int32_t> code = EncodeGlyph(d.rows);
      code.back() = CharacterCode(d.ch);
      table.insert(table.end(), code.begin(), code.end());
    }
    table.push_back(2000);
  }
  return table;
}

char RecognizeGlyphCode(const std::vector<int32_t>& table, int fontId,
                        const std::vector<int32_t>& glyph) {
  // Section bounds, as the recogniser scans for them.
  int mismatchLimit = 0, rowLimit = 0;
  size_t start = 0, end = 0;
  bool found = false;
  for (size_t i = 0; i < table.size(); ++i) {
    if (!found && table[i] == fontId && i + 3 <= table.size()) {
      mismatchLimit = table[i + 1];
      rowLimit = table[i + 2];
      start = i + 3;
      found = true;
    } else if (found && table[i] == 2000) {
      end = i;
      break;
    }
  }
  if (!found || end == 0) return '.';
  size_t t = start, g = 0;
  int m = 0, d = 0;
  auto codeChar = [](int32_t code) -> char {
    if (code == -9999) return '0';
    if (code >= -9 && code <= -1) return char('0' - code);
    return char(-code);
  };
  while (true) {
    const int32_t te = table[t];
    const int32_t ge = glyph[g];
    if (ge == -1 && te < 0) {
      if (m <= mismatchLimit && d <= rowLimit) return codeChar(te);
      ++t;
      g = 0;
      m = d = 0;
      if (t >= end) return '.';
      continue;
    }
    if (te < 0) {
      ++t;
      g = 0;
      m = d = 0;
      if (t >= end) return '.';
      continue;
    }
    if (ge == -1) {
      while (table[t] >= 0) ++t;
      ++t;
      g = 0;
      m = d = 0;
      if (t >= end) return '.';
      continue;
    }
    if (ge == 0 && te != 0) {
      ++d;
      while (table[t] != 0) ++t;
    } else if (te == 0 && ge != 0) {
      ++d;
      while (glyph[g] != 0) ++g;
    }
    if (std::llabs(int64_t(glyph[g]) - table[t]) > 1) ++m;
    ++t;
    ++g;
    if (t >= end) return '.';
  }
}
