#pragma once

#include "shell/status.h"

#include <QFrame>

#include <array>

class QLabel;

namespace korvald {

// The two rows of four sunken panels across the bottom of the main window.
class TStatusPanels : public QFrame {
    Q_OBJECT

public:
    explicit TStatusPanels(QWidget* parent = nullptr);

    void Show(const TStatusTexts& texts);
    // Four panels a row, each a quarter of the width, the last one taking what is left.
    void Layout();

    // Panel1..Panel4, then Panel11..Panel14.
    std::array<QLabel*, 8> Panels{};

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace korvald
