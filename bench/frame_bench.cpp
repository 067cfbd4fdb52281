// What one frame costs: the spring view through our canvas, the memory floor of a frame, the same
// frame through QPainter, one step of the traces, the empty plots.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <array>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/spring_view.h"
#include "drawing/time_plots.h"
#include "main_window/Unit1.h"
#include "main_window/run_rules.h"
#include "platform/bitmap.h"
#include "platform/scroll_bar.h"

namespace {

TForm1& window() {
  static TForm1* form = new TForm1;
  return *form;
}

// Puts the window's sliders and the state where a benchmark wants them.
void set_state(int masa_pos, int kspr_pos, int amp_pos) {
  TForm1& f = window();
  f.masa1->SetPosition(masa_pos);
  f.kspr1->SetPosition(kspr_pos);
  f.amp1->SetPosition(amp_pos);
  Unit1::czas = 0;
}

void BM_rys_1_startup(benchmark::State& state) {
  set_state(10, 10, 0);
  for (auto _ : state) window().rys_1();
}
BENCHMARK(BM_rys_1_startup);

void BM_rys_1_longest(benchmark::State& state) {
  set_state(25, 10, 100);
  for (auto _ : state) window().rys_1();
}
BENCHMARK(BM_rys_1_longest);

// Nothing but a fresh frame-sized buffer, filled and copied into another: what any frame costs.
void BM_frame_floor(benchmark::State& state) {
  constexpr std::size_t n = kSpringViewWidth * kSpringViewHeight;
  const auto target = std::make_unique<std::uint32_t[]>(n);
  for (auto _ : state) {
    const std::unique_ptr<std::uint32_t[]> frame(new std::uint32_t[n]);
    std::fill_n(frame.get(), n, 0xFFFFFFFFu);
    std::copy_n(frame.get(), n, target.get());
    benchmark::DoNotOptimize(target.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_frame_floor);

// The same frame as a Qt developer would paint it, without our canvas.
void BM_frame_qpainter(benchmark::State& state) {
  QImage target(kSpringViewWidth, kSpringViewHeight, QImage::Format_RGB32);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  font.setStyleStrategy(QFont::NoAntialias);
  const double masa = 0.025, kspr = 0.10, amp = 1.0, czas = 0.0;
  for (auto _ : state) {
    QImage frame(kSpringViewWidth, kSpringViewHeight, QImage::Format_RGB32);
    {
      QPainter p(&frame);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawRect(0, 0, 159, 299);
      p.setPen(QColor(0xC0, 0xC0, 0xC0));
      p.setBrush(QColor(0xC0, 0xC0, 0xC0));
      p.drawRect(40, 10, 79, 9);
      p.drawLine(80, 20, 80, 40);
      const double omega0 = std::sqrt(kspr / masa);
      const double dl0 = 9.81 * masa / kspr + 0.9;
      const double dl = dl0 + std::cos(omega0 * czas) * amp;
      const auto y_of = [](double d, double a) {
        return static_cast<int>(std::lrint(d * a - 3 * d * std::sin(a)) + 40 - std::lrint(3.1415 * d / 2 - 3 * d));
      };
      QPolygon coil;
      coil << QPoint(80, 40);
      for (int i = 1; i <= 173; ++i) {
        const double a = 0.2 * i + 1.57075;
        coil << QPoint(80 + static_cast<int>(std::lrint(25 * std::cos(a))), y_of(dl, a));
      }
      p.setPen(Qt::red);
      p.drawPolyline(coil);
      const int yr = y_of(dl0, 0.2 * 173 + 1.57075) + 10;
      p.setPen(QColor(0xC0, 0xC0, 0xC0));
      p.drawLine(20, yr, 49, yr);
      p.drawLine(110, yr, 139, yr);
      p.setFont(font);
      p.setPen(Qt::red);
      p.drawText(5, yr - 7 + p.fontMetrics().ascent(), QStringLiteral("y0"));
      const QPoint end = coil.back();
      p.drawLine(end, end + QPoint(0, 10));
      p.setBrush(QColor(0xC0, 0xC0, 0xC0));
      p.drawEllipse(end.x() - 9, end.y() + 10, 19, 19);
    }
    std::memcpy(target.bits(), frame.constBits(), static_cast<std::size_t>(frame.sizeInBytes()));
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_frame_qpainter);

// One spring frame as the web edition's module draws it: a fresh bitmap, the view, the copy into
// the one shown, the time stepping through a run. bench/web/frame_bench.mjs times the same frames
// in WebAssembly in Chromium and sets them beside this.
void BM_spring_view_frame(benchmark::State& state) {
  TBitmap shown(kSpringViewWidth, kSpringViewHeight);
  int tick = 0;
  for (auto _ : state) {
    TBitmap frame(kSpringViewWidth, kSpringViewHeight);
    draw_spring_view(frame.Canvas(), {17, masa_of(17), kspr_of(23), amp_of(60), (tick++ % 180) / 18.0});
    shown.Canvas().Draw(0, 0, frame);
    benchmark::DoNotOptimize(shown.Pixels());
  }
}
BENCHMARK(BM_spring_view_frame);

void BM_rys_2_step(benchmark::State& state) {
  set_state(10, 10, 100);
  Unit1::czas = kTickStep;
  window().rys_tlo();
  for (auto _ : state) window().rys_2(0.5, 3.16);
}
BENCHMARK(BM_rys_2_step);

void BM_rys_tlo(benchmark::State& state) {
  for (auto _ : state) window().rys_tlo();
}
BENCHMARK(BM_rys_tlo);

// 100,000 consecutive steps of the traces, as a long free run draws them: the cost of the last
// tenth over the first tenth shows whether a step gets dearer as the picture fills.
double cpu_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e9 + t.tv_nsec;
}

double step_cost_drift_once() {
  set_state(17, 23, 60);
  window().rys_tlo();
  constexpr int kSteps = 100000;
  constexpr int kTenth = kSteps / 10;
  const double omega = std::sqrt(kspr_of(23) / masa_of(17));
  std::vector<double> tenth_ns;
  for (int t = 0; t < 10; ++t) {
    const double start = cpu_ns();
    for (int i = 0; i < kTenth; ++i) {
      Unit1::czas = std::fmod(after_tick(Unit1::czas), 10.0);
      window().rys_2(0.6 * std::cos(omega * Unit1::czas), omega);
    }
    tenth_ns.push_back((cpu_ns() - start) / kTenth);
  }
  return tenth_ns.back() / tenth_ns.front();
}

// The median of three, so that one disturbed tenth does not decide.
double step_cost_drift() {
  std::array<double, 3> r{step_cost_drift_once(), step_cost_drift_once(), step_cost_drift_once()};
  std::sort(r.begin(), r.end());
  return r[1];
}

// Keeps each benchmark's time per iteration beside the usual console table.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // CPU time: the machine may be shared, and a frame never waits on anything.
    for (const Run& r : runs) ns[r.benchmark_name()] = r.GetAdjustedCPUTime();
  }
};

void goal(const char* name, double value, const char* bound, bool met) {
  std::printf("goal %s: %.2f (%s)%s\n", name, value, bound, met ? "" : "  NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  const double drift = step_cost_drift();
  auto& ns = collector.ns;
  if (ns.count("BM_rys_1_longest") && ns.count("BM_frame_floor") && ns.count("BM_frame_qpainter")) {
    const double floor = ns["BM_frame_floor"];
    const double worst = std::max(ns["BM_rys_1_longest"], ns["BM_rys_1_startup"]);
    goal("frame-vs-floor", worst / floor, "at most 3", worst / floor <= 3);
    goal("qpainter-vs-frame", ns["BM_frame_qpainter"] / worst, "at least 2", ns["BM_frame_qpainter"] / worst >= 2);
  }
  goal("step-cost-drift", drift, "at most 1.1", drift <= 1.1);
  benchmark::Shutdown();
  return 0;
}
