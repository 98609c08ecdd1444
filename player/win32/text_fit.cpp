#include "player/win32/text_fit.h"

#include <algorithm>
#include <climits>

#include "player/fit_search.h"
#include "player/player_look.h"
#include "player/win32/wide_text.h"

namespace player::win32 {
namespace {

constexpr UINT kCommonFormat = DT_CENTER | DT_NOPREFIX | DT_EXPANDTABS;
constexpr UINT kWholeWords = DT_WORDBREAK;
// Like an edit control, DrawTextW then breaks a word that is wider than a line.
constexpr UINT kBrokenWords = DT_WORDBREAK | DT_EDITCONTROL;

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool IsInstalled(HDC dc, const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// Asked once: the installed fonts do not change while the player runs.
const std::wstring& TextFace() {
  static const std::wstring face = [] {
    HDC dc = GetDC(nullptr);
    std::wstring chosen;
    for (const char* candidate : look::kFontFaces) {
      if (IsInstalled(dc, Widen(candidate))) {
        chosen = Widen(candidate);
        break;
      }
    }
    ReleaseDC(nullptr, dc);
    return chosen;
  }();
  return face;
}

bool Fits(HDC dc, const std::wstring& text, SIZE area, int pixel_size, UINT format) {
  HFONT font = CreateTextFont(pixel_size);
  const HGDIOBJ previous = SelectObject(dc, font);
  const SIZE needed = MeasureText(dc, text, area.cx, format);
  SelectObject(dc, previous);
  DeleteObject(font);
  return needed.cx <= area.cx && needed.cy <= area.cy;
}

}  // namespace

HFONT CreateTextFont(int pixel_size) {
  // A negative height asks for the character height, as a pixel size does elsewhere.
  return CreateFontW(-pixel_size, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, TextFace().c_str());
}

SIZE MeasureText(HDC dc, const std::wstring& text, int width, UINT format) {
  RECT needed{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)),
            &needed, DT_CALCRECT | kCommonFormat | format);
  return {needed.right - needed.left, needed.bottom - needed.top};
}

void DrawFittedText(HDC dc, const std::wstring& text, const RECT& rect, int width, UINT format) {
  const SIZE needed = MeasureText(dc, text, width, format);
  RECT place;
  place.left = rect.left + (rect.right - rect.left - width) / 2;
  place.top = rect.top + (rect.bottom - rect.top - needed.cy) / 2;
  place.right = place.left + width;
  place.bottom = place.top + needed.cy;
  DrawTextW(dc, text.c_str(), static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)), &place,
            kCommonFormat | format);
}

TextFit FitText(HDC dc, const std::wstring& text, SIZE area, int max_pixel_size) {
  const int whole = LargestFittingSize(look::kMinPixelSize, max_pixel_size, [&](int size) {
    return Fits(dc, text, area, size, kWholeWords);
  });
  if (whole >= look::kMinPixelSize) return {whole, kWholeWords};
  const int broken = LargestFittingSize(
      1, max_pixel_size, [&](int size) { return Fits(dc, text, area, size, kBrokenWords); });
  return {std::max(broken, 1), kBrokenWords};
}

}  // namespace player::win32
