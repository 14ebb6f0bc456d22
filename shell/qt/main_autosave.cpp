// The main window's autosave: a timer that waits for the copy to fall due, and the recovery of
// the copies programs gone left behind. What is written and when is decided in the core.
#include "shell/qt/main_window.h"
#include "shell/recovery_dialog.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace korvald {
namespace {

const QString IntervalKey = QStringLiteral("Autosave/Interval");

std::chrono::milliseconds Until(TAutosaveClock::TTime when) {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(
                        when - std::chrono::steady_clock::now()));
}

} // namespace

// The interval of the user's configuration, where the display options write it back.
void TForm1::ReadAutosaveInterval() {
    bool number = false;
    const int kept = Config.Value(IntervalKey).toInt(&number);
    const std::int32_t interval =
        number ? std::clamp(kept, 0, MaxAutosaveInterval) : DefaultAutosaveInterval;
    AutosaveClock.SetInterval(interval);
    if (interval != Doc.Settings().AutosaveInterval)
        Doc.ChangeSettings(
            [interval](TSettings& settings) { settings.AutosaveInterval = interval; });
}

void TForm1::KeepRecovery(const std::string& folder) {
    RecoveryCopy = std::make_unique<TRecoveryCopy>(folder);
    ModelCommands.KeepRecovery(*RecoveryCopy);
    if (!AutosaveTimer) {
        AutosaveTimer = new QTimer(this);
        AutosaveTimer->setSingleShot(true);
        connect(AutosaveTimer, &QTimer::timeout, this, &TForm1::AutosaveTick);
    }
}

bool TForm1::OfferRecovery() {
    if (!RecoveryCopy || !korvald::OfferRecovery(Questions, Doc, ModelCommands, *RecoveryCopy))
        return false;
    AutosaveClock.Settled();
    ScheduleAutosave();
    return true;
}

void TForm1::AutosaveFollows(const TChange& change) {
    if (change.Settings && Doc.Settings().AutosaveInterval != AutosaveClock.IntervalSeconds()) {
        AutosaveClock.SetInterval(Doc.Settings().AutosaveInterval);
        Config.SetValue(IntervalKey, Doc.Settings().AutosaveInterval);
        ScheduleAutosave();
    }
    if (!RecoveryCopy || change.NewModel)
        return;
    // An edit only moves the copy later: a timer already running fires early, finds the copy
    // not yet due and waits the rest, so an edit costs no restart of it.
    if (change.History || change.ModelWide || !change.Slots.empty() || !change.Levels.empty()) {
        AutosaveClock.Changed(std::chrono::steady_clock::now());
        if (AutosaveTimer && !AutosaveTimer->isActive())
            ScheduleAutosave();
    }
}

void TForm1::ScheduleAutosave() {
    if (!AutosaveTimer)
        return;
    if (const auto due = AutosaveClock.DueAt())
        AutosaveTimer->start(Until(*due));
    else
        AutosaveTimer->stop();
}

void TForm1::AutosaveTick() {
    if (!Doc.Modified()) {
        // Undone back to what the file holds: the copy would only hold the same.
        RecoveryCopy->Discard();
        AutosaveClock.Settled();
        return;
    }
    const bool busy = Editor.InGesture() || QApplication::activeModalWidget();
    if (!AutosaveClock.Due(std::chrono::steady_clock::now(), true, busy)) {
        if (busy)
            AutosaveTimer->start(TAutosaveClock::BusyRetry);
        else
            ScheduleAutosave();
        return;
    }
    const std::string error = RecoveryCopy->Write(Doc.Model(), ModelCommands.OwnFile());
    AutosaveClock.Settled();
    if (!error.empty() && !AutosaveFailed)
        Questions.ShowError(error);
    AutosaveFailed = !error.empty();
}

} // namespace korvald
