#include "shell/qt/help_window.h"

#include "base/cp1251.h"
#include "base/question_port.h"

#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korvald {

THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), Browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Помощь"));
    resize(720, 560);
    Browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

bool THelpWindow::ShowHelp(const std::string& path, TQuestionPort& port) {
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile() || !file.isReadable()) {
        port.ShowError(Utf8ToCp1251("Не удалось открыть файл справки " + path));
        return false;
    }
    Browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace korvald
