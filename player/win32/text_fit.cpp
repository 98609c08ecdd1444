#include "player/win32/text_fit.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "player/fit_search.h"
#include "player/player_look.h"
#include "player/win32/wide_text.h"

namespace player::win32 {
namespace {

constexpr std::size_t kTabColumns = 8;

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

bool IsBlank(wchar_t c) { return c == L' '; }

// The widths of a paragraph's first characters, measured a block at a time as far as the
// wrapping has got: a text that overflows its room is known as such after its first lines,
// not after measuring all of it.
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

// Greedy wrapping of one paragraph, text[begin, end), in time that grows with the part laid
// out, where DrawTextW's wrapping grows with the text's length times its lines.
void WrapParagraph(HDC dc, const std::wstring& text, std::size_t begin, std::size_t end, int width,
                   bool break_words, std::size_t max_lines, TextLayout& layout) {
  const std::size_t length = end - begin;
  if (length == 0) {
    layout.lines.push_back({begin, begin, 0});
    return;
  }
  Advances advance(dc, text.data() + begin, length);
  const auto span = [&](std::size_t from, std::size_t to) { return advance(to) - advance(from); };

  std::size_t start = 0;
  while (start < length && layout.lines.size() < max_lines) {
    std::size_t stop = start;
    while (stop < length && span(start, stop + 1) <= width) ++stop;
    std::size_t next = stop;
    if (stop < length) {
      std::size_t blank = stop;
      while (blank > start && !IsBlank(text[begin + blank])) --blank;
      if (blank > start || IsBlank(text[begin + start])) {
        stop = blank;
        next = blank + 1;
      } else if (break_words) {
        stop = std::max(stop, start + 1);
        next = stop;
      } else {
        while (stop < length && !IsBlank(text[begin + stop])) ++stop;
        next = stop;
      }
    }
    std::size_t shown = stop;
    while (shown > start && IsBlank(text[begin + shown - 1])) --shown;
    layout.lines.push_back({begin + start, begin + shown, span(start, shown)});
    // The blanks where a line breaks belong to neither line.
    start = next;
    if (start < length) {
      while (start < length && IsBlank(text[begin + start])) ++start;
    }
  }
}

// The layout at this size when the text fits in area at it.
std::optional<TextLayout> LayOutIfFits(HDC dc, const std::wstring& text, SIZE area, int pixel_size,
                                       bool break_words) {
  HFONT font = CreateTextFont(pixel_size);
  const HGDIOBJ previous = SelectObject(dc, font);
  TextLayout layout = LayOutText(dc, text, area.cx, break_words, area.cy);
  SelectObject(dc, previous);
  DeleteObject(font);
  if (layout.size.cx > area.cx || layout.size.cy > area.cy) return std::nullopt;
  layout.pixel_size = pixel_size;
  return layout;
}

}  // namespace

HFONT CreateTextFont(int pixel_size) {
  // A negative height asks for the character height, as a pixel size does elsewhere.
  return CreateFontW(-pixel_size, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, TextFace().c_str());
}

TextLayout LayOutText(HDC dc, const std::wstring& text, int width, bool break_words,
                      int max_height) {
  TextLayout layout;
  layout.break_words = break_words;
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  layout.line_height = std::max(1, static_cast<int>(metrics.tmHeight));
  // One line more than the room holds is enough to know that the text does not fit.
  const std::size_t max_lines = static_cast<std::size_t>(max_height / layout.line_height) + 1;
  std::size_t begin = 0;
  while (begin <= text.size() && layout.lines.size() < max_lines) {
    const std::size_t end = std::min(text.find(L'\n', begin), text.size());
    WrapParagraph(dc, text, begin, end, width, break_words, max_lines, layout);
    begin = end + 1;
  }
  for (const TextLine& line : layout.lines)
    layout.size.cx = std::max<LONG>(layout.size.cx, line.width);
  layout.size.cy =
      static_cast<LONG>(std::min<std::size_t>(layout.lines.size() * layout.line_height, INT_MAX));
  return layout;
}

TextLayout FitText(HDC dc, const std::wstring& text, SIZE area, int max_pixel_size) {
  // The search accepts ever larger sizes, so the last layout that fitted is the one wanted.
  std::optional<TextLayout> best;
  const auto fits = [&](bool break_words) {
    return [&, break_words](int pixel_size) {
      std::optional<TextLayout> layout = LayOutIfFits(dc, text, area, pixel_size, break_words);
      if (layout) best = std::move(layout);
      return best && best->pixel_size == pixel_size;
    };
  };
  if (LargestFittingSize(look::kMinPixelSize, max_pixel_size, fits(false)) >= look::kMinPixelSize) {
    return *best;
  }
  best.reset();
  if (LargestFittingSize(1, max_pixel_size, fits(true)) >= 1) return *best;
  // Not even the smallest size fits: the text is drawn at it all the same.
  HFONT font = CreateTextFont(1);
  const HGDIOBJ previous = SelectObject(dc, font);
  TextLayout layout = LayOutText(dc, text, area.cx, true);
  SelectObject(dc, previous);
  DeleteObject(font);
  layout.pixel_size = 1;
  return layout;
}

void DrawLaidOutText(HDC dc, const std::wstring& text, const TextLayout& layout, const RECT& rect) {
  RECT visible;
  if (GetClipBox(dc, &visible) == ERROR) visible = rect;
  const int centre = (rect.left + rect.right) / 2;
  int top = rect.top + (rect.bottom - rect.top - layout.size.cy) / 2;
  for (const TextLine& line : layout.lines) {
    if (top >= visible.bottom) break;
    if (top + layout.line_height > visible.top && line.end > line.begin) {
      TextOutW(dc, centre - line.width / 2, top, text.data() + line.begin,
               static_cast<int>(line.end - line.begin));
    }
    top += layout.line_height;
  }
}

std::wstring ExpandTabs(const std::wstring& text) {
  std::wstring expanded;
  expanded.reserve(text.size());
  std::size_t column = 0;
  for (const wchar_t c : text) {
    if (c == L'\t') {
      const std::size_t blanks = kTabColumns - column % kTabColumns;
      expanded.append(blanks, L' ');
      column += blanks;
    } else {
      expanded += c;
      column = c == L'\n' ? 0 : column + 1;
    }
  }
  return expanded;
}

}  // namespace player::win32
