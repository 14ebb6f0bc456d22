/*
 * Encodes a level's visible image as BMP bytes in memory, then writes them to a file that the user
 * picks through the question port. Encoding comes before any writing, so an image that cannot be
 * encoded is reported and no file is written. WritePicture does the writing itself.
 */
#include "shell/qt/image_export.h"

#include "base/cp1251.h"
#include "base/question_port.h"
#include "shell/level_export.h"

#include <QBuffer>

namespace korvald {

QByteArray BmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The level is drawn opaque; RGB32 gives a plain 24-bit bitmap that every viewer reads.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        return {};
    return bytes;
}

bool SaveLevelImage(const QImage& visiblePart, TQuestionPort& port,
                    const std::string& suggestedName) {
    const auto path = port.AskSaveFile(ImageFilter, ImageDefaultExt, suggestedName);
    // A cancelled dialog returns false without any message.
    if (!path)
        return false;
    const QByteArray bytes = BmpBytes(visiblePart);
    if (bytes.isEmpty()) {
        port.ShowError(Utf8ToCp1251("Изображение плоскости пусто, файл не записан: ") +
                       Utf8ToCp1251(*path));
        return false;
    }
    return WritePicture(*path, std::string_view(bytes.constData(), bytes.size()), port);
}

} // namespace korvald
