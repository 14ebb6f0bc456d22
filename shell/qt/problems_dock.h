#pragma once

#include "model/qt/document_signals.h"
#include "shell/problem_lines.h"

#include <QDockWidget>
#include <QTimer>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace korvald {

// The problem list, "Проблемы": what the graph check finds on the model and the hints beyond
// it, errors first, its summary in the title. It follows the document's notices a few times a
// second at most and never in the middle of a mouse gesture. A line opened (a double click,
// Enter, or the next or previous problem) asks for its node while the node still has that
// problem; a line that no longer holds only brings the list up to date.
class TProblemsDock : public QDockWidget {
    Q_OBJECT

public:
    explicit TProblemsDock(TDocumentSignals& document, QWidget* parent = nullptr);

    // How long notices gather before the list is brought up to date, in milliseconds.
    static constexpr int RefreshDelay = 250;

    QTreeWidget* const List;

    // Shows or hides the list; the session keeps which.
    void Show(bool shown);
    // Brings the list up to date now; its lines are made anew only when they change.
    void Refresh();
    // Opens the line after (or before) the current one, round the end of the list.
    void OpenNext(int step);

signals:
    void NodeRequested(int node);

private:
    TDocument& Doc;
    QTimer Timer;
    std::vector<TProblemLine> Lines;
    bool Stale = true;

    void Keep(bool shown);
    void Follow(const TChange& change);
    void TimeUp();
    void ShowLines();
    void Open(QTreeWidgetItem* item);
};

} // namespace korvald
