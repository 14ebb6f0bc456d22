#include "modelfile/qt/file_op_window.h"

#include "base/qt/qt_text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace korvald {
namespace {

// The bar is painted at most this often: a model of a thousand nodes reports as many positions
// in a few milliseconds, and painting each one would cost far more than the work.
constexpr qint64 PaintInterval = 33;

} // namespace

TFileOps::TFileOps(TFileOpDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ProgressBar1(new QProgressBar(this)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      Dialog(dialog) {
    setWindowTitle(ToQt(dialog.Caption));
    setModal(true);
    setFixedSize(420, 100);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    BitBtn1->setMinimumWidth(100);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFileOps::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // The operation starts, once, from the window's own event loop, so that it runs while the
    // window is up and everything else waits behind it.
    if (!std::exchange(Started, true))
        QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TFileOps::FormActivate() {
    Busy = true;
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    BitBtn1->setEnabled(false);
    setCursor(Qt::WaitCursor);
    Dialog.Progress.Range = [this](int min, int max) { ProgressBar1->setRange(min, max); };
    Dialog.Progress.Position = [this](int position) { ShowPosition(position); };
    SinceShown.start();
    Dialog.Activate();
    ProgressBar1->setValue(Position);
    unsetCursor();
    Busy = false;
    // After a failure too: the error has been shown, and OK is how the window closes.
    BitBtn1->setEnabled(true);
}

void TFileOps::ShowPosition(int position) {
    Position = position;
    if (SinceShown.elapsed() < PaintInterval)
        return;
    SinceShown.restart();
    ProgressBar1->setValue(position);
    // Paint the bar as it moves, but take no input: nothing may act on the model meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFileOps::closeEvent(QCloseEvent* event) {
    if (Busy)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TFileOps::reject() {
    if (!Busy)
        QDialog::reject();
}

} // namespace korvald
