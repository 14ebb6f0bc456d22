#pragma once

#include "editor/level_editor.h"
#include "editor/paint.h"
#include "editor/qt/qt_text_cache.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>
#include <optional>

class QMimeData;

namespace korvald {

class TDocumentSignals;
struct TChange;

// What a palette button's drag carries to a level window.
inline constexpr const char* PaletteMimeType = "application/x-korvald-palette-tool";

// The window of one level: a drawing surface of View.Width x View.Height pixels that scrolls
// inside the window. It keeps the picture of the part in view and draws it again only when the
// document announces a change of its level or the settings change, so what mouse editing draws
// over the picture stays until the editor takes it away. A scroll or a resize moves the picture
// it keeps and draws only what comes into view; the screen is shown again only where the
// picture changed.
class Tpaintf : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The surface stands this many pixels right of the client area's left edge.
    static constexpr int SurfaceLeft = 1;

    // Shows the level that the session's current level state names.
    Tpaintf(TDocumentSignals& document, TLevelEditor& editor, QWidget* parent = nullptr);

    TLevelView View;
    QPoint LastMouse;

    // Makes the window's level the current one.
    void FormActivate();
    // Where the surface's top-left corner lies in the client area, scrolling included.
    QPoint SurfaceOrigin() const;
    // The client area exactly as it is shown, one image pixel to a client pixel whatever the
    // screen's density; left of the surface and beyond its end it shows the background colour.
    QImage ClientImage();
    // The picture as it was last drawn, even when a change has made it out of date, at the
    // screen's device pixel ratio.
    QImage KeptImage() const;
    // Draws over the kept picture in surface pixels, as the editor does while the mouse drags,
    // and shows again what the drawing touched.
    void DrawOver(const std::function<void(TCanvas&)>& draw);
    // Takes away whatever was drawn over the picture.
    void Refresh();
    // How often the picture has been drawn afresh.
    int Rebuilds() const { return RebuildCount; }
    // The part of the drawing surface in view, in surface pixels.
    TRect Viewport() const;
    // Scrolls for surface pixel `origin` to stand at the client area's top-left corner, as near
    // as the scroll bars allow.
    void ScrollToOrigin(TPoint origin);
    // The mouse's place in model units while it is over the drawing surface.
    std::optional<TPoint> MouseOnLevel() const;

signals:
    void PopupRequested(const QPoint& globalPos);
    // Ctrl and the wheel: `steps` steps up (positive) or down about a point of the client area.
    void ZoomRequested(const QPoint& anchor, int steps);
    // The view scrolled or changed its size.
    void ViewMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TDocument& Doc;
    TLevelEditor& Editor;
    // Grows with the window and never shrinks, so a resize allocates only when it must; the
    // picture is its top-left part of the client area's size. Its pixels are the device's: a
    // move to a screen of another density draws it afresh.
    QImage Buffer;
    // The part of the surface the picture shows, in surface pixels.
    QRect Kept;
    bool Stale = true;
    int RebuildCount = 0;
    int Drawing = 0;
    mutable TQtTextCache Texts;

    void Changed(const TChange& change);
    // The owner's input and output, the surface for the scale, the caption.
    void FollowModel();
    QImage Picture();
    // Device pixels `part` of the buffer, drawn on where they are.
    QImage BufferPart(const QRect& part);
    // The part of the surface in view, in surface pixels.
    QRect Shown() const;
    // Brings the picture to the view: what it keeps of the view moves to its new place and
    // only the rest is drawn; the whole when it keeps nothing of it or is out of date.
    void FollowView();
    // The level with the selection and the gesture under way, as the picture shows them, into
    // an image whose top-left pixel shows surface pixel `topLeft`.
    void DrawLevel(QImage& image, QPoint topLeft);
    // The mouse over the surface, in surface pixels.
    TPoint TrackMouse(const QPointF& clientPos);
    void UpdateScrollBars();

    // A drag with the middle button scrolls: where it started, and the scroll bars there.
    std::optional<QPoint> PanStart;
    QPoint PanScroll;
    // Middle-button panning takes the press, the moves and the release away from the editor.
    bool Pan(QMouseEvent* event);
    // What a fine-grained wheel has turned short of a whole step.
    int ZoomTurn = 0;
};

} // namespace korvald
