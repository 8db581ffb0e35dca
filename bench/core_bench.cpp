// The costs that matter to a user: redrawing the screen after each change, checking its readability, saving
// and exporting. Each is measured on the widest code the limits allow, against a plain copy of the bytes it
// produces, for the check against the drawing, or, for a bitmap at 2400 dpi, against Ghostscript rendering
// the document at the same resolution; the run ends with those ratios and the bitmap's peak memory.

#include "TestSupport.h"
#include "guard/print_tolerance.h"
#include "guard/readability.h"
#include "guard/scan_grade.h"
#include "model/bar_geometry.h"
#include "model/code_model.h"
#include "model/dimensions.h"
#include "model/numbers.h"
#include "model/units.h"
#include "output/make.h"
#include "render/draw_main.h"
#include "render/reduce.h"
#include "writers/pdf/pdf.h"
#include "writers/png/png.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

// Every allocation is counted, so that a benchmark can tell how much memory a step takes at its peak.
namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

constexpr std::size_t SIZE_HEADER = alignof(std::max_align_t);

void* CountedAlloc(std::size_t size)
{
    void* block = std::malloc(size + SIZE_HEADER);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t live = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(block) + SIZE_HEADER;
}

void CountedFree(void* pointer) noexcept
{
    if (!pointer) return;
    void* block = static_cast<char*>(pointer) - SIZE_HEADER;
    liveBytes.fetch_sub(*static_cast<std::size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

// The most memory that `step` holds at once beyond what was allocated before it.
template <typename Step>
std::size_t PeakExtraBytes(Step step)
{
    const std::size_t before = liveBytes.load();
    peakBytes.store(before);
    step();
    return peakBytes.load() - before;
}

// A line of /proc/self/status in bytes: VmRSS (resident now) or VmHWM (the most resident since the reset).
std::size_t StatusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ':')) return std::stoul(line.substr(key.size() + 1)) * 1024;
    return 0;
}

// The most resident memory `step` adds, whoever allocates it (libpng and zlib call malloc, which the counter
// above does not see): free memory goes back to the system first, so that the step cannot hide in pages
// already resident, and the high-water mark is reset (Linux 4.0 and later).
template <typename Step>
std::size_t PeakExtraResidentBytes(Step step)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t before = StatusBytes("VmRSS");
    step();
    const std::size_t peak = StatusBytes("VmHWM");
    return peak > before ? peak - before : 0;
}

} // namespace

void* operator new(std::size_t size)
{
    return CountedAlloc(size);
}
void* operator new[](std::size_t size)
{
    return CountedAlloc(size);
}
void operator delete(void* pointer) noexcept
{
    CountedFree(pointer);
}
void operator delete[](void* pointer) noexcept
{
    CountedFree(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    CountedFree(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    CountedFree(pointer);
}

namespace {

using namespace quillmark;

// The widest and tallest code: five parts of fifteen wide bars in five colours, four colour-change gaps,
// at the highest magnification, bar height and margin. Rendered at five pixels per point it is
// 14,208 x 1,417 pixels, on screen 2,841 x 283.
CodeModel WidestModel()
{
    CodeModel model;
    SetInitialState(model);
    model.parts = {"65534", "65534", "65534", "65534", "65534"};
    model.colours = {BLACK, Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{255, 0, 255}};
    model.magText = "500";
    model.heightText = "100";
    model.guardBarText = "0";
    model.marginText = "30";
    return model;
}

// What a drawing does to the picture: render at theIS, then reduce to one pixel per point.
Picture ScreenPicture(const CodeModel& model)
{
    const Rendering rendering = DrawMain(CheckCode(model), RENDER_SCALE);
    return ReducePicture(*rendering.picture, TruncToInt32(rendering.geometry.width / RENDER_SCALE),
                         TruncToInt32(rendering.geometry.height / RENDER_SCALE));
}

// The bytes of the screen picture as a full 16-bit raster would hold them.
std::size_t ScreenRasterBytes()
{
    const CodeModel model = WidestModel();
    const Picture screen = ScreenPicture(model);
    return static_cast<std::size_t>(screen.width()) * static_cast<std::size_t>(screen.height()) * 2;
}

std::tm SavedAt()
{
    return test::FixedTime();
}

void MemcpyLoop(benchmark::State& state, std::size_t bytes)
{
    std::vector<char> from(bytes, 'x');
    std::vector<char> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_DrawMainAndReduce(benchmark::State& state)
{
    const CodeModel model = WidestModel();
    const std::size_t extraBytes = PeakExtraBytes([&model] {
        const Picture screen = ScreenPicture(model);
        benchmark::DoNotOptimize(screen.row().data());
    });
    for (auto _ : state) {
        const Picture screen = ScreenPicture(model);
        benchmark::DoNotOptimize(screen.row().data());
        benchmark::ClobberMemory();
    }
    const Picture screen = ScreenPicture(model);
    const BarGeometry rendered = LayOutBars(CheckCode(model), RENDER_SCALE);
    state.counters["renderW"] = static_cast<double>(TruncToInt32(rendered.width));
    state.counters["renderH"] = static_cast<double>(TruncToInt32(rendered.height));
    state.counters["screenW"] = screen.width();
    state.counters["screenH"] = screen.height();
    state.counters["extraBytes"] = static_cast<double>(extraBytes);
}
BENCHMARK(BM_DrawMainAndReduce)->Unit(benchmark::kMicrosecond);

void BM_MemcpyScreenPicture(benchmark::State& state)
{
    MemcpyLoop(state, ScreenRasterBytes());
}
BENCHMARK(BM_MemcpyScreenPicture)->Unit(benchmark::kMicrosecond);

// The readability check of a code already drawn, as the window makes it after every drawing: the rendering
// behind the screen made again, every bar read for a reader of every ink and for each of the five inks,
// and the rules. It must never make a redraw feel slower: it is measured against the drawing.
void BM_CheckReadability(benchmark::State& state)
{
    const DrawnCode drawn = DrawCode(WidestModel());
    const std::size_t extraBytes = PeakExtraBytes([&] {
        const ReadabilityReport report = CheckReadability(drawn.code);
        benchmark::DoNotOptimize(report.findings.data());
    });
    std::size_t findings = 0;
    for (auto _ : state) {
        const ReadabilityReport report = CheckReadability(drawn.code);
        findings = report.findings.size();
        benchmark::DoNotOptimize(report.findings.data());
        benchmark::ClobberMemory();
    }
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["extraBytes"] = static_cast<double>(extraBytes);
}
BENCHMARK(BM_CheckReadability)->Unit(benchmark::kMicrosecond);

// Grading the widest code as the window does after each drawing: its layout, its print-gain range, and the
// scan reflectance profile of each of its five inks with every parameter. It must take at most twice the
// drawing (BM_DrawMainAndReduce), which it runs beside.
void BM_GradeCode(benchmark::State& state)
{
    const Code code = CheckCode(WidestModel());
    char grade = 0;
    for (auto _ : state) {
        const BarGeometry geometry = LayOutBars(code, RENDER_SCALE);
        const std::optional<GainRange> tolerance = PrintGainTolerance(geometry, false);
        const CodeGrade graded = GradeCode(code, geometry);
        grade = GradeLetter(graded.overall);
        benchmark::DoNotOptimize(tolerance);
        benchmark::DoNotOptimize(graded.groups.data());
        benchmark::ClobberMemory();
    }
    state.counters["grade"] = grade;
    state.counters["inks"] = static_cast<double>(PartsByInk(code, LayOutBars(code)).size());
}
BENCHMARK(BM_GradeCode)->Unit(benchmark::kMicrosecond);

// Writing the document of a code already drawn, as Save As does after its drawing.
void BM_PS_Standard(benchmark::State& state)
{
    const DrawnCode drawn = DrawCode(WidestModel());
    const std::tm when = SavedAt();
    std::size_t documentBytes = 0;
    const std::size_t extraBytes = PeakExtraBytes([&] { documentBytes = DocumentBytes(drawn, when).size(); });
    for (auto _ : state) {
        const std::string document = DocumentBytes(drawn, when);
        benchmark::DoNotOptimize(document.data());
        benchmark::ClobberMemory();
    }
    state.counters["documentBytes"] = static_cast<double>(documentBytes);
    state.counters["extraBytes"] = static_cast<double>(extraBytes);
}
BENCHMARK(BM_PS_Standard)->Unit(benchmark::kMicrosecond);

void BM_MemcpyDocument(benchmark::State& state)
{
    MemcpyLoop(state, MakeDocument(WidestModel(), SavedAt()).bytes.size());
}
BENCHMARK(BM_MemcpyDocument)->Unit(benchmark::kMicrosecond);

// Writing the PDF/X of a code already drawn, as File > Export does after its drawing. The file is a few
// kilobytes of text, some 200 numbers written out, whose copy takes tens of nanoseconds: the ratio to the
// copy shows what the writing costs per byte, and the ratio to saving the document what it costs the user.
void BM_PdfBytes(benchmark::State& state)
{
    const DrawnCode drawn = DrawCode(WidestModel());
    const PdfOptions options{.when = SavedAt()};
    std::size_t pdfBytes = 0;
    const std::size_t extraBytes =
        PeakExtraBytes([&] { pdfBytes = PdfBytes(drawn.code, drawn.geometry, options).size(); });
    for (auto _ : state) {
        const std::string pdf = PdfBytes(drawn.code, drawn.geometry, options);
        benchmark::DoNotOptimize(pdf.data());
        benchmark::ClobberMemory();
    }
    state.counters["pdfBytes"] = static_cast<double>(pdfBytes);
    state.counters["extraBytes"] = static_cast<double>(extraBytes);
}
BENCHMARK(BM_PdfBytes)->Unit(benchmark::kMicrosecond);

void BM_MemcpyPdf(benchmark::State& state)
{
    const DrawnCode drawn = DrawCode(WidestModel());
    MemcpyLoop(state, PdfBytes(drawn.code, drawn.geometry, {.when = SavedAt()}).size());
}
BENCHMARK(BM_MemcpyPdf)->Unit(benchmark::kMicrosecond);

constexpr double BITMAP_DPI = 2400;
std::size_t pngExtraResidentBytes = 0; // for the closing lines

// The PNG of the widest code at 2400 dpi, about 94,700 x 9,400 pixels.
void BM_PngBytes2400(benchmark::State& state)
{
    const DrawnCode drawn = DrawCode(WidestModel());
    std::size_t pngBytes = 0;
    const std::size_t residentBytes =
        PeakExtraResidentBytes([&] { pngBytes = PngBytes(drawn.code, drawn.geometry, BITMAP_DPI).size(); });
    const std::size_t allocatedBytes =
        PeakExtraBytes([&] { benchmark::DoNotOptimize(PngBytes(drawn.code, drawn.geometry, BITMAP_DPI)); });
    for (auto _ : state) {
        const std::string png = PngBytes(drawn.code, drawn.geometry, BITMAP_DPI);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["pngBytes"] = static_cast<double>(pngBytes);
    state.counters["extraResident"] = static_cast<double>(residentBytes);
    state.counters["extraNew"] = static_cast<double>(allocatedBytes);
    pngExtraResidentBytes = residentBytes;
}
BENCHMARK(BM_PngBytes2400)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Ghostscript rendering the document of the same code to a PNG at the same resolution, as a prepress step
// would without the export.
void BM_GhostscriptPng2400(benchmark::State& state)
{
    if (!test::HaveProgram("gs")) {
        state.SkipWithError("Ghostscript (gs) is not installed");
        return;
    }
    const test::TempDir dir;
    const std::filesystem::path eps = dir / "widest.eps";
    const std::filesystem::path png = dir / "widest.png";
    test::WriteFile(eps, MakeDocument(WidestModel(), SavedAt()).bytes);
    const std::string command =
        "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r2400 -sOutputFile=" + test::Quoted(png) +
        ' ' + test::Quoted(eps);
    for (auto _ : state) {
        const test::CommandResult gs = test::RunCommand(command);
        if (gs.status != 0) {
            state.SkipWithError(gs.output.c_str());
            return;
        }
    }
    state.counters["pngBytes"] = static_cast<double>(std::filesystem::file_size(png));
}
BENCHMARK(BM_GhostscriptPng2400)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Prints the usual table, then each step's time as a multiple of the copy it is measured against: CPU time
// of the fastest repetition, so that other work on the machine counts as little as it can. Against
// Ghostscript, which runs in a child process whose time only the clock sees, both sides count in real time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With --benchmark_report_aggregates_only only the median stands for a benchmark.
            const bool iteration = run.run_type == Run::RT_Iteration;
            if (!iteration && run.aggregate_name != "median") continue;
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            const Seconds seconds{run.GetAdjustedCPUTime() / unit, run.GetAdjustedRealTime() / unit};
            auto [entry, added] = _seconds.try_emplace(run.run_name.function_name, seconds);
            if (!added && iteration) {
                entry->second.cpu = std::min(entry->second.cpu, seconds.cpu);
                entry->second.real = std::min(entry->second.real, seconds.real);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        PrintRatio("BM_DrawMainAndReduce", "BM_MemcpyScreenPicture", 10);
        PrintRatio("BM_PS_Standard", "BM_MemcpyDocument", 5);
        PrintRatio("BM_CheckReadability", "BM_DrawMainAndReduce", 2);
        PrintRatio("BM_PdfBytes", "BM_MemcpyPdf", 5);
        PrintRatio("BM_PdfBytes", "BM_PS_Standard", 1);
        PrintRatio("BM_PngBytes2400", "BM_GhostscriptPng2400", 1, &Seconds::real);
        if (pngExtraResidentBytes > 0)
            std::printf("BM_PngBytes2400 peak extra resident memory = %.1f MB (target less than 32 MB): %s\n",
                        static_cast<double>(pngExtraResidentBytes) / (1 << 20),
                        pngExtraResidentBytes < (32u << 20) ? "met" : "MISSED");
    }

private:
    struct Seconds {
        double cpu = 0;
        double real = 0;
    };

    void PrintRatio(const std::string& step, const std::string& copy, double target,
                    double Seconds::*clock = &Seconds::cpu) const
    {
        const auto stepTime = _seconds.find(step);
        const auto copyTime = _seconds.find(copy);
        if (stepTime == _seconds.end() || copyTime == _seconds.end()) return;
        const double ratio = stepTime->second.*clock / (copyTime->second.*clock);
        std::printf("%s / %s = %.3f (%s; target %.0f or less): %s\n", step.c_str(), copy.c_str(), ratio,
                    clock == &Seconds::cpu ? "CPU time" : "real time", target,
                    ratio <= target ? "met" : "MISSED");
    }

    // The time per iteration of each benchmark, in seconds.
    std::map<std::string, Seconds> _seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
