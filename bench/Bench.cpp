/*
 * Runs the benchmark rows and prints their figures against their targets. The constructors of
 * Ratio, Count and Peered only register a row in `Targets()` while statics are initialised.
 * Without `--row`, `main` walks the rows that match the pattern and starts this program again for
 * each; the child measures that single row and prints it, and the parent passes its output on. The
 * exit status tells of rows that failed to run, while a missed target shows only in the table.
 */
#include "Bench.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>

#include <fmt/core.h>

#include "base/Process.h"
#include "base/Slabs.h"
#include "base/Text.h"

namespace gamehost::bench {
namespace {

// Constant-initialised, so it can count what static constructors allocate before `main`.
std::atomic<std::size_t> allocations;

struct Target {
    std::string label;
    double atMost;
    /// The figure and the measurements behind it, or nothing for a row that could not be measured here.
    std::function<std::optional<Measured>()> measure;
    /// Why a row gives nothing.
    std::string skipped;
};

// Static inside a function, because rows register from the static constructors of other source
// files, whose order is not fixed.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

/// Keeps the seconds of an iteration, and prints nothing.
struct Reading : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Nothing here catches this, so the child ends abnormally and the parent reports the
            // row as failed.
            if (run.error_occurred) throw Error(run.error_message);
            seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
    // NaN until a run reports, so that a figure made from it meets no target.
    double seconds = NAN;
};

/// Of a ratio. Rounds short enough that the load of the machine seldom changes within one.
constexpr int kRounds = 9;
constexpr double kRoundSeconds = 0.05;

// Clears the registry first, since otherwise the functions timed before would run again and the
// last one reported would set the result.
double Time(Benchmark function) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("run", function)->UseRealTime()->MinTime(kRoundSeconds);
    Reading reading;
    benchmark::RunSpecifiedBenchmarks(&reading);
    return reading.seconds;
}

// Picks the unit by size: 0.00025 gives 250.0 us, 0.0042 gives 4.2 ms.
std::string Duration(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    return seconds < 1e-3 ? fmt::format("{:.1f} us", seconds * 1e6) : fmt::format("{:.1f} ms", seconds * 1e3);
}

/// "Area: what / against" in two parts; a count is against nothing.
std::pair<std::string_view, std::string_view> SplitLabel(std::string_view label) {
    // Both parts are views into the label, which must outlive them.
    const auto slash = label.find(" / ");
    if (slash == std::string_view::npos) return {label, ""};
    return {label.substr(0, slash), label.substr(slash + 3)};
}

std::string Figure(double figure) {
    return figure == std::round(figure) ? fmt::format("{:.0f}", figure) : fmt::format("{:.2f}", figure);
}

void PrintRow(const Target& target, bool markdown) {
    const auto reading = target.measure();
    const auto [what, against] = SplitLabel(target.label);
    if (!reading) {
        if (markdown) {
            fmt::print("| {} | {} | not measured | {} |\n", what, against, Figure(target.atMost));
        } else {
            fmt::print("{:<68} {:>7} {:>7.2f}  {:<6} {}\n", target.label, "", target.atMost, "skip",
                       target.skipped);
        }
        return;
    }
    const auto [figure, detail] = *reading;
    const bool met = figure <= target.atMost;
    if (markdown) {
        fmt::print("| {} | {} | {} | {}{} |\n", what, against, Figure(figure), Figure(target.atMost),
                   met ? "" : ", missed");
        return;
    }
    fmt::print("{:<68} {:>7.2f} {:>7.2f}  {:<6} {}\n", target.label, figure, target.atMost, met ? "met" : "MISSED",
               detail);
}

/// In Markdown, every row: the table of the README.
int PrintTable(std::string_view pattern, bool markdown) {
    int status = 0;
    if (markdown) {
        fmt::print("| What | Against | Figure | Target |\n|---|---|---|---|\n");
    } else {
        fmt::print("{:<68} {:>7} {:>7}\n", "", "figure", "at most");
    }
    for (const Target& target : Targets()) {
        // An empty pattern is found in every label, so it selects all rows.
        if (ToLower(target.label).find(ToLower(pattern)) == std::string::npos) continue;
        // On Linux this path names the running program; the child matches the label exactly.
        std::vector<std::string> command = {"/proc/self/exe", "--row", target.label};
        if (markdown) command.emplace_back("--markdown");
        Process row = *Process::Start(command);
        const bool ran = row.Wait() == 0;
        if (ran) {
            fmt::print("{}", row.Output());
        } else if (markdown) {
            const auto [what, against] = SplitLabel(target.label);
            fmt::print("| {} | {} | failed | {} |\n", what, against, Figure(target.atMost));
            // The errors go to stderr here, to keep them out of the table.
            fmt::print(stderr, "{0}: failed\n{1}", target.label, row.Errors());
        } else {
            fmt::print("{0}: failed\n{1}", target.label, row.Errors());
        }
        // Shows each row as it finishes, even when the output is a pipe.
        std::fflush(stdout);
        if (!ran) status = 1;
    }
    return status;
}

}  // namespace

Ratio::Ratio(std::string label, double atMost, Benchmark ours, Benchmark floor) {
    Targets().push_back({std::move(label), atMost, [=] {
                             // Each round times both back to back, so that the two share whatever else the
                             // machine runs meanwhile; the median round passes over those that a burst struck.
                             std::vector<std::pair<double, double>> rounds;
                             for (int round = 0; round < kRounds; ++round)
                                 rounds.emplace_back(Time(ours), Time(floor));
                             const auto ratio = [](const auto& round) { return round.first / round.second; };
                             std::ranges::nth_element(rounds, rounds.begin() + kRounds / 2, {}, ratio);
                             // Index 4 of 9: four rounds have a ratio no larger and four no
                             // smaller. The times shown are those of this one round, so they
                             // divide to the figure.
                             const auto [a, b] = rounds[kRounds / 2];
                             return Measured{a / b, Format("{0} / {1}", Duration(a), Duration(b))};
                         }});
}

Count::Count(std::string label, double atMost, double (*measure)()) {
    Targets().push_back({std::move(label), atMost, [=] { return Measured{measure(), std::string()}; }});
}

Peered::Peered(std::string label, double atMost, std::string peer,
               std::function<std::optional<Measured>()> measure) {
    // The text is made at once but printed only if `measure` gives nothing.
    Targets().push_back({std::move(label), atMost, std::move(measure), Format("{0} is not installed", peer)});
}

std::size_t Allocations() {
    return allocations + Slabs::TakenCount();
}

}  // namespace gamehost::bench

// Also counts `new[]`, whose default form calls this one. Relaxed order is enough, as only the
// total is read.
void* operator new(std::size_t size) {
    gamehost::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

/// `[PATTERN]`, `--markdown`, or for one target in a process of its own, `--row LABEL [--markdown]`.
int main(int argc, char** argv) {
    using namespace gamehost::bench;
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Taken out first, so that the flag may stand anywhere among the arguments.
    const bool markdown = std::erase(arguments, "--markdown") > 0;
    if (arguments.size() != 2 || arguments[0] != "--row")
        return PrintTable(arguments.empty() ? "" : arguments[0], markdown);
    for (const Target& target : Targets())
        if (target.label == arguments[1]) PrintRow(target, markdown);
}
