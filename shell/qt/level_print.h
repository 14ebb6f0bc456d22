#pragma once

#include "shell/level_export.h"

#include <QByteArray>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace korvald {

class TDocument;

// The whole level as a PDF document of one page the size of the picture, drawn by the level
// window's canvas: vector shapes and real texts.
QByteArray LevelPdf(const TModel& model, const TSettings& settings, int level);

// Asks for a file name and writes the whole active level as PDF; refusals, cancelling and
// failures as ExportLevelSvg.
bool ExportLevelPdf(const TDocument& document, TQuestionPort& port);

// Lays the printer's page across when the level is wider than tall.
void OrientPage(QPrinter& printer, const TLevelPrint& print);
// Prints the whole level on one page, fitted to the page's printable area and centred on it, on
// white paper: the screen's background colour is not printed.
void PrintLevelPage(QPrinter& printer, const TLevelPrint& print);

// The printer of a print window, made before the preview that shows it.
struct TPrinterHolder {
    QPrinter Printer{QPrinter::HighResolution};
};

// The print window: Qt's print preview of the level, whose print button opens the system's
// print dialog.
class TPrintPreview : private TPrinterHolder, public QPrintPreviewDialog {
public:
    TPrintPreview(TLevelPrint& print, QWidget* parent);
};

} // namespace korvald
