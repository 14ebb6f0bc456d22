#include "open_model.h"

#include "modelfile/qt/file_op_window.h"
#include "shell/qt/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace korvald::bench {

bool OpenModel(TForm1& form, const std::string& model) {
    QTimer ok;
    QObject::connect(&ok, &QTimer::timeout, [] {
        if (auto* window = qobject_cast<TFileOps*>(QApplication::activeModalWidget());
            window && window->BitBtn1->isEnabled())
            window->BitBtn1->click();
    });
    ok.start(0);
    // The open may draw the level in the window there was or in one it makes, which may take
    // the closed one's place in memory.
    const QPointer<Tpaintf> before = form.NewestLevelWindow();
    const int rebuilds = before ? before->Rebuilds() : 0;
    form.ModelCommands.OpenStartup(model);
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        const Tpaintf* const window = form.NewestLevelWindow();
        if (window && window->Rebuilds() > (window == before.data() ? rebuilds : 0))
            return true;
        if (waiting.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents();
    }
}

} // namespace korvald::bench
