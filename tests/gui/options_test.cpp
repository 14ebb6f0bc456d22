/*
 * Drives the screen-options dialog through real clicks and key presses and checks what reaches the
 * document's settings and the settings file on disk. Before each test, a fixture writes a known
 * INI file, builds a document whose colours match it, and stacks the dialog logic and its Qt
 * window on that document and a scripted port. Tests open the window, change controls, and press
 * OK, Apply, Cancel or the presets button. They then compare the stored settings, the count of
 * settings notices, the file bytes and the errors the port collected. The order matters: the
 * document exists before the logic, and the logic before the window that uses it.
 */
#include "shell/qt/options_window.h"

#include "model/document.h"

#include "base/safe_file.h"
#include "gui/support/gui_support.h"
#include "shell/qt/color_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace korvald;

namespace {

// Written before every test; a test that ends with the file still equal to this proves the dialog
// wrote nothing. Its colours match the fixture's initial ForeGround 1 and BackGround 2.
const std::string OldIni = "[Desktop]\r\nBackGround=1\r\nForeGround=2\r\nShowNames=NO\r\n";

// The error text from ReadWholeFile is dropped, so a test can only see a failed read through the
// bytes it gets back.
std::string ReadIni(const QTemporaryDir& dir) {
    std::string bytes, error;
    ReadWholeFile(dir.filePath(QStringLiteral("MB.INI")).toStdString(), bytes, error);
    return bytes;
}

} // namespace

// Fixture rebuilt for every test by init, so no test sees settings, notices or port errors left by
// another.
class OptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    // Owns the settings under test; Logic and Dialog hold references to it, so it must outlive
    // both.
    std::unique_ptr<TDocument> Doc;
    // Collects reported errors in Errors and answers any scripted prompts; cleanup checks that the
    // script was fully used.
    std::unique_ptr<test::TScriptedPort> Port;
    std::unique_ptr<TOptionsDialog> Logic;
    std::unique_ptr<TOptionsf> Dialog;
    // Counts document change notices that carry a settings change, reset to zero in init before
    // subscribing.
    int Notices = 0;

    // Clicks the centre of the cell's rectangle, so the grid receives a real mouse press on that
    // cell.
    void PickCell(int cell) {
        QTest::mouseClick(Dialog->ColorGrid1, Qt::LeftButton, {},
                          Dialog->ColorGrid1->CellRect(cell).center());
    }
    // Selecting all first makes the typed text replace the current scale instead of being appended
    // to it.
    void TypeScale(const char* text) {
        Dialog->Edit1->selectAll();
        QTest::keyClicks(Dialog->Edit1, text);
    }
    // Goes through the document, so a change made here also reaches subscribers and bumps Notices.
    void Set(const std::function<void(TSettings&)>& change) { Doc->ChangeSettings(change); }
    const TSettings& Settings() const { return Doc->Settings(); }
    // Converts the port's collected error strings so they can be compared with QCOMPARE.
    QStringList Errors() const {
        QStringList errors;
        for (const std::string& error : Port->Errors)
            errors << QString::fromStdString(error);
        return errors;
    }

private slots:
    // A fresh temporary directory per test keeps each test's settings file apart.
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        WriteFileSafely(Dir->filePath(QStringLiteral("MB.INI")).toStdString(), OldIni);
        TSettings settings;
        // The dialog's Apply writes the colours to this file, which ReadIni reads back.
        settings.SettingsFile = Dir->filePath(QStringLiteral("MB.INI")).toStdString();
        settings.ForeGround = 1;
        settings.BackGround = 2;
        Doc = std::make_unique<TDocument>(settings);
        Notices = 0;
        Doc->Subscribe([this](const TChange& change) { Notices += change.Settings; });
        Port = std::make_unique<test::TScriptedPort>();
        Logic = std::make_unique<TOptionsDialog>(*Doc, *Port);
        Dialog = std::make_unique<TOptionsf>(*Logic);
    }

    // The dialog is destroyed here, before the next init replaces the logic and document it refers
    // to.
    void cleanup() {
        test::ExpectScripted(*Port);
        Dialog.reset();
    }

    // Pins the layout: a 420×242 window with a 20-pixel font, a 152×72 colour grid, and a presets
    // button with a smaller font than the rest.
    void ShowsItsCaptionsAndControls() {
        Dialog->open();
        QCOMPARE(Dialog->windowTitle(), QStringLiteral("Настройки экрана"));
        QCOMPARE(Dialog->size(), QSize(420, 242));
        QStringList labels;
        for (const QLabel* label : Dialog->findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels, QStringList({"Масштаб:", "Показывать имена:", "Панель инструментов:",
                                      "Прямые стрелки:", "Автосохранение, с"}));
        QCOMPARE(Dialog->ComboBox1->count(), 2);
        QCOMPARE(Dialog->ComboBox1->itemText(0), QStringLiteral("Фигуры"));
        QCOMPARE(Dialog->ComboBox1->itemText(1), QStringLiteral("Фон"));
        QVERIFY(!Dialog->ComboBox1->isEditable());
        QCOMPARE(Dialog->ColorGrid1->size(), QSize(152, 72));
        QCOMPARE(Dialog->BitBtn4->text(), QStringLiteral("Применить"));
        QCOMPARE(Dialog->Defaults->text(), QStringLiteral("Предустановленные"));
        QVERIFY(Dialog->Defaults->font().pixelSize() < Dialog->font().pixelSize());
        QCOMPARE(Dialog->BitBtn1->text(), QStringLiteral("OK"));
        QCOMPARE(Dialog->BitBtn2->text(), QStringLiteral("Отмена"));
        QCOMPARE(Dialog->font().family(), QStringLiteral("Times New Roman Cyr"));
        QCOMPARE(Dialog->font().pixelSize(), 20);
    }

    // Opening the window reads the current settings each time, not only the first time. Foreground
    // 0x00FFFF selects cell 11, background 0xC0C0C0 selects cell 7, and 0x123456 matches no cell.
    void EachShowingLoadsTheSettings() {
        Set([](TSettings& settings) {
            settings.Scale = 35;
            settings.ShowNames = FlagOn;
            settings.ShowToolbar = FlagOff;
            settings.ElasticLinks = FlagOn;
            settings.ForeGround = 0x00FFFF;
            settings.BackGround = 0x123456;
        });
        Dialog->open();
        QCOMPARE(Dialog->Edit1->text(), QStringLiteral("35"));
        QVERIFY(Dialog->CheckBox1->isChecked());
        QVERIFY(!Dialog->CheckBox2->isChecked());
        QVERIFY(Dialog->CheckBox3->isChecked());
        QCOMPARE(Dialog->ComboBox1->currentIndex(), 0);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 11);

        // A colour that is none of the sixteen marks no cell.
        QTest::keyClick(Dialog->ComboBox1, Qt::Key_Down);
        QCOMPARE(Dialog->ComboBox1->currentText(), QStringLiteral("Фон"));
        QCOMPARE(Dialog->ColorGrid1->Selected(), -1);
        Dialog->reject();

        Set([](TSettings& settings) {
            settings.Scale = 40;
            settings.BackGround = 0xC0C0C0;
        });
        // The combo box is back on the figures colour after reopening, even though it was left on
        // the background colour before reject.
        Dialog->open();
        QCOMPARE(Dialog->Edit1->text(), QStringLiteral("40"));
        QCOMPARE(Dialog->ComboBox1->currentIndex(), 0);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 11);
        QTest::keyClick(Dialog->ComboBox1, Qt::Key_Down);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 7);
    }

    // OK stores the scale and the three switches at once, in a single notice, but the colour
    // picked in the grid is neither stored nor written.
    void OkTakesScaleAndSwitchesButNotTheColours() {
        Dialog->open();
        TypeScale("1");
        QTest::mouseClick(Dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Dialog->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(Dialog->CheckBox3, Qt::LeftButton);
        PickCell(9);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 9);
        QTest::mouseClick(Dialog->BitBtn1, Qt::LeftButton);

        QVERIFY(!Dialog->isVisible());
        QCOMPARE(Dialog->result(), int(QDialog::Accepted));
        QCOMPARE(Notices, 1);
        // A typed scale of 1 is stored as 2, while 640 below is kept as typed.
        QCOMPARE(Settings().Scale, 2);
        QCOMPARE(Settings().ShowNames, FlagOn);
        QCOMPARE(Settings().ShowToolbar, FlagOff);
        QCOMPARE(Settings().ElasticLinks, FlagOn);
        QCOMPARE(Settings().ForeGround, 1);
        QCOMPARE(Settings().BackGround, 2);
        QCOMPARE(ReadIni(*Dir), OldIni);

        Dialog->open();
        TypeScale("640");
        QTest::mouseClick(Dialog->BitBtn1, Qt::LeftButton);
        QCOMPARE(Settings().Scale, 640);
    }

    // Apply stores both colours and rewrites the file, while the window stays open. Cell 9 gives
    // foreground 0x0000FF and cell 15 gives background 0xFFFFFF. A right click on cell 0 leaves
    // the selection on 15, and nothing is stored before Apply.
    void ApplyStoresAndWritesTheColoursAndStaysOpen() {
        Dialog->open();
        PickCell(9);
        QTest::keyClick(Dialog->ComboBox1, Qt::Key_Down);
        PickCell(15);
        QTest::mouseClick(Dialog->ColorGrid1, Qt::RightButton, {},
                          Dialog->ColorGrid1->CellRect(0).center());
        QCOMPARE(Dialog->ColorGrid1->Selected(), 15);
        QCOMPARE(Settings().ForeGround, 1);
        QCOMPARE(ReadIni(*Dir), OldIni);

        QTest::mouseClick(Dialog->BitBtn4, Qt::LeftButton);
        QVERIFY(Dialog->isVisible());
        QCOMPARE(Notices, 1);
        QCOMPARE(Settings().ForeGround, 0x0000FF);
        QCOMPARE(Settings().BackGround, 0xFFFFFF);
        // The values are written in decimal (16777215, 255), in the file's existing key order, and
        // the ShowNames line is kept.
        QCOMPARE(ReadIni(*Dir), std::string("[Desktop]\r\nBackGround=16777215\r\nForeGround=255\r\n"
                                            "ShowNames=NO\r\n"));

        // Colours applied stay when the dialog is then cancelled.
        QTest::mouseClick(Dialog->BitBtn2, Qt::LeftButton);
        QCOMPARE(Settings().ForeGround, 0x0000FF);
        QCOMPARE(Settings().BackGround, 0xFFFFFF);
        QVERIFY(Port->Errors.empty());
    }

    // The settings file sits in a directory that does not exist, so writing fails. The colour from
    // cell 4 (0x800000) is still stored, and exactly one error naming the file is reported.
    void ApplyReportsAFileThatCannotBeWritten() {
        const std::string missing = Dir->filePath(QStringLiteral("missing/MB.INI")).toStdString();
        Set([&](TSettings& settings) { settings.SettingsFile = missing; });
        Dialog->open();
        PickCell(4);
        QTest::mouseClick(Dialog->BitBtn4, Qt::LeftButton);
        QCOMPARE(Settings().ForeGround, 0x800000);
        QCOMPARE(Port->Errors.size(), 1u);
        QVERIFY(Errors().front().contains(QStringLiteral("MB.INI")));
    }

    // The presets button stores the preset colours at once, without the file: 65535 is cell 11 and
    // 12632256 is cell 7. It also resets the scale field to 20 and clears ShowNames in the window.
    void PresetsRestoreTheColoursAtOnceWithoutWriting() {
        Dialog->open();
        TypeScale("50");
        QTest::mouseClick(Dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Dialog->Defaults, Qt::LeftButton);
        QCOMPARE(Settings().ForeGround, 65535);
        QCOMPARE(Settings().BackGround, 12632256);
        QCOMPARE(Dialog->Edit1->text(), QStringLiteral("20"));
        QVERIFY(!Dialog->CheckBox1->isChecked());
        QCOMPARE(Dialog->ColorGrid1->Selected(), 11);
        QTest::keyClick(Dialog->ComboBox1, Qt::Key_Down);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 7);

        QTest::mouseClick(Dialog->BitBtn2, Qt::LeftButton);
        QCOMPARE(Settings().ForeGround, 65535);
        QCOMPARE(Settings().BackGround, 12632256);
        // Scale 20 is the fixture's starting value, so the typed 50 was dropped by Cancel; only
        // the preset colours survive it.
        QCOMPARE(Settings().Scale, 20);
        QCOMPARE(ReadIni(*Dir), OldIni);
    }

    // Cancel discards every control change, sends no notice, and leaves the fixture's starting
    // values and the file untouched.
    void CancelChangesNothing() {
        Dialog->open();
        TypeScale("77");
        QTest::mouseClick(Dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Dialog->CheckBox2, Qt::LeftButton);
        PickCell(3);
        QTest::mouseClick(Dialog->BitBtn2, Qt::LeftButton);
        QVERIFY(!Dialog->isVisible());
        QCOMPARE(Notices, 0);
        QCOMPARE(Settings().Scale, 20);
        QCOMPARE(Settings().ShowNames, FlagOff);
        QCOMPARE(Settings().ShowToolbar, FlagOn);
        QCOMPARE(Settings().ForeGround, 1);
        QCOMPARE(Settings().BackGround, 2);
        QCOMPARE(ReadIni(*Dir), OldIni);
    }

    // OK with a scale that is not an integer still closes the window, reports the text through the
    // port, and stores none of the changes, not even the checkbox.
    void AScaleThatIsNoIntegerIsReportedAndChangesNothing() {
        Dialog->open();
        TypeScale("abc");
        QTest::mouseClick(Dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Dialog->BitBtn1, Qt::LeftButton);
        QVERIFY(!Dialog->isVisible());
        QCOMPARE(Errors(), QStringList({"'abc' не является целым числом"}));
        QCOMPARE(Settings().Scale, 20);
        QCOMPARE(Settings().ShowNames, FlagOff);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OptionsTest)
#include "options_test.moc"
