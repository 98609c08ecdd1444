#include "player/win32/text_fit.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>

#include "player/player_look.h"
#include "player/win32/wide_text.h"

namespace player::win32 {
namespace {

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

// The widths of a line's first characters, measured a block at a time as far as the setting
// has got: a text that overflows its room is known as such after its first rows, not after
// measuring all of it.
class Advances {
 public:
  Advances(HDC dc, const wchar_t* text, std::size_t length)
      : dc_(dc), text_(text), length_(length), advance_(1, 0) {}

  // The width of the first count characters.
  int operator()(std::size_t count) {
    while (count > measured_) MeasureMore();
    return advance_[count];
  }

 private:
  static constexpr std::size_t kBlock = 4096;

  void MeasureMore() {
    std::size_t count = std::min(kBlock, length_ - measured_);
    // A block ends between the two halves of a surrogate pair only if it must.
    if (measured_ + count < length_ && IS_HIGH_SURROGATE(text_[measured_ + count - 1])) ++count;
    advance_.resize(measured_ + count + 1);
    SIZE ignored;
    GetTextExtentExPointW(dc_, text_ + measured_, static_cast<int>(count), 0, nullptr,
                          advance_.data() + measured_ + 1, &ignored);
    for (std::size_t i = 1; i <= count; ++i) advance_[measured_ + i] += advance_[measured_];
    measured_ += count;
  }

  HDC dc_;
  const wchar_t* text_;
  std::size_t length_;
  std::size_t measured_ = 0;
  std::vector<int> advance_;
};

const std::wstring& Mark() {
  static const std::wstring mark = Widen(look::kContinuationMark);
  return mark;
}

// The layout at this size when the text fits in area at it.
std::optional<TextLayout> LayOutIfFits(HDC dc, const std::wstring& text, SIZE area, int pixel_size,
                                       Breaking breaking, TextKind kind) {
  HFONT font = CreateTextFont(pixel_size);
  const HGDIOBJ previous = SelectObject(dc, font);
  TextLayout layout = LayOutText(dc, text, area.cx, breaking, kind, area.cy);
  SelectObject(dc, previous);
  DeleteObject(font);
  if (!layout.complete || layout.size.cx > area.cx || layout.size.cy > area.cy) return std::nullopt;
  layout.pixel_size = pixel_size;
  return layout;
}

}  // namespace

HFONT CreateTextFont(int pixel_size, bool bold) {
  // A negative height asks for the character height, as a pixel size does elsewhere.
  return CreateFontW(-pixel_size, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, TextFace().c_str());
}

TextLayout LayOutText(HDC dc, const std::wstring& text, int width, Breaking breaking, TextKind kind,
                      int max_height, bool cut) {
  TextLayout layout;
  layout.breaking = breaking;
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  layout.line_height = std::max(1, static_cast<int>(metrics.tmHeight));
  RowRoom room;
  room.width = width;
  // One row more than the room holds is enough to know that the text does not fit.
  room.max_rows = static_cast<std::size_t>(max_height / layout.line_height) + (cut ? 0 : 1);
  room.breaking = breaking;
  // The mark is measured only where a row may end in it: this runs at every size tried.
  int mark_width = 0;
  if (MarksBreaks(kind) || cut) {
    SIZE mark{};
    GetTextExtentPoint32W(dc, Mark().data(), static_cast<int>(Mark().size()), &mark);
    mark_width = std::max<LONG>(1, mark.cx);
  }
  if (MarksBreaks(kind)) room.mark_width = mark_width;
  const auto advance_of = [&](std::size_t begin, std::size_t end) {
    return Advances(dc, text.data() + begin, end - begin);
  };
  const SetRows set = cut ? SetCutText(std::wstring_view(text), room, mark_width, advance_of)
                          : SetText(std::wstring_view(text), room, advance_of);
  layout.complete = set.complete;
  layout.lines.reserve(set.rows.size());
  for (const TextRow& row : set.rows) {
    layout.size.cx = std::max(layout.size.cx, static_cast<LONG>(row.width));
    layout.lines.push_back(row);
  }
  layout.size.cy =
      static_cast<LONG>(std::min<std::size_t>(layout.lines.size() * layout.line_height, INT_MAX));
  return layout;
}

TextLayout FitText(HDC dc, const std::wstring& text, SIZE area, int max_pixel_size, TextKind kind) {
  // The search accepts ever larger sizes, so the last layout that fitted is the one chosen.
  std::optional<TextLayout> best;
  const TextFit fit = ChooseFit(kind, max_pixel_size, [&](int pixel_size, Breaking breaking) {
    std::optional<TextLayout> layout = LayOutIfFits(dc, text, area, pixel_size, breaking, kind);
    if (layout) best = std::move(layout);
    return layout.has_value();
  });
  if (fit.fits) return *best;
  // Not even the last resort fits: the text is drawn at it all the same, cut where the area
  // ends and marked so.
  HFONT font = CreateTextFont(fit.pixel_size);
  const HGDIOBJ previous = SelectObject(dc, font);
  TextLayout layout = LayOutText(dc, text, area.cx, fit.breaking, kind, area.cy, true);
  SelectObject(dc, previous);
  DeleteObject(font);
  layout.pixel_size = fit.pixel_size;
  return layout;
}

std::wstring RowText(const std::wstring& text, const TextRow& line) {
  std::wstring row = text.substr(line.begin, line.end - line.begin);
  if (line.marked) row += Mark();
  return row;
}

void DrawLaidOutText(HDC dc, const std::wstring& text, const TextLayout& layout, const RECT& rect) {
  RECT visible;
  if (GetClipBox(dc, &visible) == ERROR) visible = rect;
  const int centre = (rect.left + rect.right) / 2;
  int top = rect.top + (rect.bottom - rect.top - layout.size.cy) / 2;
  for (const TextRow& line : layout.lines) {
    if (top >= visible.bottom) break;
    if (top + layout.line_height > visible.top && line.width > 0) {
      const std::wstring row = RowText(text, line);
      TextOutW(dc, centre - static_cast<int>(line.width) / 2, top, row.data(),
               static_cast<int>(row.size()));
    }
    top += layout.line_height;
  }
}

std::wstring ExpandTabs(const std::wstring& text) {
  return player::ExpandTabs(std::wstring_view(text));
}

}  // namespace player::win32
