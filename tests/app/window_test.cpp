#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <string>

#include "app/guard.h"
#include "app/qt/digit_field.h"
#include "app/qt/failure_box.h"
#include "app/qt/lowered_outline.h"
#include "app/qt/system_colours.h"
#include "tests/support/caption_room.h"
#include "tests/support/files.h"
#include "tests/support/launcher_fixture.h"
#include "tests/support/launcher_window_scenarios.h"
#include "tests/support/qt_launcher_driver.h"

namespace {

using testing_support::LauncherFixture;

class Window : public LauncherFixture {};

QRect ToQRect(const app::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// Each control the form describes is the member of TForm1 of its name, where the form puts it:
// a label as wide as its caption, a digit field with its arrows at its right, an outline in
// the form's colours around a bevel or a panel.
TEST_F(Window, EveryControlOfTheFormIsTheMemberOfItsNameWhereTheFormPutsIt) {
  Open(0);
  const std::map<std::string, QWidget*> members = {
      {"Button1", Form().Button1},         {"Button2", Form().Button2},
      {"Label1", Form().Label1},           {"Button3", Form().Button3},
      {"SpinEdit1", Form().SpinEdit1},     {"SpinEdit2", Form().SpinEdit2},
      {"SpinEdit3", Form().SpinEdit3},     {"SpinEdit4", Form().SpinEdit4},
      {"Button4", Form().Button4},         {"Bevel1", Form().Bevel1},
      {"Panel1", Form().Panel1},           {"Bevel2", Form().Bevel2},
      {"StaticText1", Form().StaticText1}, {"StaticText2", Form().StaticText2},
  };
  EXPECT_EQ(members.size(), app::Controls().size());
  for (const app::Control& control : app::Controls()) {
    const auto member = members.find(control.name);
    ASSERT_NE(member, members.end()) << control.name << " has no member";
    QWidget* widget = member->second;
    ASSERT_NE(widget, nullptr) << control.name;
    EXPECT_EQ(widget->objectName(), control.name);
    EXPECT_EQ(Form().findChild<QWidget*>(control.name), widget) << control.name;
    const QRect stated = ToQRect(control.geometry);
    if (app::SizedToCaption(control.kind)) {
      EXPECT_EQ(widget->pos(), stated.topLeft()) << control.name;
      EXPECT_EQ(widget->height(), stated.height()) << control.name;
      const int caption = QFontMetrics(widget->font()).horizontalAdvance(control.caption);
      EXPECT_NEAR(widget->width(), caption, 1) << control.name;
    } else {
      EXPECT_EQ(widget->geometry(), stated) << control.name;
    }
    if (auto* field = dynamic_cast<app::DigitField*>(widget)) {
      const QRect inside = field->contentsRect();
      for (QToolButton* arrow : {field->UpButton(), field->DownButton()}) {
        EXPECT_EQ(arrow->width(), app::kDigitArrowWidth) << control.name;
        EXPECT_EQ(arrow->geometry().right(), inside.right()) << control.name;
      }
      EXPECT_EQ(field->UpButton()->y(), inside.top()) << control.name;
      EXPECT_EQ(field->DownButton()->geometry().bottom(), inside.bottom()) << control.name;
    }
    if (app::HasLoweredOutline(control.kind)) {
      const QImage shown = widget->grab().toImage();
      for (const app::Band& band : app::LoweredOutline({0, 0, stated.width(), stated.height()})) {
        const QRect r = ToQRect(band.box);
        for (const QPoint& at : {r.topLeft(), r.bottomRight()}) {
          EXPECT_EQ(shown.pixelColor(at), app::ToQColor(band.colour))
              << control.name << " at " << at.x() << "," << at.y();
        }
      }
    }
  }
  EXPECT_EQ(Form().objectName(), "Form1");
  EXPECT_EQ(Form().windowTitle().toStdString(), app::kCaption);
}

// Screen readers call each control by the form's name for it.
TEST_F(Window, EveryControlHasTheAccessibleNameOfTheForm) {
  TForm1 form;
  int named = 0;
  for (const app::Control& control : app::Controls()) {
    if (control.accessible_name == nullptr) continue;
    auto* widget = form.findChild<QWidget*>(control.name);
    ASSERT_NE(widget, nullptr) << control.name;
    EXPECT_EQ(widget->accessibleName().toStdString(), control.accessible_name) << control.name;
    ++named;
  }
  EXPECT_GT(named, 0);
}

// The controls scroll when the window is smaller than they are, an arrow's click moving them
// by a line of the form's.
TEST_F(Window, ScrollBarsStepByALineOfTheForms) {
  Open(0);
  auto* area = Form().findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  Form().resize(300, 200);
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->singleStep(), app::kScrollLine);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), app::kScrollLine);
  }
}

TEST_F(Window, KeepsTheApplicationsFontForEverythingElse) {
  const QFont before = QApplication::font();
  Open(0);
  // The failure box and anything else outside the window still use the system's font.
  EXPECT_EQ(QApplication::font(), before);
  EXPECT_EQ(Form().SpinEdit1->font().families().value(1), "Arial Narrow");
  EXPECT_EQ(Form().SpinEdit1->font().pixelSize(), 16);
  EXPECT_EQ(Form().StaticText1->font().families().value(1), "MS Sans Serif");
}

app::Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A control of the form as the window shows it: its caption measured in the font the widget
// draws with, wrapped and aligned as the widget has it, in the client area's pixels.
testing_support::ShownControl Measure(QWidget* widget, const app::Control& control) {
  const QRect box = widget->geometry();
  QRect room;
  QString text;
  Qt::Alignment alignment = Qt::AlignCenter;
  bool wraps = false;
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    text = button->text();
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    room = label->contentsRect();
    text = label->text();
    alignment = label->alignment();
    wraps = label->wordWrap();
  } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    room = field->style()
               ->subElementRect(QStyle::SE_LineEditContents, &option, field)
               .marginsRemoved(field->textMargins());
    text = field->text();
    alignment = field->alignment();
  } else {
    return {&control, ToRect(box), {}, false, {}, {}};
  }
  room.translate(box.topLeft());
  const QFontMetrics metrics(widget->font());
  const QRect laid = metrics.boundingRect(QRect(0, 0, room.width(), 0),
                                          wraps ? Qt::TextWordWrap : Qt::TextSingleLine, text);
  return {&control,
          ToRect(box),
          ToRect(room),
          true,
          testing_support::PlaceText(ToRect(room), laid.width(), laid.height(),
                                     (alignment & Qt::AlignHCenter) != 0,
                                     (alignment & Qt::AlignVCenter) != 0),
          QFontInfo(widget->font()).family().toStdString()};
}

// Each control draws in its design face's substitute (or the design face itself), and every
// caption fits its control without reaching under another, with the widest texts the count
// can give.
TEST_F(Window, EveryCaptionFitsItsControlInTheFaceItWasDrawnFor) {
  Open(25);
  Form().SetButton2Caption("9999");
  Form().SetPanel1Caption("9999 REBUS PRESENTI");
  std::vector<testing_support::ShownControl> shown;
  for (const app::Control& control : app::Controls()) {
    auto* widget = Form().findChild<QWidget*>(control.name);
    ASSERT_NE(widget, nullptr) << control.name;
    shown.push_back(Measure(widget, control));
  }
  EXPECT_EQ(testing_support::CaptionProblems(shown, app::kClientExtent),
            std::vector<std::string>{});
}

class DigitFields : public LauncherFixture {};

// Pasted text is not filtered; like typed text, it is corrected when the focus leaves.
TEST_F(DigitFields, PastedTextStaysUntilTheFocusLeaves) {
  Open(25);
  ::StoredCount = "9999";
  QApplication::clipboard()->setText("$A");
  Form().SpinEdit3->setFocus(Qt::TabFocusReason);
  Form().SpinEdit3->selectAll();
  QTest::keyClick(Form().SpinEdit3, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form().SpinEdit3->Value(), 10);
  QTest::keyClick(Form().SpinEdit3, Qt::Key_Tab);
  EXPECT_EQ(Form().SpinEdit3->text(), "9");
}

// With Alt a character is a menu key, and Ctrl does not make Enter a key the field takes;
// Ctrl's shortcuts still work.
TEST_F(DigitFields, AltKeysBeepAndCtrlKeysAreShortcuts) {
  int beeps = 0;
  app::DigitField::SetBeepForTesting([&] { ++beeps; });
  Open(25);
  ::StoredCount = "9999";
  TypeInto(Form().SpinEdit2, "5+");
  QTest::keyClick(Form().SpinEdit2, Qt::Key_A, Qt::AltModifier);
  QTest::keyClick(Form().SpinEdit2, Qt::Key_1, Qt::AltModifier);
  QTest::keyClick(Form().SpinEdit2, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Form().SpinEdit2->text(), "5+");
  EXPECT_EQ(beeps, 3);
  EXPECT_EQ(Form().Button2->text(), "25");
  QTest::keyClick(Form().SpinEdit2, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Form().SpinEdit2, Qt::Key_4);
  EXPECT_EQ(Form().SpinEdit2->text(), "4");
  EXPECT_EQ(beeps, 3);
  app::DigitField::SetBeepForTesting(nullptr);
}

TEST(FailureBoxText, AppendsAFullStopOnlyAfterCharactersSortingAfterIt) {
  EXPECT_EQ(app::FailureBoxText("Stream read error"), "Stream read error.");
  EXPECT_EQ(app::FailureBoxText("Cannot open file /g/vozzalini/vozzalino_0030.txt"),
            "Cannot open file /g/vozzalini/vozzalino_0030.txt.");
  EXPECT_EQ(app::FailureBoxText("'-' is not a valid integer value"),
            "'-' is not a valid integer value.");
  EXPECT_EQ(app::FailureBoxText(""), "");
  EXPECT_EQ(app::FailureBoxText("fine."), "fine.");
  EXPECT_EQ(app::FailureBoxText("ends in a dash -"), "ends in a dash -");
  EXPECT_EQ(app::FailureBoxText("ends in a slash /"), "ends in a slash /.");
}

TEST(FailureBox, ShowsThePathAsItStandsEvenWithMarkupInIt) {
  const QString text = "Cannot open file /g/<b>giochi</b> &amp; co/vozzalino_0001.txt.";
  QString read_out;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // What a screen reader reads is what the box shows.
    read_out = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    box->accept();
  });
  app::ShowFailureBox(text.toStdString());
  EXPECT_EQ(read_out, text);
}

}  // namespace

namespace testing_support {
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, WindowScenarios, QtLauncher);
}  // namespace testing_support
