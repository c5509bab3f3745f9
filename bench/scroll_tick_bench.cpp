// One tick of the main window's status text, with its paint, against the same
// marquee drawn from scratch every frame (text measured and drawn, fade
// colours computed), measured in the same run. The last line gives how many
// times the tick is cheaper: tick-vs-redraw ratio: R.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "form/lookup.h"
#include "form/main_window_form.h"
#include "qt/controls/scrolling_text.h"
#include "qt/controls/scrolling_text_loader.h"
#include "qt/ui/fonts.h"

namespace {

using zelvar::controls::TScrollingText;

// The main window's status text on a shown window in the window's font.
class StavWindow {
public:
    explicit StavWindow(benchmark::State& state) {
        const zelvar::form::Window& form = zelvar::form::Form1();
        window_.setFont(zelvar::ui::fonts::fromForm(form.font));
        window_.resize(446, 307);
        stav_ = zelvar::controls::LoadScrollingText(
            &window_, zelvar::controls::ValuesOf(zelvar::form::ControlNamed(form, "Stav")));
        window_.show();
        QCoreApplication::processEvents();  // mapped and painted once
        // A repaint that does not reach the window's surface measures nothing.
        if (!stav_->isVisible() || !window_.testAttribute(Qt::WA_Mapped)) {
            state.SkipWithError("the status text is not on the screen");
        }
    }
    TScrollingText& stav() { return *stav_; }

private:
    QWidget window_;
    TScrollingText* stav_ = nullptr;
};

void BM_ScrollTick(benchmark::State& state) {
    StavWindow window(state);
    for (auto _ : state) {
        window.stav().ScrollTick();
    }
}
BENCHMARK(BM_ScrollTick)->Unit(benchmark::kMicrosecond);

// The same frames without anything prepared: every frame measures and draws
// the text and computes the fade colours again before it is composed.
void BM_RedrawFromScratch(benchmark::State& state) {
    StavWindow window(state);
    for (auto _ : state) {
        window.stav().RebuildImages();
        window.stav().ScrollTick();
    }
}
BENCHMARK(BM_RedrawFromScratch)->Unit(benchmark::kMicrosecond);

// Prints the usual table and keeps each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a log file stays plain text.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatio() const {
        const auto tick = times_.find("BM_ScrollTick");
        const auto redraw = times_.find("BM_RedrawFromScratch");
        if (tick == times_.end() || redraw == times_.end() || tick->second <= 0) {
            std::printf("tick-vs-redraw ratio: not measured (both benchmarks must run)\n");
            return;
        }
        std::printf("tick-vs-redraw ratio: %.1f\n", redraw->second / tick->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
