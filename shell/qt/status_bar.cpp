/*
 * Lays out eight labels in two rows of four by hand, without a layout. Layout recomputes their
 * geometry from the frame's width, on construction and on each resize. Show copies the texts in
 * panel order and turns panels 6 and 7 red when input or output is missing.
 */
#include "shell/qt/status_bar.h"

#include "base/qt/qt_text.h"
#include "model/coords.h"

#include <QLabel>

namespace korvald {
namespace {

// Rows start at 2 and 26 and are 23 high, so the lower row ends at 49, inside the fixed height of
// 51.
constexpr int RowTop[2] = {2, 26};
constexpr int RowHeight = 23;

} // namespace

TStatusPanels::TStatusPanels(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelInf"));
    setFixedHeight(51);
    QFont font = this->font();
    font.setPixelSize(18);
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        auto* panel = new QLabel(this);
        // Indices 0..3 become Panel1..Panel4 and 4..7 become Panel11..Panel14.
        const int number = static_cast<int>(i < 4 ? i + 1 : i + 7);
        panel->setObjectName(QStringLiteral("Panel%1").arg(number));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFont(font);
        Panels[i] = panel;
    }
    Layout();
}

void TStatusPanels::Show(const TStatusTexts& texts) {
    for (std::size_t i = 0; i < Panels.size(); ++i)
        Panels[i]->setText(ToQt(texts.Panels[i]));
    // A colour of the palette, not a style sheet: a style sheet would take the panel's font.
    const auto colour = [](QLabel* panel, bool missing) {
        QPalette colours = panel->palette();
        colours.setColor(QPalette::WindowText, missing ? Qt::red : Qt::black);
        panel->setPalette(colours);
    };
    colour(Panels[6], texts.InputMissing);
    colour(Panels[7], texts.OutputMissing);
}

void TStatusPanels::Layout() {
    const int w = width();
    const int q = static_cast<int>(NearestRatio(w, 4));
    int left = 2;
    for (int column = 0; column < 4; ++column) {
        // The first three columns are q-2 wide with a one-pixel gap, and the last takes the rest.
        // For example, w=400 and q=100 give lefts 2, 101, 200, 299 and a last width of
        // 400-299-2=99. Widths are clamped at 0 on very narrow frames.
        const int panelWidth = std::max(0, column < 3 ? q - 2 : w - left - 2);
        for (int row = 0; row < 2; ++row)
            Panels[static_cast<std::size_t>(row * 4 + column)]->setGeometry(left, RowTop[row],
                                                                            panelWidth, RowHeight);
        left += panelWidth + 1;
    }
}

void TStatusPanels::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Layout();
}

} // namespace korvald
