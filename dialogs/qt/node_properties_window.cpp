/*
 * Puts the node properties logic on screen. Each user action first Collects the typed fields into
 * TNodeProperties, then calls one of its steps, then redraws from it with ShowState, which also
 * enables controls according to the logic's TPropertyControls. Tab, output-list and renumber
 * changes arrive as signals, so ShowState and the refusal paths block signals while they set those
 * controls. This keeps a redraw from re-entering the handlers. Cancel only rejects; the window
 * itself reverts nothing the logic has already stored.
 */
#include "dialogs/qt/node_properties_window.h"

#include "base/qt/access_letters.h"
#include "base/qt/qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace korvald {
namespace {

// Signals are blocked so that refilling the list and setting its row does not call OutputsClick or
// InputsClick, which would Collect and act again in the middle of a redraw.
void ShowLines(QListWidget* list, const std::vector<std::string>& lines, int current) {
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(QtList(lines));
    list->setCurrentRow(current);
}

// These buttons never become the default on focus, so Enter stays with Ok, the only button made
// default.
QPushButton* Button(const char* text, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

Tpropertyf::Tpropertyf(TNodeProperties& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      NumberEdit(new QLineEdit(this)), RenumberBox(new QComboBox(this)),
      NameEdit(new QLineEdit(this)), ClassBox(new QComboBox(this)), LevelEdit(new QLineEdit(this)),
      ParamsButton(Button("Определить параметры...", this)),
      TextLabel(new QLabel(QStringLiteral("Общий C++ текст:"), this)),
      TabControl1(new QTabBar(this)), TextMemo(new QPlainTextEdit(this)),
      InputsLabel(new QLabel(QStringLiteral("Входы:"), this)), InputsList(new QListWidget(this)),
      InDelete(Button("Удалить", this)), OutputsLabel(new QLabel(QStringLiteral("Выходы:"), this)),
      OutputsList(new QListWidget(this)), OutDelete(Button("Удалить", this)),
      ConditionLabel(new QLabel(QStringLiteral("Условие перехода:"), this)),
      ConditionEdit(new QLineEdit(this)),
      LinkTextLabel(new QLabel(QStringLiteral("C++ текст:"), this)),
      LinkTextMemo(new QPlainTextEdit(this)), OkButton(Button("Ok", this)),
      ApplyButton(Button("Применить", this)), CancelButton(Button("Отмена", this)), Dialog(dialog) {
    setWindowTitle(QStringLiteral("Свойства узла"));
    NumberEdit->setReadOnly(true);
    LevelEdit->setReadOnly(true);
    // Typed text is never added to the items; only choosing one of the listed items reaches
    // RenumberChoose.
    RenumberBox->setEditable(true);
    RenumberBox->setInsertPolicy(QComboBox::NoInsert);
    TabControl1->addTab(QStringLiteral("До вхождения в узел"));
    TabControl1->addTab(QStringLiteral("После вхождения в узел"));
    OkButton->setDefault(true);
    TextLabel->setBuddy(TextMemo);
    InputsLabel->setBuddy(InputsList);
    OutputsLabel->setBuddy(OutputsList);
    ConditionLabel->setBuddy(ConditionEdit);
    LinkTextLabel->setBuddy(LinkTextMemo);

    auto* head = new QGridLayout;
    head->addWidget(FieldLabel(QStringLiteral("Номер:"), RenumberBox, this), 0, 0);
    head->addWidget(NumberEdit, 0, 1);
    head->addWidget(RenumberBox, 0, 2);
    head->addWidget(FieldLabel(QStringLiteral("Имя:"), NameEdit, this), 1, 0);
    head->addWidget(NameEdit, 1, 1, 1, 3);
    head->addWidget(FieldLabel(QStringLiteral("Класс:"), ClassBox, this), 2, 0);
    head->addWidget(ClassBox, 2, 1);
    head->addWidget(FieldLabel(QStringLiteral("Плоскость:"), LevelEdit, this), 2, 2);
    head->addWidget(LevelEdit, 2, 3);
    head->addWidget(ParamsButton, 3, 1, 1, 2);

    auto* links = new QGridLayout;
    links->addWidget(InputsLabel, 0, 0);
    links->addWidget(InputsList, 1, 0);
    links->addWidget(InDelete, 2, 0);
    links->addWidget(OutputsLabel, 0, 1);
    links->addWidget(OutputsList, 1, 1);
    links->addWidget(OutDelete, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(ApplyButton);
    buttons->addWidget(CancelButton);

    auto* rows = new QVBoxLayout(this);
    rows->addLayout(head);
    rows->addWidget(TextLabel);
    rows->addWidget(TabControl1);
    rows->addWidget(TextMemo);
    rows->addLayout(links);
    rows->addWidget(ConditionLabel);
    rows->addWidget(ConditionEdit);
    rows->addWidget(LinkTextLabel);
    rows->addWidget(LinkTextMemo);
    rows->addLayout(buttons);
    resize(560, 720);

    connect(TabControl1, &QTabBar::currentChanged, this, &Tpropertyf::TabChange);
    connect(OutputsList, &QListWidget::currentRowChanged, this, &Tpropertyf::OutputsClick);
    connect(InputsList, &QListWidget::currentRowChanged, this, &Tpropertyf::InputsClick);
    connect(RenumberBox, &QComboBox::activated, this, &Tpropertyf::RenumberChoose);
    connect(OutDelete, &QPushButton::clicked, this,
            [this] { Act(&TNodeProperties::DeleteOutput); });
    connect(InDelete, &QPushButton::clicked, this, [this] { Act(&TNodeProperties::DeleteInput); });
    connect(ApplyButton, &QPushButton::clicked, this,
            [this] { Act(&TNodeProperties::ApplyButton); });
    connect(ParamsButton, &QPushButton::clicked, this,
            [this] { Act(&TNodeProperties::DefineParams); });
    connect(OkButton, &QPushButton::clicked, this, &Tpropertyf::OkClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void Tpropertyf::showEvent(QShowEvent* event) {
    Dialog.Activate();
    ShowState();
    QDialog::showEvent(event);
}

void Tpropertyf::Collect() {
    TakeText(Dialog.Typed, Dialog.Name, NameEdit->text());
    Dialog.ClassIndex = ClassBox->currentIndex();
    TakeText(Dialog.Typed, Dialog.Text, TextMemo->toPlainText());
    TakeText(Dialog.Typed, Dialog.Condition, ConditionEdit->text());
    TakeText(Dialog.Typed, Dialog.LinkText, LinkTextMemo->toPlainText());
}

void Tpropertyf::ShowState() {
    const TPropertyControls& on = Dialog.Controls;
    NumberEdit->setText(ToQt(Dialog.Number));
    {
        // The box is refilled each time because renumbering changes which numbers are free. Index
        // -1 and an empty edit text leave nothing chosen, so any later choice is a fresh
        // activation.
        const QSignalBlocker blocker(RenumberBox);
        RenumberBox->clear();
        RenumberBox->addItems(QtList(Dialog.RenumberItems));
        RenumberBox->setCurrentIndex(-1);
        RenumberBox->setEditText({});
    }
    ShowText(NameEdit, Dialog.Name);
    // ClassBox has no connected signal, so it needs no blocker; its choice reaches the logic only
    // through Collect.
    ClassBox->clear();
    ClassBox->addItems(QtList(Dialog.Classes));
    ClassBox->setCurrentIndex(Dialog.ClassIndex);
    LevelEdit->setText(ToQt(Dialog.Level));
    {
        const QSignalBlocker blocker(TabControl1);
        // Blocked so that setting the logic's tab does not run TabChange, which would Collect the
        // text and call ChangeTab again.
        TabControl1->setCurrentIndex(Dialog.Tab);
    }
    ShowText(TextMemo, Dialog.Text);
    ShowLines(InputsList, Dialog.Inputs, Dialog.InputLine);
    ShowLines(OutputsList, Dialog.Outputs, Dialog.OutputLine);
    ShowText(ConditionEdit, Dialog.Condition);
    ShowText(LinkTextMemo, Dialog.LinkText);

    ParamsButton->setEnabled(on.DefineParams);
    TextLabel->setEnabled(on.TextLabel);
    for (QWidget* input : {static_cast<QWidget*>(InputsLabel), static_cast<QWidget*>(InputsList)})
        input->setEnabled(on.Inputs);
    // A delete button also needs its list enabled, so a kind without inputs never offers deletion
    // even when InputDelete is set.
    InDelete->setEnabled(on.Inputs && on.InputDelete);
    for (QWidget* output :
         {static_cast<QWidget*>(OutputsLabel), static_cast<QWidget*>(OutputsList)})
        output->setEnabled(on.Outputs);
    OutDelete->setEnabled(on.Outputs && on.OutputDelete);
    for (QWidget* editor :
         {static_cast<QWidget*>(ConditionLabel), static_cast<QWidget*>(ConditionEdit),
          static_cast<QWidget*>(LinkTextLabel), static_cast<QWidget*>(LinkTextMemo)})
        editor->setEnabled(on.LinkEditors);
}

// The member pointer picks the step. For example, Act(&TNodeProperties::DeleteOutput) collects the
// fields, removes the chosen output's link in the logic, and redraws the lists and editors from
// what remains.
void Tpropertyf::Act(void (TNodeProperties::*step)()) {
    Collect();
    (Dialog.*step)();
    ShowState();
}

// A choice the logic refuses leaves the tab or the line that was chosen before, with what the
// user typed there.
void Tpropertyf::TabChange(int tab) {
    // Collect puts the memo's text into Dialog.Text before ChangeTab stores it for the tab being
    // left. On success only the memo is refilled, with the new tab's text. On refusal the bar
    // returns to Dialog.Tab while blocked, and the memo keeps what was typed.
    Collect();
    if (Dialog.ChangeTab(tab)) {
        TextMemo->setPlainText(ToQt(Dialog.Text));
        return;
    }
    const QSignalBlocker blocker(TabControl1);
    TabControl1->setCurrentIndex(Dialog.Tab);
}

void Tpropertyf::OutputsClick(int row) {
    Collect();
    // On success everything is redrawn, because the editors now belong to the newly chosen link.
    // On refusal the list returns, while blocked, to Dialog.OutputLine, the line still being
    // edited.
    if (Dialog.ChooseOutput(row)) {
        ShowState();
        return;
    }
    const QSignalBlocker blocker(OutputsList);
    OutputsList->setCurrentRow(Dialog.OutputLine);
}

void Tpropertyf::InputsClick(int row) {
    // Choosing an input stores nothing typed, so there is no Collect; only the delete button is
    // refreshed, from the Controls as ChooseInput left them.
    Dialog.ChooseInput(row);
    InDelete->setEnabled(Dialog.Controls.Inputs && Dialog.Controls.InputDelete);
}

void Tpropertyf::RenumberChoose(int item) {
    Collect();
    // Renumber may ask its question and move the node. ShowState then shows the current number and
    // the free numbers again, whether or not the node moved.
    Dialog.Renumber(item);
    ShowState();
}

void Tpropertyf::OkClick() {
    Collect();
    // When Ok refuses, the window stays open with what was typed, and the logic tells the user
    // which field could not be stored.
    if (Dialog.Ok())
        accept();
}

} // namespace korvald
