#pragma once

#include <QPointer>
#include <QWidget>
#include <future>

#include "player/rebus_screen.h"
#include "player/session.h"

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace player {

class AnswerBoxes;
class FitLabel;
class HelpButtons;
class ReadingHelpPanel;
class RebusListPanel;

// Shows one rebus with the boxes of its answer, or why there is nothing to show. The answer
// is typed into the boxes; two helps give one letter or the whole solution, and a third, in
// every state, opens a panel over the rebus that says how rebuses are read. The session plays
// and remembers; the window passes it the user's actions and draws what it says.
class PlayerWindow : public QWidget {
 public:
  explicit PlayerWindow(Session session, QWidget* parent = nullptr);
  ~PlayerWindow() override;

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
  bool ReadingHelpOpen() const;
  // I MIEI REBUS: opens the panel of the user's rebuses, which shows the rows of the data folder
  // as they are read, or closes it and gives the keyboard back.
  void ToggleList();
  void CloseList();
  bool ListOpen() const;
  bool ReadingList() const;
  void HoldListReading(std::shared_future<void> until) {
    session_.HoldListReading(std::move(until));
  }
  // The rows the list shows so far.
  int ListedRows() const;
  // Either panel is over the rebus.
  bool PanelOpen() const { return ReadingHelpOpen() || ListOpen(); }
  // The search for the rebus's number is still going on, a step whenever the window is idle.
  bool SearchingNumber() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The first frame comes first: only then does the search for the number start.
  void showEvent(QShowEvent* event) override;
  // The game's buttons: letters typed on them go to the boxes, and Enter checks the answer
  // unless the user went to the button on purpose.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A key pressed in this window, other than F2 or a modifier alone, while F2's question is
  // asked.
  bool DropsQuestion(QObject* watched, QEvent* event) const;
  // The window's own title, icon, size and background.
  void SetUpWindow();
  // Everything in the window for the session's rebus, and the keys that act on it.
  void Build();
  // The parts of the rebus before, gone for those of the session's new one.
  void Rebuild();
  // Every control, with its name and look, and the pages they are laid out on.
  void CreateControls(const RebusScreen& screen);
  // What the buttons, the boxes and the keys do.
  void Wire();
  void ShowOutcome();
  void ShowProgress();
  // The number in the top left corner and in the title, once known.
  void ShowNumber();
  void SearchNumber();
  // The panels over the rebus, with their keys.
  void CreatePanels();
  // The list's panel, made and fitted to the window the first time it opens.
  void MakeListPanel();
  void WirePanels();
  // A panel shown in the rebus's place, the keyboard in its part `focus`; the other one closed.
  void ShowPanel(QWidget* panel, QWidget* focus);
  // The rebus's page back, the keyboard where it was on it.
  void ShowGamePage();
  void ReadList();
  // Enter or a double click on a row of the list.
  void OpenChosen();
  // The help on reading goes to a second row when one row is too wide for the window.
  void WrapHelps();
  // Sizes margins, buttons and messages to the window.
  void FitChrome();
  // The grade's word in the top margin, and the column under it.
  void PlaceGrade();

  Session session_;
  // Only for a rebus with a grade.
  QLabel* grade_ = nullptr;
  // "REBUS 0012", across the top margin from the grade; hidden while the number is unknown.
  QLabel* number_ = nullptr;
  QTimer* search_timer_ = nullptr;
  FitLabel* puzzle_ = nullptr;
  AnswerBoxes* boxes_ = nullptr;
  QLabel* result_ = nullptr;
  FitLabel* solution_ = nullptr;
  QLabel* reading_ = nullptr;
  // The tally, and what the record's status owes the user.
  QLabel* progress_ = nullptr;
  HelpButtons* helps_ = nullptr;
  // The rebus's page, the panel on reading and the list, one at a time.
  QWidget* game_page_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  ReadingHelpPanel* reading_panel_ = nullptr;
  RebusListPanel* list_panel_ = nullptr;
  // Takes the rows the list's thread has read, while its panel is open.
  QTimer* list_timer_ = nullptr;
  QPointer<QWidget> focus_before_help_;
  // The button the user last took the keyboard to with Tab, Shift+Tab or a click: Enter
  // presses it. On any other button the keyboard got to by itself, Enter checks the answer.
  QPointer<QPushButton> chosen_button_;
  int chrome_step_ = -1;
  // Hears every key of the application for F2's question; it calls into this window, so it
  // goes before the window's own parts do.
  QObject* key_watcher_ = nullptr;
};

}  // namespace player
