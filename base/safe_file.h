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

// Writes the whole file beside the old one under a short temporary name and renames it over the
// old one only once every byte is written and synced, so a failure half-way never costs the user
// the file they had. A symbolic link is followed and the file it names is replaced; the new file
// takes the old one's permission bits (and its owner and group where the user may set them). A
// target that is not a regular file (a folder, a device, a pipe, a socket) or that has other hard
// links, which a replacement would split off, is refused and left alone. Temporary files that a
// killed save to the same target left beside it are removed first: only those, told by their
// hidden name that carries a random part and a mark made from it and the target's name, and by
// no running save holding their lock; no other file is ever removed. Empty on success, else a
// message (Windows-1251, like every message) naming the file and the cause, and in `failedAt`
// (when given) how far the write got.
std::string WriteFileSafely(const std::string& path, std::string_view bytes,
                            TFileStage* failedAt = nullptr);

// Removes the temporary files that killed writes to that path left beside it, as the next
// write to it would: for a file that is given up and never written again.
void RemoveWriteLeftovers(const std::string& path);

// Reads a whole file of at most MaxFileSize bytes, sized once to the file where the system knows
// its size; false (with the message in `error`, and in `failedAt` when given how far the read
// got) when it cannot be read or is larger. A FIFO that no one writes to reads as empty at once.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   TFileStage* failedAt = nullptr);

// Reads what an open descriptor (standard input) holds up to its end, as ReadWholeFile reads a
// file it has opened; `name` stands for it in a message.
bool ReadWholeDescriptor(int fd, const std::string& name, std::string& bytes, std::string& error);

} // namespace korvald
