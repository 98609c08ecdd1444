/*
 * Shows the answer as boxes in a child window and turns typing, keys and clicks into calls on the
 * game, which holds the letters and the cursor. Messages pass from WindowProc through RouteToOwner
 * to OnMessage, which hands keys to OnKey and characters to Type. Those change the game first,
 * then call Refresh for a move or Edited for a changed answer, so the picture, the caret and the
 * window text follow the game. WM_SIZE fills layout_, on which painting, hit tests and the caret
 * depend; before that there are no boxes to find.
 */
#include "player/win32/answer_boxes.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "player/player_look.h"
#include "player/win32/colour.h"
#include "player/win32/text_fit.h"
#include "player/win32/wide_text.h"
#include "player/win32/window_owner.h"
#include "rebus/letters.h"
#include "rebus/utf8.h"

namespace player::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VozzalinoAnswer";

void RegisterBoxesClass(WNDPROC procedure) {
  // No background brush is set, because WM_PAINT covers the whole client area itself.
  WNDCLASSEXW window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
  window_class.lpszClassName = kClassName;
  RegisterWindowClass(window_class);
}

void Fill(HDC dc, const RECT& rect, std::uint32_t colour) {
  const HBRUSH brush = CreateSolidBrush(Colour(colour));
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

AnswerBoxes::AnswerBoxes(RebusGame& game, HWND parent, int id, int max_box_size)
    : game_(game), max_box_size_(max_box_size) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterBoxesClass(WindowProc);
  // A screen reader names a field by the label just before it; this one is never shown.
  CreateWindowExW(0, L"STATIC", Widen(look::AnswerName(game_.diagram())).c_str(),
                  WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
  // The handle returned here is not kept: window_ is set through Attach while the call runs, with
  // this passed along as the creation parameter. That is why the test below looks at window_. The
  // window starts with no size, so the owner has to size it before boxes can appear.
  CreateWindowExW(0, kClassName, Widen(game_.Text()).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                  0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                  this);
  if (window_ == nullptr) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateWindowExW");
  }
}

// Searches by box number, since the cells also hold marks, so a box's number need not be its place
// in the list. With a box size of 40, a cell at (50, 10) gives the rectangle 50, 10, 90, 50.
RECT AnswerBoxes::BoxRect(int box) const {
  for (const DiagramLayout::Cell& cell : layout_.cells) {
    if (cell.box == box) {
      return {cell.x, cell.y, cell.x + layout_.box_size, cell.y + layout_.box_size};
    }
  }
  return {};
}

void AnswerBoxes::PlaceCaret() const {
  // The caret is shared by the thread's windows, so without focus this would move one that belongs
  // to another control.
  if (GetFocus() != window_) return;
  const RECT box = BoxRect(game_.cursor());
  SetCaretPos(box.left, box.top);
}

// Does nothing once Detach has cleared window_. The order matters at the end: the new text is set
// before the event is raised, so a screen reader that answers the event reads the new answer and
// not the last one.
void AnswerBoxes::Refresh() {
  if (window_ == nullptr) return;
  InvalidateRect(window_, nullptr, FALSE);
  PlaceCaret();
  const std::wstring text = Widen(game_.Text());
  SetWindowTextW(window_, text.c_str());
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
}

// For changes to the letters, not for cursor moves. The window is brought up to date first, so
// on_changed already finds the new text there.
void AnswerBoxes::Edited() {
  Refresh();
  if (on_changed) on_changed();
}

LRESULT CALLBACK AnswerBoxes::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return RouteToOwner<AnswerBoxes>(window, message, wparam, lparam);
}

void AnswerBoxes::Detach() { window_ = nullptr; }

LRESULT AnswerBoxes::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // Typing, the arrows and Enter belong to the boxes; Tab still moves on.
      const auto* key = reinterpret_cast<const MSG*>(lparam);
      // The dialog manager passes null when it asks in general and the message when it asks about
      // one key, hence the null test. Enter is claimed just for its key press; otherwise it would
      // go to the default button.
      const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
      return DLGC_WANTCHARS | DLGC_WANTARROWS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_SIZE:
      layout_ = LayOutDiagram(game_.diagram(), LOWORD(lparam), HIWORD(lparam), max_box_size_);
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
      if (OnKey(wparam)) return 0;
      break;
    case WM_CHAR: {
      const auto unit = static_cast<wchar_t>(wparam);
      // A character above U+FFFF comes as two WM_CHAR messages. The first half is kept and nothing
      // is typed until the second arrives.
      if (IS_HIGH_SURROGATE(unit)) {
        high_surrogate_ = unit;
        return 0;
      }
      char32_t c = unit;
      if (IS_LOW_SURROGATE(unit) && high_surrogate_ != 0) {
        // Each half carries ten bits. For 0xD83D and 0xDE00 this is 0x10000 + (0x3D << 10) + 0x200
        // = 0x1F600.
        c = 0x10000 + ((static_cast<char32_t>(high_surrogate_) - 0xD800) << 10) + (unit - 0xDC00);
      }
      // Cleared after any other unit too, so a first half left without its second is dropped and
      // cannot join a later character.
      high_surrogate_ = 0;
      Type(c);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      for (const DiagramLayout::Cell& cell : layout_.cells) {
        const RECT box = BoxRect(cell.box);
        // Marks have a negative box number and must be passed over, or a click could reach MoveTo
        // with that number. A click outside the boxes leaves the cursor alone but still takes the
        // focus.
        if (cell.box >= 0 && PtInRect(&box, at)) {
          game_.MoveTo(cell.box);
          break;
        }
      }
      SetFocus(window_);
      Refresh();
      return 0;
    }
    case WM_SETFOCUS:
      // A hidden caret at the cursor's box, which magnifiers and screen readers follow; the
      // box's frame is what the eye follows.
      CreateCaret(window_, nullptr, 1, std::max(1, layout_.box_size));
      PlaceCaret();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    // The caret is given up here because another window may need it. Paint asks for the focus
    // itself, so the repaint takes the cursor's frame away.
    case WM_KILLFOCUS:
      DestroyCaret();
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    // Reports the background as done; erasing before each paint would bring the flicker back.
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      RECT client;
      GetClientRect(window_, &client);
      // Drawn aside and copied at once, so that typing does not flicker.
      HDC buffer = CreateCompatibleDC(dc);
      // Made to match dc and not buffer: a new memory context holds a one-pixel monochrome bitmap,
      // and a match for that would lose the colours. The minimum of 1 keeps an empty client area
      // from asking for a bitmap of no size.
      HBITMAP bitmap =
          CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
      const HGDIOBJ previous = SelectObject(buffer, bitmap);
      Paint(buffer, client);
      BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
      // The bitmap has to be out of the context before it can be deleted.
      SelectObject(buffer, previous);
      DeleteObject(bitmap);
      DeleteDC(buffer);
      EndPaint(window_, &paint);
      return 0;
    }
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

// True means the key was used up; false sends it on to DefWindowProcW. Enter and Backspace return
// early, as Backspace reports a change through Edited and Enter leaves what follows to on_check.
// The moves share the Refresh at the end.
bool AnswerBoxes::OnKey(WPARAM key) {
  const bool word = GetKeyState(VK_CONTROL) < 0;
  switch (key) {
    case VK_RETURN:
      if (on_check) on_check();
      return true;
    case VK_BACK:
      game_.Backspace();
      Edited();
      return true;
    case VK_LEFT:
      word ? game_.JumpWord(false) : game_.MoveBy(-1);
      break;
    case VK_RIGHT:
      word ? game_.JumpWord(true) : game_.MoveBy(1);
      break;
    case VK_HOME:
      game_.MoveTo(0);
      break;
    case VK_END:
      game_.MoveTo(static_cast<int>(game_.boxes().size()) - 1);
      break;
    default:
      return false;
  }
  Refresh();
  return true;
}

void AnswerBoxes::Type(char32_t c) {
  // Control characters come with Ctrl and with the editing keys, handled as keys: the game
  // refuses them.
  switch (game_.Type(c)) {
    case TypedChar::kRefused:
      break;
    // A blank is redrawn but not reported through on_changed.
    case TypedChar::kBlank:
      Refresh();
      break;
    case TypedChar::kLetter:
      Edited();
      break;
  }
}

void AnswerBoxes::Paint(HDC dc, const RECT& area) const {
  Fill(dc, area, look::kBackground);
  const int size = layout_.box_size;
  // Leaves before any GDI object is made, so there is nothing to release; the background is
  // already filled.
  if (size <= 0) return;
  const HFONT font = CreateTextFont(look::BoxLetterPixelSize(size));
  const HGDIOBJ previous_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  const bool solved = game_.state() == GameState::kSolved;
  const bool focused = GetFocus() == window_;
  const int radius = look::BoxRadius(size);
  const HBRUSH box_brush = CreateSolidBrush(Colour(solved ? look::kSolvedFill : look::kBoxFill));
  const HPEN cursor_pen =
      CreatePen(PS_INSIDEFRAME, look::CursorPenWidth(size), Colour(look::kCursorColour));
  const HGDIOBJ previous_brush = SelectObject(dc, box_brush);
  const HGDIOBJ previous_pen = SelectObject(dc, GetStockObject(NULL_PEN));
  for (const DiagramLayout::Cell& cell : layout_.cells) {
    if (cell.box < 0) {
      RECT mark{cell.x, cell.y, cell.x + layout_.mark_width, cell.y + size};
      // Going through unsigned char keeps a byte above 127 from being sign-extended: 0xE9 becomes
      // 0x00E9, not 0xFFE9.
      const wchar_t text[] = {static_cast<wchar_t>(static_cast<unsigned char>(cell.mark)), 0};
      SetTextColor(dc, Colour(look::kMarkColour));
      DrawTextW(dc, text, 1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      continue;
    }
    RECT rect = BoxRect(cell.box);
    const Box& box = game_.boxes()[static_cast<std::size_t>(cell.box)];
    const bool under_cursor = focused && !game_.finished() && cell.box == game_.cursor();
    // Chosen again for each box, because the pen of the box before is still selected.
    SelectObject(dc, under_cursor ? static_cast<HGDIOBJ>(cursor_pen) : GetStockObject(NULL_PEN));
    // A null pen leaves out the right and bottom edges, hence the extra pixel.
    const int extra = under_cursor ? 0 : 1;
    RoundRect(dc, rect.left + 1, rect.top + 1, rect.right - 1 + extra, rect.bottom - 1 + extra,
              2 * radius, 2 * radius);
    if (box.letter == 0) continue;
    const std::wstring letter = Widen(rebus::ToUtf8(std::u32string(1, box.letter)));
    SetTextColor(dc, Colour(solved      ? look::kSolvedLetter
                            : box.given ? look::kGivenColour
                                        : look::kLetterColour));
    DrawTextW(dc, letter.c_str(), static_cast<int>(letter.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (box.given && !solved) {
      // Given letters are underlined as well as coloured, for those who cannot tell the colours.
      const int inset = look::GivenLineInset(size);
      // The line is centred on its rise above the box's bottom. With a bottom of 50, a rise of 6
      // and a width of 2 it runs from 43 to 45.
      const int top = rect.bottom - look::GivenLineRise(size) - look::kGivenLineWidth / 2;
      const RECT line{rect.left + inset, top, rect.right - inset, top + look::kGivenLineWidth};
      Fill(dc, line, look::kGivenColour);
    }
  }
  // The old objects go back first, since a pen or brush still selected in a context cannot be
  // deleted.
  SelectObject(dc, previous_pen);
  SelectObject(dc, previous_brush);
  SelectObject(dc, previous_font);
  DeleteObject(cursor_pen);
  DeleteObject(box_brush);
  DeleteObject(font);
}

}  // namespace player::win32
