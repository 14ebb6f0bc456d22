// The constructor started as a fresh process, as a user starts it (offscreen unless
// QT_QPA_PLATFORM names another platform): the time from the
// start to the first painted main window without a model, and to the first painted level window
// with the largest model named on the command line; and in the process started with the model, the
// cold open (from the open to the level window painted with the model) next to warm reopens of the
// same file. Each round starts the program afresh: it runs itself with --child, telling the child
// when it was started.
#include "large_model.h"
#include "open_model.h"

#include "editor/qt/qt_canvas.h"
#include "model/document.h"
#include "modelfile/kgf_file.h"
#include "shell/qt/dialog_windows.h"
#include "shell/qt/main_window.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace korvald::bench {
namespace {

using TClock = std::chrono::steady_clock;

double MsSince(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

double CpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// What one start measured: to the first paint, wall and CPU; with a model, its cold open and
// the median of the warm reopens.
struct TStart {
    double PaintMs = 0;
    double PaintCpuMs = 0;
    double ColdOpenMs = 0;
    double WarmOpenMs = 0;
};

// Lets events be handled until `done` holds; false when it never did.
template <typename TDone> bool Until(TDone done) {
    const TClock::time_point start = TClock::now();
    while (!done()) {
        if (MsSince(start) > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Notes the first paint of a widget.
class TFirstPaint : public QObject {
public:
    bool Seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        Seen = Seen || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// Opens the model as the command line's model is opened: the time to the painted window.
double Open(TForm1& form, const std::string& model) {
    const TClock::time_point start = TClock::now();
    if (!OpenModel(form, model))
        std::exit(2);
    return MsSince(start);
}

// The program as its main() builds it, in the start folder `dir`.
int Child(int argc, char** argv, const std::string& dir, const std::string& model,
          TClock::time_point started) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    TDocument document(ReadSettings(dir));
    RegisterFontSubstitutions();
    TQtQuestionPort port(nullptr);
    RegisterDialogWindows(port);
    TForm1 form(document, port);
    port.SetParent(&form);
    TFirstPaint firstPaint;
    form.installEventFilter(&firstPaint);
    form.resize(1600, 1300);
    form.show();
    TStart start;
    if (!Until([&] { return firstPaint.Seen; }))
        return 2;
    if (!model.empty()) {
        start.ColdOpenMs = Open(form, model);
        if (CountItems(document.Model()) != 999)
            return 3;
    }
    start.PaintMs = std::chrono::duration<double, std::milli>(TClock::now() - started).count();
    start.PaintCpuMs = CpuMs();
    if (!model.empty()) {
        std::vector<double> warm;
        for (int i = 0; i < 5; ++i)
            warm.push_back(Open(form, model));
        std::sort(warm.begin(), warm.end());
        start.WarmOpenMs = warm[warm.size() / 2];
    }
    std::printf("%f %f %f %f\n", start.PaintMs, start.PaintCpuMs, start.ColdOpenMs,
                start.WarmOpenMs);
    return 0;
}

// Starts the program afresh with --child and reads what it measured.
TStart RunChild(const std::string& dir, const std::string& model) {
    int out[2];
    if (::pipe(out) != 0)
        std::exit(1);
    const auto started = TClock::now().time_since_epoch().count();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        const std::string since = std::to_string(started);
        const char* const self = "/proc/self/exe";
        std::vector<const char*> argv{self, "--child", since.c_str(), dir.c_str()};
        if (!model.empty())
            argv.push_back(model.c_str());
        argv.push_back(nullptr);
        ::execv(self, const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    TStart start;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lf %lf %lf %lf", &start.PaintMs, &start.PaintCpuMs,
                    &start.ColdOpenMs, &start.WarmOpenMs) != 4) {
        std::fprintf(stderr, "a start failed (status %d)\n", status);
        std::exit(1);
    }
    return start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Field> double Median(const std::vector<TStart>& starts, Field field) {
    std::vector<double> values;
    for (const TStart& start : starts)
        values.push_back(start.*field);
    return Median(values);
}

void Ratio(const char* title, double value, double baseline, double goal) {
    std::printf("%-58s %6.2fx   goal <= %.1fx: %s\n", title, value / baseline, goal,
                value <= goal * baseline ? "met" : "not met");
}

int Driver(int rounds) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("korvald-start-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string model = (dir / "largest.kgf").string();
    std::ofstream(model, std::ios::binary) << KGFText(LargestModel());
    std::vector<TStart> bare;
    std::vector<TStart> loaded;
    for (int round = -1; round < rounds; ++round) { // one round to warm the caches
        const TStart without = RunChild(dir.string(), {});
        const TStart with = RunChild(dir.string(), model);
        if (round >= 0) {
            bare.push_back(without);
            loaded.push_back(with);
        }
    }
    std::printf("Medians of %d starts each, on the %s platform\n", rounds,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                    ? "offscreen"
                    : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-58s %9s %9s\n", "", "wall ms", "CPU ms");
    std::printf("%-58s %9.1f %9.1f\n", "start to first paint, no model",
                Median(bare, &TStart::PaintMs), Median(bare, &TStart::PaintCpuMs));
    std::printf("%-58s %9.1f %9.1f\n", "start to first paint, the largest model",
                Median(loaded, &TStart::PaintMs), Median(loaded, &TStart::PaintCpuMs));
    std::printf("%-58s %9.1f\n", "cold open in the fresh process, to the painted window",
                Median(loaded, &TStart::ColdOpenMs));
    std::printf("%-58s %9.1f\n", "warm reopen in the same process",
                Median(loaded, &TStart::WarmOpenMs));
    Ratio("start to first paint: largest model / no model", Median(loaded, &TStart::PaintMs),
          Median(bare, &TStart::PaintMs), 1.3);
    Ratio("cold open / warm reopen", Median(loaded, &TStart::ColdOpenMs),
          Median(loaded, &TStart::WarmOpenMs), 1.5);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return 0;
}

} // namespace
} // namespace korvald::bench

int main(int argc, char** argv) {
    using namespace korvald::bench;
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
        const TClock::time_point started{TClock::duration{std::strtoll(argv[2], nullptr, 10)}};
        return Child(argc, argv, argv[3], argc >= 5 ? argv[4] : "", started);
    }
    int rounds = 10;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0)
        rounds = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--rounds N]\n", argv[0]);
        return 64;
    }
    return Driver(rounds);
}
