#include "app/qt/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>

#include "app/digit_rules.h"
#include "app/form.h"
#include "app/guard.h"
#include "app/qt/digit_field.h"
#include "app/qt/failure_box.h"
#include "app/qt/lowered_outline.h"
#include "app/qt/system_colours.h"
#include "commands/digit_range.h"
#include "commands/numbered_rebus.h"
#include "commands/random_rebus.h"
#include "commands/recount.h"

std::string StoredCount;
TForm1* Form1 = nullptr;

namespace {

QFont MakeFont(const app::Font& choice) {
  QFont font;
  // The faces the window was drawn with rarely exist outside Windows. Asking for their
  // substitutes first spares the toolkit a fallback search for each missing face, a good part
  // of the start-up time.
  font.setFamilies({app::SubstituteFace(choice.face), choice.face});
  font.setPixelSize(choice.pixels);
  font.setBold(choice.bold);
  // Every caption is in these faces; not preparing fallback faces for other scripts saves
  // start-up time (a digit field's pasted text outside them is unreadable anyway).
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QRect ToQRect(const app::Rect& r) { return {r.left, r.top, r.width, r.height}; }

QPushButton* MakeButton(QWidget* client, const app::Control& control) {
  auto* button = new QPushButton(control.caption, client);
  // Enter clicks the focused button, as Space does; no button is the default one.
  button->setAutoDefault(true);
  return button;
}

QLabel* MakeText(QWidget* client, const app::Control& control) {
  auto* label = new QLabel(control.caption, client);
  label->setAutoFillBackground(true);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget* MakeControl(QWidget* client, const app::Control& control) {
  switch (control.kind) {
    case app::ControlKind::PushButton:
      return MakeButton(client, control);
    case app::ControlKind::StaticText:
    case app::ControlKind::Label:
      return MakeText(client, control);
    case app::ControlKind::Panel: {
      auto* panel = new app::Panel(client);
      panel->setText(control.caption);
      return panel;
    }
    case app::ControlKind::Bevel:
      return new app::Bevel(client);
    case app::ControlKind::DigitField:
      return new app::DigitField(client, app::digit::Reading(control.caption));
  }
  return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  app::SetFailureBox(app::ShowFailureBox);
  setObjectName("Form1");
  setWindowTitle(app::kCaption);
  setFont(MakeFont(app::kWindowFont));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, app::ToQColor(app::kBackground));
  colours.setColor(QPalette::WindowText, app::ToQColor(app::SystemColour::WindowText));
  colours.setColor(QPalette::Base, app::ToQColor(app::SystemColour::Window));
  setPalette(colours);

  auto* client = new QWidget;
  client->setObjectName("ClientArea");
  client->setMinimumSize(app::kClientExtent.width, app::kClientExtent.height);
  auto* scroll_area = new QScrollArea(this);
  scroll_area->setWidget(client);
  scroll_area->setWidgetResizable(true);
  scroll_area->setFrameShape(QFrame::NoFrame);
  scroll_area->setFocusPolicy(Qt::NoFocus);
  scroll_area->horizontalScrollBar()->setSingleStep(app::kScrollLine);
  scroll_area->verticalScrollBar()->setSingleStep(app::kScrollLine);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_area);

  {
    // A line edit lays out its text in the application's font while it is being built,
    // before it takes its own; with the window's font lent meanwhile, the toolkit never loads
    // (and searches fallbacks for) a face the window does not show.
    const QFont application_font = QApplication::font();
    QApplication::setFont(font());
    CreateControls(client);
    QApplication::setFont(application_font);
  }
  ConnectHandlers();

  resize(app::kOuterGeometry.width, app::kOuterGeometry.height);
  move(app::kOuterGeometry.left, app::kOuterGeometry.top);
  Button1->setFocus();
}

void TForm1::CreateControls(QWidget* client) {
  // Declared in the form's order, so later controls lie above earlier ones.
  for (const app::Control& control : app::Controls()) {
    QWidget* widget = MakeControl(client, control);
    widget->setObjectName(control.name);
    widget->setGeometry(ToQRect(control.geometry));
    widget->setFont(MakeFont(control.font));
    if (control.accessible_name != nullptr) {
      widget->setAccessibleName(QString::fromUtf8(control.accessible_name));
    }
    if (app::SizedToCaption(control.kind)) {
      widget->resize(widget->sizeHint().width(), control.geometry.height);
    }
  }
  const auto find = [client](const char* name) {
    auto* widget = client->findChild<QWidget*>(name);
    // A member whose name the form does not have is the program's own mistake.
    if (widget == nullptr) throw std::logic_error(std::string("The form has no control ") + name);
    return widget;
  };
  Button1 = static_cast<QPushButton*>(find("Button1"));
  Button2 = static_cast<QPushButton*>(find("Button2"));
  Label1 = static_cast<QLabel*>(find("Label1"));
  Button3 = static_cast<QPushButton*>(find("Button3"));
  SpinEdit1 = static_cast<app::DigitField*>(find("SpinEdit1"));
  SpinEdit2 = static_cast<app::DigitField*>(find("SpinEdit2"));
  SpinEdit3 = static_cast<app::DigitField*>(find("SpinEdit3"));
  SpinEdit4 = static_cast<app::DigitField*>(find("SpinEdit4"));
  Button4 = static_cast<QPushButton*>(find("Button4"));
  Bevel1 = static_cast<app::Bevel*>(find("Bevel1"));
  Panel1 = static_cast<QLabel*>(find("Panel1"));
  Bevel2 = static_cast<app::Bevel*>(find("Bevel2"));
  StaticText1 = static_cast<QLabel*>(find("StaticText1"));
  StaticText2 = static_cast<QLabel*>(find("StaticText2"));
  // Bevels lie beneath the controls they frame.
  Bevel1->lower();
  Bevel2->lower();

  const auto chain = app::TabChain();
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(find(chain[i - 1]->name), find(chain[i]->name));
  }
}

void TForm1::ConnectHandlers() {
  auto guarded = [](auto handler) { return [handler] { app::RunGuarded(handler); }; };
  connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(Button1); }));
  connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(Button2); }));
  connect(Button3, &QPushButton::clicked, this, guarded([this] { Button3Click(Button3); }));
  connect(Button4, &QPushButton::clicked, this, guarded([this] { Button4Click(Button4); }));
  // The fields guard user edits themselves; a change set from code runs unguarded so its
  // failure reaches the code that set it.
  SpinEdit1->SetChangeHandler([this] { SpinEdit1Change(SpinEdit1); });
  SpinEdit2->SetChangeHandler([this] { SpinEdit2Change(SpinEdit2); });
  SpinEdit3->SetChangeHandler([this] { SpinEdit3Change(SpinEdit3); });
  SpinEdit4->SetChangeHandler([this] { SpinEdit4Change(SpinEdit4); });
}

void TForm1::Button1Click(QObject*) { commands::RunRandomRebus(*this); }

void TForm1::Button2Click(QObject*) { commands::Recount(*this); }

void TForm1::Button3Click(QObject*) { close(); }

void TForm1::Button4Click(QObject*) { commands::RunNumberedRebus(*this); }

void TForm1::FormShow(QObject*) { ClickButton2(); }

void TForm1::SpinEdit2Change(QObject*) { commands::AdjustDigitRange(*this); }

void TForm1::SpinEdit3Change(QObject*) { commands::AdjustDigitRange(*this); }

void TForm1::SpinEdit4Change(QObject*) { commands::AdjustDigitRange(*this); }

void TForm1::SpinEdit1Change(QObject*) { commands::AdjustDigitRange(*this); }

std::string TForm1::Button2Caption() const { return Button2->text().toStdString(); }

void TForm1::SetButton2Caption(const std::string& caption) {
  Button2->setText(QString::fromStdString(caption));
}

void TForm1::SetPanel1Caption(const std::string& caption) {
  Panel1->setText(QString::fromStdString(caption));
}

void TForm1::ClickButton2() { Button2Click(Button2); }

// Qt's windows have no handle the program-start needs.
platform::WindowHandle TForm1::OwnerWindow() const { return nullptr; }

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A show from code (not the restore of a minimised window), before the window appears.
  if (!event->spontaneous()) app::RunGuarded([this] { FormShow(this); });
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !frame_fitted_) {
    frame_fitted_ = true;
    FitFrameToOuterSize();
  }
}

// The outer size includes the frame, which is known only once the window manager has
// framed the window.
void TForm1::FitFrameToOuterSize() {
  if (windowState() != Qt::WindowNoState) return;
  const QSize frame_extra = frameGeometry().size() - size();
  if (frame_extra == QSize(0, 0)) return;
  resize(QSize(app::kOuterGeometry.width, app::kOuterGeometry.height) - frame_extra);
}
