#pragma once

#include "model/edit.h"
#include "model/session.h"
#include "model/settings.h"
#include "model/store.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvald {

// What a notice of the document says changed, so that every view redraws or recaptions only
// what concerns it.
struct TChange {
    std::vector<int> Slots;  // nodes whose record, number flag or texts changed, ascending
    std::vector<int> Levels; // levels whose picture or owner may have changed, ascending
    bool ModelWide = false;  // the name, the counters, the options, the variables, model texts
    bool NewModel = false;   // the whole model was replaced: New, Open
    bool Settings = false;   // scale, colours, view switches
    bool Session = false;    // the current level, the selection, the palette's choices
    bool History = false;    // what can be undone or redone, or whether the model is modified

    bool TouchesLevel(int level) const;
};

// What a step counts as changing whatever its edits change.
enum class TStepKind : std::uint8_t {
    // A step that changed nothing is not kept.
    Plain,
    // Kept, and so a change of the model, even when its edits change nothing: a dialog that
    // marks the model whatever the user does in it.
    MarksModel,
    // As MarksModel, and announced as a change of the model-wide values as well: the model's
    // start options, after which the main window's caption shows the model's name whatever the
    // user did.
    MarksModelWide,
};

// The steps that can be undone and redone, newest last. Its memory grows with what the steps
// changed and stays within a bound after every push, undo and redo.
class THistory {
public:
    struct TStep {
        std::string Name; // Windows-1251, as the undo command names it
        TJournal Journal;
        // What walking the step changes, the same both ways: its journal and the model hold
        // the two sides whichever way it was walked last. Shared, so announcing it allocates
        // nothing.
        std::shared_ptr<const TChange> Change;
        std::uint64_t Id = 0;
        std::size_t Bytes = 0;
    };

    static constexpr std::size_t DefaultBound = std::size_t{64} << 20;

    explicit THistory(std::size_t bound = DefaultBound) : Bound(bound) {}

    const std::deque<TStep>& Done() const { return DoneSteps; }
    const std::deque<TStep>& Undone() const { return UndoneSteps; }
    std::size_t Bytes() const { return Total; }
    // The state the model is in: the last step done, or the state before the oldest kept step.
    std::uint64_t State() const { return DoneSteps.empty() ? Base : DoneSteps.back().Id; }

    void Push(std::string name, TJournal journal, std::shared_ptr<const TChange> change);
    // Takes the last step done out of the history, to be carried on and pushed again.
    TStep PopLast();
    // Each does nothing when there is no step to walk. The step walked may leave the history at
    // once, when it alone is larger than the bound.
    void Undo();
    void Redo();
    void Clear();

private:
    std::deque<TStep> DoneSteps;
    std::deque<TStep> UndoneSteps; // the next to redo last
    std::size_t Bound;
    std::size_t Total = 0;
    std::uint64_t Base = 0;
    std::uint64_t NextId = 1;

    void Recount(TStep& step);
    // Drops steps from the front of `side` while the history passes its bound.
    void KeepBoundDropping(std::deque<TStep>& side);
};

// The one owner of the application's model: every change is an edit of a step of the history,
// and every change of the model, the settings or the session is announced to the listeners.
class TDocument {
public:
    using TListener = std::function<void(const TChange&)>;

    explicit TDocument(TSettings settings = {}, std::size_t historyBound = THistory::DefaultBound);
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    const TModel& Model() const { return M; }
    const TSettings& Settings() const { return S; }
    const TSession& Session() const { return Se; }
    const THistory& History() const { return H; }

    // One user action: a gesture from press to release, a dialog from opening to OK, one
    // command. Every change made through its edit belongs to one step of the history, named for
    // the undo command; an action begun while another is open belongs to the open one, which
    // takes on the kind of step it was begun as. Ending the action announces what it changed;
    // ending the outermost one also records the step (a plain step that changed nothing is not
    // kept).
    class TAction {
    public:
        TAction(TAction&& other) noexcept;
        TAction& operator=(TAction&&) = delete;
        ~TAction();

        TEdit& Edit();
        // Ends the action at once rather than when it goes out of scope.
        void End();

    private:
        friend class TDocument;
        explicit TAction(TDocument* document) : Doc(document) {}
        TDocument* Doc;
    };

    [[nodiscard]] TAction Begin(std::string name, TStepKind kind = TStepKind::Plain);
    // Carries on the last step done when the history still stands at `step` (its State()) and
    // no action is open, so that a burst of small edits is one step; otherwise as Begin.
    [[nodiscard]] TAction Resume(std::uint64_t step, std::string name);

    bool CanUndo() const;
    bool CanRedo() const;
    // The names of the steps Undo and Redo act on; empty when there is none.
    std::string UndoName() const;
    std::string RedoName() const;
    void Undo();
    void Redo();

    // New and Open: another model with a fresh history, not modified.
    void Replace(TModel model);

    // Whether the history stands anywhere but at the state MarkSaved last recorded: on after
    // every recorded step, off again when undoing or redoing leads back to exactly that state.
    bool Modified() const;
    void MarkSaved();
    // A model that no file holds as it is (one recovered from a copy): modified until the next
    // MarkSaved, whatever is undone or redone.
    void MarkUnsaved();

    void ChangeSettings(const std::function<void(TSettings&)>& change);
    void ChangeSession(const std::function<void(TSession&)>& change);

    // Listeners are called in the order they subscribed; the number unsubscribes.
    int Subscribe(TListener listener);
    void Unsubscribe(int id);

private:
    struct TOpenStep {
        TOpenStep(std::string name, TStepKind kind, TModel& model)
            : Name(std::move(name)), Kind(kind), Edit(model, &Journal) {}
        std::string Name;
        TStepKind Kind;
        TJournal Journal;
        TEdit Edit;
        int Depth = 1;
    };

    TModel M;
    TSettings S;
    TSession Se;
    THistory H;
    std::optional<TOpenStep> Open;
    std::uint64_t SavedState = 0;
    // Shared, so that a notice going round keeps a listener alive while it unsubscribes.
    std::vector<std::pair<int, std::shared_ptr<TListener>>> Listeners;
    int NextListener = 1;
    int Dispatching = 0;

    void EndAction();
    void AnnounceStep(const TChange& change);
    void Announce(const TChange& change);
    TChange ChangeOf(const TJournal& journal) const;
};

} // namespace korvald
