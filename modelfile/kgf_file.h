#pragma once

#include "base/file_result.h"
#include "base/progress.h"
#include "model/store.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// The KGF model file, version 1.200: Windows-1251 lines ended by CR LF.

// The whole file as the writer lays it out. Progress: range 0..TopNumber+4, the slot of each
// node block, then TopNumber+2, +3 and +4 after the variables, the node texts and the end.
std::string KGFText(const TModel& model, const TProgress& progress = {});

// Empty when the file can hold the model faithfully; otherwise names the first text that would
// read back as something else (a line equal to its block's end marker, a line break inside a
// text, ":" or "=" in a variable name).
std::string KGFProblem(const TModel& model);

// Refuses a model that KGFProblem objects to (Damaged, nothing written); otherwise writes the
// file beside the old one and renames it over it, so a failure never costs the old file.
TFileResult SaveKGFFile(const TModel& model, const std::string& path,
                        const TProgress& progress = {});

// Reads the whole file before it changes anything: only a sound model replaces `model`, whole.
// On failure `model` is not touched. A damaged file is TFileStatus::Damaged with a message
// naming the line and what was expected there; a file that cannot be read (or is larger than
// MaxFileSize, or does not fit in memory) is TFileStatus::IoError. A node in slot 999 moves to
// slot 1000 and the result's Notice says so. Progress: range 0..Items, then the count of nodes
// read so far, and once the whole file is read the end of the range, whatever Items said.
TFileResult LoadKGFFile(const std::string& path, TModel& model, const TProgress& progress = {});
TFileResult ParseKGF(std::string_view bytes, TModel& model, const TProgress& progress = {});

// What a reader keeps of a model file; the whole file is read and checked either way.
enum class TKgfKeep {
    Everything,
    // The graph alone: the model's name, options and variables, and the nodes' names, kinds,
    // places, levels and links; no node parameters, link conditions or program texts. Enough
    // for a summary or the graph check, never for a model that is saved or generated.
    Graph,
};

// The file read as LoadKGFFile reads it, into a model made for it: a caller that has no model
// yet pays for one model, not two.
struct TLoadedModel {
    TFileResult Result;
    TModel Model; // the file's model; a fresh one when the file could not be read
    // By slot, the line of the file where the node's record starts ("Item Number:…"), counted
    // from 1; 0 for a free slot. Empty when the file could not be read.
    std::vector<int> NodeLines;
};
TLoadedModel LoadKGFModel(const std::string& path, TKgfKeep keep = TKgfKeep::Everything,
                          const TProgress& progress = {});
// The same for a file's bytes read elsewhere (standard input); `name` (UTF-8) stands for the
// file in the messages.
TLoadedModel ParseKGFModel(std::string_view bytes, const std::string& name,
                           TKgfKeep keep = TKgfKeep::Everything, const TProgress& progress = {});

} // namespace korvald
