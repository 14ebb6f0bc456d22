#pragma once

#include "base/question_port.h"
#include "model/qt/document_signals.h"
#include "shell/node_search.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;

namespace korvald {

// The node search window, "Фильтр поиска": finds nodes by number or by a part of the name and
// a kind and lists them; its results follow the model as it changes. A click picks a node for
// the list popup menu, which the frame shows over the results; a double click opens the node's
// level. Several may be open at once.
class Tsearch_f : public QWidget {
    Q_OBJECT

public:
    Tsearch_f(TDocumentSignals& document, TQuestionPort& port, QWidget* parent = nullptr);
    ~Tsearch_f() override;

    QGroupBox* const search_rg;
    QRadioButton* const ByNumber;
    QRadioButton* const ByParams;
    QWidget* const sn_Panel;
    QLineEdit* const number_e;
    QWidget* const sp_Panel;
    QLineEdit* const name_e;
    QComboBox* const ComboBox1;
    QPushButton* const Go;
    QPushButton* const cancel;
    QListWidget* const ListBox1;

    QSize sizeHint() const override;
    // The frame's active window changed to `window`.
    void FrameActivated(QMdiSubWindow* window);

signals:
    void PopupRequested(const QPoint& globalPos);
    // A double click on a result: the node's level is to be shown with the node selected.
    void LevelRequested(int node);

private:
    TDocument& Doc;
    TQuestionPort& Port;
    TNodeSearch Search;

    void search_rgClick();
    void GoClick();
    void ShowResults();
    void Pick(QListWidgetItem* item);
};

// Opens a search window among the frame's windows and makes it the active one.
Tsearch_f* OpenSearchWindow(QMdiArea* area, TDocumentSignals& document, TQuestionPort& port);

} // namespace korvald
