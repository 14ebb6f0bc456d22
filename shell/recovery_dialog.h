#pragma once

#include "base/question_port.h"
#include "shell/recovery.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvald {

class TDocument;
class TModelCommands;

// "Восстановление моделей": the copies left by programs that are gone, one row each. The user
// restores one ("Восстановить", which closes the window with OK), deletes some ("Удалить"), or
// leaves them for the next start ("Позже", which closes it).
class TRecoveryDialog : public TDialog {
public:
    // What a row shows, Windows-1251. Two copies of one model (two programs that had it open, or
    // a new model never saved) tell themselves apart by their time, their number of nodes and
    // how far each went from the file.
    struct TRow {
        std::string Name;     // the model's name, or why the copy cannot be restored
        std::string File;     // the user's file, or "(новая модель)"
        std::string CopyTime; // when the copy was written
        std::string Nodes;    // how many nodes the copy holds; empty for a copy unread
        std::string Changes;  // what differs from the user's file; empty when it is not known
        std::string FileTime; // when the user's file was; empty when there is none
        bool Readable = true;
    };

    TRecoveryDialog(std::vector<TRecoveryOffer> offers, TQuestionPort& port)
        : Offers(std::move(offers)), Port(port) {}

    std::vector<TRecoveryOffer> Offers;
    std::optional<int> Chosen; // the row to restore

    std::vector<TRow> Rows() const;
    bool CanRestore(int row) const;
    // "Восстановить": remembers the row; the window closes with OK.
    void Restore(int row);
    // "Удалить", after the user confirms it; false when the row stays.
    bool Delete(int row);

private:
    TQuestionPort& Port;
};

// A time as the rows show it: day.month.year hours:minutes:seconds, local time.
std::string RecoveryTimeText(std::int64_t time);

// What a row says of a copy's difference from its file: "нет", "3 узла", "параметры модели",
// "1 узел и параметры модели"; empty when it is not known.
std::string ChangesText(const std::optional<TFileDifference>& difference);

// At start: says why the recovery folder is not used, when it is refused, and offers the copies
// that no running program holds. The one restored is shown as the model, modified, its own copy
// written at once in place of the one it came from. True when a model was restored.
bool OfferRecovery(TQuestionPort& port, TDocument& document, TModelCommands& commands,
                   TRecoveryCopy& own);

} // namespace korvald
