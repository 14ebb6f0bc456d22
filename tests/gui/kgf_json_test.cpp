// `kgf check --format=json` read back by a JSON parser, as a script or an editor reads it.
#include "base/cp1251.h"
#include "model/edit.h"
#include "model/links.h"
#include "modelfile/kgf_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvald;

namespace {

// The exit status and standard output of one run of the checker; standard error is not kept, so
// only what goes to standard output has to parse.
struct TRun {
    int Status;
    QByteArray Out;
};

// Runs the checker on the model at `model` and waits up to 20 seconds for it to finish.
TRun CheckAsJson(const QString& model) {
    QProcess process;
    process.start(QStringLiteral(KORVALD_KGF),
                  {QStringLiteral("check"), model, QStringLiteral("--format=json")});
    process.waitForFinished(20000);
    return {process.exitCode(), process.readAllStandardOutput()};
}

// Fails the test with the parser's message and the raw output when the output is not a JSON array,
// so a failing run shows what was printed.
QJsonArray Parsed(const QByteArray& out) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        QTest::qFail(qPrintable(error.errorString() + QLatin1Char('\n') + QString::fromUtf8(out)),
                     __FILE__, __LINE__);
    return document.array();
}

} // namespace

class KgfJsonTest : public QObject {
    Q_OBJECT

private slots:
    void FindingsWithAwkwardNamesParse() {
        TModel model = NewModel(0);
        TEdit edit(model);
        const int lone =
            MakeNode(edit, 0, {ItemKind::Q, 100, 100, 1, 0, Utf8ToCp1251("Склад \"A\\B\"")}).Number;
        const int dept = MakeNode(edit, 0, {ItemKind::P, 200, 100, 1, 0, "Dept"}).Number;
        // The generator and terminal go on the sub-level of the P node, so the last finding
        // reports a level other than 1.
        const int level = model[dept].SubLevel;
        const int gen = MakeNode(edit, 0, {ItemKind::AG, 100, 100, level, 0, "G"}).Number;
        const int term = MakeNode(edit, 0, {ItemKind::T, 200, 100, level, 0, "T"}).Number;
        // Two links from the same generator give the finding that it may have only one output.
        AddLink(edit, gen, term, {}, {});
        AddLink(edit, gen, term, {}, {});
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("awkward.kgf"));
        QVERIFY(SaveKGFFile(model, path.toStdString()));

        const TRun run = CheckAsJson(path);
        // This run has an error among its findings and is expected to exit with status 2; the
        // sound examples below exit with 0.
        QCOMPARE(run.Status, 2);
        const QJsonArray findings = Parsed(run.Out);
        QCOMPARE(findings.size(), 3);
        const QJsonObject first = findings[0].toObject();
        QCOMPARE(first.value(QStringLiteral("severity")).toString(), QStringLiteral("warning"));
        QCOMPARE(first.value(QStringLiteral("node")).toInt(), lone);
        QCOMPARE(first.value(QStringLiteral("kind")).toString(), QStringLiteral("Q"));
        QCOMPARE(first.value(QStringLiteral("level")).toInt(), 1);
        QCOMPARE(first.value(QStringLiteral("text")).toString(),
                 QStringLiteral("Узел N%1:Склад \"A\\B\" не имеет входов").arg(lone));
        QCOMPARE(first.value(QStringLiteral("file")).toString(), path);
        // The line only has to point past the file's first line; its exact value is not fixed
        // here.
        QVERIFY(first.value(QStringLiteral("line")).toInt() > 1);
        QCOMPARE(findings[1].toObject().value(QStringLiteral("severity")).toString(),
                 QStringLiteral("error"));
        const QJsonObject last = findings[2].toObject();
        QCOMPARE(last.value(QStringLiteral("node")).toInt(), gen);
        QCOMPARE(last.value(QStringLiteral("kind")).toString(), QStringLiteral("AG"));
        QCOMPARE(last.value(QStringLiteral("level")).toInt(), level);
        QCOMPARE(last.value(QStringLiteral("text")).toString(),
                 QStringLiteral("Узел AG N%1:G может иметь только один выход").arg(gen));
    }

    void SoundExamplesGiveAnEmptyArray() {
        // A sound model must still print an empty JSON array, since Parsed fails on output that is
        // not an array.
        for (const char* example : {"/examples/bank.kgf", "/examples/warehouse.kgf"}) {
            const TRun run =
                CheckAsJson(QStringLiteral(KORVALD_SOURCE_DIR) + QLatin1String(example));
            QCOMPARE(run.Status, 0);
            QCOMPARE(Parsed(run.Out).size(), 0);
        }
    }
};

QTEST_MAIN(KgfJsonTest)
#include "kgf_json_test.moc"
