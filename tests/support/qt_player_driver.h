#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "player/qt/player_window.h"
#include "tests/support/player_driver.h"

namespace testing_support {

// The Qt player's real window, offscreen, driven with QTest and read through its accessible
// interfaces.
class QtPlayer : public PlayerDriver {
 public:
  static std::filesystem::path Samples() { return VOZZALINI_SAMPLES; }

  void Open(const player::WorkFile& work_file) override {
    window_.reset();
    window_ = std::make_unique<player::PlayerWindow>(work_file);
    window_->show();
    // Shortcuts act only in the active window.
    window_->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window_.get());
  }

  void Press(PlayerKey key) override {
    static const std::map<PlayerKey, Qt::Key> keys = {
        {PlayerKey::kF1, Qt::Key_F1},        {PlayerKey::kF2, Qt::Key_F2},
        {PlayerKey::kF3, Qt::Key_F3},        {PlayerKey::kEscape, Qt::Key_Escape},
        {PlayerKey::kEnter, Qt::Key_Return}, {PlayerKey::kSpace, Qt::Key_Space},
        {PlayerKey::kTab, Qt::Key_Tab},      {PlayerKey::kShiftTab, Qt::Key_Tab},
    };
    QTest::keyClick(KeyboardOwner(), keys.at(key),
                    key == PlayerKey::kShiftTab ? Qt::ShiftModifier : Qt::NoModifier);
  }

  void Type(const std::string& text) override {
    QTest::keyClicks(KeyboardOwner(), QString::fromStdString(text));
  }

  void Click(PlayerPart part) override {
    QWidget* widget = Part(part);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  bool Shown(PlayerPart part) override {
    const QWidget* widget = Part(part);
    return widget != nullptr && widget->isVisible();
  }

  bool Focused(PlayerPart part) override {
    return Part(part) != nullptr && QApplication::focusWidget() == Part(part);
  }

  std::string Read(PlayerPart part) override {
    QWidget* widget = Part(part);
    if (widget == nullptr) return {};
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QString read = accessible->text(QAccessible::Name);
    if (QAccessibleTextInterface* text = accessible->textInterface()) {
      if (part == PlayerPart::kBoxes) read.clear();
      if (!read.isEmpty()) read += QLatin1Char('\n');
      read += text->text(0, text->characterCount());
    }
    // Rich text breaks lines with the separators of Unicode.
    read.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    read.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return read.toStdString();
  }

  std::uint32_t EdgeColour(PlayerPart part) override {
    QWidget* widget = Part(part);
    if (widget == nullptr) return 0;
    const QImage drawn = widget->grab().toImage();
    return drawn.pixel(1, drawn.height() / 2) & 0xffffff;
  }

 private:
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
    };
    return window_->findChild<QWidget*>(QString::fromLatin1(names.at(part)));
  }

  // Keys go where the keyboard is, as they would from a real one.
  QWidget* KeyboardOwner() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : window_.get();
  }

  std::unique_ptr<player::PlayerWindow> window_;
};

}  // namespace testing_support
