/*
 * Builds the display options window at a fixed size with hand-placed controls and ties each
 * control to the TOptionsDialog it was given. Each showing calls the dialog's Activate and then
 * copies the dialog's fields into the controls. The colour item box, the colour grid, Apply and
 * Defaults act on the dialog at once. OK copies the text fields and check boxes back into the
 * dialog, then calls Ok and closes; Cancel only rejects, and nothing is copied back.
 */
#include "shell/qt/options_window.h"

#include "base/qt/access_letters.h"
#include "base/qt/qt_text.h"
#include "shell/qt/color_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvald {
namespace {

// The left edges of the columns: the scale field, the check boxes, the colour controls and the
// autosave field each start at their own edge, and PlaceLabel sizes each label from that edge.
constexpr int ScaleLeft = 110;
constexpr int ControlLeft = 224;
constexpr int ColourLeft = 256;
constexpr int IntervalLeft = 190;

// A label ending just before the control it names.
void PlaceLabel(QWidget* control, const QString& text, int top, int controlLeft = ControlLeft) {
    // The label starts at x 12 and is controlLeft - 14 wide, so it ends 2 pixels before the
    // control. For the scale field at 110 it is 96 wide and ends at 108; its height of 28 matches
    // the controls'.
    FieldLabel(text, control, control->parentWidget())->setGeometry(12, top, controlLeft - 14, 28);
}

} // namespace

TOptionsf::TOptionsf(TOptionsDialog& dialog, QWidget* parent)
    : QDialog(parent), Edit1(new QLineEdit(this)), CheckBox1(new QCheckBox(this)),
      CheckBox2(new QCheckBox(this)), CheckBox3(new QCheckBox(this)),
      ComboBox1(new QComboBox(this)), ColorGrid1(new TColorGrid(this)),
      BitBtn4(new QPushButton(QStringLiteral("Применить"), this)),
      Defaults(new QPushButton(QStringLiteral("Предустановленные"), this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Edit2(new QLineEdit(this)),
      Dialog(dialog) {
    setWindowTitle(QStringLiteral("Настройки экрана"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(420, 242);
    // Set on the dialog, this font reaches every child control except Defaults, which is given a
    // smaller copy further down.
    QFont font(QStringLiteral("Times New Roman Cyr"));
    font.setPixelSize(20);
    setFont(font);

    PlaceLabel(Edit1, QStringLiteral("Масштаб:"), 14, ScaleLeft);
    Edit1->setGeometry(ScaleLeft, 14, 64, 28);
    PlaceLabel(CheckBox1, QStringLiteral("Показывать имена:"), 54);
    CheckBox1->setGeometry(ControlLeft, 54, 24, 28);
    PlaceLabel(CheckBox2, QStringLiteral("Панель инструментов:"), 94);
    CheckBox2->setGeometry(ControlLeft, 94, 24, 28);
    PlaceLabel(CheckBox3, QStringLiteral("Прямые стрелки:"), 134);
    CheckBox3->setGeometry(ControlLeft, 134, 24, 28);
    PlaceLabel(Edit2, QStringLiteral("Автосохранение, с"), 166, IntervalLeft);
    Edit2->setGeometry(IntervalLeft, 166, 56, 28);

    ComboBox1->addItems({QStringLiteral("Фигуры"), QStringLiteral("Фон")});
    ComboBox1->setGeometry(ColourLeft, 14, 152, 30);
    ColorGrid1->move(ColourLeft, 50);
    BitBtn4->setGeometry(ColourLeft, 128, 152, 30);
    QFont small = font;
    small.setPixelSize(14);
    Defaults->setFont(small);
    Defaults->setGeometry(ColourLeft, 162, 152, 26);

    BitBtn1->setGeometry(100, 200, 100, 32);
    BitBtn1->setDefault(true);
    BitBtn2->setGeometry(220, 200, 100, 32);

    // This also fires when ShowFields sets the index, which writes the same index back into the
    // dialog and marks the cell again.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TOptionsf::ComboBox1Change);
    connect(ColorGrid1, &TColorGrid::Clicked, this, &TOptionsf::ColorGrid1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TOptionsf::BitBtn4Click);
    connect(Defaults, &QPushButton::clicked, this, &TOptionsf::DefaultsClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TOptionsf::BitBtn1Click);
    // Cancel goes straight to reject, so the text fields and check boxes are never copied into the
    // dialog.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TOptionsf::showEvent(QShowEvent* event) {
    // Activate must come first: ShowFields reads the values that the activation loads into the
    // dialog.
    Dialog.Activate();
    ShowFields();
    QDialog::showEvent(event);
}

void TOptionsf::ShowFields() {
    Edit1->setText(ToQt(Dialog.Scale));
    CheckBox1->setChecked(Dialog.ShowNames);
    CheckBox2->setChecked(Dialog.ShowToolbar);
    CheckBox3->setChecked(Dialog.ElasticLinks);
    Edit2->setText(ToQt(Dialog.AutosaveInterval));
    ComboBox1->setCurrentIndex(Dialog.ColourItem);
    MarkEditedColour();
}

void TOptionsf::MarkEditedColour() {
    // When the dialog marks no cell, -1 goes to the grid.
    ColorGrid1->SetSelected(Dialog.MarkedCell().value_or(-1));
}

void TOptionsf::ComboBox1Change() {
    // The two items choose whether the grid edits the figures' colour or the background's, and the
    // marked cell follows that choice.
    Dialog.ColourItem = ComboBox1->currentIndex();
    MarkEditedColour();
}

void TOptionsf::ColorGrid1Click(int cell) {
    // Only the dialog hears of the pick; the grid's mark is not refreshed here.
    Dialog.PickCell(cell);
}

void TOptionsf::BitBtn4Click() {
    // Apply hands over only what the dialog already holds; the text fields and check boxes are
    // copied in only by OK.
    Dialog.Apply();
}

void TOptionsf::DefaultsClick() {
    // The dialog resets its own values, and ShowFields then loads them back into every control.
    Dialog.Defaults();
    ShowFields();
}

void TOptionsf::BitBtn1Click() {
    // All the controls are copied into the dialog before Ok runs, and the window closes only after
    // Ok returns.
    Dialog.Scale = FromQt(Edit1->text());
    Dialog.ShowNames = CheckBox1->isChecked();
    Dialog.ShowToolbar = CheckBox2->isChecked();
    Dialog.ElasticLinks = CheckBox3->isChecked();
    Dialog.AutosaveInterval = FromQt(Edit2->text());
    Dialog.Ok();
    accept();
}

} // namespace korvald
