#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvald {

// The largest file ReadWholeFile takes. The largest model the editor can hold is a few
// megabytes; anything past this is not a model file, and an endless input (a device, a pipe)
// stops here instead of filling the memory.
inline constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

// How far a read or a write that failed got: the file was never opened or made (it or its folder
// is missing or not allowed, or it is not a file of the kind wanted), or it failed on the file's
// bytes once it was open. A command-line caller tells the two apart by its exit status.
enum class TFileStage { Opening, Bytes };

// What a write does with a symbolic link at the name it is given.
enum class TLinks {
    // The file the link names is replaced and the link stays, as the system's own rule
    // (fs.protected_symlinks) allows: a link that lies in a sticky folder everyone may write in
    // is followed only when it belongs to the user or to the folder's owner.
    Follow,
    // Refused: the link and what it names stay as they are. For a file the program keeps in a
    // folder it did not choose, where a link may have been planted to have it write elsewhere.
    Refuse,
};

// Writes the whole file beside the old one under a short temporary name and renames it over the
// old one only once every byte is written and synced, so a failure half-way never costs the user
// the file they had. The new file takes the old one's permission bits (and its owner and group
// where the user may set them). A target that is not a regular file (a folder, a device, a pipe,
// a socket) or that has other hard links, which a replacement would split off, is refused and
// left alone. Temporary files that a killed save to the same target left beside it are removed
// first: only those, told by their hidden name that carries a random part and a mark made from
// it and the target's name, and by no running save holding their lock; no other file is ever
// removed. Empty on success, else a message (Windows-1251, like every message) naming the file
// and the cause, and in `failedAt` (when given) how far the write got.
std::string WriteFileSafely(const std::string& path, std::string_view bytes,
                            TLinks links = TLinks::Follow, TFileStage* failedAt = nullptr);

// Removes the temporary files that killed writes to that path left beside it, as the next
// write to it would: for a file that is given up and never written again.
void RemoveWriteLeftovers(const std::string& path);

// "PATH: это канал (FIFO), а не обычный файл" (Windows-1251) when what the path names, links
// followed, is there and is not a regular file; empty when it is one or nothing is there.
std::string NotARegularFile(const std::string& path);

// What a reader takes: files of at most Limit bytes, `Kind` naming what a larger one is too large
// for (UTF-8, "файла модели"); with RegularOnly a folder, a pipe, a device or a socket is
// refused unread instead of read up to the limit.
struct TReadRules {
    std::size_t Limit = MaxFileSize;
    std::string_view Kind = "файла модели";
    bool RegularOnly = false;
};

// Reads a whole file within the rules, sized once to the file where the system knows its size;
// false (with the message in `error`, and in `failedAt` when given how far the read got) when it
// cannot be read, is refused or is larger. Opening never waits: a FIFO that no one writes to
// reads as empty at once, or is refused as any other FIFO when the rules take regular files only.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   const TReadRules& rules = {}, TFileStage* failedAt = nullptr);

// Reads what an open descriptor (standard input) holds up to its end, as ReadWholeFile reads a
// file it has opened; `name` stands for it in a message.
bool ReadWholeDescriptor(int fd, const std::string& name, std::string& bytes, std::string& error,
                         const TReadRules& rules = {});

} // namespace korvald
