/*
 * Tests for SaveLevelImage, which asks the port for a target file through one "Bitmap|*.BMP / BMP"
 * dialog and writes the image there as a BMP. Each test primes a TScriptedPort with the answer its
 * dialog will give: a path to write to, or std::nullopt for a cancelled dialog. The port then
 * records the dialogs it was asked for and the errors reported to it. The tests cover a
 * pixel-exact round trip, a grabbed widget, replacing a longer file, cancelling and an unwritable
 * path. The last test checks the refusal text shown when an image cannot be saved.
 */
#include "shell/qt/image_export.h"

#include "base/qt/qt_text.h"
#include "gui/support/gui_support.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvald;

namespace {

// An odd width so that every bitmap row carries padding.
QImage Pattern() {
    QImage image(37, 23, QImage::Format_RGB32);
    // Channel values stay in range: red peaks at 36 × 7 = 252 and green at 22 × 11 = 242, while
    // blue is taken modulo 256.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    return image;
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void WritesTheVisiblePartPixelForPixel() {
        QTemporaryDir dir;
        // A Cyrillic name with a space checks that a non-ASCII path, passed on as UTF-8 by
        // toStdString, reaches the file system intact.
        const QString path = dir.filePath(QStringLiteral("Плоскость 1.bmp"));
        test::TScriptedPort port;
        // The port hands this path to the next file dialog the code under test opens.
        port.Files.push_back(path.toStdString());
        const QImage image = Pattern();

        QVERIFY(SaveLevelImage(image, port));
        // Exactly one dialog was opened, and it offered this filter.
        QCOMPARE(port.FileDialogs, std::vector<std::string>{"Bitmap|*.BMP / BMP"});
        QVERIFY(port.Errors.empty());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A BMP file begins with the two bytes "BM".
        QCOMPARE(file.read(2), QByteArray("BM"));
        QImage written;
        QVERIFY(written.load(path, "BMP"));
        QCOMPARE(written.size(), image.size());
        // Converting to RGB32 makes the comparison pixel by pixel against the source, whatever
        // format the loader produced.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), image);
    }

    void WritesWhatAWidgetShows() {
        QLabel label(QStringLiteral("Узел N5:Queue1"));
        label.resize(160, 40);
        // The grabbed picture is converted first so that both sides of the final comparison share
        // one format.
        const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTemporaryDir dir;
        test::TScriptedPort port;
        // An upper-case extension is written and read back just like a lower-case one.
        port.Files.push_back(dir.filePath(QStringLiteral("label.BMP")).toStdString());
        QVERIFY(SaveLevelImage(shown, port));
        QImage written(dir.filePath(QStringLiteral("label.BMP")), "BMP");
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32), shown);
    }

    void OverwritesAnOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.bmp"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 100000 bytes is far more than the new bitmap needs (37 × 23 × 4 = 3404 pixel bytes), so
        // the file must load as the new pattern after the save replaces it.
        old.write(QByteArray(100000, 'x'));
        old.close();
        test::TScriptedPort port;
        port.Files.push_back(path.toStdString());
        QVERIFY(SaveLevelImage(Pattern(), port));
        QCOMPARE(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), Pattern());
    }

    void CancellingWritesNothing() {
        QTemporaryDir dir;
        test::TScriptedPort port;
        // No path means the user cancelled the dialog.
        port.Files.push_back(std::nullopt);
        QVERIFY(!SaveLevelImage(Pattern(), port));
        // The temporary directory stays empty, and the cancel is reported neither as an error nor
        // as a problem.
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(port.Errors.empty());
        QVERIFY(port.Problems().empty());
    }

    void AFileThatCannotBeWrittenIsReported() {
        QTemporaryDir dir;
        test::TScriptedPort port;
        // The subdirectory "нет" is never created, so writing into it has to fail.
        const QString path = dir.filePath(QStringLiteral("нет/level.bmp"));
        port.Files.push_back(path.toStdString());
        QVERIFY(!SaveLevelImage(Pattern(), port));
        QCOMPARE(port.Errors.size(), 1u);
        // The single error message begins with the path that could not be written.
        QVERIFY(QString::fromStdString(port.Errors.front()).startsWith(path));
    }

    // The refusal text matches the wording used when a paste is refused in the wrong window.
    void RefusalSpeaksLikePaste() {
        QCOMPARE(ToQt(ImageExportRefusal()),
                 QStringLiteral("Сохранение изображения возможно только при работе в "
                                "плоскости построения графа"));
    }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
