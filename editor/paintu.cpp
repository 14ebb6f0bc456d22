/*
 * A scrolling window over one level of the model. The constructor copies the store's current level
 * state into View, and FormActivate writes that copy back when the window is activated. Each
 * repaint renders the whole viewport into the reused Frame image, starting at the surface pixel
 * under the client area's top-left corner. Mouse events turn client positions into surface pixels
 * (kept in LastMouse) and then into model coordinates, refreshing Edit.HoverNode before the host
 * is told.
 */
#include "editor/paintu.h"

#include "editor/level_image.h"
#include "model/links.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace korvald {

Tpaintf::Tpaintf(TModelStore& store, TEditState& edit, TLevelHost& host, QWidget* parent)
    : QAbstractScrollArea(parent), Store(store), Edit(edit), Host(host) {
    // The window keeps its own copy of the level state, so that FormActivate can put it back into
    // the store after another window has changed it.
    View.ViewLevel = store.CurLevel;
    View.ViewParent = store.CurParent;
    View.ViewSubInput = store.CurSubInput;
    View.ViewSubOutput = store.CurSubOutput;
    viewport()->setMouseTracking(true);
    // paintEvent covers the whole viewport with Frame, so the toolkit need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    UpdateScrollBars();
}

void Tpaintf::FormActivate() {
    // The store is updated before Host.LevelActivated, because the host expects the window's level
    // to be current already.
    Store.CurLevel = View.ViewLevel;
    Store.CurSubInput = View.ViewSubInput;
    Store.CurSubOutput = View.ViewSubOutput;
    Store.CurParent = View.ViewParent;
    Host.LevelActivated(*this);
    viewport()->update();
}

void Tpaintf::SetSurfaceSize(int width, int height) {
    View.Width = width;
    View.Height = height;
    UpdateScrollBars();
    viewport()->update();
}

QPoint Tpaintf::SurfaceOrigin() const {
    // Example: with SurfaceLeft 1 and scroll values (30, 10), the origin is (-29, -10), so surface
    // pixel (29, 10) shows at client (0, 0).
    return {SurfaceLeft - horizontalScrollBar()->value(), -verticalScrollBar()->value()};
}

void Tpaintf::Render(QImage& image) const {
    // A null image, as from an empty viewport, is left undrawn; -SurfaceOrigin() is the surface
    // pixel shown at the image's top-left.
    if (!image.isNull())
        RenderLevel(image, Store, View, -SurfaceOrigin(), &Texts);
}

QImage Tpaintf::ClientImage() const {
    QImage image(viewport()->size(), QImage::Format_RGB32);
    Render(image);
    return image;
}

void Tpaintf::paintEvent(QPaintEvent*) {
    // Frame is reallocated only when the viewport size changes.
    if (Frame.size() != viewport()->size())
        Frame = QImage(viewport()->size(), QImage::Format_RGB32);
    Render(Frame);
    QPainter(viewport()).drawImage(0, 0, Frame);
}

void Tpaintf::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// The new scroll values reach the picture through SurfaceOrigin at the next paint, so a full
// repaint is enough and no pixels are moved.
void Tpaintf::scrollContentsBy(int, int) {
    viewport()->update();
}

void Tpaintf::UpdateScrollBars() {
    const QSize client = viewport()->size();
    // Example: width 2000 and client width 500 give a maximum of 1501, where the origin is -1500
    // and the surface's right edge lands at client x 500, the client's right edge.
    horizontalScrollBar()->setRange(0, std::max(0, SurfaceLeft + View.Width - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, View.Height - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

QPoint Tpaintf::TrackMouse(const QPoint& clientPos) {
    // Client position minus origin gives surface pixels, which the scale then turns into model
    // units.
    LastMouse = clientPos - SurfaceOrigin();
    const QPoint model(ScreenToModelX(LastMouse.x(), Store.Scale),
                       ScreenToModelY(LastMouse.y(), Store.Scale));
    Edit.HoverNode = IsAnything(Store, View.ViewLevel, model.x(), model.y());
    return model;
}

void Tpaintf::mouseMoveEvent(QMouseEvent* event) {
    const QPoint model = TrackMouse(event->position().toPoint());
    Host.ShowStatus(model.x(), model.y());
}

void Tpaintf::mouseDoubleClickEvent(QMouseEvent* event) {
    TrackMouse(event->position().toPoint());
    // The window goes down only for a node under the pointer, and it tells the host only when
    // DownLevel reports success.
    if (Edit.HoverNode != NoNode && DownLevel(Store, Edit.HoverNode))
        Host.ChildBorn();
    viewport()->update();
}

void Tpaintf::contextMenuEvent(QContextMenuEvent* event) {
    Host.PopupLevelMenu(event->globalPos());
}

} // namespace korvald
