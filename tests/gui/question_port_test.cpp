#include "model/qt/qt_question_port.h"

#include <QtTest>

using namespace korvald;

class QuestionPortTest : public QObject {
    Q_OBJECT

private slots:
    void TextsConvertBothWays() {
        const std::string cp1251 = "\xCF\xEB\xEE\xF1\xEA\xEE\xF1\xF2\xFC 1";
        QCOMPARE(ToQt(cp1251), QStringLiteral("Плоскость 1"));
        QCOMPARE(FromQt(QStringLiteral("Плоскость 1")), cp1251);
    }

    void FiltersMatchBothCases() {
        QCOMPARE(QtFileFilter("Korvald graph-file|*.KGF"),
                 QStringLiteral("Korvald graph-file (*.kgf *.KGF)"));
        QCOMPARE(QtFileFilter("C++ files|*.CPP|All|*.*"),
                 QStringLiteral("C++ files (*.cpp *.CPP);;All (*.*)"));
    }
};

QTEST_MAIN(QuestionPortTest)
#include "question_port_test.moc"
