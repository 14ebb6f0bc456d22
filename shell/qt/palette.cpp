/*
 * Builds the palette frame from a fixed table: one drag button per entry and, for entries that
 * name a strip, a caption strip just below the button. A press on a button tells the editor what
 * the drag carries before the drag begins. A click on a strip asks the document to step the
 * session's palette choice for that figure. Every session notice rewrites the captions from the
 * session's PaletteChoice.
 */
#include "shell/qt/palette.h"

#include "editor/figures.h"
#include "shell/qt/button_pictures.h"
#include "shell/qt/palette_button.h"
#include "shell/qt/palette_strip.h"

namespace korvald {
namespace {

struct TPaletteEntry {
    const char* Name;
    QRect Place;
    int Figure;        // the figure code of a node button, 0 for the two tools
    const char* Strip; // the strip that shows the figure's variant; none for the tools
    QIcon (*ToolPicture)(QSize) = nullptr; // the picture of a tool
    bool Delete = false;                   // the delete tool
};

// Places are x, y, width, height. The "quad" button's bottom is 2 + 49 - 1 = 50, so its strip
// takes rows 51 to 66 and the next row of buttons starts at 68.
const TPaletteEntry PaletteButtons[] = {
    {"quad", {2, 2, 59, 49}, FigSquare, "Panel15"},
    {"circle", {62, 2, 58, 49}, FigCircle, "Panel16"},
    {"term", {2, 68, 59, 48}, FigDiamond, "Panel17"},
    {"triangle", {62, 68, 58, 48}, FigTriangle, "Panel18"},
    {"spline", {2, 133, 59, 49}, FigOctagon, "Panel19"},
    {"subprog", {62, 133, 58, 49}, FigBarredSquare, "Panel20"},
    {"delet", {2, 200, 59, 63}, 0, nullptr, DeleteToolPicture, true},
    {"Parent", {62, 200, 58, 48}, FigDoubleSquare, "Panel21"},
    {"arrow", {2, 266, 118, 56}, 0, nullptr, LinkToolPicture},
};

// Tools draw their own picture; figure buttons draw their figure code.
QIcon PaletteIcon(const TPaletteEntry& entry, QSize size) {
    return entry.ToolPicture ? entry.ToolPicture(size) : FigurePicture(entry.Figure, size);
}

constexpr int StripHeight = 16;

} // namespace

TPalette::TPalette(TDocumentSignals& document, TLevelEditor& editor, QWidget* parent)
    : QFrame(parent), Doc(document.Document) {
    setObjectName(QStringLiteral("PanelS"));
    setGeometry(0, 0, Width, Height);
    for (const TPaletteEntry& entry : PaletteButtons) {
        auto* button = new TPaletteButton(this);
        button->setObjectName(QLatin1String(entry.Name));
        button->setGeometry(entry.Place);
        // The icon is 6 pixels smaller each way than the button, so 59 by 49 gives 53 by 43.
        button->setIcon(PaletteIcon(entry, entry.Place.size() - QSize(6, 6)));
        button->setIconSize(entry.Place.size() - QSize(6, 6));
        if (entry.Delete)
            button->OnDragStart = [&editor] { editor.StartDeleteDrag(); };
        else
            button->OnDragStart = [&editor, figure = entry.Figure] { editor.StartDrag(figure); };
        if (!entry.Strip)
            continue;
        auto* strip = new TPaletteStrip(this);
        strip->setObjectName(QLatin1String(entry.Strip));
        strip->setGeometry(entry.Place.left(), entry.Place.bottom() + 1, entry.Place.width(),
                           StripHeight);
        // A strip is enabled only when its group has more than one variant, and TPaletteStrip
        // ignores clicks while disabled.
        strip->setEnabled(GroupVariantCount(entry.Figure) > 1);
        const int figure = entry.Figure;
        // Strips are indexed by figure code, so every figure with a strip needs a code below the
        // array's size of 11.
        Strips[static_cast<std::size_t>(figure)] = strip;
        strip->OnClick = [this, figure] {
            // The click sets no caption itself; the session notice that follows calls
            // ShowCaptions.
            Doc.ChangeSession([figure](TSession& session) { StepPaletteChoice(session, figure); });
        };
    }
    ShowCaptions();
    connect(&document, &TDocumentSignals::Changed, this, [this](const TChange& change) {
        if (change.Session)
            ShowCaptions();
    });
}

void TPalette::ShowCaptions() {
    for (std::size_t figure = 0; figure < Strips.size(); ++figure) {
        if (!Strips[figure])
            continue;
        const int group = static_cast<int>(figure);
        // When PaletteKind gives no kind, the strip keeps its old caption.
        if (const auto kind = PaletteKind(group, Doc.Session().PaletteChoice[figure]))
            Strips[figure]->setText(QString::fromUtf8(KindCaption(*kind)));
    }
}

} // namespace korvald
