/*
 * Builds the Qt window of the display options at fixed positions and ties its controls to a
 * TDisplayOptions copy loaded from the store. Showing the window reloads the controls. The combo
 * box chooses which colour the grid edits, and grid clicks change only the copy. "Применить" and
 * "Предустановленные" emit DisplaySettingsChanged themselves, and the finished connection emits it
 * again on every close.
 */
#include "shell/optionsu.h"

#include "shell/colorgrid.h"
#include "shell/qt_question_port.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvald {
namespace {

// These are the left edges of the controls: the scale field after its short label, the check boxes
// after longer labels, and the colour controls in a column of their own.
constexpr int ScaleLeft = 110;
constexpr int ControlLeft = 224;
constexpr int ColourLeft = 256;

// A label ending just before the control it names.
void PlaceLabel(QWidget* parent, const QString& text, int top, int controlLeft = ControlLeft) {
    auto* label = new QLabel(text, parent);
    // The label starts at 12 and is controlLeft - 14 wide. With ControlLeft 224 it covers x 12 to
    // 221, so it ends two pixels before the control.
    label->setGeometry(12, top, controlLeft - 14, 28);
}

} // namespace

TOptionsf::TOptionsf(TModelStore& store, TQuestionPort& port, QWidget* parent)
    : QDialog(parent), Edit1(new QLineEdit(this)), CheckBox1(new QCheckBox(this)),
      CheckBox2(new QCheckBox(this)), CheckBox3(new QCheckBox(this)),
      ComboBox1(new QComboBox(this)), ColorGrid1(new TColorGrid(this)),
      BitBtn4(new QPushButton(QStringLiteral("Применить"), this)),
      Defaults(new QPushButton(QStringLiteral("Предустановленные"), this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Отмена"), this)), Store(store), Port(port) {
    setWindowTitle(QStringLiteral("Настройки экрана"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The size is fixed because every control is placed by absolute geometry.
    setFixedSize(420, 242);
    QFont font(QStringLiteral("Times New Roman Cyr"));
    font.setPixelSize(20);
    setFont(font);

    PlaceLabel(this, QStringLiteral("Масштаб:"), 14, ScaleLeft);
    Edit1->setGeometry(ScaleLeft, 14, 64, 28);
    PlaceLabel(this, QStringLiteral("Показывать имена:"), 54);
    CheckBox1->setGeometry(ControlLeft, 54, 24, 28);
    PlaceLabel(this, QStringLiteral("Панель инструментов:"), 94);
    CheckBox2->setGeometry(ControlLeft, 94, 24, 28);
    PlaceLabel(this, QStringLiteral("Прямые стрелки:"), 134);
    CheckBox3->setGeometry(ControlLeft, 134, 24, 28);

    ComboBox1->addItems({QStringLiteral("Фигуры"), QStringLiteral("Фон")});
    ComboBox1->setGeometry(ColourLeft, 14, 152, 30);
    ColorGrid1->move(ColourLeft, 50);
    BitBtn4->setGeometry(ColourLeft, 128, 152, 30);
    QFont small = font;
    small.setPixelSize(14);
    Defaults->setFont(small);
    Defaults->setGeometry(ColourLeft, 162, 152, 26);

    BitBtn1->setGeometry(100, 200, 100, 32);
    // As the default button, OK is pressed by Enter in the scale field.
    BitBtn1->setDefault(true);
    BitBtn2->setGeometry(220, 200, 100, 32);

    // Changing the combo box only re-marks the grid for the chosen colour; nothing is written.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TOptionsf::ComboBox1Change);
    connect(ColorGrid1, &TColorGrid::Clicked, this, &TOptionsf::ColorGrid1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TOptionsf::BitBtn4Click);
    connect(Defaults, &QPushButton::clicked, this, &TOptionsf::DefaultsClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TOptionsf::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // finished fires on accept and on reject, so the main window refreshes however the dialog
    // closes, including after a refused OK.
    connect(this, &QDialog::finished, this, &TOptionsf::DisplaySettingsChanged);
}

void TOptionsf::showEvent(QShowEvent* event) {
    // The controls are loaded before the base class shows the window, so the first frame already
    // holds the store's values.
    FormActivate();
    QDialog::showEvent(event);
}

void TOptionsf::FormActivate() {
    // Edited is replaced whole, so grid picks from an earlier showing that were never applied are
    // lost.
    Edited = LoadDisplayOptions(Store);
    Edit1->setText(ToQt(Edited.ScaleText));
    CheckBox1->setChecked(Edited.ShowNames);
    CheckBox2->setChecked(Edited.ShowToolbar);
    CheckBox3->setChecked(Edited.ElasticLinks);
    ComboBox1->setCurrentIndex(FiguresItem);
    MarkEditedColour();
}

void TOptionsf::MarkEditedColour() {
    // A colour outside the sixteen gives -1, which leaves no cell marked.
    ColorGrid1->SetSelected(GridCell(Edited.Colours[ComboBox1->currentIndex()]).value_or(-1));
}

void TOptionsf::ComboBox1Change() {
    MarkEditedColour();
}

void TOptionsf::ColorGrid1Click(int cell) {
    // Only Edited changes here; the store receives the colour only when Edited is handed to it.
    Edited.Colours[ComboBox1->currentIndex()] = GridColours[cell];
}

void TOptionsf::BitBtn4Click() {
    // The signal is emitted whether or not there is an error, and before the error is shown.
    const std::string error = ApplyColours(Store, Edited);
    emit DisplaySettingsChanged();
    if (!error.empty())
        Port.ShowError(error);
}

void TOptionsf::DefaultsClick() {
    PresetColours(Store);
    // The controls are reloaded after the store takes the presets, so the grid marks the new
    // colour.
    FormActivate();
    emit DisplaySettingsChanged();
}

void TOptionsf::BitBtn1Click() {
    // The controls are copied into Edited only here, so the scale and switches are read only on
    // OK.
    Edited.ScaleText = FromQt(Edit1->text());
    Edited.ShowNames = CheckBox1->isChecked();
    Edited.ShowToolbar = CheckBox2->isChecked();
    Edited.ElasticLinks = CheckBox3->isChecked();
    const std::string error = ConfirmDisplayOptions(Store, Edited);
    if (error.empty()) {
        accept();
        return;
    }
    Port.ShowError(error);
    // A refused confirmation still closes the window, by reject, after the error is shown;
    // finished then emits DisplaySettingsChanged.
    reject();
}

} // namespace korvald
