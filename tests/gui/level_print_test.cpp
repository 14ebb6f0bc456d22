// The vector pictures of a whole level in the constructor: the SVG and PDF exports and the
// print, which renders here to a printer set to PDF output.
#include "editor/level_picture.h"
#include "editor/qt/qt_canvas.h"
#include "gui/app_test_support.h"
#include "shell/qt/level_print.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QXmlStreamReader>
#include <QtTest>

using namespace korvald;
using namespace korvald::test;

namespace {

QByteArray ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF document with exactly one page.
bool OnePagePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-") && bytes.count("/Type /Page\n") == 1;
}

// A model whose level 1, with a link, is wider than tall and whose level 2 is taller than wide.
TModel WideAndTall() {
    TModel model = NewModel(0);
    TEdit edit(model);
    MakeNode(edit, 0, {ItemKind::Q, 100, 100, 1, 0, W("Очередь")});
    MakeNode(edit, 0, {ItemKind::S, 700, 140, 1, 0, W("Прибор")});
    MakeNode(edit, 0, {ItemKind::AG, 100, 100, 2, 0, W("Вход")});
    MakeNode(edit, 0, {ItemKind::T, 120, 900, 2, 0, W("Выход")});
    AddLink(edit, 1, 2, {300, 110}, {500, 130});
    return model;
}

} // namespace

class LevelPrintTest : public QObject {
    Q_OBJECT

private slots:
    void PdfIsOnePageTheSizeOfThePicture() {
        const TModel model = WideAndTall();
        TSettings settings;
        settings.ShowNames = FlagOn;
        const QByteArray pdf = LevelPdf(model, settings, 1);
        QVERIFY(OnePagePdf(pdf));
        // The figures span 80..721 by 80..161 and the names start 34 pixels above the centres;
        // with the margin that is at least 681 by exactly 135 pixels, at 96 pixels to 72 points
        // rounded up to whole points.
        const int box = pdf.indexOf("/MediaBox [0 0 ");
        QVERIFY(box >= 0);
        const QList<QByteArray> size =
            pdf.mid(box + 15, pdf.indexOf(']', box) - box - 15).trimmed().split(' ');
        QCOMPARE(size.size(), 2);
        QVERIFY2(size[0].toDouble() >= 511 && size[0].toDouble() < 600, size[0].constData());
        QCOMPARE(size[1].toDouble(), 102.0);
        // Shapes are shapes: the bend markers too, which a level window copies as small images.
        QVERIFY(!pdf.contains("/Subtype /Image"));
        // Texts are text, with their characters.
        QVERIFY(pdf.contains("/ToUnicode"));
    }

    void ExportsWriteFilesThatParse() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 60, 60, 1, "Касса");
        const std::string svg = app.File("level.svg");
        const std::string pdf = app.File("level.pdf");
        app.Port.Files = {svg, pdf};
        app.Trigger("ExportSvg1");
        app.Trigger("ExportPdf1");
        QVERIFY(app.Errors().isEmpty());
        QCOMPARE(app.Dialogs(), (QStringList{QStringLiteral("SVG|*.SVG / SVG"),
                                             QStringLiteral("PDF|*.PDF / PDF")}));
        QXmlStreamReader reader(ReadFile(svg));
        int texts = 0;
        while (!reader.atEnd())
            texts += reader.readNext() == QXmlStreamReader::StartElement &&
                     reader.name() == QLatin1String("text");
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // The number, the kind, and the name as the settings show names.
        QCOMPARE(texts, app.Settings().ShowNames != FlagOff ? 3 : 2);
        QVERIFY(OnePagePdf(ReadFile(pdf)));

        app.Port.Files = {app.File("no/such/folder/level.pdf")};
        app.Trigger("ExportPdf1");
        QCOMPARE(app.Errors().size(), 1);
    }

    void PrintShowsThePrintWindowOfTheActiveLevel() {
        TApp app;
        QVERIFY(!app.Enabled("Print1"));
        app.Trigger("Newfile1");
        QVERIFY(app.Enabled("Print1"));
        int printed = 0;
        app.Port.Expect<TLevelPrint>([&](TLevelPrint& print) {
            printed = print.Level;
            return TDialogResult::Cancel;
        });
        app.Trigger("Print1");
        QCOMPARE(printed, 1);
    }

    void PrintIsTheLevelFittedToAPageLaidAlongIt() {
        const TModel model = WideAndTall();
        const TSettings settings;
        QTemporaryDir dir;
        for (const int level : {1, 2}) {
            const TLevelPrint print(model, settings, level);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString path = dir.filePath(QStringLiteral("print.pdf"));
            printer.setOutputFileName(path);
            OrientPage(printer, print);
            PrintLevelPage(printer, print);
            QCOMPARE(printer.pageLayout().orientation(),
                     level == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
            QVERIFY(OnePagePdf(ReadFile(path.toStdString())));
        }
    }

    // The print preview shows the level on white paper in the figures' own colours, without
    // the screen's background under the level and its names; the SVG export keeps it.
    void PrintIsOnWhitePaperAndTheExportsKeepTheScreensColours() {
        const TModel model = WideAndTall();
        TSettings settings;
        settings.ShowNames = FlagOn;
        settings.BackGround = 0x00FF00; // green
        TLevelPrint print(model, settings, 1);
        TPrintPreview window(print, nullptr);
        window.resize(900, 700);
        window.show();
        auto* preview = window.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        preview->fitInView();
        QApplication::processEvents();
        const QImage shown = preview->grab().toImage();
        int figure = 0;
        int background = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                figure += pixel == ToQColor(settings.ForeGround);
                background += pixel == ToQColor(settings.BackGround);
            }
        QVERIFY(figure > 0);
        QCOMPARE(background, 0);

        QVERIFY(LevelSvg(model, settings, 1).find("fill=\"#00FF00\"") != std::string::npos);
    }
};

QTEST_MAIN(LevelPrintTest)
#include "level_print_test.moc"
