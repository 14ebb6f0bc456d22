#include "model/document.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>
#include <utility>

namespace korvald {
namespace {

// The slots a step touched, as one bit a slot: collecting them costs a few words, not a sort.
class TSlotSet {
public:
    void Add(int slot) {
        const auto index = static_cast<std::size_t>(slot);
        Words[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    std::vector<int> Sorted() const {
        std::vector<int> slots;
        for (std::size_t word = 0; word < Words.size(); ++word)
            for (std::uint64_t bits = Words[word]; bits != 0; bits &= bits - 1)
                slots.push_back(static_cast<int>(word * 64) + std::countr_zero(bits));
        return slots;
    }

private:
    std::array<std::uint64_t, (TableSize + 64) / 64> Words{};
};

void Normalise(std::vector<int>& numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

void AddLevel(std::vector<int>& levels, std::int32_t level) {
    if (level >= 1)
        levels.push_back(level);
}

// The node a level window draws highlighted, if any.
std::int32_t Highlighted(const TSession& session) {
    return session.SelectionShown ? session.SelNode : NoNode;
}

} // namespace

bool TChange::TouchesLevel(int level) const {
    return NewModel || Settings || std::binary_search(Levels.begin(), Levels.end(), level);
}

void THistory::Recount(TStep& step) {
    Total -= step.Bytes;
    step.Bytes = sizeof(TStep) + step.Name.capacity() + step.Journal.Bytes() + sizeof(TChange) +
                 (step.Change->Slots.capacity() + step.Change->Levels.capacity()) * sizeof(int);
    Total += step.Bytes;
}

// A step's size changes as it is walked, since its journal then keeps the values of the other
// side: undoing a step that gave a node a long text makes it as large as that text. So after
// every push, undo and redo the steps that the other direction reaches last go first: the oldest
// done steps after a push or a redo, the farthest undone steps after an undo. A step that alone
// passes the bound goes too, with every step beyond it, since those could only be reached
// through it.
void THistory::KeepBoundDropping(std::deque<TStep>& side) {
    while (Total > Bound && !side.empty()) {
        Total -= side.front().Bytes;
        if (&side == &DoneSteps)
            Base = side.front().Id;
        side.pop_front();
    }
}

THistory::TStep THistory::PopLast() {
    TStep step = std::move(DoneSteps.back());
    DoneSteps.pop_back();
    Total -= step.Bytes;
    return step;
}

void THistory::Push(std::string name, TJournal journal, std::shared_ptr<const TChange> change) {
    for (TStep& undone : UndoneSteps)
        Total -= undone.Bytes;
    UndoneSteps.clear();
    TStep& step = DoneSteps.emplace_back();
    step.Name = std::move(name);
    step.Journal = std::move(journal);
    step.Journal.Trim();
    step.Change = std::move(change);
    step.Id = NextId++;
    Recount(step);
    KeepBoundDropping(DoneSteps);
}

void THistory::Undo() {
    if (DoneSteps.empty())
        return;
    TStep& step = UndoneSteps.emplace_back(std::move(DoneSteps.back()));
    DoneSteps.pop_back();
    step.Journal.SwapBackward();
    Recount(step);
    KeepBoundDropping(UndoneSteps);
}

void THistory::Redo() {
    if (UndoneSteps.empty())
        return;
    TStep& step = DoneSteps.emplace_back(std::move(UndoneSteps.back()));
    UndoneSteps.pop_back();
    step.Journal.SwapForward();
    Recount(step);
    KeepBoundDropping(DoneSteps);
}

void THistory::Clear() {
    DoneSteps.clear();
    UndoneSteps.clear();
    Total = 0;
    Base = NextId++;
}

TDocument::TDocument(TSettings settings, std::size_t historyBound)
    : S(std::move(settings)), H(historyBound) {
    SavedState = H.State();
}

TDocument::TAction::TAction(TAction&& other) noexcept : Doc(other.Doc) {
    other.Doc = nullptr;
}

TDocument::TAction::~TAction() {
    End();
}

TEdit& TDocument::TAction::Edit() {
    return Doc->Open->Edit;
}

void TDocument::TAction::End() {
    if (Doc)
        std::exchange(Doc, nullptr)->EndAction();
}

TDocument::TAction TDocument::Resume(std::uint64_t step, std::string name) {
    if (Open || H.Done().empty() || H.State() != step)
        return Begin(std::move(name));
    THistory::TStep last = H.PopLast();
    Open.emplace(std::move(last.Name), TStepKind::Plain, M);
    Open->Journal = std::move(last.Journal);
    return TAction(this);
}

TDocument::TAction TDocument::Begin(std::string name, TStepKind kind) {
    if (Open) {
        ++Open->Depth;
        Open->Kind = std::max(Open->Kind, kind);
    } else {
        Open.emplace(std::move(name), kind, M);
    }
    return TAction(this);
}

void TDocument::EndAction() {
    if (--Open->Depth > 0) {
        if (!Open->Journal.Empty())
            AnnounceStep(ChangeOf(Open->Journal));
        return;
    }
    std::string name = std::move(Open->Name);
    const TStepKind kind = Open->Kind;
    TJournal journal = std::move(Open->Journal);
    Open.reset();
    if (journal.Empty() && kind == TStepKind::Plain)
        return;
    journal.CompactIfLarge();
    TChange change = ChangeOf(journal);
    change.ModelWide |= kind == TStepKind::MarksModelWide;
    change.History = true;
    const auto shared = std::make_shared<const TChange>(std::move(change));
    H.Push(std::move(name), std::move(journal), shared);
    AnnounceStep(*shared);
}

bool TDocument::CanUndo() const {
    return !Open && !H.Done().empty();
}

bool TDocument::CanRedo() const {
    return !Open && !H.Undone().empty();
}

std::string TDocument::UndoName() const {
    return H.Done().empty() ? std::string{} : H.Done().back().Name;
}

std::string TDocument::RedoName() const {
    return H.Undone().empty() ? std::string{} : H.Undone().back().Name;
}

// The change is held before the walk, which may drop the step.
void TDocument::Undo() {
    if (!CanUndo())
        return;
    const std::shared_ptr<const TChange> change = H.Done().back().Change;
    H.Undo();
    AnnounceStep(*change);
}

void TDocument::Redo() {
    if (!CanRedo())
        return;
    const std::shared_ptr<const TChange> change = H.Undone().back().Change;
    H.Redo();
    AnnounceStep(*change);
}

void TDocument::Replace(TModel model) {
    Open.reset();
    H.Clear();
    M = std::move(model);
    SavedState = H.State();
    TChange change;
    change.NewModel = true;
    change.ModelWide = true;
    change.History = true;
    Announce(change);
}

bool TDocument::Modified() const {
    return H.State() != SavedState;
}

void TDocument::MarkSaved() {
    SavedState = H.State();
    TChange change;
    change.History = true;
    Announce(change);
}

void TDocument::MarkUnsaved() {
    // No state of the history has this number: the history numbers its states up from 0.
    SavedState = std::numeric_limits<std::uint64_t>::max();
    TChange change;
    change.History = true;
    Announce(change);
}

void TDocument::ChangeSettings(const std::function<void(TSettings&)>& change) {
    change(S);
    TChange notice;
    notice.Settings = true;
    Announce(notice);
}

void TDocument::ChangeSession(const std::function<void(TSession&)>& change) {
    const std::int32_t highlighted = Highlighted(Se);
    const std::int32_t gesture = Se.GestureLevel;
    const std::vector<std::int32_t> selected = Se.Selected;
    change(Se);
    TChange notice;
    notice.Session = true;
    // The levels that show the old and the new highlighted node are drawn again.
    if (Highlighted(Se) != highlighted)
        for (const std::int32_t node : {highlighted, Highlighted(Se)})
            if (M.IsNode(node))
                AddLevel(notice.Levels, M[node].Level);
    if (Se.Selected != selected)
        for (const auto* nodes :
             std::array<const std::vector<std::int32_t>*, 2>{&selected, &Se.Selected})
            for (const std::int32_t node : *nodes)
                if (M.IsNode(node))
                    AddLevel(notice.Levels, M[node].Level);
    // So is the level a gesture ends on, taking away whatever the gesture drew over its
    // picture; while a gesture goes on, it draws over the kept picture itself.
    if (Se.GestureLevel != gesture)
        AddLevel(notice.Levels, gesture);
    Normalise(notice.Levels);
    Announce(notice);
}

int TDocument::Subscribe(TListener listener) {
    Listeners.emplace_back(NextListener, std::make_shared<TListener>(std::move(listener)));
    return NextListener++;
}

void TDocument::Unsubscribe(int id) {
    for (auto& [number, listener] : Listeners)
        if (number == id)
            listener.reset();
}

// A node that a step took away, undid or redid away is no longer selected or picked: its slot
// may later hold another node, which the user never chose.
void TDocument::AnnounceStep(const TChange& change) {
    bool session = false;
    if (Se.SelNode != NoNode && !M.IsNode(Se.SelNode)) {
        Se.SelNode = NoNode;
        Se.SelectionShown = false;
        session = true;
    }
    if (std::erase_if(Se.Selected, [this](std::int32_t node) { return !M.IsNode(node); }) > 0)
        session = true;
    if (Se.ListNode != NoNode && !M.IsNode(Se.ListNode)) {
        Se.ListNode = NoNode;
        session = true;
    }
    if (!session || change.Session) {
        Announce(change);
        return;
    }
    TChange withSession = change;
    withSession.Session = true;
    Announce(withSession);
}

void TDocument::Announce(const TChange& change) {
    // A listener may unsubscribe (a window closing), subscribe or change the session while the
    // notice goes round; emptied entries are dropped once no notice is going round.
    ++Dispatching;
    for (std::size_t i = 0; i < Listeners.size(); ++i)
        if (const std::shared_ptr<TListener> listener = Listeners[i].second)
            (*listener)(change);
    if (--Dispatching == 0)
        std::erase_if(Listeners, [](const auto& entry) { return !entry.second; });
}

// The journal holds every field the step wrote, with the value on its other side; with the
// model's current values that gives both sides of every level a node lay on or opened.
TChange TDocument::ChangeOf(const TJournal& journal) const {
    TChange change;
    TSlotSet slots;
    journal.ForEach([&](const void* where, const std::type_info* type, const void* value) {
        using TPart = TFieldPlace::TPart;
        const TFieldPlace place = PlaceOf(M, where);
        switch (place.Part) {
        case TPart::Record: {
            slots.Add(place.Slot);
            const TItemRec& rec = M[place.Slot];
            if (type == &typeid(TItemRec)) {
                const auto* kept = static_cast<const TItemRec*>(value);
                AddLevel(change.Levels, kept->Level);
                AddLevel(change.Levels, kept->SubLevel);
            } else if (!type && (where == &rec.Level || where == &rec.SubLevel)) {
                std::int32_t level = 0;
                std::memcpy(&level, value, sizeof level);
                AddLevel(change.Levels, level);
            }
            break;
        }
        case TPart::Used:
        case TPart::Texts:
            slots.Add(place.Slot);
            break;
        case TPart::ModelWide:
            change.ModelWide = true;
            break;
        case TPart::Outside:
            // The edit refuses such a field, so no journal holds one.
            assert(!"a journaled field outside the model");
            break;
        }
    });
    change.Slots = slots.Sorted();
    for (const int slot : change.Slots) {
        AddLevel(change.Levels, M[slot].Level);
        AddLevel(change.Levels, M[slot].SubLevel);
    }
    Normalise(change.Levels);
    return change;
}

} // namespace korvald
