/*
 * Keeps a dock listing the problem lines computed from the model and brings it up to date lazily.
 * Notices that bring a new model or touch slots or levels mark the list stale. A single-shot timer
 * then refreshes it, but only while the dock is shown and no gesture is under way; a hidden dock
 * refreshes when it is shown again. Refresh rebuilds the tree only when the lines differ, and
 * opening a line checks the model again before emitting NodeRequested.
 */
#include "shell/qt/problems_dock.h"

#include "base/qt/qt_text.h"
#include "generator/problems.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace korvald {
namespace {

// Hint, and any other value, falls through to the information icon.
QIcon SeverityIcon(const QStyle* style, TSeverity severity) {
    switch (severity) {
    case TSeverity::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case TSeverity::PossibleError:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case TSeverity::Hint:
        break;
    }
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

} // namespace

TProblemsDock::TProblemsDock(TDocumentSignals& document, QWidget* parent)
    : QDockWidget(QStringLiteral("Проблемы"), parent), List(new QTreeWidget(this)),
      Doc(document.Document) {
    setObjectName(QStringLiteral("Problems"));
    List->setObjectName(QStringLiteral("ProblemsList"));
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setHeaderLabels({QStringLiteral("Описание"), QStringLiteral("Узел"),
                           QStringLiteral("Имя"), QStringLiteral("Тип"),
                           QStringLiteral("Плоскость")});
    List->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWidget(List);
    // Single shot and started only when idle, so the notices within 250 milliseconds gather into
    // one refresh.
    Timer.setSingleShot(true);
    Timer.setInterval(RefreshDelay);
    connect(&Timer, &QTimer::timeout, this, &TProblemsDock::TimeUp);
    connect(&document, &TDocumentSignals::Changed, this, &TProblemsDock::Follow);
    connect(List, &QTreeWidget::itemActivated, this, &TProblemsDock::Open);
    // Its own close button and the window's restored state show and hide it too.
    connect(toggleViewAction(), &QAction::toggled, this, &TProblemsDock::Keep);
}

void TProblemsDock::Show(bool shown) {
    setVisible(shown);
    Keep(shown);
}

// A hidden list waits: showing it brings it up to date.
void TProblemsDock::Keep(bool shown) {
    // The session is written only when the flag differs from it.
    if (Doc.Session().ProblemsShown != shown)
        Doc.ChangeSession([shown](TSession& session) { session.ProblemsShown = shown; });
    if (shown && Stale)
        Refresh();
}

void TProblemsDock::Follow(const TChange& change) {
    // A notice that touches only the session marks nothing, but it restarts the timer when the
    // list is already stale.
    if (change.NewModel || !change.Slots.empty() || !change.Levels.empty())
        Stale = true;
    // A gesture's end is a session notice: a refresh put off for the gesture comes then.
    if (Stale && !Timer.isActive() && !isHidden())
        Timer.start();
}

void TProblemsDock::TimeUp() {
    // During a gesture nothing happens and the list stays stale, so the next notice starts the
    // timer again.
    if (Doc.Session().GestureLevel == 0)
        Refresh();
}

void TProblemsDock::Refresh() {
    std::vector<TProblemLine> lines = ProblemLines(Doc.Model());
    // Stale is cleared even when the lines turn out unchanged.
    Stale = false;
    // Most edits change no problem: the list, and the line the user stands on, stay.
    if (lines == Lines && List->topLevelItemCount() > 0)
        return;
    Lines = std::move(lines);
    ShowLines();
}

void TProblemsDock::ShowLines() {
    List->clear();
    QList<QTreeWidgetItem*> items;
    std::vector<TFinding> findings;
    for (const TProblemLine& line : Lines) {
        auto* item =
            new QTreeWidgetItem({ToQt(line.Finding.Text), QString::number(line.Finding.Node),
                                 ToQt(line.Name), ToQt(line.Kind), ToQt(line.Level)});
        item->setIcon(0, SeverityIcon(style(), line.Finding.Severity));
        items << item;
        findings.push_back(line.Finding);
    }
    if (Lines.empty())
        items << new QTreeWidgetItem(QStringList{QStringLiteral("Проблем не найдено")});
    List->addTopLevelItems(items);
    setWindowTitle(ToQt(ProblemsSummary(findings)));
}

void TProblemsDock::Open(QTreeWidgetItem* item) {
    const int row = List->indexOfTopLevelItem(item);
    // This rejects rows outside Lines, such as the placeholder row at row 0 when Lines is empty.
    if (row < 0 || row >= static_cast<int>(Lines.size()))
        return;
    const TFinding finding = Lines[static_cast<std::size_t>(row)].Finding;
    // The line may be older than the model: it leads nowhere unless the check still says it.
    const std::vector<TFinding> now = ModelProblems(Doc.Model());
    // This relies on TFinding's equality; an exact match only counts as still holding.
    if (std::ranges::find(now, finding) == now.end()) {
        Refresh();
        return;
    }
    emit NodeRequested(finding.Node);
}

void TProblemsDock::OpenNext(int step) {
    // Refreshing first keeps the rows in step with Lines.
    if (Stale)
        Refresh();
    const int count = static_cast<int>(Lines.size());
    if (count == 0)
        return;
    const int current = List->indexOfTopLevelItem(List->currentItem());
    // With 5 lines: current 4 and step 1 give (4 + 1 + 5) % 5 = 0; current 0 and step -1 give 4.
    // With no current line, a forward step takes 0 and a backward one takes 4.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    QTreeWidgetItem* item = List->topLevelItem(next);
    List->setCurrentItem(item);
    // Open may refresh instead of emitting, when the model no longer has that problem.
    Open(item);
}

} // namespace korvald
