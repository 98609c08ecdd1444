#include "app/Unit1.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/digit_field.h"
#include "app/guard.h"
#include "app/lowered_outline.h"
#include "app/system_colours.h"
#include "commands/digit_range.h"
#include "commands/numbered_rebus.h"
#include "commands/random_rebus.h"
#include "commands/recount.h"

std::string StoredCount;
TForm1* Form1 = nullptr;

namespace {

constexpr char kCaption[] = "Vozzalini 1.0  -  Vozzalini - www.vozzalini.example.org";
constexpr int kOuterLeft = 190, kOuterTop = 124, kOuterWidth = 544, kOuterHeight = 307;
// The controls' extent; a smaller client area scrolls.
constexpr QSize kClientExtent{513, 256};

struct FontChoice {
  const char* face;
  int pixels;
  bool bold;
};
constexpr FontChoice kWindowFont{"MS Sans Serif", 11, false};

// The faces the window was drawn with rarely exist outside Windows. Debian's Liberation faces
// have Arial's metrics, and the plain one stands in for MS Sans Serif as well. Asking for them
// first spares the toolkit a fallback search for each missing face, a good part of the
// start-up time.
const char* MetricCompatibleFace(const std::string& face) {
  return face == "Arial Narrow" ? "Liberation Sans Narrow" : "Liberation Sans";
}

QFont MakeFont(const FontChoice& choice) {
  QFont font;
  font.setFamilies({MetricCompatibleFace(choice.face), choice.face});
  font.setPixelSize(choice.pixels);
  font.setBold(choice.bold);
  // Every caption is in these faces; not preparing fallback faces for other scripts saves
  // start-up time (a digit field's pasted text outside them is unreadable anyway).
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry, const FontChoice& font) {
  control->setObjectName(name);
  control->setGeometry(geometry);
  control->setFont(MakeFont(font));
  return control;
}

QPushButton* MakeButton(QWidget* client, const char* name, QRect geometry, const char* caption,
                        const FontChoice& font) {
  auto* button = Place(new QPushButton(caption, client), name, geometry, font);
  // Enter clicks the focused button, as Space does; no button is the default one.
  button->setAutoDefault(true);
  return button;
}

QLabel* MakeText(QWidget* client, const char* name, QRect geometry, const char* caption,
                 const FontChoice& font) {
  auto* label = Place(new QLabel(caption, client), name, geometry, font);
  label->setAutoFillBackground(true);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Sized to the text: the substitute faces run a little wider than the original one.
  label->resize(label->sizeHint().width(), geometry.height());
  return label;
}

app::DigitField* MakeDigit(QWidget* client, const char* name, QRect geometry, int value,
                           const char* accessible_name) {
  auto* field =
      Place(new app::DigitField(client, value), name, geometry, {"Arial Narrow", 16, false});
  field->setAccessibleName(accessible_name);
  return field;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle(kCaption);
  setFont(MakeFont(kWindowFont));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, app::kGradientActiveCaption);
  colours.setColor(QPalette::WindowText, app::kWindowText);
  colours.setColor(QPalette::Base, app::kWindow);
  setPalette(colours);

  auto* client = new QWidget;
  client->setObjectName("ClientArea");
  client->setMinimumSize(kClientExtent);
  auto* scroll_area = new QScrollArea(this);
  scroll_area->setWidget(client);
  scroll_area->setWidgetResizable(true);
  scroll_area->setFrameShape(QFrame::NoFrame);
  scroll_area->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_area);

  CreateControls(client);
  ConnectHandlers();

  resize(kOuterWidth, kOuterHeight);
  move(kOuterLeft, kOuterTop);
  Button1->setFocus();
}

void TForm1::CreateControls(QWidget* client) {
  const FontChoice narrow16{"Arial Narrow", 16, false};
  // Declared in this order; the bevels then go beneath everything else.
  // clang-format off
  Button1 = MakeButton(client, "Button1", {8, 8, 505, 57},
      "ESEGUI UN REBUS A CASO (CHIUDERE LA FINESTRA UNA VOLTA FINITO)", {"Arial Narrow", 15, true});
  Button2 = MakeButton(client, "Button2", {408, 136, 97, 25}, "", {"Arial", 16, false});
  Label1 = MakeText(client, "Label1", {209, 138, 188, 20}, "ULTIMO REBUS ESEGUITO N.",
      {"Arial Narrow", 16, true});
  Button3 = MakeButton(client, "Button3", {432, 215, 81, 41}, "ESCI", kWindowFont);
  SpinEdit1 = MakeDigit(client, "SpinEdit1", {192, 207, 33, 30}, 0, "Migliaia");
  SpinEdit2 = MakeDigit(client, "SpinEdit2", {232, 207, 33, 30}, 0, "Centinaia");
  SpinEdit3 = MakeDigit(client, "SpinEdit3", {272, 207, 33, 30}, 0, "Decine");
  SpinEdit4 = MakeDigit(client, "SpinEdit4", {312, 207, 33, 30}, 1, "Unità");
  Button4 = MakeButton(client, "Button4", {16, 200, 169, 48}, "ESEGUI IL REBUS N.",
      {"Arial", 13, false});
  Bevel1 = Place(new app::Bevel(client), "Bevel1", {8, 192, 345, 64}, kWindowFont);
  Panel1 = Place(new app::Panel(client), "Panel1", {8, 128, 193, 41}, narrow16);
  Panel1->setText("0001 REBUS PRESENTI");
  Bevel2 = Place(new app::Bevel(client), "Bevel2", {200, 128, 313, 41}, kWindowFont);
  StaticText1 = MakeText(client, "StaticText1", {10, 80, 492, 17},
      "PER CHIUDERE LA FINESTRA DI GIOCO DEI REBUS USARE LE COMBINAZIONI ALT-F4 OPPURE",
      kWindowFont);
  StaticText2 = MakeText(client, "StaticText2", {10, 96, 417, 17},
      "CTRL-Q - PER INGRANDIRE L'AREA DI GIOCO USARE LA COMBINAZIONE CTRL-F", kWindowFont);
  // clang-format on
  Bevel1->lower();
  Bevel2->lower();

  QWidget* tab_order[] = {Button1,   Button2,   Button3,   SpinEdit1,
                          SpinEdit2, SpinEdit3, SpinEdit4, Button4};
  for (std::size_t i = 1; i < std::size(tab_order); ++i) {
    setTabOrder(tab_order[i - 1], tab_order[i]);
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

std::string TForm1::StoredCount() const { return ::StoredCount; }

void TForm1::SetStoredCount(const std::string& count) { ::StoredCount = count; }

std::int32_t TForm1::DigitValue(int field) const { return Field(field)->Value(); }

void TForm1::SetDigitValue(int field, std::int32_t value) { Field(field)->SetValue(value); }

void TForm1::ClickButton2() { Button2Click(Button2); }

// Qt's windows have no handle the program-start needs.
platform::WindowHandle TForm1::OwnerWindow() const { return nullptr; }

app::DigitField* TForm1::Field(int field) const {
  app::DigitField* const fields[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
  return fields[std::clamp(field, 1, 4) - 1];
}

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
  resize(QSize(kOuterWidth, kOuterHeight) - frame_extra);
}
