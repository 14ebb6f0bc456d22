/*
 * Tests TFileOps, the modal progress window built on a TFileOpDialog that holds a port, a caption
 * and an operation. exec() runs the operation, which moves the bar through a TProgress and returns
 * a TFileResult that the dialog keeps in Result. OK stays disabled while the operation runs and is
 * enabled once it finishes; the window stays visible until OK is pressed, and then exec returns
 * Accepted. The caption helpers return CP1251 text, which the tests convert before comparing. A
 * failed result is reported to the port in UTF-8, and the bar keeps its last position.
 */
#include "modelfile/qt/file_op_window.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "generator/program.h"
#include "gui/support/gui_support.h"
#include "model/edit.h"
#include "model/links.h"
#include "modelfile/kgf_file.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvald;

namespace {

// What the window showed at one moment of a running operation.
struct TSeen {
    QString Caption;
    int Min = 0;
    int Max = 0;
    int Value = 0;
    bool OkEnabled = false;
    bool Visible = false;

    // A defaulted comparison lets QCOMPARE check a whole snapshot at once.
    bool operator==(const TSeen&) const = default;
};

// Takes a snapshot of the title, the bar's range and value, whether OK is enabled, and whether the
// window is visible.
TSeen Look(const TFileOps& window) {
    return {window.windowTitle(),           window.ProgressBar1->minimum(),
            window.ProgressBar1->maximum(), window.ProgressBar1->value(),
            window.BitBtn1->isEnabled(),    window.isVisible()};
}

} // namespace

class FileOpsTest : public QObject {
    Q_OBJECT

private slots:
    void CaptionsOfTheOperations() {
        test::TScriptedPort port;
        // An empty operation suffices here, because only the window's look is checked.
        TFileOpDialog dialog(port, SaveCaption("/home/м/model.kgf"), {});
        TFileOps window(dialog);
        QCOMPARE(window.windowTitle(), QStringLiteral("Сохранение в файл: /home/м/model.kgf"));
        // The caption helpers return CP1251 bytes, so they are converted to UTF-8 before
        // comparing.
        QCOMPARE(Cp1251ToUtf8(LoadCaption("/tmp/a.KGF")), "Загружается файл: /tmp/a.KGF");
        QCOMPARE(Cp1251ToUtf8(GenerateCaption()), "Генерация программного CPP файла");
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isModal());
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("OK"));
    }

    void ProgressOfARunningOperationAndOkAfterIt() {
        test::TScriptedPort port;
        std::vector<TSeen> seen;
        TFileOps* shown = nullptr;
        TFileOpDialog dialog(port, SaveCaption("/tmp/m.kgf"), [&](const TProgress& progress) {
            // Before SetRange is called, the bar has the default range of 0 to 100.
            seen.push_back(Look(*shown));
            progress.SetRange(0, 7);
            seen.push_back(Look(*shown));
            for (int slot : {1, 3, 5, 7})
                progress.SetPosition(slot);
            // The window cannot be closed while the operation runs.
            shown->close();
            // The third snapshot shows the window still visible after both close() and reject().
            shown->reject();
            seen.push_back(Look(*shown));
            return TFileResult{};
        });
        TFileOps window(dialog);
        shown = &window;
        TSeen afterwards;
        // exec returns only after OK is clicked; this helper is relied on to press OK once the
        // finished operation enables it.
        test::ClickWhenEnabled(window.BitBtn1);
        // Connected before exec, so the snapshot is taken when OK is pressed, while the window is
        // still shown.
        connect(window.BitBtn1, &QPushButton::pressed, this, [&] { afterwards = Look(window); });

        // Pressing OK accepts the dialog.
        QCOMPARE(window.exec(), int(QDialog::Accepted));

        // A default-constructed TFileResult counts as success.
        QVERIFY(bool(dialog.Result));
        const QString caption = QStringLiteral("Сохранение в файл: /tmp/m.kgf");
        // Three snapshots: one before SetRange, one after it, and one after the attempts to close;
        // SetPosition takes no snapshot here.
        QCOMPARE(seen.size(), std::size_t(3));
        // At the start the bar is empty with range 0 to 100, and OK is disabled.
        QCOMPARE(seen[0], (TSeen{caption, 0, 100, 0, false, true}));
        QCOMPARE(seen[1], (TSeen{caption, 0, 7, 0, false, true}));
        QVERIFY(seen[2].Visible);
        // The finished bar shows the last position and stays in view until OK is pressed.
        QCOMPARE(afterwards, (TSeen{caption, 0, 7, 7, true, true}));
        QVERIFY(!window.isVisible());
        QVERIFY(port.Errors.empty());
    }

    // A model of a thousand nodes reports as many positions within milliseconds; the bar is
    // painted a few times a second, never once a node, and ends full.
    void ManyPositionsPaintTheBarRarely() {
        test::TScriptedPort port;
        TFileOpDialog dialog(port, GenerateCaption(), [](const TProgress& progress) {
            progress.SetRange(0, 100000);
            for (int position = 1; position <= 100000; ++position)
                progress.SetPosition(position);
            return TFileResult{};
        });
        TFileOps window(dialog);
        test::ClickWhenEnabled(window.BitBtn1);
        // Every valueChanged signal counts as one repaint of the bar's value.
        QSignalSpy moved(window.ProgressBar1, &QProgressBar::valueChanged);
        window.exec();
        // Even with so few repaints, the bar ends on the last position, 100000.
        QCOMPARE(window.ProgressBar1->value(), 100000);
        // The failure message shows how many changes were actually seen.
        QVERIFY2(moved.count() < 100, QByteArray::number(moved.count()));
    }

    void GeneratingAProgramEndsWithTheBarFull() {
        TModel model = NewModel(0);
        TEdit edit(model);
        // Three nodes, numbered 1 to 3, are then linked in a chain 1 → 2 → 3.
        for (const ItemKind kind : {ItemKind::AG, ItemKind::Q, ItemKind::T})
            QVERIFY(MakeNode(edit, 0, {kind, 40, 40, 1, 0, ""}).Error.empty());
        QVERIFY(AddLink(edit, 1, 2, {60, 40}, {70, 40}).empty());
        QVERIFY(AddLink(edit, 2, 3, {80, 40}, {90, 40}).empty());
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("model.CPP")).toStdString();
        test::TScriptedPort port;
        TFileOpDialog dialog(port, GenerateCaption(), [&](const TProgress& progress) {
            // The generator reports its progress through the window's TProgress.
            return MakeKRVFile(model, path, progress);
        });
        TFileOps window(dialog);
        test::ClickWhenEnabled(window.BitBtn1);
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(bool(dialog.Result));
        // The bar's maximum is the model's TopNumber, and the value ends there too.
        QCOMPARE(window.ProgressBar1->maximum(), model.TopNumber);
        QCOMPARE(window.ProgressBar1->value(), model.TopNumber);
        std::string program, error;
        QVERIFY(ReadWholeFile(path, program, error));
        // The generated program starts with the Korvald include and a CRLF line ending.
        QVERIFY(program.starts_with("#include <Korvald.h>\r\n"));
    }

    // The reader counts the nodes it has read, so a model whose nodes are 3 and 7 fills the bar.
    void LoadingEndsWithTheBarFull() {
        TModel model = NewModel(0);
        TEdit edit(model);
        // Slot 2 yields node number 3 and slot 6 yields node 7, so the numbers leave gaps.
        QCOMPARE(MakeNode(edit, 2, {ItemKind::AG, 40, 40, 1, 0, ""}).Number, 3);
        QCOMPARE(MakeNode(edit, 6, {ItemKind::T, 40, 140, 1, 0, ""}).Number, 7);
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("m.kgf")).toStdString();
        QVERIFY(SaveKGFFile(model, path));
        test::TScriptedPort port;
        TModel loaded;
        TFileOpDialog dialog(port, LoadCaption(path), [&](const TProgress& progress) {
            return LoadKGFFile(path, loaded, progress);
        });
        TFileOps window(dialog);
        test::ClickWhenEnabled(window.BitBtn1);
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        // The loaded model equals the saved one.
        QCOMPARE(loaded, model);
        QCOMPARE(window.ProgressBar1->value(), window.ProgressBar1->maximum());
        // The bar's text reads 100% at the end.
        QCOMPARE(window.ProgressBar1->text(), QStringLiteral("100%"));
    }

    void AFailureIsShownAndOkClosesTheWindow() {
        test::TScriptedPort port;
        TFileOpDialog dialog(port, GenerateCaption(), [](const TProgress& progress) {
            progress.SetRange(0, 10);
            progress.SetPosition(4);
            // The operation fails part way, returning an I/O error whose message is in CP1251.
            return TFileResult{TFileStatus::IoError,
                               Utf8ToCp1251("/tmp/out.CPP: Нет места на устройстве")};
        });
        TFileOps window(dialog);
        test::ClickWhenEnabled(window.BitBtn1);
        // After a failure, OK still closes the window with Accepted.
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.Result.Status, TFileStatus::IoError);
        // The port receives the error message converted to UTF-8.
        QCOMPARE(port.Errors, std::vector<std::string>{"/tmp/out.CPP: Нет места на устройстве"});
        // The bar stays at 4, where the failing operation stopped.
        QCOMPARE(window.ProgressBar1->value(), 4);
    }
};

QTEST_MAIN(FileOpsTest)
#include "file_op_window_test.moc"
