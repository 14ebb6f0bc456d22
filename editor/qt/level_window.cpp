#include "editor/qt/level_window.h"

#include "base/qt/qt_text.h"
#include "editor/bounds_canvas.h"
#include "editor/level_nav.h"
#include "editor/node_group.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/coords.h"
#include "model/qt/document_signals.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <cstring>

namespace korvald {
namespace {

constexpr int PixelBytes = 4;

// Pixels move whole only where a surface pixel is a whole number of device pixels.
bool MovesWhole(double ratio) {
    return ratio == std::floor(ratio);
}

// Copies the device pixels `source` of `from` to `target` in `to`; the two may be one image
// and the parts may overlap.
void MovePixels(const QImage& from, const QRect& source, QImage& to, QPoint target) {
    const uchar* read =
        from.constBits() + source.y() * from.bytesPerLine() + source.x() * PixelBytes;
    uchar* write = to.bits() + target.y() * to.bytesPerLine() + target.x() * PixelBytes;
    const std::size_t bytes = static_cast<std::size_t>(source.width()) * PixelBytes;
    const bool down = &from == &to && target.y() > source.y();
    for (int i = 0; i < source.height(); ++i) {
        const int row = down ? source.height() - 1 - i : i;
        std::memmove(write + row * to.bytesPerLine(), read + row * from.bytesPerLine(), bytes);
    }
}

// Up to this many boxes, the window shows again exactly what they cover; beyond, the one
// rectangle round them all. A region grows box by box at a cost of the rectangles it already
// holds, and a press on a node of a busy level draws every figure and link in view, tens of
// thousands of boxes that would cost seconds.
constexpr std::size_t MostBoxes = 256;

QRect ToQRect(const TRect& box) {
    return QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

// What boxes in surface pixels cover of the client area, where the surface's origin lies at
// `origin`.
QRegion Covered(const std::vector<TRect>& boxes, QPoint origin) {
    if (boxes.size() > MostBoxes) {
        QRect bounds;
        for (const TRect& box : boxes)
            bounds |= ToQRect(box);
        return bounds.translated(origin);
    }
    QRegion covered;
    for (const TRect& box : boxes)
        covered += ToQRect(box).translated(origin);
    return covered;
}

} // namespace

Tpaintf::Tpaintf(TDocumentSignals& document, TLevelEditor& editor, QWidget* parent)
    : QAbstractScrollArea(parent), Doc(document.Document), Editor(editor) {
    const TSession& session = Doc.Session();
    View.ViewLevel = session.CurLevel;
    View.ViewParent = session.CurParent;
    View.ViewSubInput = session.CurSubInput;
    View.ViewSubOutput = session.CurSubOutput;
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_StaticContents);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    connect(&document, &TDocumentSignals::Changed, this, &Tpaintf::Changed);
    FollowModel();
    UpdateScrollBars();
}

void Tpaintf::FormActivate() {
    // While the level parameters dialog is up it works on the level it was opened for.
    Doc.ChangeSession([this](TSession& session) {
        ActivateWindow(session, TActiveWindow::Level);
        if (session.LevelParamsOpen)
            return;
        session.CurLevel = View.ViewLevel;
        session.CurSubInput = View.ViewSubInput;
        session.CurSubOutput = View.ViewSubOutput;
        session.CurParent = View.ViewParent;
    });
}

void Tpaintf::Changed(const TChange& change) {
    if (!change.TouchesLevel(View.ViewLevel))
        return;
    FollowModel();
    Refresh();
}

void Tpaintf::FollowModel() {
    const TModel& model = Doc.Model();
    // An owner renumbered away leaves its number free: the window follows the level's owner.
    if (View.ViewLevel >= FirstSublevel &&
        (!model.IsNode(View.ViewParent) || model[View.ViewParent].SubLevel != View.ViewLevel))
        View.ViewParent = FindLevelOwner(model, View.ViewLevel);
    if (model.IsNode(View.ViewParent)) {
        View.ViewSubInput = model[View.ViewParent].SubInput;
        View.ViewSubOutput = model[View.ViewParent].SubOutput;
    }
    const TSession& session = Doc.Session();
    if (session.Active == TActiveWindow::Level && session.CurLevel == View.ViewLevel &&
        (session.CurSubInput != View.ViewSubInput || session.CurSubOutput != View.ViewSubOutput))
        Doc.ChangeSession([this](TSession& current) {
            current.CurSubInput = View.ViewSubInput;
            current.CurSubOutput = View.ViewSubOutput;
        });
    const int side = 100 * Doc.Settings().Scale;
    if (View.Width != side || View.Height != side) {
        View.Width = side;
        View.Height = side;
        UpdateScrollBars();
    }
    setWindowTitle(ToQt(LevelCaption(model, View.ViewLevel, View.ViewParent)));
}

void Tpaintf::Refresh() {
    Stale = true;
    viewport()->update();
}

QPoint Tpaintf::SurfaceOrigin() const {
    return {SurfaceLeft - horizontalScrollBar()->value(), -verticalScrollBar()->value()};
}

QImage Tpaintf::Picture() {
    // While the editor draws, a question it asks may let the window paint, resize or move to
    // another screen: the picture it draws on must stay what it is until it is done.
    if (Drawing == 0)
        FollowView();
    const QSize size =
        DeviceSize(viewport()->size(), Buffer.devicePixelRatio()).boundedTo(Buffer.size());
    if (size.isEmpty())
        return {};
    return BufferPart(QRect(QPoint(0, 0), size));
}

QImage Tpaintf::BufferPart(const QRect& part) {
    QImage image(Buffer.bits() + part.y() * Buffer.bytesPerLine() + part.x() * PixelBytes,
                 part.width(), part.height(), Buffer.bytesPerLine(), Buffer.format());
    image.setDevicePixelRatio(Buffer.devicePixelRatio());
    return image;
}

QRect Tpaintf::Shown() const {
    return QRect(-SurfaceOrigin(), viewport()->size());
}

void Tpaintf::FollowView() {
    const double ratio = viewport()->devicePixelRatio();
    const QRect view = Shown();
    if (view.isEmpty() || (!Stale && view == Kept && Buffer.devicePixelRatio() == ratio))
        return;
    const bool sameRatio = Buffer.devicePixelRatio() == ratio;
    const QRect common =
        !Stale && sameRatio && MovesWhole(ratio) ? view.intersected(Kept) : QRect();
    const int scale = static_cast<int>(ratio);
    const QRect from((common.topLeft() - Kept.topLeft()) * scale, common.size() * scale);
    const QPoint to = (common.topLeft() - view.topLeft()) * scale;
    const QSize device = DeviceSize(view.size(), ratio);
    if (!sameRatio || Buffer.width() < device.width() || Buffer.height() < device.height()) {
        // Room to spare, so that a window dragged larger does not allocate at every step.
        const QSize room = (device + device / 8).expandedTo(sameRatio ? Buffer.size() : QSize());
        QImage grown(room, QImage::Format_RGB32);
        grown.setDevicePixelRatio(ratio);
        if (!common.isEmpty())
            MovePixels(Buffer, from, grown, to);
        Buffer = std::move(grown);
    } else if (!common.isEmpty() && from.topLeft() != to) {
        MovePixels(Buffer, from, Buffer, to);
    }
    if (common.isEmpty()) {
        QImage picture = BufferPart(QRect(QPoint(0, 0), device));
        DrawLevel(picture, view.topLeft());
        ++RebuildCount;
    } else {
        for (const QRect& strip : QRegion(view).subtracted(common)) {
            QImage part =
                BufferPart(QRect((strip.topLeft() - view.topLeft()) * scale, strip.size() * scale));
            DrawLevel(part, strip.topLeft());
        }
    }
    Kept = view;
    Stale = false;
}

void Tpaintf::DrawLevel(QImage& image, QPoint topLeft) {
    // A gesture under way keeps its dragged node out of the picture and its rubber band over
    // it, so that the editor can go on taking them away by drawing them again.
    const TLevelScene scene{Doc.Model(), Doc.Settings(), View};
    RenderLevel(image, scene, topLeft, &Texts, Editor.HiddenNode(View));
    QPainter painter(&image);
    painter.translate(-topLeft);
    TQtCanvas canvas(painter, &Texts);
    for (const int node : SelectedNodes(Doc.Session(), Doc.Model(), View.ViewLevel))
        DrawSelected(canvas, scene, node);
    Editor.DrawGesture(View, canvas);
}

QImage Tpaintf::ClientImage() {
    if (viewport()->devicePixelRatio() == 1)
        return Picture().copy();
    QImage image = LevelImage(viewport()->size(), 1);
    if (!image.isNull())
        DrawLevel(image, -SurfaceOrigin());
    return image;
}

QImage Tpaintf::KeptImage() const {
    return Buffer.copy(
        QRect(QPoint(0, 0),
              DeviceSize(viewport()->size(), Buffer.devicePixelRatio()).boundedTo(Buffer.size())));
}

void Tpaintf::DrawOver(const std::function<void(TCanvas&)>& draw) {
    QImage picture = Picture();
    if (picture.isNull())
        return;
    const QPoint origin = SurfaceOrigin();
    std::vector<TRect> touched;
    ++Drawing;
    {
        QPainter painter(&picture);
        painter.translate(origin);
        TQtCanvas canvas(painter, &Texts);
        TBoundsCanvas bounds(canvas);
        draw(bounds);
        touched = bounds.Touched();
    }
    --Drawing;
    // A question the editor asked may have let the view move: then all of it is shown again.
    if (Kept != Shown()) {
        viewport()->update();
        return;
    }
    viewport()->update(Covered(touched, origin));
}

// The painter is cut to the region the event names, and so is the image drawn.
void Tpaintf::paintEvent(QPaintEvent*) {
    const QImage picture = Picture();
    if (!picture.isNull())
        QPainter(viewport()).drawImage(0, 0, picture);
}

// The view's contents stay where they are: the toolkit shows what the window has grown by, and
// the picture draws only that.
void Tpaintf::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    emit ViewMoved();
}

// The screen's pixels move as the picture's do, and only the part uncovered is drawn; where a
// surface pixel is not a whole number of device pixels, the picture is drawn afresh.
void Tpaintf::scrollContentsBy(int dx, int dy) {
    const QSize client = viewport()->size();
    if (MovesWhole(viewport()->devicePixelRatio()) && std::abs(dx) < client.width() &&
        std::abs(dy) < client.height())
        viewport()->scroll(dx, dy);
    else
        viewport()->update();
    emit ViewMoved();
}

void Tpaintf::UpdateScrollBars() {
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, SurfaceLeft + View.Width - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, View.Height - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

TPoint Tpaintf::TrackMouse(const QPointF& clientPos) {
    LastMouse = clientPos.toPoint() - SurfaceOrigin();
    return {LastMouse.x(), LastMouse.y()};
}

std::optional<TPoint> Tpaintf::MouseOnLevel() const {
    if (!viewport()->underMouse())
        return std::nullopt;
    const int scale = Doc.Settings().Scale;
    return TPoint{ScreenToModelX(LastMouse.x(), scale), ScreenToModelY(LastMouse.y(), scale)};
}

void Tpaintf::mousePressEvent(QMouseEvent* event) {
    if (Pan(event))
        return;
    const TPoint point = TrackMouse(event->position());
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    DrawOver([&](TCanvas& canvas) { Editor.MouseDown(View, canvas, point, shift); });
}

void Tpaintf::mouseMoveEvent(QMouseEvent* event) {
    if (Pan(event))
        return;
    const TPoint point = TrackMouse(event->position());
    DrawOver([&](TCanvas& canvas) { Editor.MouseMove(View, canvas, point); });
}

// A gesture's end draws nothing over the picture: the notices it raises draw it afresh.
void Tpaintf::mouseReleaseEvent(QMouseEvent* event) {
    if (Pan(event))
        return;
    Editor.MouseUp(View, TrackMouse(event->position()));
}

// The toolkit sends the double click after the second press, which the editor has already
// taken; the press the double click leaves for the editor to ignore is not to come.
void Tpaintf::mouseDoubleClickEvent(QMouseEvent* event) {
    Editor.DoubleClick(View, TrackMouse(event->position()));
    Editor.State.SkipMouseDown = false;
}

// The arrows move the selected nodes, when there are any, and scroll otherwise; Esc clears the
// selection.
void Tpaintf::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? KeyMoveFar : KeyMoveStep;
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    case Qt::Key_Escape:
        ClearSelection(Doc);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (SelectedNodes(Doc.Session(), Doc.Model(), View.ViewLevel).empty())
        QAbstractScrollArea::keyPressEvent(event);
    else
        Editor.Nudge(View, dx, dy);
}

void Tpaintf::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QLatin1String(PaletteMimeType)))
        event->acceptProposedAction();
}

void Tpaintf::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasFormat(QLatin1String(PaletteMimeType)))
        return;
    event->acceptProposedAction();
    Editor.DragOver(View, TrackMouse(event->position()));
}

void Tpaintf::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(QLatin1String(PaletteMimeType)))
        return;
    event->acceptProposedAction();
    const TPoint point = TrackMouse(event->position());
    DrawOver([&](TCanvas& canvas) { Editor.DragDrop(View, canvas, point); });
}

void Tpaintf::contextMenuEvent(QContextMenuEvent* event) {
    emit PopupRequested(event->globalPos());
}

TRect Tpaintf::Viewport() const {
    const QRect shown = Shown();
    return {shown.left(), shown.top(), shown.left() + shown.width(), shown.top() + shown.height()};
}

void Tpaintf::ScrollToOrigin(TPoint origin) {
    horizontalScrollBar()->setValue(origin.x + SurfaceLeft);
    verticalScrollBar()->setValue(origin.y);
}

bool Tpaintf::Pan(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::MiddleButton)
            return PanStart.has_value();
        PanStart = at;
        PanScroll = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
        return true;
    case QEvent::MouseMove:
        if (!PanStart)
            return false;
        horizontalScrollBar()->setValue(PanScroll.x() - (at.x() - PanStart->x()));
        verticalScrollBar()->setValue(PanScroll.y() - (at.y() - PanStart->y()));
        return true;
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::MiddleButton)
            return PanStart.has_value();
        PanStart.reset();
        return true;
    default:
        return false;
    }
}

// Ctrl zooms; Shift turns the wheel sideways, which some platforms have done already; a plain
// wheel scrolls up and down.
void Tpaintf::wheelEvent(QWheelEvent* event) {
    const QPoint turn = event->angleDelta();
    const int amount = turn.y() != 0 ? turn.y() : turn.x();
    if (event->modifiers() & Qt::ControlModifier) {
        ZoomTurn += amount;
        const int steps = ZoomTurn / QWheelEvent::DefaultDeltasPerStep;
        ZoomTurn %= QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            emit ZoomRequested(event->position().toPoint(), steps);
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() - amount * QApplication::wheelScrollLines() * bar->singleStep() /
                                         QWheelEvent::DefaultDeltasPerStep);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

} // namespace korvald
