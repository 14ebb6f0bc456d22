// The SVG picture of a level measures its texts as the level window does, so that a label there
// is as wide as in the window, and the names in it show whole in the viewers of SVG.
#include "base/cp1251.h"
#include "base/qt/qt_text.h"
#include "editor/figures.h"
#include "editor/level_picture.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "editor/svg_canvas.h"
#include "model/edit.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvald;

namespace {

// Every character of Windows-1251 that a text shows, the one byte without a character left out.
std::string Printable() {
    std::string characters;
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c != 0x98)
            characters += static_cast<char>(c);
    return characters;
}

// The two canvases at one size of the level's font.
struct TMeasures {
    QImage Image{8, 8, QImage::Format_RGB32};
    QPainter Painter{&Image};
    TQtCanvas Window{Painter};
    TSvgCanvas Svg;

    explicit TMeasures(int points) {
        Window.SetFont(FigureFontName, points);
        Svg.SetFont(FigureFontName, points);
    }
};

// The columns of `rows` that hold ink (a pixel darker than the grey of the background and the
// yellow of the figures), from `left` for `width` pixels: first and last, or -1 for none.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom, int left, int width) {
    std::pair<int, int> ink{-1, -1};
    for (int x = std::max(left, 0); x < std::min(left + width, image.width()); ++x)
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
            if (qGray(image.pixel(x, y)) < 96) {
                if (ink.first < 0)
                    ink.first = x;
                ink.second = x;
                break;
            }
    return ink;
}

} // namespace

class SvgTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    // Each character's advance and each pair's kerning, at a small and a large size.
    void EveryPairOfCharactersIsAsWideAsInTheWindow() {
        const std::string characters = Printable();
        for (const int points : {10, 31}) {
            TMeasures m(points);
            for (const char first : characters)
                for (const char second : characters) {
                    const std::string pair{first, second};
                    if (m.Svg.TextWidth(pair) != m.Window.TextWidth(pair))
                        QFAIL(qPrintable(QStringLiteral("%1 at %2 points: %3 in the window, %4")
                                             .arg(ToQt(pair))
                                             .arg(points)
                                             .arg(m.Window.TextWidth(pair))
                                             .arg(m.Svg.TextWidth(pair))));
                }
        }
    }

    // Names whose letters of two scripts kern only among their own, at every size a level may
    // take at the usual font sizes; and the line's height.
    void NamesAndLinesAreAsLargeAsInTheWindow() {
        const char* names[] = {"Кладовщик",
                               "Ключ",
                               "Очередь к кассе №3",
                               "AVATAR «Тест» f’r’ W.",
                               "Склад ёлок: Ъ, Щ, Ж, Ю",
                               "Tеst Те — te Тe",
                               "Прибор обслуживания 1234567"};
        for (int points = 1; points <= 120; ++points) {
            TMeasures m(points);
            QCOMPARE(m.Svg.TextHeight("1"), m.Window.TextHeight("1"));
            for (const char* name : names) {
                const std::string text = Utf8ToCp1251(name);
                if (m.Svg.TextWidth(text) != m.Window.TextWidth(text))
                    QFAIL(qPrintable(QStringLiteral("%1 at %2 points: %3 in the window, %4")
                                         .arg(QString::fromUtf8(name))
                                         .arg(points)
                                         .arg(m.Window.TextWidth(text))
                                         .arg(m.Svg.TextWidth(text))));
            }
        }
    }

    // Each name shows from its first letter to its last, as in the window: librsvg (GNOME's
    // viewers) and ImageMagick ignore what would fit a text to a width, and ImageMagick draws no
    // text that has a clip path, or draws it in another font.
    void NamesShowWholeInViewers_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("librsvg") << QStringLiteral("rsvg-convert")
                                 << QStringList{QStringLiteral("-o"), QStringLiteral("level.png"),
                                                QStringLiteral("level.svg")};
        QTest::newRow("ImageMagick")
            << QStringLiteral("convert")
            << QStringList{QStringLiteral("level.svg"), QStringLiteral("level.png")};
    }
    void NamesShowWholeInViewers() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        const char* names[] = {"Кладовщик", "Ключ", "Очередь к кассе №3", "Склад ёлок: Ъ, Щ, Ж, Ю",
                               "AVATAR «f’r’» W."};
        TModel model = NewModel(0);
        TEdit edit(model);
        std::vector<TPoint> places;
        for (std::size_t i = 0; i < std::size(names); ++i) {
            TNewNode node;
            node.Kind = ItemKind::Q;
            node.X = 60 + static_cast<int>(i % 2) * 260;
            node.Y = 80 + static_cast<int>(i / 2) * 90;
            node.Name = Utf8ToCp1251(names[i]);
            MakeNode(edit, 0, node);
            places.push_back({node.X, node.Y});
        }
        TSettings settings;
        settings.ShowNames = FlagOn;
        TSvgCanvas measure;
        const TLevelPicture picture = PlanLevelPicture(measure, model, settings, 1);
        const TRect& box = picture.Box;
        const QImage window =
            RenderLevelImage({model, settings, picture.View},
                             QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top))
                .convertToFormat(QImage::Format_RGB32);

        QTemporaryDir dir;
        QFile svg(dir.filePath(QStringLiteral("level.svg")));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(QByteArray::fromStdString(LevelSvg(model, settings, 1)));
        svg.close();
        QProcess viewer;
        viewer.setWorkingDirectory(dir.path());
        viewer.start(program, args);
        QVERIFY2(viewer.waitForFinished(60000) && viewer.exitCode() == 0,
                 qPrintable(program + QStringLiteral(": ") + viewer.errorString() +
                            QString::fromUtf8(viewer.readAllStandardError())));
        const QImage shown =
            QImage(dir.filePath(QStringLiteral("level.png"))).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), window.size());

        for (std::size_t i = 0; i < places.size(); ++i) {
            // The label's rows, from a little left of it to well right of it, short of the next
            // node's label.
            const int top = places[i].y - 34 - box.Top;
            const int left = places[i].x - 10 - box.Left;
            const auto inWindow = InkColumns(window, top, top + 14, left - 5, 240);
            const auto inViewer = InkColumns(shown, top, top + 14, left - 5, 240);
            const QString name = QString::fromUtf8(names[i]);
            QVERIFY2(inWindow.first >= 0, qPrintable(name));
            QVERIFY2(inViewer.first >= 0 && inViewer.first <= inWindow.first + 1,
                     qPrintable(QStringLiteral("%1 begins at %2, in the window at %3")
                                    .arg(name)
                                    .arg(inViewer.first - left)
                                    .arg(inWindow.first - left)));
            QVERIFY2(inViewer.second >= inWindow.second - 1,
                     qPrintable(QStringLiteral("%1 ends at %2, in the window at %3")
                                    .arg(name)
                                    .arg(inViewer.second - left)
                                    .arg(inWindow.second - left)));
        }
    }
};

QTEST_MAIN(SvgTextTest)
#include "svg_text_test.moc"
