/*
 * Provides a form over a TVarEditor. Three fields show the editor's current variable (name, value
 * and type), the arrows step through the variables, Удалить removes one, and OK commits. Each
 * action first collects the fields into the editor, then calls it, then shows its fields again, so
 * typed text is never lost on a step. The editor is restarted only when this window's frame
 * becomes active after another was. The session's VariablesOpen flag spans the window's lifetime.
 */
#include "shell/qt/variables_window.h"

#include "base/qt/access_letters.h"
#include "base/qt/qt_text.h"
#include "modelfile/kgf_entry.h"
#include "shell/qt/frame_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace korvald {
namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    return button;
}

} // namespace

TValuesf::TValuesf(TDocumentSignals& document, TQuestionPort& port, QWidget* parent)
    : QWidget(parent), Edit1(new QLineEdit(this)), Edit2(new QLineEdit(this)),
      ComboBox1(new QComboBox(this)), previous(ArrowButton(Qt::LeftArrow, this)),
      deletv(new QPushButton(QStringLiteral("Удалить"), this)),
      next(ArrowButton(Qt::RightArrow, this)), Label3(new QLabel(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Doc(document.Document),
      Editor(document.Document, port, KGFVariableProblem) {
    setWindowTitle(QStringLiteral("Переменные"));
    // The combo's order is the Kind index (0 int, 1 float, 2 double); Collect stores currentIndex,
    // which is -1 while nothing is chosen.
    ComboBox1->addItems({QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("double")});
    ComboBox1->setCurrentIndex(-1);
    Label3->setAlignment(Qt::AlignCenter);

    auto* fields = new QGridLayout(this);
    fields->addWidget(FieldLabel(QStringLiteral("Имя:"), Edit1, this), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(FieldLabel(QStringLiteral("Значение:"), Edit2, this), 1, 0);
    fields->addWidget(Edit2, 1, 1);
    fields->addWidget(FieldLabel(QStringLiteral("Тип:"), ComboBox1, this), 2, 0);
    fields->addWidget(ComboBox1, 2, 1);
    auto* steps = new QHBoxLayout;
    steps->addWidget(previous);
    steps->addWidget(deletv);
    steps->addWidget(next);
    steps->addWidget(Label3, 1);
    fields->addLayout(steps, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    fields->addLayout(buttons, 4, 0, 1, 2);
    // The window is fixed at its hint but at least 320 wide.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));

    // Step takes a member pointer so the three buttons share the collect, act, show sequence.
    connect(previous, &QToolButton::clicked, this, [this] { Step(&TVarEditor::Previous); });
    connect(deletv, &QPushButton::clicked, this, [this] { Step(&TVarEditor::Delete); });
    connect(next, &QToolButton::clicked, this, [this] { Step(&TVarEditor::Next); });
    connect(BitBtn1, &QPushButton::clicked, this, &TValuesf::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TValuesf::CloseWindow);
    connect(&document, &TDocumentSignals::Changed, this, [this](const TChange& change) {
        // Model-wide changes refresh only the counter and the Удалить button; the fields keep what
        // was typed.
        if (change.ModelWide)
            ShowCounter();
    });
    Doc.ChangeSession([](TSession& session) { session.VariablesOpen = true; });
}

TValuesf::~TValuesf() {
    Doc.ChangeSession([](TSession& session) { session.VariablesOpen = false; });
}

// Only a change of the frame's active window counts: a message box of this window takes the
// focus from the whole frame and gives it back, and must not start the list again.
void TValuesf::FrameActivated(QMdiSubWindow* window) {
    // A null window leaves Current unchanged, so the return after a message box does not count as
    // a switch.
    if (!window)
        return;
    const bool mine = window == parentWidget();
    // Activation happens only on a switch from another window to this one; Current remembers which
    // side the last switch landed on.
    if (mine && !Current)
        FormActivate();
    Current = mine;
}

void TValuesf::FormActivate() {
    Editor.Activate();
    ShowFields();
    Doc.ChangeSession([](TSession& session) { ActivateWindow(session, TActiveWindow::Variables); });
}

void TValuesf::Collect() {
    TakeText(Editor.Typed, Editor.Name, Edit1->text());
    TakeText(Editor.Typed, Editor.Value, Edit2->text());
    Editor.Kind = ComboBox1->currentIndex();
}

void TValuesf::ShowFields() {
    ShowText(Edit1, Editor.Name);
    ShowText(Edit2, Editor.Value);
    // A Kind outside the combo's range, such as -1, leaves the combo as it is.
    if (Editor.Kind >= 0 && Editor.Kind < ComboBox1->count())
        ComboBox1->setCurrentIndex(Editor.Kind);
    ShowCounter();
}

void TValuesf::ShowCounter() {
    Label3->setText(ToQt(Editor.Counter()));
    deletv->setEnabled(Editor.DeleteEnabled());
}

void TValuesf::Step(void (TVarEditor::*step)()) {
    Collect();
    (Editor.*step)();
    ShowFields();
}

void TValuesf::BitBtn1Click() {
    Collect();
    // When Ok refuses, the window stays open with the typed fields.
    if (Editor.Ok())
        CloseWindow();
}

void TValuesf::CloseWindow() {
    if (QWidget* frame = parentWidget())
        frame->close();
}

TValuesf* OpenValuesWindow(QMdiArea* area, TDocumentSignals& document, TQuestionPort& port) {
    auto* values = new TValuesf(document, port);
    // The frame is placed at the area's top-left corner.
    ShowInFrame(area, values, FixedBorder)->move(0, 0);
    return values;
}

} // namespace korvald
