#pragma once

#include "base/question_port.h"
#include "model/document.h"
#include "modelfile/file_op_dialog.h"
#include "modelfile/save_offer.h"
#include "shell/recovery.h"

#include <string>

namespace korvald {

// What the model commands ask of the windows around the model.
class TModelHost {
public:
    virtual ~TModelHost() = default;
    // The shown model is about to give way to another: its level windows go.
    virtual void ModelLeaving() = 0;
    // Another model is shown: the window of plane 1 comes up.
    virtual void ModelShown() = 0;
    // The model is in that file now (the path as the file system spells it).
    virtual void FileUsed(const std::string& path) = 0;
};

// The commands that act on the whole model: New, Open, Save, Save as, the graph check, program
// generation and the save question before the program ends. They change the model only through
// the document and ask everything through the port, so each flow runs without a window.
class TModelCommands {
public:
    TModelCommands(TDocument& document, TQuestionPort& port, TModelHost& host)
        : Doc(document), Port(port), Host(host) {}

    // False when the user abandoned it.
    bool New();
    // Asks to save the shown model, then for a file, and shows the model read from it; a
    // cancelled or failed open keeps the shown model.
    void Open();
    // Open with a file chosen elsewhere (the recent list, a dropped file).
    void OpenFile(const std::string& path);
    // The model named on the command line; when it cannot be read and no model is shown yet, a
    // new one.
    void OpenStartup(const std::string& path);
    TSaveOutcome Save();
    TSaveOutcome SaveAs();
    void Check();
    void Generate();
    // The save question before the program ends; false when the user stays.
    bool MayClose();
    // A model recovered from a copy, shown in place of the shown one and modified; its own file
    // is the user's file it was copied from (empty when none), which Save proposes.
    void Recover(TModel model, const std::string& file);

    // The recovery copy of the shown model, which goes whenever the model is left cleanly: saved,
    // given way to another, or closed with the program.
    void KeepRecovery(TRecoveryCopy& copy) { Recovery = &copy; }

    // The file the model was last read from or written to; empty for a model never saved.
    const std::string& OwnFile() const { return Own; }

private:
    TDocument& Doc;
    TQuestionPort& Port;
    TModelHost& Host;
    std::string Own;
    TRecoveryCopy* Recovery = nullptr;

    bool OfferToSave();
    TFileResult RunFileOp(const std::string& caption, const TFileOpDialog::TOperation& operation);
    // Reads a model file aside and shows it in place of the shown one; false when it could not
    // be read, the shown model staying.
    bool Load(const std::string& path);
    void Show(TModel model);
    void Using(const std::string& path);
    void DiscardRecovery();
};

} // namespace korvald
