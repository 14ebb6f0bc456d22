#include "shell/qt/help_window.h"

#include "base/cp1251.h"
#include "base/question_port.h"
#include "shell/shortcut_list.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korvald {
namespace {

// Shows the help file with the shortcuts of the table of commands where the file marks their
// place, so the list shows every shortcut the menus have, named as the menus name it.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant data = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || data.typeId() != QMetaType::QByteArray)
            return data;
        const std::string table = ShortcutTable([](const std::string& key) {
            return QKeySequence(QString::fromStdString(key), QKeySequence::PortableText)
                .toString(QKeySequence::NativeText)
                .toStdString();
        });
        // The help file is UTF-8, as its head says.
        return QString::fromUtf8(data.toByteArray())
            .replace(QLatin1String(ShortcutsMark), QString::fromStdString(table));
    }
};

} // namespace

THelpWindow::THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), Browser(new THelpBrowser(this)) {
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
