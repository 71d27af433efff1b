/*
 * Keeps the window's picture in a 32-bit top-down DIB section selected into a memory DC, sized to
 * the last Frame. Update rebuilds the bitmap, DC and font only when the frame size changes or no
 * DC exists, then copies the frame's pixels into it with red and blue swapped and draws its labels
 * on top. Paint blits a region of that bitmap to a window DC. Release restores the DC's original
 * objects before deleting anything and zeroes all state, so the next Update rebuilds from scratch.
 */
#include "tools/refgame/Surface.h"

namespace refgame {

Surface::~Surface() { Release(); }

// The original bitmap and font go back into the DC first, so ours are no longer selected when they
// are deleted.
void Surface::Release() {
  if (m_dc) {
    SelectObject(m_dc, m_oldBitmap);
    SelectObject(m_dc, m_oldFont);
    DeleteDC(m_dc);
  }
  if (m_bitmap) DeleteObject(m_bitmap);
  if (m_font) DeleteObject(m_font);
  m_dc = nullptr;
  m_bitmap = nullptr;
  m_font = nullptr;
  m_bits = nullptr;
  m_width = m_height = 0;
}

bool Surface::Update(const Frame& frame) {
  // A missing DC, after a failed build or before the first one, also forces a rebuild at the same
  // size.
  if (frame.Width() != m_width || frame.Height() != m_height || !m_dc) {
    Release();
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = frame.Width();
    bi.bmiHeader.biHeight = -frame.Height();  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_dc = CreateCompatibleDC(nullptr);
    // Release undoes a partial build, which leaves m_dc null so Paint does nothing.
    if (!m_bitmap || !m_dc || !bits) {
      Release();
      return false;
    }
    m_bits = static_cast<uint32_t*>(bits);
    m_oldBitmap = SelectObject(m_dc, m_bitmap);
    // No smoothing: labels must not put stray colours near the game's pictures.
    m_font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                         DEFAULT_PITCH | FF_SWISS, "Tahoma");
    m_oldFont = SelectObject(
        m_dc, m_font ? static_cast<HGDIOBJ>(m_font) : GetStockObject(DEFAULT_GUI_FONT));
    m_width = frame.Width();
    m_height = frame.Height();
  }
  // Finishes pending GDI work on the bitmap before its memory is written directly.
  GdiFlush();
  const std::vector<Colour>& px = frame.Pixels();
  for (size_t i = 0; i < px.size(); ++i) {
    Colour c = px[i];  // 0x00BBGGRR to the DIB's 0x00RRGGBB
    // For example, 0x00112233 (B 0x11, G 0x22, R 0x33) becomes 0x00332211.
    m_bits[i] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  }
  // Without this, each label would paint a background box over the game's pixels.
  SetBkMode(m_dc, TRANSPARENT);
  for (const Label& label : frame.Labels()) {
    SetTextColor(m_dc, label.colour);
    TextOutA(m_dc, label.x, label.y, label.text.c_str(), static_cast<int>(label.text.size()));
  }
  // Makes the text part of the bits before a later Update or Paint reads them.
  GdiFlush();
  return true;
}

void Surface::Paint(HDC dc, int srcX, int srcY, int width, int height) const {
  if (!m_dc) return;
  BitBlt(dc, 0, 0, width, height, m_dc, srcX, srcY, SRCCOPY);
}

}  // namespace refgame
