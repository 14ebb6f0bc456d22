#pragma once

#include "editor/level_tree.h"
#include "model/qt/document_signals.h"

#include <QWidget>

class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvald {

// The level tree window, "Дерево плоскостей": the nine top planes as roots, below them their
// nodes and below each owner its sublevel. It follows the model as it changes, keeping what
// was expanded; "Обновить" builds it again in the view the radio group chooses. A click picks a
// node for the list popup menu, which the frame shows over the tree.
class TTreef : public QWidget {
    Q_OBJECT

public:
    explicit TTreef(TDocumentSignals& document, QWidget* parent = nullptr);
    ~TTreef() override;

    QTreeWidget* const TreeView1;
    QPushButton* const Refresh;
    QRadioButton* const NodesChoice;
    QRadioButton* const PlanesChoice;
    QPushButton* const ExpandAll;
    QPushButton* const CollapseAll;
    QPushButton* const OkButton;

    // The frame's active window changed to `window`.
    void FrameActivated(QMdiSubWindow* window);

signals:
    // The list popup menu is asked for at a point of the screen.
    void PopupRequested(const QPoint& globalPos);

private:
    TDocument& Doc;
    TTreeView Shown = TTreeView::Nodes;

    void Build(TTreeView view);
    void Changed(const TChange& change);
    void TreeClick(QTreeWidgetItem* item);
};

// Opens the level tree among the frame's windows and makes it the active one.
TTreef* OpenTreeWindow(QMdiArea* area, TDocumentSignals& document);

} // namespace korvald
