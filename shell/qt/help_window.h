#pragma once

#include <QWidget>

#include <string>

class QTextBrowser;

namespace korvald {

class TQuestionPort;

// The help window: the help file in a browser, opened at its contents; Esc closes it.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Loads the help file (HELP/MBH.HLP, an HTML page of our own) and shows the window at its
    // contents. A missing or unreadable file is reported through the port and leaves the window
    // as it was.
    bool ShowHelp(const std::string& path, TQuestionPort& port);

    QTextBrowser* const Browser;
};

} // namespace korvald
