// Runs every benchmark a few times, and prints the medians against their goals as one table: a row for each goal
// whose benchmarks all ran, as a filter may leave some out.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

/// Keeps the nanoseconds of each run under its benchmark's name, and its counters under "name counter".
class Figures final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            m_samples[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            for (const auto& [counter, value] : run.counters)
                m_samples[run.run_name.function_name + " " + counter].push_back(value);
        }
    }

    /// The median; not a number for what was not run.
    double operator[](const std::string& name) {
        const auto found = m_samples.find(name);
        if (found == m_samples.end())
            return NAN;
        std::vector<double>& samples = found->second;
        std::sort(samples.begin(), samples.end());
        return samples[samples.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> m_samples;
};

/// The table, row by row. A row whose figures are not all known is left out, and the head comes before the first.
class Table {
public:
    void Ratio(const char* work, double nanoseconds, double baseline, double limit) {
        const double ratio = nanoseconds / baseline;
        if (std::isnan(ratio))
            return;
        Head();
        std::printf("| %s | %.1f ns | %.1f ns | %.3g | %g | %s |\n", work, nanoseconds, baseline, ratio, limit,
                    ratio <= limit ? "yes" : "no");
    }

    void Amount(const char* work, double amount, double limit) {
        if (std::isnan(amount) || std::isnan(limit))
            return;
        Head();
        std::printf("| %s | | | %.0f | %g | %s |\n", work, amount, limit, amount <= limit ? "yes" : "no");
    }

private:
    void Head() {
        if (!m_headed)
            std::puts("| work | time | baseline | figure | at most | reached |\n|---|---|---|---|---|---|");
        m_headed = true;
    }

    bool m_headed = false;
};

void PrintTable(Figures& of) {
    constexpr double STEP_NANOSECONDS = 10e6;
    const auto each = [&of](int count, const char* things) {
        return (of["Frame/" + std::to_string(count) + "_" + things] - of["Frame/empty"]) / count;
    };
    Table table;
    table.Ratio("a method call, against one written by hand", of["Method/actor"], of["Method/by_hand"], 1.5);
    table.Ratio("a handler call, against a bare one", of["Handler"], of["HandlerByHand"], 2.5);
    table.Ratio("a word through an archive, against memcpy", of["Archive"], of["ArchiveByHand"], 2);
    table.Ratio("a full frame, against real time", of["Frame/full"], STEP_NANOSECONDS, 0.05);
    table.Amount("megabytes for that level", of["Frame/full megabytes"], 64);
    table.Ratio("100 times the triangles, against that frame", of["Frame/large"], of["Frame/full"], 2);
    table.Ratio("a bot among 49, against one among 10", each(49, "bots"), each(10, "bots"), 1.3);
    table.Ratio("a bullet among 2,000, against one among 200", each(2000, "bullets"), each(200, "bullets"), 1.3);
    table.Ratio("saving and loading, against the frame", of["SaveAndLoad"], of["Frame/full"], 50);
    table.Amount("allocations in 200 quiet frames, against one a scene property write", of["Frame/quiet allocations"],
                 of["Frame/quiet scene writes"]);
}

}  // namespace

int main(int argc, char** argv) {
    char repetitions[] = "--benchmark_repetitions=5";
    char length[] = "--benchmark_min_time=0.1";
    std::vector<char*> arguments{argv[0], repetitions, length};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    PrintTable(figures);
}
