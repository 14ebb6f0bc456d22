#pragma once

#include "editor/level_nav.h"
#include "editor/paint.h"
#include "editor/qt_text_cache.h"

#include <QAbstractScrollArea>
#include <QImage>

namespace korvald {

class Tpaintf;

// What a level window asks of the frame that holds it.
class TLevelHost {
public:
    virtual ~TLevelHost() = default;
    // The frame's part of a level window's activation, after the window has made its level the
    // current one.
    virtual void LevelActivated(const Tpaintf& window) = 0;
    // Shows or creates the window of the current level after going down into it.
    virtual void ChildBorn() = 0;
    // The mouse position in model coordinates, for the status panels.
    virtual void ShowStatus(int x, int y) = 0;
    virtual void PopupLevelMenu(const QPoint& globalPos) = 0;
};

// The window of one level: a drawing surface of View.Width x View.Height pixels that scrolls
// inside the window. Only the part in view is ever drawn, so the surface may be far larger than
// any image the machine could hold.
class Tpaintf : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The surface stands this many pixels right of the client area's left edge.
    static constexpr int SurfaceLeft = 1;

    // Takes the level to show from the store's current level state.
    Tpaintf(TModelStore& store, TEditState& edit, TLevelHost& host, QWidget* parent = nullptr);

    TLevelView View;
    QPoint LastMouse;

    // Makes the window's level the current one, lets the frame follow and repaints.
    void FormActivate();
    void SetSurfaceSize(int width, int height);
    // Where the surface's top-left corner lies in the client area, scrolling included.
    QPoint SurfaceOrigin() const;
    // The client area exactly as it is shown; left of the surface and beyond its end it shows
    // the background colour.
    QImage ClientImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TModelStore& Store;
    TEditState& Edit;
    TLevelHost& Host;
    // The frame painted last, of the client area's size, and the laid-out texts of the level:
    // both kept so that a repaint allocates and lays out nothing new.
    QImage Frame;
    mutable TQtTextCache Texts;

    void Render(QImage& image) const;
    // Records the mouse over the surface and answers it in model coordinates.
    QPoint TrackMouse(const QPoint& clientPos);
    void UpdateScrollBars();
};

} // namespace korvald
