#include "editor/qt/level_window.h"

#include "base/qt/qt_text.h"
#include "editor/level_nav.h"
#include "editor/node_group.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/coords.h"
#include "model/qt/document_signals.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace korvald {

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
    QSize size = viewport()->size();
    // While the editor draws, a question it asks may let the window paint or resize: the
    // picture it draws on must stay where it is until it is done.
    if (Drawing > 0)
        size = size.boundedTo(Buffer.size());
    else if (Buffer.width() < size.width() || Buffer.height() < size.height()) {
        Buffer = QImage(Buffer.size().expandedTo(size), QImage::Format_RGB32);
        Stale = true;
    }
    if (size.isEmpty())
        return {};
    QImage picture(Buffer.bits(), size.width(), size.height(), Buffer.bytesPerLine(),
                   Buffer.format());
    if (Stale && Drawing == 0) {
        // A gesture under way keeps its dragged node out of the picture and its rubber band over
        // it, so that the editor can go on taking them away by drawing them again.
        const TLevelScene scene{Doc.Model(), Doc.Settings(), View};
        RenderLevel(picture, scene, -SurfaceOrigin(), &Texts, Editor.HiddenNode(View));
        Stale = false;
        ++RebuildCount;
        QPainter painter(&picture);
        painter.translate(SurfaceOrigin());
        TQtCanvas canvas(painter, &Texts);
        for (const int node : SelectedNodes(Doc.Session(), Doc.Model(), View.ViewLevel))
            DrawSelected(canvas, scene, node);
        Editor.DrawGesture(View, canvas);
    }
    return picture;
}

QImage Tpaintf::ClientImage() {
    return Picture().copy();
}

QImage Tpaintf::KeptImage() const {
    return Buffer.copy(QRect(QPoint(0, 0), viewport()->size().boundedTo(Buffer.size())));
}

void Tpaintf::DrawOver(const std::function<void(TCanvas&)>& draw) {
    QImage picture = Picture();
    if (picture.isNull())
        return;
    ++Drawing;
    {
        QPainter painter(&picture);
        painter.translate(SurfaceOrigin());
        TQtCanvas canvas(painter, &Texts);
        draw(canvas);
    }
    --Drawing;
    viewport()->update();
}

void Tpaintf::paintEvent(QPaintEvent*) {
    const QImage picture = Picture();
    if (!picture.isNull())
        QPainter(viewport()).drawImage(0, 0, picture);
}

void Tpaintf::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    Refresh();
}

void Tpaintf::scrollContentsBy(int, int) {
    Refresh();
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
    const TPoint point = TrackMouse(event->position());
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    DrawOver([&](TCanvas& canvas) { Editor.MouseDown(View, canvas, point, shift); });
}

void Tpaintf::mouseMoveEvent(QMouseEvent* event) {
    const TPoint point = TrackMouse(event->position());
    DrawOver([&](TCanvas& canvas) { Editor.MouseMove(View, canvas, point); });
}

// A gesture's end draws nothing over the picture: the notices it raises draw it afresh.
void Tpaintf::mouseReleaseEvent(QMouseEvent* event) {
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

} // namespace korvald
