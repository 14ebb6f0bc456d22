#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace korvald {

// The report of the graph check. It lives for the whole run; each time it is shown it runs the
// check again and lists the messages one per line (none when the graph is sound).
class Tcheckf : public QDialog {
    Q_OBJECT

public:
    // Runs the graph check and answers its report lines (Windows-1251).
    using TCheck = std::function<std::vector<std::string>()>;

    explicit Tcheckf(TCheck check, QWidget* parent = nullptr);

    QGroupBox* const GroupBox1;
    QPlainTextEdit* const Memo1;
    QPushButton* const BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TCheck Check;

    void FormActivate();
};

} // namespace korvald
