/*
 * Declares a Qt widget that is both the window itself and the interface the commands work through.
 * Controls are public pointers beside the handlers named after them, and the overrides let command
 * code read and set captions in plain strings, with no Qt types in between.
 */
#pragma once

#include <QWidget>
#include <string>

#include "app/form_commands.h"
#include "app/qt/digit_field.h"

namespace app {
class Bevel;
}  // namespace app

class QLabel;
class QPushButton;

// The launcher's one window.
class TForm1 : public QWidget, public app::FormCommands<TForm1> {
 public:
  explicit TForm1(QWidget* parent = nullptr);

  QPushButton* Button1;
  QPushButton* Button2;
  QLabel* Label1;
  QPushButton* Button3;
  // A field runs its change handler before SetValue returns, so setting one field from another's
  // handler nests the calls. Setting equal text fires nothing, which lets such a chain end.
  app::DigitField* SpinEdit1;
  app::DigitField* SpinEdit2;
  app::DigitField* SpinEdit3;
  app::DigitField* SpinEdit4;
  QPushButton* Button4;
  app::Bevel* Bevel1;
  QLabel* Panel1;
  app::Bevel* Bevel2;
  QLabel* StaticText1;
  QLabel* StaticText2;

  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void Button3Click(QObject* Sender);
  void Button4Click(QObject* Sender);
  void FormShow(QObject* Sender);
  void SpinEdit2Change(QObject* Sender);
  void SpinEdit3Change(QObject* Sender);
  void SpinEdit4Change(QObject* Sender);
  void SpinEdit1Change(QObject* Sender);

  // commands::LauncherWindow
  std::string Button2Caption() const override;
  void SetButton2Caption(const std::string& caption) override;
  void SetPanel1Caption(const std::string& caption) override;
  void ClickButton2() override;
  platform::WindowHandle OwnerWindow() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls(QWidget* client);
  void ConnectHandlers();
  void FitFrameToOuterSize();

  bool frame_fitted_ = false;
};

extern TForm1* Form1;
