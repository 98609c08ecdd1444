#include "player/win32/player_window.h"

#include <climits>
#include <memory>
#include <system_error>
#include <utility>

#include "player/player_look.h"
#include "player/shown_text.h"
#include "player/win32/colour.h"
#include "player/win32/drawing.h"
#include "player/win32/layout.h"
#include "player/win32/wide_text.h"

// The player's window: made with its controls, and what the game's steps show in it.
namespace player::win32 {
namespace {

constexpr wchar_t kClassName[] = L"VozzalinoPlayer";
constexpr DWORD kFramedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

void RegisterPlayerClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.style = CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = procedure;
  // The icon is the program's first one when it carries any.
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  if (window_class.hIcon == nullptr) window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = BackgroundBrush();
  window_class.lpszClassName = kClassName;
  RegisterWindowClass(window_class);
}

}  // namespace

PlayerWindow::PlayerWindow(Session session) : session_(std::move(session)), dpi_(ScreenDpi()) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterPlayerClass(instance, WindowProc);
  const SIZE size = OuterSize(Scaled(look::kWidth), Scaled(look::kHeight), kFramedStyle);
  window_ =
      CreateWindowExW(0, kClassName, Widen(look::kWindowTitle).c_str(), kFramedStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance, this);
  if (window_ == nullptr) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateWindowExW");
  }
  keys_ = CreateKeys();

  CreateParts();
}

void PlayerWindow::CreateParts() {
  // Laid out once, at the end: each pass moves every control, a request to the system apiece.
  laying_out_ = false;
  const RebusScreen& screen = session_.screen();
  // Made before the puzzle: the boxes take their name from the control just before them.
  if (screen.grade) {
    const std::string caption = GradeCaption(screen);
    grade_word_ = Widen(caption);
    grade_ = CreateControl(L"STATIC", Widen(look::GradeName(caption)),
                           SS_OWNERDRAW | SS_NOPREFIX | WS_VISIBLE, kGradeId);
  }

  number_ = CreateControl(L"STATIC", L"", SS_NOPREFIX, kNumberId);

  // Cut as in every player: no screen holds more, and laying it out would only be slow.
  puzzle_.text = ExpandTabs(Widen(ShortenForShow(screen.text)));
  puzzle_.colour = Colour(screen.is_message ? look::kMessageColour : look::kPuzzleColour);
  puzzle_.max_pixel_size = screen.is_message ? Scaled(look::kMessagePixelSize) : INT_MAX;
  if (screen.is_message) puzzle_.kind = TextKind::kProse;
  // Screen readers read a static control by its text, so the text is the rebus itself.
  puzzle_.control =
      CreateControl(L"STATIC", puzzle_.text, SS_OWNERDRAW | SS_NOPREFIX | WS_VISIBLE, kPuzzleId);

  // In the order that Tab follows: boxes, then the helps.
  const DWORD game_shown = session_.HasGame() ? WS_VISIBLE : 0;
  if (RebusGame* game = session_.game()) {
    boxes_ = std::make_unique<AnswerBoxes>(*game, window_, kAnswerId, Scaled(look::kMaxBoxSize));
    boxes_->on_check = [this] { CheckAnswer(); };
    boxes_->on_changed = [this] {
      if (session_.Typed()) ShowOutcome();
    };
  }
  result_ = CreateControl(L"STATIC", L"", SS_CENTER | SS_NOPREFIX | game_shown, kResultId);

  solution_.text = ExpandTabs(Widen(ShortenForShow(screen.solution)));
  solution_.colour = Colour(look::kSolutionColour);
  solution_.max_pixel_size = INT_MAX;
  // Named only when shown, so that assistive technology cannot give the answer away early.
  solution_.control = CreateControl(L"STATIC", L"", SS_OWNERDRAW | SS_NOPREFIX, kSolutionId);

  CreateHelps();
  // Named only once shown, like the solution.
  reading_ = CreateControl(L"STATIC", L"", SS_CENTER | SS_NOPREFIX, kReadingId);
  progress_ = CreateControl(L"STATIC", L"", SS_CENTER | SS_NOPREFIX | WS_VISIBLE, kProgressId);
  CreateReadingHelp();
  ShowProgress();
  ShowNumber();
  // A rebus solved before opens solved.
  if (session_.State() != GameState::kPlaying) ShowOutcome();
  laying_out_ = true;
  LayOut();
}

PlayerWindow::~PlayerWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  for (const HFONT font :
       {puzzle_.font, solution_.font, button_font_, key_font_, result_font_, reading_font_,
        progress_font_, grade_font_, help_title_font_, list_counts_font_}) {
    if (font != nullptr) DeleteObject(font);
  }
  if (keys_ != nullptr) DestroyAcceleratorTable(keys_);
}

HWND PlayerWindow::CreateControl(const wchar_t* kind, const std::wstring& text, DWORD style,
                                 int id) {
  return CreateWindowExW(0, kind, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, window_,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void PlayerWindow::Show(int show_command) {
  ShowWindow(window_, show_command);
  // The window opens ready to type.
  if (boxes_ != nullptr && IsWindowVisible(window_) && !IsIconic(window_)) {
    SetFocus(boxes_->handle());
  }
  UpdateWindow(window_);
  // After the first frame: a timer's tick waits for every other message.
  if (session_.SearchingNumber()) SetTimer(window_, kNumberId, USER_TIMER_MINIMUM, nullptr);
}

void PlayerWindow::SearchNumber() {
  if (session_.FindNumber()) return;
  KillTimer(window_, kNumberId);
  ShowNumber();
}

void PlayerWindow::ShowNumber() {
  if (window_ == nullptr) return;
  SetWindowTextW(number_, Widen(session_.NumberText()).c_str());
  SetWindowTextW(window_, Widen(session_.Title()).c_str());
  ShowParts();
  LayOut();
}

// Once the window is gone, its session is closed and does nothing more.
void PlayerWindow::CheckAnswer() {
  if (!session_.Check()) return;
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::RevealLetter() {
  if (!session_.GiveLetter()) return;
  boxes_->Refresh();
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::RevealSolution() {
  if (!session_.ShowSolution()) return;
  boxes_->Refresh();
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::PressShowKey() {
  if (!session_.PressShowKey()) return;
  boxes_->Refresh();
  ShowOutcome();
  ShowProgress();
}

void PlayerWindow::ShowProgress() {
  if (progress_ == nullptr) return;
  // A static control breaks lines at "\r\n".
  std::wstring text;
  for (const wchar_t c : Widen(session_.ProgressText())) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  SetWindowTextW(progress_, text.c_str());
  LayOut();
}

void PlayerWindow::ShowOutcome() {
  if (window_ == nullptr || !session_.HasGame()) return;
  SetWindowTextW(result_, Widen(session_.ResultText()).c_str());
  InvalidateRect(result_, nullptr, TRUE);
  if (!session_.Finished() || outcome_shown_) return;
  outcome_shown_ = true;
  const HWND focus = GetFocus();
  if (focus == help_ || focus == show_solution_) SetFocus(boxes_->handle());
  SetWindowTextW(solution_.control, solution_.text.c_str());
  SetWindowTextW(reading_, Widen(session_.screen().reading).c_str());
  LayOut();
  ShowParts();
  // The buttons left change places and rows; drawn again whole, none keeps a stale picture.
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  boxes_->Refresh();
}

void PlayerWindow::ShowParts() {
  const bool rebus = !PanelOpen();
  const auto show = [](HWND control, bool shown) {
    if (control != nullptr) ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
  };
  show(grade_, rebus);
  show(number_, rebus && session_.Number().has_value());
  show(puzzle_.control, rebus);
  show(boxes_ != nullptr ? boxes_->handle() : nullptr, rebus);
  show(result_, rebus && session_.HasGame());
  show(solution_.control, rebus && session_.Finished());
  show(reading_, rebus && session_.ReadingShown());
  show(progress_, rebus);
  for (const HWND help : {help_, help_key_, show_solution_, show_solution_key_}) {
    show(help, rebus && session_.HelpsShown());
  }
  for (const HWND help : {reading_help_, reading_help_key_, next_, next_key_, list_, list_key_}) {
    show(help, rebus);
  }
  for (const HWND part : {reading_title_, reading_text_, reading_close_, reading_close_key_}) {
    show(part, reading_help_open_);
  }
  for (const HWND part : {list_title_, list_rows_, list_counts_, list_close_, list_close_key_}) {
    show(part, session_.ListOpen());
  }
}

void PlayerWindow::ToggleFullScreen() {
  if (window_ == nullptr) return;
  if (!full_screen_) {
    placement_.length = sizeof placement_;
    GetWindowPlacement(window_, &placement_);
    framed_style_ = GetWindowLongPtrW(window_, GWL_STYLE);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    full_screen_ = true;
    // Without its maximised mark too, which would otherwise keep the window at the size of
    // the work area; the placement brings it back.
    SetWindowLongPtrW(window_, GWL_STYLE,
                      (framed_style_ & ~(WS_OVERLAPPEDWINDOW | WS_MAXIMIZE)) | WS_POPUP);
    const RECT& screen = monitor.rcMonitor;
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  } else {
    full_screen_ = false;
    SetWindowLongPtrW(window_, GWL_STYLE, framed_style_ & ~WS_MAXIMIZE);
    SetWindowPlacement(window_, &placement_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  }
}

}  // namespace player::win32
