#include <array>
#include <cstddef>
#include <utility>

#include "platform/win32_subclass.h"
#include "player/list_look.h"
#include "player/player_look.h"
#include "player/win32/colour.h"
#include "player/win32/drawing.h"
#include "player/win32/layout.h"
#include "player/win32/player_window.h"
#include "player/win32/window_owner.h"

// What the window does with its messages: its keys, its children's commands and colours, and
// the loop that passes messages on.
namespace player::win32 {
namespace {

constexpr WORD kCloseCommand = 201;
constexpr WORD kFullScreenCommand = 202;
// F2 and Escape, which do more than the buttons they share a key cap with.
constexpr WORD kShowKeyCommand = 203;
constexpr WORD kEscapeCommand = 204;
// PROSSIMO, posted to the window: its controls are made anew, the button among them, so not
// while the button's own message is still being handled.
constexpr UINT kNextMessage = WM_APP + 1;
// A rebus chosen in the list, opened likewise once the list's own message is done.
constexpr UINT kOpenChosenMessage = WM_APP + 2;

// The keys act wherever the focus is inside the window, so they go through an accelerator
// table rather than one control's key messages. Letters and the blank belong to the answer.
constexpr std::array<ACCEL, 9> kKeys = {{
    {FVIRTKEY, VK_F1, kHelpId},
    {FVIRTKEY, VK_F2, kShowKeyCommand},
    {FVIRTKEY, VK_F3, kReadingHelpId},
    {FVIRTKEY, VK_F4, kNextId},
    {FVIRTKEY, VK_F5, kListId},
    // Before the dialog keys, which would make Escape in the help's text close the window.
    {FVIRTKEY, VK_ESCAPE, kEscapeCommand},
    {FVIRTKEY | FCONTROL, 'Q', kCloseCommand},
    {FVIRTKEY | FALT, VK_F4, kCloseCommand},
    {FVIRTKEY | FCONTROL, 'F', kFullScreenCommand},
}};
static_assert(kHelpKeyName[0] == 'F' && kHelpKeyName[1] == '1' && kShowKeyName[1] == '2' &&
                  kReadingHelpKeyName[1] == '3' && kNextKeyName[1] == '4' && kListKeyName[1] == '5',
              "the accelerators follow the help keys' names");

// A key that drops the question F2 asked: any but F2 itself and a modifier alone.
bool DropsQuestion(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  switch (message.wParam) {
    case VK_F2:
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LWIN:
    case VK_RWIN:
      return false;
    default:
      return true;
  }
}

}  // namespace

HACCEL PlayerWindow::CreateKeys() {
  return CreateAcceleratorTableW(const_cast<ACCEL*>(kKeys.data()), kKeys.size());
}

bool PlayerWindow::DispatchQueued() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  Dispatch(message);
  return true;
}

void PlayerWindow::RunUntilClosed() {
  MSG message;
  while (window_ != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

void PlayerWindow::Dispatch(MSG& message) {
  const bool ours =
      window_ != nullptr && (message.hwnd == window_ || IsChild(window_, message.hwnd));
  if (ours && message.message == WM_KEYDOWN && message.wParam == VK_F2 &&
      (message.lParam & (1 << 30)) != 0) {
    // Held down, F2 would answer its own question.
    return;
  }
  if (ours && DropsQuestion(message) && session_.CancelQuestion()) ShowOutcome();
  if (ours && TranslateAcceleratorW(window_, keys_, &message)) return;
  const bool tab = ours && message.message == WM_KEYDOWN && message.wParam == VK_TAB;
  if (tab) {
    // The keyboard is in use: from now on the focused button shows its frame, as Windows shows
    // focus cues once Tab has been pressed, even where it hid them for the mouse.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
  // Tab and Shift+Tab move between the boxes and the buttons, Enter presses a button.
  if (!ours || !IsDialogMessageW(window_, &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (tab && window_ != nullptr && IsButton(GetFocus())) chosen_button_ = GetFocus();
}

LRESULT CALLBACK PlayerWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return RouteToOwner<PlayerWindow>(window, message, wparam, lparam);
}

void PlayerWindow::Detach() {
  // The last moment the game is known to be over for this window.
  session_.Close();
  laying_out_ = false;
  window_ = nullptr;
  progress_ = nullptr;
  grade_ = number_ = nullptr;
  puzzle_.control = nullptr;
  solution_.control = nullptr;
  result_ = nullptr;
  help_ = help_key_ = nullptr;
  show_solution_ = show_solution_key_ = nullptr;
  reading_help_ = reading_help_key_ = reading_ = nullptr;
  next_ = next_key_ = nullptr;
  reading_title_ = reading_text_ = nullptr;
  reading_close_ = reading_close_key_ = nullptr;
  list_ = list_key_ = list_title_ = list_rows_ = list_counts_ = nullptr;
  list_close_ = list_close_key_ = nullptr;
}

LRESULT PlayerWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_TIMER:
      if (wparam == kNumberId) SearchNumber();
      if (wparam == kListRowsId) FillList();
      return 0;
    case kNextMessage:
      NextRebus();
      return 0;
    case kOpenChosenMessage:
      OpenChosen();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) last_focus_ = focus;
      } else {
        // Another player may have counted a rebus while this one was behind it.
        session_.Refresh();
        ShowProgress();
        if (session_.ListOpen()) {
          InvalidateRect(list_rows_, nullptr, FALSE);
          ShowListCounts();
        }
      }
      break;
    case WM_SETFOCUS: {
      // The keyboard goes back where it was, or to the boxes.
      HWND target = last_focus_ != nullptr && IsWindowVisible(last_focus_) ? last_focus_
                    : reading_help_open_                                   ? reading_text_
                    : session_.ListOpen()                                  ? list_rows_
                    : boxes_ != nullptr                                    ? boxes_->handle()
                                                                           : nullptr;
      if (target != nullptr) SetFocus(target);
      return 0;
    }
    case WM_GETMINMAXINFO:
      if (!full_screen_) {
        const SIZE smallest = OuterSize(Scaled(look::kMinWidth), Scaled(look::kMinHeight),
                                        static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)));
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {smallest.cx, smallest.cy};
      }
      return 0;
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(wparam);
      const auto control = reinterpret_cast<HWND>(lparam);
      SetBkColor(dc, Colour(look::kBackground));
      SetTextColor(dc, Colour(control == reading_         ? look::kReadingColour
                              : control == progress_      ? look::kProgressColour
                              : control == number_        ? look::kProgressColour
                              : control == reading_title_ ? look::kHelpTitleColour
                              : control == list_title_    ? look::kHelpTitleColour
                              : control == list_counts_   ? look::kListCountsColour
                              : session_.HasGame()        ? look::ResultColour(session_.State())
                                                          : look::kMessageColour));
      return reinterpret_cast<LRESULT>(BackgroundBrush());
    }
    case WM_CTLCOLORLISTBOX:
      // Under the last row.
      return reinterpret_cast<LRESULT>(BackgroundBrush());
    case WM_MEASUREITEM:
      // The list's rows are sized with its font, once the window's scale is known.
      reinterpret_cast<MEASUREITEMSTRUCT*>(lparam)->itemHeight = 1;
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.CtlID == kListRowsId) {
        if (item.itemID < session_.list().rows().size()) {
          list_view_->Draw(item, session_.ListRow(item.itemID));
        } else {
          FillRect(item.hDC, &item.rcItem, BackgroundBrush());
        }
      } else if (item.CtlType == ODT_BUTTON) {
        DrawButton(item);
      } else if (item.CtlID == kGradeId) {
        DrawGrade(item);
      } else if (item.CtlID == kHelpKeyId || item.CtlID == kShowSolutionKeyId ||
                 item.CtlID == kReadingHelpKeyId || item.CtlID == kNextKeyId ||
                 item.CtlID == kReadingHelpCloseKeyId || item.CtlID == kListKeyId ||
                 item.CtlID == kListCloseKeyId) {
        DrawKey(item);
      } else {
        DrawArea(item);
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        // The game waits behind the panels.
        case kHelpId:
          if (!PanelOpen()) RevealLetter();
          return 0;
        case kShowSolutionId:
          if (!PanelOpen()) RevealSolution();
          return 0;
        case kShowKeyCommand:
          if (!PanelOpen()) PressShowKey();
          return 0;
        case kReadingHelpId:
          ToggleReadingHelp();
          return 0;
        case kNextId:
          if (!PanelOpen()) PostMessageW(window_, kNextMessage, 0, 0);
          return 0;
        case kListId:
          ToggleList();
          return 0;
        case kListCloseId:
          CloseList();
          return 0;
        case kListRowsId:
          if (HIWORD(wparam) == LBN_DBLCLK) PostMessageW(window_, kOpenChosenMessage, 0, 0);
          if (HIWORD(wparam) == LBN_SELCHANGE && list_view_->Chosen() >= 0) {
            session_.ChooseListRow(static_cast<std::size_t>(list_view_->Chosen()));
          }
          return 0;
        case kEscapeCommand:
          // A panel first; on the rebus, Escape leaves full screen.
          if (reading_help_open_) {
            CloseReadingHelp();
          } else if (session_.ListOpen()) {
            CloseList();
          } else if (full_screen_) {
            ToggleFullScreen();
          }
          return 0;
        case kReadingHelpCloseId:
          CloseReadingHelp();
          return 0;
        case IDOK: {
          // Enter on a button, as the dialog keys send it: the button presses only when the
          // user went to it on purpose; otherwise Enter checks the answer, as in the boxes.
          const HWND focus = GetFocus();
          if (focus == list_rows_ && session_.ListOpen()) {
            PostMessageW(window_, kOpenChosenMessage, 0, 0);
            return 0;
          }
          if (!IsButton(focus)) return 0;
          if (focus != chosen_button_ && boxes_ != nullptr && !PanelOpen()) {
            SetFocus(boxes_->handle());
            CheckAnswer();
          } else {
            SendMessageW(focus, BM_CLICK, 0, 0);
          }
          return 0;
        }
        case kCloseCommand:
          SendMessageW(window_, WM_CLOSE, 0, 0);
          return 0;
        case kFullScreenCommand:
          ToggleFullScreen();
          return 0;
      }
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace player::win32
