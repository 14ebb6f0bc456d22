#pragma once

#include "shell/level_export.h"

#include <QImage>

#include <string>

namespace korvald {

class TQuestionPort;

inline constexpr const char* ImageFilter = "Bitmap|*.BMP";
inline constexpr const char* ImageDefaultExt = "BMP";

// The image as the bytes of a Windows bitmap file; empty when the image cannot be encoded.
QByteArray BmpBytes(const QImage& image);

// Asks for a file name and writes the visible part of a level, exactly as the level window
// shows it, as a Windows bitmap. False when the dialog is cancelled (nothing is written) or when
// the file cannot be written (the error has been shown through the port). Saving never prints.
bool SaveLevelImage(const QImage& visiblePart, TQuestionPort& port,
                    const std::string& suggestedName = {});

} // namespace korvald
