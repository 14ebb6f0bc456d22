/*
 * Turns the recovery offers into dialog rows and carries out the dialog's buttons, and
 * OfferRecovery runs the whole exchange at start. FindRecoveries supplies the offers, and the
 * dialog owns them from then on. Restore only records the chosen row, while Delete asks first and
 * then removes the copy's files and its row at once. After OK, the chosen model is handed to the
 * model commands and this program's own copy is written. Only after that write succeeds is the
 * source copy removed. Every text shown is converted to Windows-1251.
 */
#include "shell/recovery_dialog.h"

#include "base/cp1251.h"
#include "base/plural.h"
#include "model/document.h"
#include "shell/model_commands.h"

#include <ctime>
#include <sys/stat.h>

namespace korvald {
namespace {

bool ValidRow(const std::vector<TRecoveryOffer>& offers, int row) {
    return row >= 0 && row < static_cast<int>(offers.size());
}

std::string FileTimeText(const std::string& file) {
    if (file.empty())
        return {};
    struct stat info;
    // A record can name a file that has since been moved or deleted; the row then says so instead
    // of showing a time.
    if (::stat(file.c_str(), &info) != 0)
        return Utf8ToCp1251("(файла нет)");
    return RecoveryTimeText(static_cast<std::int64_t>(info.st_mtime));
}

} // namespace

std::string RecoveryTimeText(std::int64_t time) {
    const std::time_t when = static_cast<std::time_t>(time);
    std::tm local{};
    // A time the system cannot convert gives an empty cell rather than garbage.
    if (!::localtime_r(&when, &local))
        return {};
    char text[32];
    // "dd.mm.yyyy hh:mm:ss" is 19 characters, so 32 bytes leave room for the terminating NUL.
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

std::string ChangesText(const std::optional<TFileDifference>& difference) {
    if (!difference)
        return {};
    // No node changed: the row says "нет", unless only the model-wide values differ.
    if (difference->Nodes == 0)
        return Utf8ToCp1251(difference->ModelWide ? "параметры модели" : "нет");
    // The plural form picks the word, for example 3 gives "3 узла".
    static constexpr const char* Nodes[] = {"узел", "узла", "узлов"}; // by TPluralForm
    std::string text = std::to_string(difference->Nodes) + " " +
                       Nodes[static_cast<int>(RussianPlural(difference->Nodes))];
    if (difference->ModelWide)
        text += " и параметры модели";
    return Utf8ToCp1251(text);
}

std::vector<TRecoveryDialog::TRow> TRecoveryDialog::Rows() const {
    std::vector<TRow> rows;
    for (const TRecoveryOffer& offer : Offers) {
        const bool readable = offer.Error.empty();
        const std::string& file = offer.UserFile();
        // An unreadable copy has no model, so its error stands in the name column, and its node
        // count stays empty.
        rows.push_back({readable ? offer.Model.ModelName : offer.Error,
                        file.empty() ? Utf8ToCp1251("(новая модель)") : Utf8ToCp1251(file),
                        RecoveryTimeText(offer.CopyTime),
                        readable ? std::to_string(CountItems(offer.Model)) : std::string(),
                        ChangesText(offer.FromFile), FileTimeText(file), readable});
    }
    return rows;
}

bool TRecoveryDialog::CanRestore(int row) const {
    return ValidRow(Offers, row) && Offers[row].Error.empty();
}

void TRecoveryDialog::Restore(int row) {
    if (CanRestore(row))
        Chosen = row;
}

bool TRecoveryDialog::Delete(int row) {
    if (!ValidRow(Offers, row))
        return false;
    const TRecoveryOffer& offer = Offers[row];
    // A copy that could not be read has no model name, so the question names it by its id.
    const std::string name = offer.Error.empty() ? offer.Model.ModelName : offer.Id;
    if (Port.AskYesNo(Utf8ToCp1251("Удалить копию для восстановления модели «") + name +
                      Utf8ToCp1251("»?")) != TAnswer::Yes)
        return false;
    // The files go before the erase, because `offer` refers into Offers and would dangle after it.
    offer.Remove();
    Offers.erase(Offers.begin() + row);
    return true;
}

bool OfferRecovery(TQuestionPort& port, TDocument& document, TModelCommands& commands,
                   TRecoveryCopy& own) {
    // The refusal is only reported; FindRecoveries returns nothing for an inactive copy, so no
    // offers follow.
    if (!own.Problem().empty())
        port.ShowError(own.Problem());
    std::vector<TRecoveryOffer> offers = FindRecoveries(own);
    if (offers.empty())
        return false;
    TRecoveryDialog dialog(std::move(offers), port);
    // "Позже", or a close without a restored row, leaves every copy for the next start.
    if (port.ShowDialog(dialog) != TDialogResult::Ok || !dialog.Chosen)
        return false;
    TRecoveryOffer& offer = dialog.Offers[*dialog.Chosen];
    commands.Recover(std::move(offer.Model), offer.UserFile());
    // The copy it came from goes only once this program's own holds the model: a program that
    // dies before still leaves one to recover.
    if (const std::string error = own.Write(document.Model(), offer.UserFile()); !error.empty())
        port.ShowError(error);
    else
        offer.Remove();
    return true;
}

} // namespace korvald
