/*
 * Shows the model's levels from LevelTree, by nodes or by planes, with buttons to refresh, expand
 * and collapse. Build replaces every item, but first records the expanded items and the current
 * item by a key, then restores them on new items with equal keys. Each item keeps its line's Data
 * in UserRole: a non-negative value is a node slot, which a click writes into the session's
 * ListNode and SelNode. The session's TreeOpen is true while the window exists, and model changes
 * rebuild the tree in the view last shown.
 */
#include "shell/qt/tree_window.h"

#include "base/qt/qt_text.h"
#include "shell/qt/button_pictures.h"
#include "shell/qt/frame_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvald {
namespace {

// This size serves both as the tree's icon size and as the size the figure pictures are drawn at.
constexpr QSize PictureSize(16, 16);

// The tree's pictures by image index: 1 a plane, otherwise the figure of code index - 1.
QIcon TreePicture(int image) {
    // Pictures are built once per image index and cached in this static, which every tree window
    // shares.
    static QHash<int, QIcon> pictures;
    auto found = pictures.find(image);
    if (found == pictures.end())
        found = pictures.insert(image, image == 1 ? ToolPicture(TToolPicture::Tree)
                                                  : FigurePicture(image - 1, PictureSize));
    return *found;
}

// What names an item across rebuilds: the path of its roots' rows and its nodes' slots.
QString ItemKey(QTreeWidgetItem* item) {
    QString key;
    for (; item; item = item->parent()) {
        // A non-negative Data is a node slot. A negative value marks a root, keyed by its
        // top-level row, so node 57 under the second root gets the key "/r1/57".
        const int data = item->data(0, Qt::UserRole).toInt();
        key.prepend(data >= 0
                        ? QString::number(data)
                        : QStringLiteral("r%1").arg(item->treeWidget()->indexOfTopLevelItem(item)));
        // The walk goes upward and prepends each part, so the key reads from the root down.
        key.prepend(QLatin1Char('/'));
    }
    return key;
}

} // namespace

TTreef::TTreef(TDocumentSignals& document, QWidget* parent)
    : QWidget(parent), TreeView1(new QTreeWidget(this)),
      Refresh(new QPushButton(QStringLiteral("Обновить"), this)),
      NodesChoice(new QRadioButton(QStringLiteral("узлы"))),
      PlanesChoice(new QRadioButton(QStringLiteral("плоскости"))),
      ExpandAll(new QPushButton(QStringLiteral("Раскрыть все"), this)),
      CollapseAll(new QPushButton(QStringLiteral("Свернуть"), this)),
      OkButton(new QPushButton(QStringLiteral("Ok"), this)), Doc(document.Document) {
    setWindowTitle(QStringLiteral("Дерево плоскостей"));
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(24);
    TreeView1->setIconSize(PictureSize);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* show = new QGroupBox(QStringLiteral("Показывать"), this);
    auto* choices = new QVBoxLayout(show);
    choices->addWidget(NodesChoice);
    choices->addWidget(PlanesChoice);
    NodesChoice->setChecked(true);
    auto* panel = new QVBoxLayout;
    panel->addWidget(Refresh);
    panel->addWidget(show);
    panel->addWidget(ExpandAll);
    panel->addWidget(CollapseAll);
    panel->addStretch();
    panel->addWidget(OkButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(panel);

    connect(Refresh, &QPushButton::clicked, this,
            [this] { Build(PlanesChoice->isChecked() ? TTreeView::Planes : TTreeView::Nodes); });
    connect(ExpandAll, &QPushButton::clicked, TreeView1, &QTreeWidget::expandAll);
    connect(CollapseAll, &QPushButton::clicked, TreeView1, &QTreeWidget::collapseAll);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (QWidget* frame = parentWidget())
            frame->close();
    });
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TreeClick(item); });
    connect(TreeView1, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        emit PopupRequested(TreeView1->viewport()->mapToGlobal(at));
    });
    connect(&document, &TDocumentSignals::Changed, this, &TTreef::Changed);
    Doc.ChangeSession([](TSession& session) { session.TreeOpen = true; });
    Build(TTreeView::Nodes);
}

TTreef::~TTreef() {
    Doc.ChangeSession([](TSession& session) { session.TreeOpen = false; });
}

void TTreef::FrameActivated(QMdiSubWindow* window) {
    if (window && window == parentWidget())
        Doc.ChangeSession([](TSession& session) { ActivateWindow(session, TActiveWindow::Tree); });
}

// The tree is built again whole, which on the largest model takes a few milliseconds; what was
// expanded and the current item stay as they were where they still exist.
void TTreef::Build(TTreeView view) {
    QSet<QString> expanded;
    QString current;
    // The iterator visits every item, collapsed children included, so expanded items deep under
    // collapsed ones are remembered too.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->isExpanded())
            expanded.insert(ItemKey(*it));
    if (TreeView1->currentItem())
        current = ItemKey(TreeView1->currentItem());

    Shown = view;
    // Updates are off so the clear and the refill are not painted piece by piece.
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    std::vector<QTreeWidgetItem*> parents;
    for (const TTreeLine& line : LevelTree(Doc.Model(), view)) {
        // Lines come root first, each with its depth. Trimming the stack to Depth keeps only the
        // ancestors, so depths 0,1,2,1 put the fourth line under the first.
        parents.resize(static_cast<std::size_t>(line.Depth));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(TreeView1) : new QTreeWidgetItem(parents.back());
        item->setText(0, ToQt(line.Caption));
        item->setIcon(0, TreePicture(line.Image));
        item->setData(0, Qt::UserRole, line.Data);
        parents.push_back(item);
    }
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        const QString key = ItemKey(*it);
        if (expanded.contains(key))
            (*it)->setExpanded(true);
        // If the old current item has no match, the tree is left with no current item after the
        // clear.
        if (key == current)
            TreeView1->setCurrentItem(*it);
    }
    TreeView1->setUpdatesEnabled(true);
}

void TTreef::Changed(const TChange& change) {
    // Changes that neither bring a new model nor touch slots leave the tree untouched.
    if (change.NewModel || !change.Slots.empty())
        Build(Shown);
}

void TTreef::TreeClick(QTreeWidgetItem* item) {
    const int data = item->data(0, Qt::UserRole).toInt();
    Doc.ChangeSession([data](TSession& session) {
        // Clicking a root, whose Data is negative, clears both nodes.
        session.ListNode = data < 0 ? NoNode : data;
        session.SelNode = data < 0 ? NoNode : data;
    });
}

TTreef* OpenTreeWindow(QMdiArea* area, TDocumentSignals& document) {
    auto* tree = new TTreef(document);
    // The frame gets no FixedBorder, unlike the search and variables windows, and starts at 420 by
    // 360.
    ShowInFrame(area, tree, {}, QSize(420, 360));
    return tree;
}

} // namespace korvald
