// The kgf commands as whole processes on the largest model, next to cat and cp of the same
// files (and kgf render and kgf diff next to kgf info), run in turns in the same rounds so that a
// busy moment of a shared machine hits all of them alike. A user waits for the whole process:
// loading the program, the page faults of every byte it touches first, the fsync of a safe save.
#include "large_model.h"

#include "generator/program.h"
#include "modelfile/kgf_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace korvald::bench {
namespace {

struct TCommand {
    std::string Title;
    std::vector<std::string> Argv;
    int Status = 0; // the exit status of a run as it should go
    // Without transparent huge pages, as on a system that keeps them off.
    bool SmallPages = false;
};

struct TRun {
    double WallMs = 0;
    double CpuMs = 0;
    long Faults = 0;
    long PeakKb = 0;
};

struct TFigures {
    double WallMs = 0;
    double CpuMs = 0;
    double Faults = 0;
    long PeakKb = 0;
};

double Ms(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Runs one command with its output thrown away; what the kernel counted for it. A child forked
// from this process starts with this process's resident pages, so this process stays small:
// the model files are made by a child of their own.
TRun RunOnce(const TCommand& command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (command.SmallPages)
            ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
        std::vector<char*> argv;
        for (const std::string& arg : command.Argv)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) {
        std::perror("wait4");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != command.Status) {
        std::fprintf(stderr, "%s failed (status %d)\n", command.Title.c_str(), status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            Ms(usage.ru_utime) + Ms(usage.ru_stime), usage.ru_minflt + usage.ru_majflt,
            usage.ru_maxrss};
}

template <typename Field> double Median(const std::vector<TRun>& runs, Field field) {
    std::vector<double> values;
    for (const TRun& run : runs)
        values.push_back(static_cast<double>(field(run)));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

TFigures Summary(const std::vector<TRun>& runs) {
    TFigures figures;
    figures.WallMs = Median(runs, [](const TRun& run) { return run.WallMs; });
    figures.CpuMs = Median(runs, [](const TRun& run) { return run.CpuMs; });
    figures.Faults = Median(runs, [](const TRun& run) { return run.Faults; });
    for (const TRun& run : runs)
        figures.PeakKb = std::max(figures.PeakKb, run.PeakKb);
    return figures;
}

// The model files and the largest model's program, written by a child process so that none of
// the models' memory stays in this one. Besides the largest model, a model whose whole size is
// empty text lines: the most memory a byte of a model file can cost.
struct TFiles {
    std::string Model;
    std::string Program;
    std::string EmptyLines;
    std::string Changed; // the largest model with one node renamed
};

void WriteFiles(const TFiles& files) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const TModel store = LargestModel();
        std::ofstream(files.Model, std::ios::binary) << KGFText(store);
        std::ofstream(files.Program, std::ios::binary) << ProgramText(store);
        TModel changed = store;
        changed[500].Name = "Changed";
        std::ofstream(files.Changed, std::ios::binary) << KGFText(changed);
        TModel empty = NewModel(0);
        empty.ModelForward = TTextList::FromJoined(std::string((std::size_t{10} << 20) - 1, '\n'));
        std::ofstream(files.EmptyLines, std::ios::binary) << KGFText(empty);
        std::fflush(nullptr);
        ::_exit(0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot write the model files\n");
        std::exit(1);
    }
}

std::vector<TCommand> KgfCommands(const std::string& model, const std::filesystem::path& dir,
                                  int checkStatus) {
    const std::string kgf = KORVALD_KGF;
    return {
        {"kgf info", {kgf, "info", model}},
        {"kgf check", {kgf, "check", model}, checkStatus},
        {"kgf resave", {kgf, "resave", model, (dir / "out.kgf").string()}},
        {"kgf generate --force", {kgf, "generate", model, (dir / "out.cpp").string(), "--force"}},
    };
}

double PerFileByte(long peakKb, const std::string& path) {
    return static_cast<double>(peakKb) * 1024 /
           static_cast<double>(std::filesystem::file_size(path));
}

void Ratio(const char* title, const TFigures& figures, const TFigures& baseline, double goal) {
    const double cpu = figures.CpuMs / baseline.CpuMs;
    const double wall = figures.WallMs / baseline.WallMs;
    std::printf("%-44s %6.2fx CPU %6.2fx wall   goal <= %.1fx: %s\n", title, cpu, wall, goal,
                cpu <= goal && wall <= goal ? "met" : "not met");
}

TFigures Sum(const TFigures& a, const TFigures& b) {
    return {a.WallMs + b.WallMs, a.CpuMs + b.CpuMs, a.Faults + b.Faults,
            std::max(a.PeakKb, b.PeakKb)};
}

int Main(int argc, char** argv) {
    namespace fs = std::filesystem;
    int rounds = 30;
    std::optional<fs::path> keep;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0)
        rounds = std::max(1, std::atoi(argv[2]));
    else if (argc == 3 && std::strcmp(argv[1], "--files") == 0)
        keep = argv[2];
    else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--rounds N | --files DIR]\n", argv[0]);
        return 64;
    }
    // With --files the model files are only written, into DIR, for a profiler to run kgf on.
    const fs::path dir =
        keep ? *keep
             : fs::temp_directory_path() / ("korvald-process-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const TFiles files{(dir / "largest.kgf").string(), (dir / "largest.cpp").string(),
                       (dir / "empty-lines.kgf").string(), (dir / "changed.kgf").string()};
    WriteFiles(files);
    if (keep)
        return 0;
    // The largest model's check finds possible errors only.
    const std::vector<TCommand> kgfCommands = KgfCommands(files.Model, dir, 1);
    std::vector<TCommand> commands = {
        {"true (starting a process)", {"true"}},
        {"kgf --version (starting kgf)", {KORVALD_KGF, "--version"}},
        {"cat MODEL", {"cat", files.Model}},
        {"cp MODEL", {"cp", files.Model, (dir / "copy.kgf").string()}},
        {"cp PROGRAM", {"cp", files.Program, (dir / "copy.cpp").string()}},
        {"safe copy MODEL (tmp, fsync, rename)",
         {KORVALD_SAFE_COPY, files.Model, (dir / "safe.kgf").string()}},
    };
    const std::size_t firstKgf = commands.size();
    const std::size_t firstSmall = firstKgf + kgfCommands.size();
    commands.insert(commands.end(), kgfCommands.begin(), kgfCommands.end());
    for (TCommand command : kgfCommands) {
        command.Title += ", 4 KB pages";
        command.SmallPages = true;
        commands.push_back(command);
    }
    // Plane 1 holds every node of the largest model: its busiest level.
    const std::size_t firstPicture = commands.size();
    commands.push_back(
        {"kgf render --level 1",
         {KORVALD_KGF, "render", files.Model, "--level", "1", (dir / "level.svg").string()}});
    commands.push_back(
        {"kgf diff, one node changed", {KORVALD_KGF, "diff", files.Model, files.Changed}, 1});
    // The report against what it is made of: a picture of every level and the listing by
    // meaning.
    const std::size_t firstReport = commands.size();
    commands.push_back(
        {"kgf report", {KORVALD_KGF, "report", files.Model, (dir / "report.html").string()}});
    commands.push_back({"kgf diff --textconv", {KORVALD_KGF, "diff", "--textconv", files.Model}});
    for (int level = 1; level < FirstSublevel; ++level)
        commands.push_back({"kgf render --names --level " + std::to_string(level),
                            {KORVALD_KGF, "render", files.Model, "--names", "--level",
                             std::to_string(level), (dir / "level.svg").string()}});
    std::vector<std::vector<TRun>> runs(commands.size());
    for (int round = -2; round < rounds; ++round) // two rounds to warm the caches
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const TRun run = RunOnce(commands[c]);
            if (round >= 0)
                runs[c].push_back(run);
        }
    std::vector<TFigures> figures;
    for (const std::vector<TRun>& commandRuns : runs)
        figures.push_back(Summary(commandRuns));

    std::printf("MODEL: the largest model, %ju bytes; PROGRAM: its program, %ju bytes\n",
                static_cast<std::uintmax_t>(fs::file_size(files.Model)),
                static_cast<std::uintmax_t>(fs::file_size(files.Program)));
    std::printf("Medians of %d rounds; peak memory is the largest of them\n", rounds);
    std::printf("%-40s %9s %9s %8s %10s %12s\n", "command", "wall ms", "CPU ms", "faults",
                "peak KB", "peak/MODEL");
    for (std::size_t c = 0; c < commands.size(); ++c)
        std::printf("%-40s %9.2f %9.2f %8.0f %10ld %11.2fx\n", commands[c].Title.c_str(),
                    figures[c].WallMs, figures[c].CpuMs, figures[c].Faults, figures[c].PeakKb,
                    PerFileByte(figures[c].PeakKb, files.Model));
    const TFigures& cat = figures[2];
    const TFigures& cpModel = figures[3];
    const TFigures cpBoth = Sum(cpModel, figures[4]);
    const TFigures& safeCopy = figures[5];
    for (const std::size_t first : {firstKgf, firstSmall}) {
        std::printf("%s\n", first == firstKgf ? "Ratios:" : "Ratios with 4 KB pages only:");
        Ratio("kgf info / cat MODEL", figures[first], cat, 2);
        Ratio("kgf check / cat MODEL", figures[first + 1], cat, 2);
        Ratio("kgf resave / safe copy MODEL", figures[first + 2], safeCopy, 1.5);
        Ratio("kgf generate / (cp MODEL + cp PROGRAM)", figures[first + 3], cpBoth, 2);
    }

    std::printf("kgf render / kgf info: %.2fx CPU %.2fx wall\n",
                figures[firstPicture].CpuMs / figures[firstKgf].CpuMs,
                figures[firstPicture].WallMs / figures[firstKgf].WallMs);
    Ratio("kgf diff / two kgf info", figures[firstPicture + 1],
          Sum(figures[firstKgf], figures[firstKgf]), 2);
    TFigures parts = figures[firstReport + 1];
    for (int level = 1; level < FirstSublevel; ++level)
        parts = Sum(parts, figures[firstReport + 1 + static_cast<std::size_t>(level)]);
    Ratio("kgf report / (9 kgf render + kgf diff --textconv)", figures[firstReport], parts, 2);

    std::printf("Peak memory on %ju bytes of empty text lines, one run each:\n",
                static_cast<std::uintmax_t>(fs::file_size(files.EmptyLines)));
    // info and check hold the file and the model; resave and generate their output as well.
    const double peakGoals[] = {2, 2, 3, 3};
    const std::vector<TCommand> emptyLines = KgfCommands(files.EmptyLines, dir, 0);
    for (std::size_t c = 0; c < emptyLines.size(); ++c) {
        const TRun run = RunOnce(emptyLines[c]);
        const double peak = PerFileByte(run.PeakKb, files.EmptyLines);
        std::printf("%-40s %9.2f %9.2f %8ld %10ld %11.2fx   goal <= %.0fx: %s\n",
                    emptyLines[c].Title.c_str(), run.WallMs, run.CpuMs, run.Faults, run.PeakKb,
                    peak, peakGoals[c], peak <= peakGoals[c] ? "met" : "not met");
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return 0;
}

} // namespace
} // namespace korvald::bench

int main(int argc, char** argv) {
    return korvald::bench::Main(argc, argv);
}
