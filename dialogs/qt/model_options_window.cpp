/*
 * Builds the ModBeg and ModEnd option windows on top of their dialog logic objects. Each
 * constructor fills the drop-down boxes from fixed item tables and lays out the controls under
 * captions taken from shared tables. When a window is shown, the logic is activated first and its
 * fields are then copied into the controls. OK copies the controls back, mostly through TakeText,
 * and closes the window only when the logic's Ok accepts, so a refused value keeps the window
 * open. Cancel rejects without handing anything to the logic.
 */
#include "dialogs/qt/model_options_window.h"

#include "base/qt/access_letters.h"
#include "base/qt/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvald {
namespace {

// Items are added in table order, so a combo index equals the item's position in the array; the
// logic's Space and Precision are such indexes.
template <std::size_t N> void AddItems(QComboBox* box, const std::array<const char*, N>& items) {
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
}

// The controls of the fields, each under its caption.
template <std::size_t N>
void AddRows(QFormLayout* fields, const std::array<TOptionCaption, N>& captions,
             const std::array<QWidget*, N>& controls) {
    // Row i pairs captions[i] with controls[i], so the control list must follow the order of its
    // caption table, as both calls below do.
    for (std::size_t i = 0; i < N; ++i)
        fields->addRow(QString::fromUtf8(captions[i].Caption), controls[i]);
}

// The OK and "Отмена" buttons under the fields, OK the default.
void AddButtons(QDialog* window, QVBoxLayout* rows, QPushButton* ok, QPushButton* cancel) {
    // The stretch pushes both buttons to the right. Cancel rejects without storing anything; OK is
    // left unconnected here because each window wires it to its own click handler.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    rows->addLayout(buttons);
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, window, &QDialog::reject);
}

} // namespace

TModBegf::TModBegf(TModBegDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      NodesEdit(new QLineEdit(this)), NameEdit(new QLineEdit(this)), TimeEdit(new QLineEdit(this)),
      RandomEdit(new QLineEdit(this)), SpaceBox(new QComboBox(this)),
      DelayEdit(new QLineEdit(this)), FlowEdit(new QLineEdit(this)),
      PrecisionBox(new QComboBox(this)), ForwardMemo(new QPlainTextEdit(this)),
      BeginMemo(new QPlainTextEdit(this)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Dialog(dialog) {
    setWindowTitle(QStringLiteral("ModBeg"));
    // NodesEdit only displays the logic's Nodes; BitBtn1Click never reads it back.
    NodesEdit->setReadOnly(true);
    AddItems(SpaceBox, SpaceItems);
    AddItems(PrecisionBox, PrecisionItems);
    auto* fields = new QFormLayout;
    fields->addRow(QString::fromUtf8(ModBegNodesCaption), NodesEdit);
    fields->addRow(QString::fromUtf8(ModBegNameCaption), NameEdit);
    // These six controls follow the order of ModBegFieldCaptions.
    AddRows(fields, ModBegFieldCaptions,
            {TimeEdit, RandomEdit, SpaceBox, DelayEdit, FlowEdit, PrecisionBox});
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(fields);
    rows->addWidget(FieldLabel(QString::fromUtf8(ModelForwardCaption), ForwardMemo, this));
    rows->addWidget(ForwardMemo);
    rows->addWidget(FieldLabel(QString::fromUtf8(ModelBeginCaption), BeginMemo, this));
    rows->addWidget(BeginMemo);
    AddButtons(this, rows, BitBtn1, BitBtn2);
    resize(480, 620);
    connect(BitBtn1, &QPushButton::clicked, this, &TModBegf::BitBtn1Click);
}

void TModBegf::showEvent(QShowEvent* event) {
    Dialog.Activate();
    NodesEdit->setText(ToQt(Dialog.Nodes));
    NameEdit->setText(ToQt(Dialog.Name));
    TimeEdit->setText(ToQt(Dialog.Time));
    RandomEdit->setText(ToQt(Dialog.Random));
    SpaceBox->setCurrentIndex(Dialog.Space);
    DelayEdit->setText(ToQt(Dialog.Delay));
    FlowEdit->setText(ToQt(Dialog.Flow));
    PrecisionBox->setCurrentIndex(Dialog.Precision);
    ForwardMemo->setPlainText(ToQt(Dialog.Forward));
    BeginMemo->setPlainText(ToQt(Dialog.Begin));
    QDialog::showEvent(event);
}

void TModBegf::BitBtn1Click() {
    // Each text goes through TakeText together with Typed, so the logic receives what the user
    // typed alongside the field itself.
    TakeText(Dialog.Typed, Dialog.Name, NameEdit->text());
    TakeText(Dialog.Typed, Dialog.Time, TimeEdit->text());
    TakeText(Dialog.Typed, Dialog.Random, RandomEdit->text());
    Dialog.Space = SpaceBox->currentIndex();
    TakeText(Dialog.Typed, Dialog.Delay, DelayEdit->text());
    TakeText(Dialog.Typed, Dialog.Flow, FlowEdit->text());
    Dialog.Precision = PrecisionBox->currentIndex();
    TakeText(Dialog.Typed, Dialog.Forward, ForwardMemo->toPlainText());
    TakeText(Dialog.Typed, Dialog.Begin, BeginMemo->toPlainText());
    // When Ok refuses, the window stays open and keeps the user's input in its controls.
    if (Dialog.Ok())
        accept();
}

TModEndf::TModEndf(TModEndDialog& dialog, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      OutputEdit(new QLineEdit(this)), LinesEdit(new QLineEdit(this)),
      PageFeedBox(new QComboBox(this)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Dialog(dialog) {
    setWindowTitle(QStringLiteral("ModEnd"));
    // Editable with NoInsert: the user may type a page feed that is not listed; it is taken from
    // currentText and never added to the items.
    PageFeedBox->setEditable(true);
    PageFeedBox->setInsertPolicy(QComboBox::NoInsert);
    AddItems(PageFeedBox, PageFeedItems);
    auto* fields = new QFormLayout;
    AddRows(fields, ModEndFieldCaptions, {OutputEdit, LinesEdit, PageFeedBox});
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(fields);
    AddButtons(this, rows, BitBtn1, BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &TModEndf::BitBtn1Click);
}

void TModEndf::showEvent(QShowEvent* event) {
    Dialog.Activate();
    OutputEdit->setText(ToQt(Dialog.OutputFile));
    LinesEdit->setText(ToQt(Dialog.PageLines));
    // findText returns -1 for a stored value that is not one of the items, and then no item is
    // chosen.
    PageFeedBox->setCurrentIndex(PageFeedBox->findText(ToQt(Dialog.PageFeed)));
    QDialog::showEvent(event);
}

void TModEndf::BitBtn1Click() {
    TakeText(Dialog.Typed, Dialog.OutputFile, OutputEdit->text());
    TakeText(Dialog.Typed, Dialog.PageLines, LinesEdit->text());
    // The page feed is read directly from currentText, without TakeText, so it is not recorded in
    // Typed.
    Dialog.PageFeed = FromQt(PageFeedBox->currentText());
    if (Dialog.Ok())
        accept();
}

} // namespace korvald
