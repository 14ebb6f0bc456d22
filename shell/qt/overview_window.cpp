/*
 * Draws a scaled picture of the whole level that the followed level window shows, with that
 * window's viewport as a red rectangle, and lets the mouse move the viewport. The picture is
 * cached and redrawn only when marked stale: on a new follow, a size or pixel-ratio change, or a
 * notice touching the level or the session. The window's ViewMoved only triggers a repaint, which
 * draws the cached picture and a fresh rectangle. Fit maps the level's extent onto the widget, and
 * ViewRect, CentreAt and the drag convert between overview pixels and level coordinates through it
 * and the settings' scale.
 */
#include "shell/qt/overview_window.h"

#include "editor/qt/level_window.h"
#include "editor/qt/overview_image.h"
#include "model/qt/document_signals.h"
#include "model/session.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvald {

TOverview::TOverview(TDocumentSignals& document, QWidget* parent)
    : QWidget(parent), Doc(document.Document) {
    setObjectName(QStringLiteral("Overview"));
    setMinimumSize(120, 120);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document, &TDocumentSignals::Changed, this, &TOverview::Changed);
}

void TOverview::Follow(Tpaintf* window) {
    if (window == Window)
        return;
    // Disconnecting a connection that was never made does nothing, so the first follow passes
    // through here unharmed.
    disconnect(Moved);
    Window = window;
    if (window)
        Moved = connect(window, &Tpaintf::ViewMoved, this, qOverload<>(&QWidget::update));
    Stale = true;
    update();
}

// The selection is drawn too, so a change of the session redraws as well.
void TOverview::Changed(const TChange& change) {
    // Window is a QPointer, so it reads as null once the level window is gone.
    if (Window && (change.TouchesLevel(Window->View.ViewLevel) || change.Session)) {
        Stale = true;
        update();
    }
}

TOverviewFit TOverview::Fit() const {
    // With no window the fit is made for an empty rectangle.
    const TRect level = Window ? LevelExtent(Doc.Model(), Window->View.ViewLevel) : TRect{};
    return FitOverview(level, width(), height());
}

QRect TOverview::ViewRect() const {
    if (!Window)
        return {};
    const TRect view = OverviewRect(Fit(), Window->Viewport(), Doc.Settings().Scale);
    // QRect's point constructor includes both corners, so the exclusive Right and Bottom lose one:
    // Left 10 and Right 50 give a width of 40.
    return QRect(QPoint(view.Left, view.Top), QPoint(view.Right - 1, view.Bottom - 1));
}

void TOverview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!Window) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // Drawn in the screen's pixels, so that its lines are as sharp as the level window's.
    const double ratio = devicePixelRatio();
    // The picture is sized in device pixels: a 240 by 240 widget at ratio 1.5 needs 360 by 360. A
    // change to either forces a rebuild.
    if (Picture.size() != size() * ratio || Picture.devicePixelRatio() != ratio) {
        Picture = QImage(size() * ratio, QImage::Format_RGB32);
        Picture.setDevicePixelRatio(ratio);
        Stale = true;
    }
    const TOverviewFit fit = Fit();
    // A widget of zero size gives a null image, and nothing is rendered into it.
    if (Stale && !Picture.isNull()) {
        const int level = Window->View.ViewLevel;
        const std::vector<int> selected = SelectedNodes(Doc.Session(), Doc.Model(), level);
        RenderOverview(Picture, Doc.Model(), Doc.Settings(), level, fit, selected);
        Stale = false;
        ++RebuildCount;
    }
    painter.drawImage(0, 0, Picture);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is drawn on every paint over the cached picture, so scrolling costs no
    // rebuild.
    painter.drawRect(ViewRect());
}

void TOverview::CentreAt(QPoint point) {
    if (!Window)
        return;
    const TRect view = Window->Viewport();
    Window->ScrollToOrigin(OriginCentredAt(Fit(), {point.x(), point.y()}, Doc.Settings().Scale,
                                           view.Right - view.Left, view.Bottom - view.Top));
}

// A press on the rectangle takes hold of it where it is; a press beside it brings it there first.
void TOverview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !Window)
        return;
    const QPoint at = event->position().toPoint();
    // Centring first means the viewport read below already carries the new origin, so the drag
    // starts from there.
    if (!ViewRect().contains(at))
        CentreAt(at);
    const TRect view = Window->Viewport();
    Drag = TDrag{at, {view.Left, view.Top}};
}

void TOverview::mouseMoveEvent(QMouseEvent* event) {
    if (!Drag || !Window)
        return;
    const QPoint moved = event->position().toPoint() - Drag->From;
    // Each move offsets from the press point and the origin at the press, not from the previous
    // move.
    const TPoint offset = SurfaceOffset(Fit(), {moved.x(), moved.y()}, Doc.Settings().Scale);
    Window->ScrollToOrigin({Drag->Origin.x + offset.x, Drag->Origin.y + offset.y});
}

void TOverview::mouseReleaseEvent(QMouseEvent*) {
    // Any button's release ends the drag.
    Drag.reset();
}

} // namespace korvald
