#pragma once

#include "editor/level_editor.h"
#include "model/qt/document_signals.h"

#include <QFrame>

#include <array>

class QLabel;

namespace korvald {

// The palette "PanelS": the node figures and the delete and link tools, each dragged onto a
// level window, and under each figure with variants the caption strip whose click picks the
// next one. The strips follow the session's choices.
class TPalette : public QFrame {
public:
    TPalette(TDocumentSignals& document, TLevelEditor& editor, QWidget* parent = nullptr);

    static constexpr int Width = 125;
    static constexpr int Height = 324;

private:
    TDocument& Doc;
    std::array<QLabel*, 11> Strips{}; // by figure code

    void ShowCaptions();
};

} // namespace korvald
