#include "shell/qt/level_print.h"

#include "editor/level_picture.h"
#include "editor/qt/qt_canvas.h"
#include "model/document.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace korvald {
namespace {

// The level window's canvas counts 96 pixels to the inch whatever the device; a page laid out
// at that resolution holds the picture at the size the window shows it.
constexpr int ScreenDpi = 96;

// The picture's plan, as the level window's canvas measures its texts.
TLevelPicture Plan(TQtTextCache& texts, const TModel& model, const TSettings& settings, int level) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TQtCanvas measure(painter, &texts);
    return PlanLevelPicture(measure, model, settings, level);
}

// Draws the picture with its top-left corner at the painter's origin.
void Draw(QPainter& painter, TQtTextCache& texts, const TModel& model, const TSettings& settings,
          const TLevelPicture& picture) {
    painter.translate(-picture.Box.Left, -picture.Box.Top);
    TQtCanvas canvas(painter, &texts);
    DrawLevelPicture(canvas, model, settings, picture);
}

QSizeF Size(const TRect& box) {
    return QSizeF(static_cast<double>(box.Right) - box.Left,
                  static_cast<double>(box.Bottom) - box.Top);
}

} // namespace

QByteArray LevelPdf(const TModel& model, const TSettings& settings, int level) {
    TQtTextCache texts;
    const TLevelPicture picture = Plan(texts, model, settings, level);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(ScreenDpi);
        // Pages are whole points: rounded up, the page holds the whole picture.
        const QSizeF points = Size(picture.Box) * 72.0 / ScreenDpi;
        writer.setPageSize(QPageSize(QSizeF(std::ceil(points.width()), std::ceil(points.height())),
                                     QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        writer.setCreator(QStringLiteral("Korvald"));
        QPainter painter(&writer);
        Draw(painter, texts, model, settings, picture);
    }
    return bytes;
}

bool ExportLevelPdf(const TDocument& document, TQuestionPort& port) {
    const std::optional<int> level = PictureLevel(document, port);
    if (!level)
        return false;
    const auto path = port.AskSaveFile(PdfFilter, PdfDefaultExt, {});
    if (!path)
        return false;
    const QByteArray bytes = LevelPdf(document.Model(), document.Settings(), *level);
    return WritePicture(*path, std::string_view(bytes.constData(), bytes.size()), port);
}

void OrientPage(QPrinter& printer, const TLevelPrint& print) {
    TQtTextCache texts;
    const QSizeF size = Size(Plan(texts, print.Model, print.Settings, print.Level).Box);
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                            : QPageLayout::Portrait);
}

void PrintLevelPage(QPrinter& printer, const TLevelPrint& print) {
    TQtTextCache texts;
    const TLevelPicture picture = Plan(texts, print.Model, print.Settings, print.Level);
    QPainter painter(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF size = Size(picture.Box);
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    // The painter's origin is the printable area's corner.
    painter.translate((page.width() - size.width() * scale) / 2,
                      (page.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    Draw(painter, texts, print.Model, PaperSettings(print.Settings), picture);
}

TPrintPreview::TPrintPreview(TLevelPrint& print, QWidget* parent)
    : QPrintPreviewDialog(&Printer, parent) {
    OrientPage(Printer, print);
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [&print](QPrinter* printer) { PrintLevelPage(*printer, print); });
}

} // namespace korvald
