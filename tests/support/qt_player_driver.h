/*
 * Runs a player window inside the test process and reports what it shows. Each way of opening
 * makes a session and ends in ShowWindow, which replaces the window; everything else needs that
 * window. Input is sent as Qt events to a part found by its object name, or to whatever has the
 * keyboard. Reading takes three routes: accessible interfaces for text, grabbed images for colours
 * and the caret, and widget or document geometry for positions. Work that runs on in the
 * background is waited for by turning the event loop a limited number of times.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/path.h"
#include "player/progress_store.h"
#include "player/qt/answer_boxes.h"
#include "player/qt/fit_label.h"
#include "player/qt/player_window.h"
#include "tests/support/player_driver.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// The Qt player's real window, offscreen, driven with QTest and read through its accessible
// interfaces.
class QtPlayer : public PlayerDriver {
 public:
  static std::filesystem::path Samples() { return VOZZALINI_SAMPLES; }

  void Open(const rebus::RebusFile& work_file) override {
    // Each call gets a folder of its own, open-1, then open-2, so no progress passes from one
    // opening to the next.
    OpenKeeping(work_file,
                data_.path() + "open-" + std::to_string(++opened_) + platform::kPathSeparator);
  }

  // Opening twice with the same folder lets the second session find what the first one kept.
  void OpenKeeping(const rebus::RebusFile& work_file, const std::string& data_folder) override {
    ShowWindow(player::Session(work_file, player::ProgressStore(data_folder)));
  }

  void OpenInstalled(const std::string& install_dir, const std::string& data_folder) override {
    ShowWindow(InstalledSession(install_dir, data_folder));
  }

  bool SearchingNumber() override { return window_->SearchingNumber(); }

  void FinishNumberSearch() override {
    // The search moves on as events are processed. The limit on passes turns a search that never
    // ends into a failed test instead of a hang.
    for (int step = 0; step < 100000 && window_->SearchingNumber(); ++step) {
      QApplication::processEvents();
    }
    ASSERT_FALSE(window_->SearchingNumber());
  }

  void ShowWindow(player::Session session) {
    // A window's reading held would keep it from ending.
    list_hold_.reset();
    // The old window is destroyed before the new one is built, so the two never compete for
    // activation or for the same data folder.
    window_.reset();
    window_ = std::make_unique<player::PlayerWindow>(std::move(session));
    window_->show();
    // Shortcuts act only in the active window.
    window_->activateWindow();
    // Showing and activating take effect through events, which must run before the check below.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window_.get());
  }

  void Activate() override {
    window_->activateWindow();
    QApplication::processEvents();
    // The assertion returns from this method only; a test that must stop here has to check for the
    // failure itself.
    ASSERT_EQ(QApplication::activeWindow(), window_.get());
  }

  void Press(PlayerKey key) override {
    struct Chord {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    };
    // Built once, on first use. A key missing from the table makes the lookup throw, so each new
    // PlayerKey needs a row here.
    static const std::map<PlayerKey, Chord> keys = {
        {PlayerKey::kF1, {Qt::Key_F1, Qt::NoModifier}},
        {PlayerKey::kF2, {Qt::Key_F2, Qt::NoModifier}},
        {PlayerKey::kF3, {Qt::Key_F3, Qt::NoModifier}},
        {PlayerKey::kF4, {Qt::Key_F4, Qt::NoModifier}},
        {PlayerKey::kF5, {Qt::Key_F5, Qt::NoModifier}},
        {PlayerKey::kEscape, {Qt::Key_Escape, Qt::NoModifier}},
        {PlayerKey::kEnter, {Qt::Key_Return, Qt::NoModifier}},
        {PlayerKey::kKeypadEnter, {Qt::Key_Enter, Qt::KeypadModifier}},
        {PlayerKey::kSpace, {Qt::Key_Space, Qt::NoModifier}},
        {PlayerKey::kTab, {Qt::Key_Tab, Qt::NoModifier}},
        {PlayerKey::kShiftTab, {Qt::Key_Tab, Qt::ShiftModifier}},
        {PlayerKey::kBackspace, {Qt::Key_Backspace, Qt::NoModifier}},
        {PlayerKey::kLeft, {Qt::Key_Left, Qt::NoModifier}},
        {PlayerKey::kRight, {Qt::Key_Right, Qt::NoModifier}},
        {PlayerKey::kUp, {Qt::Key_Up, Qt::NoModifier}},
        {PlayerKey::kDown, {Qt::Key_Down, Qt::NoModifier}},
        {PlayerKey::kCtrlLeft, {Qt::Key_Left, Qt::ControlModifier}},
        {PlayerKey::kCtrlRight, {Qt::Key_Right, Qt::ControlModifier}},
        {PlayerKey::kHome, {Qt::Key_Home, Qt::NoModifier}},
        {PlayerKey::kEnd, {Qt::Key_End, Qt::NoModifier}},
        {PlayerKey::kCtrlF, {Qt::Key_F, Qt::ControlModifier}},
        {PlayerKey::kCtrlQ, {Qt::Key_Q, Qt::ControlModifier}},
        {PlayerKey::kAltF4, {Qt::Key_F4, Qt::AltModifier}},
        {PlayerKey::kLetterQ, {Qt::Key_Q, Qt::NoModifier}},
        {PlayerKey::kLetterF, {Qt::Key_F, Qt::NoModifier}},
    };
    const Chord& chord = keys.at(key);
    QTest::keyClick(KeyboardOwner(), chord.key, chord.modifiers);
  }

  // Each character as the key that types it, carrying its text, as a keyboard sends it: an
  // Italian keyboard's à is Key_Agrave with "à".
  void Type(const std::string& text) override {
    // Going through UTF-32 keeps a character beyond 16 bits as one keystroke and not two surrogate
    // halves.
    for (const char32_t c : QString::fromStdString(text).toStdU32String()) {
      const QString typed = QString::fromUcs4(&c, 1);
      // Control characters go as Ctrl with a letter: 0x06 gives Key_A + 5, which is Ctrl+F. A line
      // feed, 0x0a, therefore arrives as Ctrl+J and not as Enter.
      if (c < 0x20) {
        QTest::sendKeyEvent(QTest::Click, KeyboardOwner(), static_cast<Qt::Key>(Qt::Key_A + c - 1),
                            typed, Qt::ControlModifier);
        continue;
      }
      // Qt names the keys of Latin-1 by their capital's code.
      const Qt::Key key =
          c <= 0xff ? static_cast<Qt::Key>(QChar(static_cast<char16_t>(c)).toUpper().unicode())
                    : Qt::Key_unknown;
      // The key is the capital's but the text stays as written: "q" is sent as Key_Q with the text
      // "q", without Shift.
      QTest::sendKeyEvent(QTest::Click, KeyboardOwner(), key, typed, Qt::NoModifier);
    }
  }

  void Click(PlayerPart part) override {
    QWidget* widget = Part(part);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  void ClickBox(int box) override {
    auto* boxes = dynamic_cast<player::AnswerBoxes*>(Part(PlayerPart::kBoxes));
    ASSERT_NE(boxes, nullptr);
    const QRect rect = boxes->BoxRect(box);
    // A box without an area has no point to click; the failure names the box asked for.
    ASSERT_FALSE(rect.isEmpty()) << box;
    QTest::mouseClick(boxes, Qt::LeftButton, Qt::NoModifier, rect.center());
  }

  bool Shown(PlayerPart part) override {
    const QWidget* widget = Part(part);
    // Visible means that its parents are shown too, so a part inside a hidden panel counts as not
    // shown.
    return widget != nullptr && widget->isVisible();
  }

  bool Focused(PlayerPart part) override {
    return Part(part) != nullptr && QApplication::focusWidget() == Part(part);
  }

  // Gives the accessible name, then on a new line the text, if the part has a text interface. A
  // missing part reads as an empty string, just as one with nothing to say does.
  std::string Read(PlayerPart part) override {
    QWidget* widget = Part(part);
    if (widget == nullptr) return {};
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QString read = accessible->text(QAccessible::Name);
    if (QAccessibleTextInterface* text = accessible->textInterface()) {
      // For the boxes only the text counts, so their name is dropped before the text is added.
      if (part == PlayerPart::kBoxes) read.clear();
      if (!read.isEmpty()) read += QLatin1Char('\n');
      read += text->text(0, text->characterCount());
    }
    // Rich text breaks lines with the separators of Unicode.
    read.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    read.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return read.toStdString();
  }

  std::string Name(PlayerPart part) override {
    QWidget* widget = Part(part);
    if (widget == nullptr) return {};
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
  }

  std::string ReadEverything() override {
    QString read;
    // Hidden widgets are included, so text found here need not be on the screen. Use Shown to tell
    // whether it is.
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
      if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
          read += accessible->text(kind) + QLatin1Char('\n');
        }
      }
      // A label's accessible name can differ from the text it draws, so the drawn text is added as
      // well, even where that repeats it.
      if (const auto* label = qobject_cast<QLabel*>(widget))
        read += label->text() + QLatin1Char('\n');
    }
    return read.toStdString();
  }

  std::uint32_t EdgeColour(PlayerPart part) override {
    QWidget* widget = Part(part);
    if (widget == nullptr) return 0;
    const QImage drawn = widget->grab().toImage();
    // One pixel in from the left edge, halfway down. The mask drops the alpha byte, leaving
    // 0xRRGGBB; a missing part gives 0, which is also the value of black.
    return drawn.pixel(1, drawn.height() / 2) & 0xffffff;
  }

  std::uint32_t BoxColour(int box) override {
    auto* boxes = dynamic_cast<player::AnswerBoxes*>(Part(PlayerPart::kBoxes));
    if (boxes == nullptr) return 0;
    const QRect rect = boxes->BoxRect(box);
    const QImage drawn = boxes->grab().toImage();
    // Samples the left part of the box, away from its middle. A box 40 wide starting at 100 is
    // read at 100 + 5 + 2 = 107, halfway down.
    return drawn.pixel(rect.left() + rect.width() / 8 + 2, rect.top() + rect.height() / 2) &
           0xffffff;
  }

  std::uint32_t BoxInk(int box) override {
    auto* boxes = dynamic_cast<player::AnswerBoxes*>(Part(PlayerPart::kBoxes));
    if (boxes == nullptr) return 0;
    const QRect whole = boxes->BoxRect(box);
    // A sixth is cut from each side to keep the border out of the sample: a box 60 wide leaves its
    // middle 40.
    const int inset = whole.width() / 6;
    const QRect rect = whole.adjusted(inset, inset, -inset, -inset);
    const QImage drawn = boxes->grab().toImage();
    std::vector<std::uint32_t> pixels;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      // QRect's right and bottom are its last pixels, not one past them, hence the inclusive
      // loops.
      for (int x = rect.left(); x <= rect.right(); ++x) pixels.push_back(drawn.pixel(x, y));
    }
    return InkOf(pixels);
  }

  std::uint32_t InkColour(PlayerPart part) override {
    QWidget* widget = Part(part);
    if (widget == nullptr) return 0;
    // The whole widget is taken, with its background and any edge, so InkOf has to pick the ink
    // out from all of these.
    const QImage drawn = widget->grab().toImage();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) pixels.push_back(drawn.pixel(x, y));
    }
    return InkOf(pixels);
  }

  // Once the layout has settled after whatever moved it.
  ScreenRect Bounds(PlayerPart part) override {
    QApplication::processEvents();
    const QWidget* widget = Part(part);
    if (widget == nullptr) return {};
    // Positions are relative to the window's own area, not the screen, unlike those of Frame and
    // Monitor.
    const QPoint at = widget->mapTo(window_.get(), QPoint(0, 0));
    return {at.x(), at.y(), at.x() + widget->width(), at.y() + widget->height()};
  }

  bool WindowOpen() override { return window_->isVisible(); }
  bool FullScreen() override { return window_->isFullScreen(); }
  bool Maximised() override { return window_->isMaximized(); }

  // Offscreen there is no title bar: the window is maximised as its button would.
  void Maximise() override {
    window_->showMaximized();
    QApplication::processEvents();
  }

  void Resize(int width, int height) override {
    window_->resize(width, height);
    QApplication::processEvents();
  }

  std::string Title() override { return window_->windowTitle().toStdString(); }

  ScreenRect Frame() override {
    QApplication::processEvents();
    // The frame's rectangle includes whatever decoration the platform gives the window, and is in
    // screen coordinates.
    return Rect(window_->frameGeometry());
  }

  ScreenRect Monitor() override { return Rect(window_->screen()->geometry()); }

  ShownPuzzle Puzzle() override {
    ShownPuzzle shown;
    const auto* puzzle = window_->findChild<player::FitLabel*>(QStringLiteral("rebus::RebusText"));
    // Without the label the result keeps its initial values and has no rows.
    if (puzzle == nullptr) return shown;
    // The rows as the label has broken them, not the lines of the original text; the width and
    // height below are worked out from these.
    const QStringList rows = puzzle->ShownLines();
    for (const QString& row : rows) shown.rows.push_back(row.toStdString());
    // Qt gives -1 here for a font sized in points, so this relies on the label setting its size in
    // pixels.
    shown.pixel_size = puzzle->font().pixelSize();
    shown.bold = puzzle->font().bold();
    const QFontMetricsF metrics(puzzle->font());
    for (const QString& row : rows) {
      // The widest row decides, rounded up so that a part of a pixel still counts: 301.2 becomes
      // 302.
      shown.rows_width =
          std::max(shown.rows_width, static_cast<int>(std::ceil(metrics.horizontalAdvance(row))));
    }
    // Rounded once, after multiplying: three rows of 40.5 make 121.5 and so 122, where rounding
    // each row would give 123.
    shown.rows_height = static_cast<int>(std::ceil(metrics.lineSpacing() * rows.size()));
    shown.area_width = puzzle->contentsRect().width();
    shown.area_height = puzzle->contentsRect().height();
    return shown;
  }

  // The table in the help's document, as its layout places each cell's first block.
  std::vector<std::vector<ShownCell>> ReadingHelpRows() override {
    std::vector<std::vector<ShownCell>> shown;
    const auto* edit = qobject_cast<QTextEdit*>(Part(PlayerPart::kReadingHelp));
    if (edit == nullptr) return shown;
    QTextDocument* document = edit->document();
    // Looks only at frames directly under the root; a table inside another table's cell would not
    // be listed. Rows of several tables follow one another in one list.
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
      const auto* table = qobject_cast<QTextTable*>(frame);
      if (table == nullptr) continue;
      for (int row = 0; row < table->rows(); ++row) {
        shown.emplace_back();
        for (int column = 0; column < table->columns(); ++column) {
          const QTextTableCell cell = table->cellAt(row, column);
          QTextCursor text = cell.firstCursorPosition();
          // Keeping the anchor at the cell's start selects everything in it, across several blocks
          // if need be.
          text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
          QString read = text.selectedText();
          read.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
          read.replace(QChar::LineSeparator, QLatin1Char('\n'));
          const QTextBlock block = cell.firstCursorPosition().block();
          // A block without text has no fragment to ask, so its own character format is used.
          // Otherwise the first fragment's colour and weight stand for the whole cell.
          const QTextCharFormat format = block.begin() != block.end()
                                             ? block.begin().fragment().charFormat()
                                             : block.charFormat();
          // In document coordinates, so scrolling the view does not change them. Left and right
          // are the room given to the block, not the extent of its words.
          const QRectF room = document->documentLayout()->blockBoundingRect(block);
          shown.back().push_back({read.toStdString(), format.foreground().color().rgb() & 0xffffffu,
                                  format.fontWeight() >= QFont::Bold, static_cast<int>(room.left()),
                                  static_cast<int>(room.right())});
        }
      }
    }
    return shown;
  }

  // The text drawn with the keyboard in it and drawn without, with the caret kept from
  // blinking: any difference is a caret.
  bool ShowsCaret(PlayerPart part) override {
    QWidget* widget = Part(part);
    // Without the keyboard there is no caret to look for, and taking the focus here would change
    // what the test sees.
    if (widget == nullptr || !widget->hasFocus()) return false;
    // The flash time belongs to the whole application, so it is saved here and put back once both
    // pictures are taken.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    widget->clearFocus();
    const QImage without = widget->grab().toImage();
    // This also gives the keyboard back, leaving the focus where it was found.
    widget->setFocus(Qt::OtherFocusReason);
    const QImage with = widget->grab().toImage();
    QApplication::setCursorFlashTime(flash);
    return with != without;
  }

  bool ReadingList() override { return window_->ReadingList(); }

  void HoldListReading() override {
    list_hold_.emplace();
    // The window gets a future that becomes ready when the promise is fulfilled or destroyed.
    // FinishListReading does the first; ShowWindow and the destructor do the second.
    window_->HoldListReading(list_hold_->get_future().share());
  }

  void FinishListReading() override {
    if (list_hold_) {
      // The reading must be released before the wait below, or it could not finish. Without a
      // hold, the method simply waits.
      list_hold_->set_value();
      list_hold_.reset();
    }
    // The rows come from a thread of their own: the window waits for its timer each time.
    for (int step = 0; step < 100000 && window_->ReadingList(); ++step) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ASSERT_FALSE(window_->ReadingList());
  }

  // Each row as assistive tools hear it: the table's cell at its start names the whole row.
  std::vector<std::string> ListRows() override {
    std::vector<std::string> rows;
    QTableView* view = ListView();
    if (view == nullptr) return rows;
    // Goes through the view's accessible table, not its model, so a row that is missing for
    // assistive tools is missing here too.
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(view)->tableInterface();
    if (table == nullptr) return rows;
    for (int row = 0; row < table->rowCount(); ++row) {
      rows.push_back(table->cellAt(row, 0)->text(QAccessible::Name).toStdString());
    }
    return rows;
  }

  int ChosenRow() override {
    QTableView* view = ListView();
    if (view == nullptr) return -1;
    const QModelIndexList chosen = view->selectionModel()->selectedRows();
    // No chosen row and several chosen rows both give -1.
    return chosen.size() == 1 ? chosen.front().row() : -1;
  }

  void DoubleClickRow(int row) override {
    QTableView* view = ListView();
    ASSERT_NE(view, nullptr);
    const QModelIndex cell = view->model()->index(row, 1);
    // A row scrolled out of sight has its rectangle outside the viewport, where a click would miss
    // it, so it is brought into view first.
    view->scrollTo(cell);
    const QRect rect = view->visualRect(cell);
    ASSERT_FALSE(rect.isEmpty()) << row;
    // As a mouse sends it: a click, then a second press that is the double click, and its
    // release, which goes nowhere once the row's rebus has opened.
    QPointer<QWidget> rows = view->viewport();
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, rect.center());
    // The pointer turns null if the view was destroyed by the double click, and a view that is
    // merely hidden gets no release either.
    if (rows != nullptr && rows->isVisible()) {
      QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, rect.center());
    }
  }

  bool TakesTextAsWritten(PlayerPart part) override {
    const auto* label = qobject_cast<QLabel*>(Part(part));
    // Only Qt::PlainText passes. Qt's automatic format would draw text that looks like markup as
    // rich text, so it gives false even when the present text is plain.
    return label != nullptr && label->textFormat() == Qt::PlainText;
  }

 private:
  // Null when the window has no such child or when it is not a table view; callers check for it.
  QTableView* ListView() const { return qobject_cast<QTableView*>(Part(PlayerPart::kList)); }

  // Looks the part up afresh each time, so no pointer outlives a replaced window. A part not in
  // the table throws, while one the window lacks gives null. The names must match the object names
  // set in the window.
  QWidget* Part(PlayerPart part) const {
    static const std::map<PlayerPart, const char*> names = {
        {PlayerPart::kBoxes, "AnswerBoxes"},
        {PlayerPart::kHelpButton, "Help"},
        {PlayerPart::kShowSolutionButton, "ShowSolution"},
        {PlayerPart::kReadingHelpButton, "ReadingHelp"},
        {PlayerPart::kReadingHelp, "ReadingHelpText"},
        {PlayerPart::kReadingHelpClose, "ReadingHelpClose"},
        {PlayerPart::kResult, "ResultText"},
        {PlayerPart::kSolution, "SolutionText"},
        {PlayerPart::kReading, "ReadingText"},
        {PlayerPart::kPuzzle, "rebus::RebusText"},
        {PlayerPart::kHelpKey, "HelpKey"},
        {PlayerPart::kShowSolutionKey, "ShowSolutionKey"},
        {PlayerPart::kNumber, "NumberText"},
        {PlayerPart::kNextButton, "Next"},
        {PlayerPart::kNextKey, "NextKey"},
        {PlayerPart::kProgress, "ProgressText"},
        {PlayerPart::kGrade, "GradeText"},
        {PlayerPart::kListButton, "List"},
        {PlayerPart::kListKey, "ListKey"},
        {PlayerPart::kList, "ListRows"},
        {PlayerPart::kListTitle, "ListTitle"},
        {PlayerPart::kListCounts, "ListCounts"},
        {PlayerPart::kListClose, "ListClose"},
    };
    return window_->findChild<QWidget*>(QString::fromLatin1(names.at(part)));
  }

  static ScreenRect Rect(const QRect& rect) {
    // Right and bottom are one past the last pixel, as in Bounds: left 10 and width 100 give 110,
    // where QRect::right() would say 109.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
  }

  // Keys go where the keyboard is, as they would from a real one.
  QWidget* KeyboardOwner() const {
    QWidget* focus = QApplication::focusWidget();
    // With no focused widget the window itself gets the key, so its shortcuts can still be tried.
    return focus != nullptr ? focus : window_.get();
  }

  // Declared before the window and so destroyed after it: a window keeping progress here still has
  // its folder while it closes.
  TempDir data_{"vozzalini-progress"};
  int opened_ = 0;
  // Null until something is opened; the methods above use it without checking.
  std::unique_ptr<player::PlayerWindow> window_;
  // Ended before the window, which waits for its reading.
  std::optional<std::promise<void>> list_hold_;
};

}  // namespace testing_support
