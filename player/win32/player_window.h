#pragma once

#include <windows.h>

#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "player/rebus_screen.h"
#include "player/session.h"
#include "player/win32/answer_boxes.h"
#include "player/win32/reading_help_view.h"
#include "player/win32/rebus_list_view.h"
#include "player/win32/text_fit.h"
#include "player/win32/window_owner.h"
#include "player/window_layout.h"

namespace player::win32 {

// The child controls' ids, by which tests and assistive tools find them.
inline constexpr int kPuzzleId = 101;
inline constexpr int kSolutionId = 102;
inline constexpr int kShowSolutionId = 103;
inline constexpr int kHelpId = 104;
inline constexpr int kAnswerId = 105;
inline constexpr int kResultId = 106;
inline constexpr int kHelpKeyId = 107;
inline constexpr int kShowSolutionKeyId = 108;
inline constexpr int kReadingHelpId = 109;
inline constexpr int kReadingHelpKeyId = 110;
// The rebus's reading, under its solution once finished.
inline constexpr int kReadingId = 111;
// The panel on reading: its title, its text and its close button.
inline constexpr int kReadingHelpTitleId = 112;
inline constexpr int kReadingHelpTextId = 113;
inline constexpr int kReadingHelpCloseId = 114;
inline constexpr int kReadingHelpCloseKeyId = 115;
// The tally of the user's progress, and the status of its record.
inline constexpr int kProgressId = 116;
// The grade's word, in the top margin; only for a rebus with a grade.
inline constexpr int kGradeId = 117;
// "REBUS 0012", across the top margin from the grade, once the number is known.
inline constexpr int kNumberId = 118;
// PROSSIMO, and its key cap, after the help on reading.
inline constexpr int kNextId = 119;
inline constexpr int kNextKeyId = 120;
// I MIEI REBUS and its key cap, after PROSSIMO; and its panel: the title, the list of rebuses,
// the counts per grade under it and the close button.
inline constexpr int kListId = 121;
inline constexpr int kListKeyId = 122;
inline constexpr int kListTitleId = 123;
inline constexpr int kListRowsId = 124;
inline constexpr int kListCountsId = 125;
inline constexpr int kListCloseId = 126;
inline constexpr int kListCloseKeyId = 127;

// Shows one rebus with the boxes of its answer, or why there is nothing to show. The answer
// is typed into the boxes; two helps give one letter or the whole solution, and a third, in
// every state, opens a panel over the rebus that says how rebuses are read; another lists every
// rebus of the data folder. The session plays and remembers; the window passes it the user's
// actions and draws what it says.
class PlayerWindow {
 public:
  // The window starts hidden; Show() shows it.
  explicit PlayerWindow(Session session);
  ~PlayerWindow();
  PlayerWindow(const PlayerWindow&) = delete;
  PlayerWindow& operator=(const PlayerWindow&) = delete;

  // Null once the window is closed.
  HWND handle() const { return window_; }
  bool IsFullScreen() const { return full_screen_; }
  const RebusScreen& screen() const { return session_.screen(); }
  // The puzzle's rows as its area draws them.
  const TextLayout& puzzle_layout() const { return puzzle_.layout; }
  // Null when the rebus has no answer to type.
  const AnswerBoxes* boxes() const { return boxes_.get(); }
  // The help on reading's table, as it is drawn.
  const ReadingHelpView& reading_help_view() const { return *reading_view_; }
  // The list of rebuses as its panel shows it.
  const RebusListView& list_view() const { return *list_view_; }

  void Show(int show_command);
  void CheckAnswer();
  void RevealLetter();
  void RevealSolution();
  // F2: asks first, and shows the solution when pressed again.
  void PressShowKey();
  void ToggleFullScreen();
  // PROSSIMO: the next rebus not yet done, in this window.
  void NextRebus();
  // Opens the panel on reading, or closes it and gives the keyboard back where it was.
  void ToggleReadingHelp();
  void CloseReadingHelp();
  bool ReadingHelpOpen() const { return reading_help_open_; }
  // Opens the list of rebuses, or closes it and gives the keyboard back where it was.
  void ToggleList();
  void CloseList();
  bool ListOpen() const { return session_.ListOpen(); }
  // The game waits behind either panel.
  bool PanelOpen() const { return reading_help_open_ || session_.ListOpen(); }
  // The rebus chosen in the list opened in this window, as PROSSIMO opens one.
  void OpenChosen();
  // The list is still being read, or put in its box, a step at each tick of its timer.
  bool FillingList() const { return filling_list_; }
  void HoldListReading(std::shared_future<void> until) {
    session_.HoldListReading(std::move(until));
  }
  // The search for the rebus's number is still going on, a step at each tick of its timer.
  bool SearchingNumber() const { return session_.SearchingNumber(); }

  // Passes one queued message of this thread on, the window's keys first; false when none
  // was queued.
  bool DispatchQueued();
  // Passes messages on until the window is closed or the thread is told to quit.
  void RunUntilClosed();

 private:
  struct TextArea {
    HWND control = nullptr;
    std::wstring text;
    COLORREF colour = 0;
    int max_pixel_size = 0;
    TextKind kind = TextKind::kLines;
    TextLayout layout;
    // The room the layout was made for; a long text is not laid out again for nothing.
    SIZE room{};
    HFONT font = nullptr;
  };

  // The window's keys, which act wherever the keyboard is in it.
  static HACCEL CreateKeys();
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam, LONG_PTR self);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Forgets the window and every control of it, once it is destroyed.
  void Detach();
  void Attach(HWND window) { window_ = window; }
  friend LRESULT platform::RouteToOwner<PlayerWindow>(HWND window, UINT message, WPARAM wparam,
                                                      LPARAM lparam);
  void Dispatch(MSG& message);
  HWND CreateControl(const wchar_t* kind, const std::wstring& text, DWORD style, int id);
  // Every control for the session's rebus, in the order Tab and assistive tools follow.
  void CreateParts();
  // The controls of the rebus before, gone for those of the session's new one.
  void Rebuild();
  // The buttons under the rebus with their key caps, in the order Tab follows.
  void CreateHelps();
  // The panel on reading: its title, its table and its close button, hidden.
  void CreateReadingHelp();
  // The list's panel: its title, the list, the counts and the close button, hidden.
  void CreateList();
  // Where the keyboard was before a panel opened over the rebus, in place of another one.
  HWND FocusBeforePanel();
  void GiveFocusBack();
  // A step of the list's reading, and the rows read so far put in its box.
  void FillList();
  void ShowListCounts();
  void ShowOutcome();
  void ShowProgress();
  // The number in the top left corner and in the title, once known.
  void ShowNumber();
  void SearchNumber();
  // Shows what the state calls for: the rebus's parts, or the panel on reading over them.
  void ShowParts();
  void LayOut();
  // A panel's title at the top and its close button with its key cap at the foot; returns the
  // room between them.
  RECT PlacePanelFrame(HWND title, HWND close, HWND close_key, const RECT& client);
  void LayOutReadingHelp(const RECT& client);
  void LayOutList(const RECT& client);
  // Sizes the fonts of buttons, key caps and result to the window.
  void FitChrome(double scale);
  // Places the buttons with their key caps in a centred row ending at bottom, or two rows when
  // one is too wide; returns the top.
  int LayOutHelps(int left, int bottom, int width);
  // A button or a key cap with its padding, in its font.
  SIZE PieceSize(HWND control, bool key) const;
  // Each of buttons and key caps in turn, as PieceSize gives it.
  std::vector<SIZE> PieceSizes(std::span<const HWND> pairs) const;
  // Between a button and its key cap, and between pairs.
  HelpGaps Gaps() const;
  // Buttons, each followed by its key cap, at the sizes given, in a centred row ending at
  // bottom; returns its top.
  int PlaceRow(std::span<const HWND> pairs, std::span<const SIZE> sizes, int left, int bottom,
               int width) const;
  // The height of a control's text wrapped at width.
  int WrappedHeight(HWND control, HFONT font, int width) const;
  void Fit(TextArea& area);
  void DrawArea(const DRAWITEMSTRUCT& item) const;
  void DrawButton(const DRAWITEMSTRUCT& item) const;
  void DrawKey(const DRAWITEMSTRUCT& item) const;
  void DrawGrade(const DRAWITEMSTRUCT& item) const;
  SIZE TextSize(HWND control, HFONT font) const;
  SIZE TextSize(HWND control, HFONT font, const std::wstring& text) const;
  // The look's pixels are those of a screen at the usual 96 dots per inch.
  int Scaled(int pixels) const;
  // A chrome size at the window's scale, in this screen's pixels.
  int Chrome(int pixels, int minimum = 0) const;
  bool IsButton(HWND control) const {
    return control != nullptr &&
           (control == help_ || control == show_solution_ || control == reading_help_ ||
            control == next_ || control == reading_close_ || control == list_ ||
            control == list_close_);
  }
  // A letter typed on one of the rebus's buttons goes to the boxes, and the keyboard with it;
  // false when the character stays with the button.
  bool TypeIntoBoxes(HWND button, wchar_t unit);

  Session session_;
  int dpi_;
  HWND window_ = nullptr;
  // The grade's word as drawn; the control's own text is what assistive tools read, its name
  // before the word.
  HWND grade_ = nullptr;
  std::wstring grade_word_;
  HWND number_ = nullptr;
  TextArea puzzle_;
  TextArea solution_;
  std::unique_ptr<AnswerBoxes> boxes_;
  HWND result_ = nullptr;
  HWND help_ = nullptr;
  HWND help_key_ = nullptr;
  HWND show_solution_ = nullptr;
  HWND show_solution_key_ = nullptr;
  HWND reading_help_ = nullptr;
  HWND reading_help_key_ = nullptr;
  HWND next_ = nullptr;
  HWND next_key_ = nullptr;
  HWND reading_ = nullptr;
  HWND progress_ = nullptr;
  HWND reading_title_ = nullptr;
  std::unique_ptr<ReadingHelpView> reading_view_;
  // The view's window, which takes the keyboard in the panel.
  HWND reading_text_ = nullptr;
  HWND reading_close_ = nullptr;
  HWND reading_close_key_ = nullptr;
  HWND list_ = nullptr;
  HWND list_key_ = nullptr;
  HWND list_title_ = nullptr;
  std::unique_ptr<RebusListView> list_view_;
  HWND list_rows_ = nullptr;
  HWND list_counts_ = nullptr;
  HWND list_close_ = nullptr;
  HWND list_close_key_ = nullptr;
  HFONT list_counts_font_ = nullptr;
  bool filling_list_ = false;
  HFONT button_font_ = nullptr;
  HFONT key_font_ = nullptr;
  HFONT result_font_ = nullptr;
  HFONT reading_font_ = nullptr;
  HFONT progress_font_ = nullptr;
  HFONT grade_font_ = nullptr;
  HFONT help_title_font_ = nullptr;
  bool reading_help_open_ = false;
  // Where the keyboard was when a panel opened over the rebus: it goes back there.
  HWND focus_before_help_ = nullptr;
  // The outcome of a finished game has been shown.
  bool outcome_shown_ = false;
  double scale_ = 1;
  int chrome_step_ = -1;
  // The controls are all made, and placed as they change; until then, made and not placed.
  bool laying_out_ = false;
  HWND hot_button_ = nullptr;
  // The button the user last took the keyboard to with Tab, Shift+Tab or a click: Enter presses
  // it. On any other button the keyboard got to by itself, Enter checks the answer.
  HWND chosen_button_ = nullptr;
  // Where the keyboard was when a button was pressed with the mouse: it goes back there.
  HWND focus_before_click_ = nullptr;
  // The control that had the keyboard when the window was last left.
  HWND last_focus_ = nullptr;
  HACCEL keys_ = nullptr;
  bool full_screen_ = false;
  // Where the window was, and how it was framed, before it went full screen.
  WINDOWPLACEMENT placement_{};
  LONG_PTR framed_style_ = 0;
};

}  // namespace player::win32
