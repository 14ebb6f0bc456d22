#include "shell/qt/optionsu.h"

#include "gui/support/gui_support.h"
#include "model/safe_file.h"
#include "shell/qt/colorgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace korvald;

namespace {

const std::string OldIni = "[Desktop]\r\nBackGround=1\r\nForeGround=2\r\nShowNames=NO\r\n";

std::string ReadIni(const QTemporaryDir& dir) {
    std::string bytes, error;
    ReadWholeFile(dir.filePath(QStringLiteral("MB.INI")).toStdString(), bytes, error);
    return bytes;
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TModel> Store;
    std::unique_ptr<test::TGuiPort> Port;
    std::unique_ptr<TOptionsf> Dialog;

    void PickCell(int cell) {
        QTest::mouseClick(Dialog->ColorGrid1, Qt::LeftButton, {},
                          Dialog->ColorGrid1->CellRect(cell).center());
    }
    void TypeScale(const char* text) {
        Dialog->Edit1->selectAll();
        QTest::keyClicks(Dialog->Edit1, text);
    }

private slots:
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        WriteFileSafely(Dir->filePath(QStringLiteral("MB.INI")).toStdString(), OldIni);
        Store = std::make_unique<TModel>();
        Store->StartDir = Dir->path().toStdString();
        Store->ForeGround = 1;
        Store->BackGround = 2;
        Port = std::make_unique<test::TGuiPort>();
        Dialog = std::make_unique<TOptionsf>(*Store, *Port);
    }

    void cleanup() {
        QVERIFY(Port->Unexpected.isEmpty());
        Dialog.reset();
    }

    void ShowsItsCaptionsAndControls() {
        Dialog->open();
        QCOMPARE(Dialog->windowTitle(), QStringLiteral("Настройки экрана"));
        QCOMPARE(Dialog->size(), QSize(420, 242));
        QStringList labels;
        for (const QLabel* label : Dialog->findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels, QStringList({"Масштаб:", "Показывать имена:", "Панель инструментов:",
                                      "Прямые стрелки:"}));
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

    void EachShowingLoadsTheStore() {
        Store->Scale = 35;
        Store->ShowNames = FlagOn;
        Store->ShowToolbar = FlagOff;
        Store->ElasticLinks = FlagOn;
        Store->ForeGround = 0x00FFFF;
        Store->BackGround = 0x123456;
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

        Store->Scale = 40;
        Store->BackGround = 0xC0C0C0;
        Dialog->open();
        QCOMPARE(Dialog->Edit1->text(), QStringLiteral("40"));
        QCOMPARE(Dialog->ComboBox1->currentIndex(), 0);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 11);
        QTest::keyClick(Dialog->ComboBox1, Qt::Key_Down);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 7);
    }

    void OkTakesScaleAndSwitchesButNotTheColours() {
        QSignalSpy changed(Dialog.get(), &TOptionsf::DisplaySettingsChanged);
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
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Store->Scale, 2);
        QCOMPARE(Store->ShowNames, FlagOn);
        QCOMPARE(Store->ShowToolbar, FlagOff);
        QCOMPARE(Store->ElasticLinks, FlagOn);
        QCOMPARE(Store->ForeGround, 1);
        QCOMPARE(Store->BackGround, 2);
        QCOMPARE(ReadIni(*Dir), OldIni);

        Dialog->open();
        TypeScale("640");
        QTest::mouseClick(Dialog->BitBtn1, Qt::LeftButton);
        QCOMPARE(Store->Scale, 640);
    }

    void ApplyStoresAndWritesTheColoursAndStaysOpen() {
        QSignalSpy changed(Dialog.get(), &TOptionsf::DisplaySettingsChanged);
        Dialog->open();
        PickCell(9);
        QTest::keyClick(Dialog->ComboBox1, Qt::Key_Down);
        PickCell(15);
        QTest::mouseClick(Dialog->ColorGrid1, Qt::RightButton, {},
                          Dialog->ColorGrid1->CellRect(0).center());
        QCOMPARE(Dialog->ColorGrid1->Selected(), 15);
        QCOMPARE(Store->ForeGround, 1);
        QCOMPARE(ReadIni(*Dir), OldIni);

        QTest::mouseClick(Dialog->BitBtn4, Qt::LeftButton);
        QVERIFY(Dialog->isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Store->ForeGround, 0x0000FF);
        QCOMPARE(Store->BackGround, 0xFFFFFF);
        QCOMPARE(ReadIni(*Dir), std::string("[Desktop]\r\nBackGround=16777215\r\nForeGround=255\r\n"
                                            "ShowNames=NO\r\n"));

        // Colours applied stay when the dialog is then cancelled.
        QTest::mouseClick(Dialog->BitBtn2, Qt::LeftButton);
        QCOMPARE(Store->ForeGround, 0x0000FF);
        QCOMPARE(Store->BackGround, 0xFFFFFF);
        QVERIFY(Port->Errors.isEmpty());
    }

    void ApplyReportsAFileThatCannotBeWritten() {
        Store->StartDir = Dir->filePath(QStringLiteral("missing")).toStdString();
        Dialog->open();
        PickCell(4);
        QTest::mouseClick(Dialog->BitBtn4, Qt::LeftButton);
        QCOMPARE(Store->ForeGround, 0x800000);
        QCOMPARE(Port->Errors.size(), 1);
        QVERIFY(Port->Errors.front().contains(QStringLiteral("MB.INI")));
    }

    void PresetsRestoreTheColoursAtOnceWithoutWriting() {
        Dialog->open();
        TypeScale("50");
        QTest::mouseClick(Dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Dialog->Defaults, Qt::LeftButton);
        QCOMPARE(Store->ForeGround, 65535);
        QCOMPARE(Store->BackGround, 12632256);
        QCOMPARE(Dialog->Edit1->text(), QStringLiteral("20"));
        QVERIFY(!Dialog->CheckBox1->isChecked());
        QCOMPARE(Dialog->ColorGrid1->Selected(), 11);
        QTest::keyClick(Dialog->ComboBox1, Qt::Key_Down);
        QCOMPARE(Dialog->ColorGrid1->Selected(), 7);

        QTest::mouseClick(Dialog->BitBtn2, Qt::LeftButton);
        QCOMPARE(Store->ForeGround, 65535);
        QCOMPARE(Store->BackGround, 12632256);
        QCOMPARE(Store->Scale, 20);
        QCOMPARE(ReadIni(*Dir), OldIni);
    }

    void CancelChangesNothing() {
        QSignalSpy changed(Dialog.get(), &TOptionsf::DisplaySettingsChanged);
        Dialog->open();
        TypeScale("77");
        QTest::mouseClick(Dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Dialog->CheckBox2, Qt::LeftButton);
        PickCell(3);
        QTest::mouseClick(Dialog->BitBtn2, Qt::LeftButton);
        QVERIFY(!Dialog->isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Store->Scale, 20);
        QCOMPARE(Store->ShowNames, FlagOff);
        QCOMPARE(Store->ShowToolbar, FlagOn);
        QCOMPARE(Store->ForeGround, 1);
        QCOMPARE(Store->BackGround, 2);
        QCOMPARE(ReadIni(*Dir), OldIni);
    }

    void AScaleThatIsNoIntegerIsReportedAndChangesNothing() {
        Dialog->open();
        TypeScale("abc");
        QTest::mouseClick(Dialog->CheckBox1, Qt::LeftButton);
        QTest::mouseClick(Dialog->BitBtn1, Qt::LeftButton);
        QVERIFY(!Dialog->isVisible());
        QCOMPARE(Port->Errors, QStringList({"'abc' не является целым числом"}));
        QCOMPARE(Store->Scale, 20);
        QCOMPARE(Store->ShowNames, FlagOff);
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
