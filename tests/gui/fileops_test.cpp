/*
 * Tests a TFileOps window made from a port alone, whose Run(caption, operation) shows the window,
 * runs the operation with a TProgress, and returns its TFileResult. Before any Run, the title is
 * "Сохранение файла..."; each Run sets its own caption and starts from an empty 0 to 100 bar. OK
 * stays disabled while the operation runs. Normally the window then waits for OK; with
 * SetAutoClose(true), Run returns with the window hidden and OK left enabled. A failure is
 * reported to the port as UTF-8 text, and OK stays disabled until the window is closed some other
 * way. The caption helpers return QString here.
 */
#include "modelfile/qt/fileops.h"

#include "generator/program.h"
#include "gui/support/gui_support.h"
#include "model/cp1251.h"
#include "model/links.h"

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
        test::TGuiPort port;
        TFileOps window(port);
        // The default title, before any operation has run.
        QCOMPARE(window.windowTitle(), QStringLiteral("Сохранение файла..."));
        QCOMPARE(SaveCaption("/home/м/model.kgf"),
                 QStringLiteral("Сохранение в файл: /home/м/model.kgf"));
        QCOMPARE(LoadCaption("/tmp/a.KGF"), QStringLiteral("Загружается файл: /tmp/a.KGF"));
        QCOMPARE(GenerateCaption(), QStringLiteral("Генерация программного CPP файла"));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isModal());
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("OK"));
    }

    void ProgressOfARunningOperationAndOkAfterIt() {
        test::TGuiPort port;
        TFileOps window(port);
        std::vector<TSeen> seen;
        const auto operation = [&](const TProgress& progress) {
            seen.push_back(Look(window));
            progress.SetRange(0, 7);
            seen.push_back(Look(window));
            for (int slot : {1, 3, 5, 7}) {
                progress.SetPosition(slot);
                // One snapshot follows each position, so the window shows each step as it is set.
                seen.push_back(Look(window));
            }
            // The window cannot be closed while the operation runs.
            window.close();
            // Neither call hides the window while the operation is running.
            window.reject();
            return TFileResult{};
        };
        TSeen afterwards;
        test::ClickWhenEnabled(window.BitBtn1);
        connect(window.BitBtn1, &QPushButton::pressed, this, [&] { afterwards = Look(window); });

        // Run returns only after the operation ends and the helper presses the newly enabled OK.
        const TFileResult result = window.Run(SaveCaption("/tmp/m.kgf"), operation);

        QVERIFY(bool(result));
        const QString caption = QStringLiteral("Сохранение в файл: /tmp/m.kgf");
        // Six snapshots: one before SetRange, one after it, and four positions (2 + 4).
        QCOMPARE(seen.size(), std::size_t(6));
        QCOMPARE(seen[0], (TSeen{caption, 0, 100, 0, false, true}));
        QCOMPARE(seen[1], (TSeen{caption, 0, 7, 0, false, true}));
        QCOMPARE(seen[2].Value, 1);
        // The bar is full at 7 while OK is still disabled, because the operation has not yet
        // returned.
        QCOMPARE(seen[5], (TSeen{caption, 0, 7, 7, false, true}));
        // The finished bar stays in view until OK is pressed.
        QCOMPARE(afterwards, (TSeen{caption, 0, 7, 7, true, true}));
        QVERIFY(!window.isVisible());
        // Pressing OK hides the window and accepts it.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(port.Errors.isEmpty());
    }

    void ARealWriteInAutoCloseMode() {
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("model.kgf")).toStdString();
        // The bytes of a KGF header with CRLF line endings, used as the file's content.
        const std::string bytes = "Korvald Graph-File. Version 1.200\r\nModel name:Test\r\n";
        test::TGuiPort port;
        TFileOps window(port);
        // In auto-close mode, Run does not wait for OK.
        window.SetAutoClose(true);
        const TFileResult result =
            window.Run(SaveCaption(path), [&](const TProgress& progress) -> TFileResult {
                progress.SetRange(0, 1);
                const std::string error = WriteFileSafely(path, bytes);
                progress.SetPosition(1);
                // WriteFileSafely returns an empty string on success; any other text is an error
                // message, which is converted to CP1251 for the result.
                if (!error.empty())
                    return {TFileStatus::IoError, Utf8ToCp1251(error)};
                return {};
            });
        QVERIFY(bool(result));
        // After auto-close the window is hidden, the bar is full, and OK is left enabled for the
        // next operation.
        QVERIFY(!window.isVisible());
        QCOMPARE(window.ProgressBar1->maximum(), 1);
        QCOMPARE(window.ProgressBar1->value(), 1);
        QVERIFY(window.BitBtn1->isEnabled());
        std::string written, error;
        QVERIFY(ReadWholeFile(path, written, error));
        QCOMPARE(written, bytes);

        // The next operation starts from an empty bar under its own caption.
        std::optional<TSeen> next;
        // A second Run on the same window; its result is not checked, only what the window shows
        // during it.
        window.Run(LoadCaption(path), [&](const TProgress&) {
            next = Look(window);
            return TFileResult{};
        });
        QVERIFY(next);
        // The new caption, a 0 to 100 range, a value of 0 and a disabled OK show the previous
        // run's state was cleared.
        QCOMPARE(*next, (TSeen{LoadCaption(path), 0, 100, 0, false, true}));
    }

    void GeneratingAProgramMovesTheBarNodeByNode() {
        TModel store;
        // This model is built through InitSlots and ResetModel, and MakeNode is called on the
        // model directly.
        InitSlots(store);
        ResetModel(store);
        // Three nodes, numbered 1 to 3, linked 1 → 2 → 3.
        for (const ItemKind kind : {ItemKind::AG, ItemKind::Q, ItemKind::T})
            QVERIFY(MakeNode(store, {kind, 40, 40, 1, 0, ""}).Error.empty());
        QVERIFY(AddLink(store, 1, 2, {60, 40}, {70, 40}).empty());
        QVERIFY(AddLink(store, 2, 3, {80, 40}, {90, 40}).empty());
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("model.CPP")).toStdString();
        test::TGuiPort port;
        TFileOps window(port);
        window.SetAutoClose(true);
        // The spy is attached before Run, so it also records the reset to 0 at the start.
        QSignalSpy moved(window.ProgressBar1, &QProgressBar::valueChanged);

        const TFileResult result = window.Run(GenerateCaption(), [&](const TProgress& progress) {
            return MakeKRVFile(store, path, progress);
        });

        QVERIFY(bool(result));
        QCOMPARE(window.ProgressBar1->maximum(), store.TopNumber);
        QList<int> positions;
        for (const QList<QVariant>& signal : moved)
            positions << signal.front().toInt();
        // The recorded values are the reset to 0 followed by one change per step, up to 4, with no
        // value skipped or repeated.
        QCOMPARE(positions, QList<int>({0, 1, 2, 3, 4}));
        std::string program, error;
        QVERIFY(ReadWholeFile(path, program, error));
        QVERIFY(program.starts_with("#include <Korvald.h>\r\n"));
    }

    void AFailureIsShownAndLeavesOkDisabled() {
        test::TGuiPort port;
        TFileOps window(port);
        // Starts as true, so the check below fails if the timer never records anything.
        bool okEnabled = true;
        QTimer closer;
        // OK is never enabled after a failure, so this timer closes the window instead; it polls
        // every 5 ms until the port has received an error.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (port.Errors.isEmpty())
                return;
            // Stopping the timer makes the window close only once.
            closer.stop();
            okEnabled = window.BitBtn1->isEnabled();
            // Closing the window is what lets Run return.
            window.close();
        });
        closer.start(5);
        const TFileResult result = window.Run(GenerateCaption(), [](const TProgress& progress) {
            progress.SetRange(0, 10);
            progress.SetPosition(4);
            return TFileResult{TFileStatus::IoError,
                               Utf8ToCp1251("/tmp/out.CPP: Нет места на устройстве")};
        });
        QCOMPARE(result.Status, TFileStatus::IoError);
        QCOMPARE(port.Errors, QStringList({"/tmp/out.CPP: Нет места на устройстве"}));
        // OK was still disabled while the error was on show.
        QVERIFY(!okEnabled);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.ProgressBar1->value(), 4);
        // After a failed run, the title keeps that operation's caption.
        QCOMPARE(window.windowTitle(), GenerateCaption());
    }

    void NoOperationRunsNothing() {
        test::TGuiPort port;
        TFileOps window(port);
        window.SetAutoClose(true);
        // With no caption and no operation, Run reports success without showing anything.
        QVERIFY(bool(window.Run({}, {})));
        // The title is unchanged, and OK stays enabled.
        QCOMPARE(window.windowTitle(), QStringLiteral("Сохранение файла..."));
        QVERIFY(window.BitBtn1->isEnabled());
        QVERIFY(port.Errors.isEmpty());
    }
};

QTEST_MAIN(FileOpsTest)
#include "fileops_test.moc"
