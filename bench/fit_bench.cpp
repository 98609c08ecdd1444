// Fitting the player's text to its label: a rebus against a text just under the largest file
// the player opens, which must fit in well under the blink of an eye.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <string>

#include "bench/ratio_report.h"
#include "player/qt/fit_label.h"
#include "rebus/rebus_file.h"

namespace {

constexpr double kGoalMilliseconds = 50;

QString LargeText() {
  std::string text;
  text.reserve(rebus::kMaxRebusFileBytes);
  while (text.size() + 32 < rebus::kMaxRebusFileBytes) text += "NESS 1   \xC3\x88   FETTO 2 LLO\n";
  return QString::fromStdString(text);
}

// Setting the text, one change of size and a paint: what opening and resizing the player does.
void Fit(benchmark::State& state, const QString& text) {
  player::FitLabel label;
  QImage canvas(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  bool wide = true;
  for (auto _ : state) {
    label.resize(wide ? QSize(1840, 700) : QSize(1600, 640));
    label.SetFittedText(text);
    label.render(&canvas);
    wide = !wide;
  }
}

void BM_FitRebus(benchmark::State& state) { Fit(state, QStringLiteral("QUALC 1   3 MA")); }

void BM_FitOneMebibyte(benchmark::State& state) {
  static const QString text = LargeText();
  Fit(state, text);
}

BENCHMARK(BM_FitRebus)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitOneMebibyte)->Repetitions(5)->Unit(benchmark::kMillisecond);

bool held = true;

void PrintFigures(const bench::RatioReport& report) {
  const double rebus = bench::Min(report.Seconds("BM_FitRebus")) * 1e3;
  const double large = bench::Min(report.Seconds("BM_FitOneMebibyte")) * 1e3;
  bench::PrintFigure("fit of a rebus", rebus, "ms");
  held = large < kGoalMilliseconds;
  std::printf("goal fit of 1 MiB = %.2f ms (goal < %.0f ms) %s\n", large, kGoalMilliseconds,
              held ? "held" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int status = bench::RunAndPrintRatios(argc, argv, PrintFigures);
  return status != 0 ? status : held ? 0 : 1;
}
