#pragma once

#include "model/safe_file.h"
#include "model/store.h"

#include <string>
#include <string_view>

namespace korvald {

// The KGF model file, version 1.200: Windows-1251 lines ended by CR LF.

// The whole file as the writer lays it out. Progress: range 0..TopNumber+4, the slot of each
// node block, then TopNumber+2, +3 and +4 after the variables, the node texts and the end.
std::string KGFText(const TModelStore& store, const TProgress& progress = {});

// Empty when the file can hold the model faithfully; otherwise names the first text that would
// read back as something else (a line equal to its block's end marker, a line break inside a
// text, ":" or "=" in a variable name).
std::string KGFProblem(const TModelStore& store);

// Refuses a model that KGFProblem objects to (Damaged, nothing written); otherwise writes the
// file beside the old one and renames it over it, so a failure never costs the old file.
TFileResult SaveKGFFile(const TModelStore& store, const std::string& path,
                        const TProgress& progress = {});

// Reads the whole file before it changes anything: only a sound model reaches `store`, which is
// then reset as the New command does and filled, keeping StartNumber, the display settings,
// StartDir, NodeTypes and the other values a model file does not carry.
// On failure `store` is not touched. A damaged file is TFileStatus::Damaged with a message
// naming the line and what was expected there; a file that cannot be read is
// TFileStatus::IoError. Progress: range 0..Items, then each node's number as it is read.
TFileResult LoadKGFFile(TModelStore& store, const std::string& path,
                        const TProgress& progress = {});
TFileResult ParseKGF(std::string_view bytes, TModelStore& store, const TProgress& progress = {});

} // namespace korvald
