/*
 * A fixed-size modal Qt window that runs one file operation. Run sets the caption, schedules
 * FormActivate on the window's own event loop and blocks in exec until the window closes.
 * FormActivate marks the window Busy, disables OK and runs the operation with a progress that
 * drives the bar. It then enables OK on success or shows the error. While Busy, closeEvent and
 * reject refuse to close the window.
 */
#include "modelfile/fileops.h"

#include "model/question_port.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace korvald {

QString DefaultFileOpsCaption() {
    return QStringLiteral("Сохранение файла...");
}

QString SaveCaption(const std::string& fileName) {
    return QStringLiteral("Сохранение в файл: ") + QString::fromStdString(fileName);
}

QString LoadCaption(const std::string& fileName) {
    return QStringLiteral("Загружается файл: ") + QString::fromStdString(fileName);
}

QString GenerateCaption() {
    return QStringLiteral("Генерация программного CPP файла");
}

TFileOps::TFileOps(TQuestionPort& port, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ProgressBar1(new QProgressBar(this)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      Port(port) {
    setWindowTitle(DefaultFileOpsCaption());
    setModal(true);
    setFixedSize(420, 100);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    BitBtn1->setMinimumWidth(100);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

TFileResult TFileOps::Run(const QString& caption, const TOperation& operation) {
    if (!caption.isEmpty())
        setWindowTitle(caption);
    // Cleared so that an empty operation returns a default result, not one left from an earlier
    // run.
    Result = {};
    // The operation starts from the window's own event loop, so that it runs while the window
    // is up and everything else waits behind it.
    QTimer::singleShot(0, this, [this, operation] { FormActivate(operation); });
    exec();
    return Result;
}

void TFileOps::FormActivate(const TOperation& operation) {
    Busy = true;
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    BitBtn1->setEnabled(false);
    setCursor(Qt::WaitCursor);
    if (operation)
        Result = operation(BarProgress());
    unsetCursor();
    Busy = false;
    // On failure OK stays disabled; Busy is now false, so the close button or Escape ends the
    // window.
    if (Result)
        BitBtn1->setEnabled(true);
    else
        Port.ShowError(Result.Message);
    if (AutoClose)
        done(Result ? Accepted : Rejected);
}

TProgress TFileOps::BarProgress() {
    TProgress progress;
    progress.Range = [this](int min, int max) { ProgressBar1->setRange(min, max); };
    // Paint the bar as it moves, but take no input: nothing may act on the model meanwhile.
    progress.Position = [this](int position) {
        ProgressBar1->setValue(position);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return progress;
}

void TFileOps::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TFileOps::closeEvent(QCloseEvent* event) {
    if (Busy)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TFileOps::reject() {
    // Escape reaches reject, so it too is ignored while the operation runs.
    if (!Busy)
        QDialog::reject();
}

} // namespace korvald
