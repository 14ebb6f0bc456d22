/*
 * Provides a node search widget that sits in an MDI frame. The user chooses search by number or by
 * name and kind, Go runs a TNodeSearch over the document's model, and the result lines fill the
 * list. The search is repeated whenever the document reports a new model or changed slots. Picking
 * a line writes its node to the session's ListNode; a double click also asks for that node's
 * level, and a right click asks the frame for the popup menu. The session counts open search
 * windows: the constructor adds one and the destructor removes it.
 */
#include "shell/qt/search_window.h"

#include "base/qt/access_letters.h"
#include "base/qt/qt_text.h"
#include "shell/qt/frame_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvald {
namespace {

// The same size feeds setFixedSize and sizeHint, so the frame and the widget agree on it.
constexpr QSize ClientSize(340, 348);

} // namespace

Tsearch_f::Tsearch_f(TDocumentSignals& document, TQuestionPort& port, QWidget* parent)
    : QWidget(parent), search_rg(new QGroupBox(QStringLiteral("Поиск "), this)),
      ByNumber(new QRadioButton(QStringLiteral("по номеру"))),
      ByParams(new QRadioButton(QStringLiteral("по параметрам "))), sn_Panel(new QWidget(this)),
      number_e(new QLineEdit), sp_Panel(new QWidget(this)), name_e(new QLineEdit),
      ComboBox1(new QComboBox), Go(new QPushButton(QStringLiteral("Поиск"), this)),
      cancel(new QPushButton(QStringLiteral("Отмена"), this)), ListBox1(new QListWidget(this)),
      Doc(document.Document), Port(port) {
    setWindowTitle(QStringLiteral("Фильтр поиска"));
    QFont times(QStringLiteral("Times New Roman Cyr"));
    times.setPixelSize(20);
    setFont(times);
    number_e->setObjectName(QStringLiteral("number_e"));
    name_e->setObjectName(QStringLiteral("name_e"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Items are added in enum order 0..KindCount-1, so a combo index equals its ItemKind value,
    // which GoClick relies on when it casts back.
    for (int kind = 0; kind < KindCount; ++kind)
        ComboBox1->addItem(ToQt(KindToCode(static_cast<ItemKind>(kind))));
    // No kind is chosen at first; with index -1, GoClick leaves query.Kind unset.
    ComboBox1->setCurrentIndex(-1);

    // The font is large for the window's size: the controls stand close together.
    auto* modes = new QVBoxLayout(search_rg);
    modes->setContentsMargins(6, 0, 6, 2);
    modes->setSpacing(0);
    modes->addWidget(ByNumber);
    modes->addWidget(ByParams);
    ByNumber->setChecked(true);
    auto* number = new QHBoxLayout(sn_Panel);
    number->setContentsMargins(0, 0, 0, 0);
    number->addWidget(FieldLabel(QStringLiteral("Номер:"), number_e));
    number->addWidget(number_e, 1);
    auto* params = new QGridLayout(sp_Panel);
    params->setContentsMargins(0, 0, 0, 0);
    params->setVerticalSpacing(2);
    params->addWidget(FieldLabel(QStringLiteral("Имя:"), name_e), 0, 0);
    params->addWidget(name_e, 0, 1);
    params->addWidget(FieldLabel(QStringLiteral("Тип:"), ComboBox1), 1, 0);
    params->addWidget(ComboBox1, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Go);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(3);
    layout->addWidget(search_rg);
    layout->addWidget(sn_Panel);
    layout->addWidget(sp_Panel);
    layout->addLayout(buttons);
    layout->addWidget(FieldLabel(QStringLiteral("Результаты поиска:"), ListBox1, this));
    layout->addWidget(ListBox1, 1);
    setFixedSize(ClientSize);
    // Sets the panels for the initial number mode, because the toggled signal is only connected
    // after this.
    search_rgClick();

    // The two radio buttons share the group box and exclude each other, so ByNumber toggles on
    // every mode switch and one connection covers both.
    connect(ByNumber, &QRadioButton::toggled, this, [this] { search_rgClick(); });
    connect(Go, &QPushButton::clicked, this, &Tsearch_f::GoClick);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (QWidget* frame = parentWidget())
            frame->close();
    });
    connect(ListBox1, &QListWidget::itemClicked, this, &Tsearch_f::Pick);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Pick runs first so that ListNode holds the clicked line's node, or NoNode if the line
        // names none, before it is emitted.
        Pick(item);
        emit LevelRequested(Doc.Session().ListNode);
    });
    connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        emit PopupRequested(ListBox1->viewport()->mapToGlobal(at));
    });
    connect(&document, &TDocumentSignals::Changed, this, [this](const TChange& change) {
        // Only a new model or touched slots rerun the search; Repeat reuses the last query against
        // the current model.
        if (change.NewModel || !change.Slots.empty()) {
            Search.Repeat(Doc.Model());
            ShowResults();
        }
    });
    Doc.ChangeSession([](TSession& session) { ++session.SearchWindows; });
}

Tsearch_f::~Tsearch_f() {
    Doc.ChangeSession([](TSession& session) { --session.SearchWindows; });
}

// The frame sizes itself by the hint, which the controls' own hints would make taller than the
// window's fixed size.
QSize Tsearch_f::sizeHint() const {
    return ClientSize;
}

void Tsearch_f::FrameActivated(QMdiSubWindow* window) {
    // Only activation of this widget's own frame marks Search as the active window; a null window
    // means no frame is active.
    if (window && window == parentWidget())
        Doc.ChangeSession(
            [](TSession& session) { ActivateWindow(session, TActiveWindow::Search); });
}

void Tsearch_f::search_rgClick() {
    sn_Panel->setEnabled(ByNumber->isChecked());
    sp_Panel->setEnabled(!ByNumber->isChecked());
}

void Tsearch_f::GoClick() {
    TNodeSearch::TQuery query;
    query.ByNumber = ByNumber->isChecked();
    // Both edits are copied whatever the mode; query.ByNumber tells Search which fields apply.
    query.Number = number_e->text().toStdString();
    query.Name = name_e->text().toStdString();
    if (const int kind = ComboBox1->currentIndex(); kind >= 0)
        query.Kind = static_cast<ItemKind>(kind);
    // The results are refreshed even when an error comes back, before the message box appears.
    const std::string error = Search.Go(Doc.Model(), std::move(query));
    ShowResults();
    if (!error.empty())
        Port.ShowError(error);
    // A node picked from the previous results is dropped, since it may not be in the new list.
    Doc.ChangeSession([](TSession& session) { session.ListNode = NoNode; });
}

void Tsearch_f::ShowResults() {
    ListBox1->clear();
    for (const int slot : Search.Results())
        ListBox1->addItem(ToQt(TNodeSearch::ResultLine(Doc.Model(), slot)));
}

void Tsearch_f::Pick(QListWidgetItem* item) {
    // The node is read back from the line's text, which ResultLine produced; text without a node
    // gives NoNode.
    const auto node = TNodeSearch::LineNode(FromQt(item->text()));
    Doc.ChangeSession([&node](TSession& session) { session.ListNode = node.value_or(NoNode); });
}

Tsearch_f* OpenSearchWindow(QMdiArea* area, TDocumentSignals& document, TQuestionPort& port) {
    auto* search = new Tsearch_f(document, port);
    ShowInFrame(area, search, FixedBorder);
    return search;
}

} // namespace korvald
