/*
 * Shows one level, starting from the session's current level, and follows only the document
 * changes that touch it. A large buffer holds the picture in its top-left part. A change, a resize
 * or a scroll marks the picture stale, and the next Picture call redraws all of it. DrawOver
 * paints on the kept picture until it goes stale. Mouse moves and double clicks reach the editor
 * in surface pixels.
 */
#include "editor/qt/paintu.h"

#include "editor/level_nav.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "model/qt/document_signals.h"
#include "model/qt/qt_text.h"

#include <QContextMenuEvent>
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
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    connect(&document, &TDocumentSignals::Changed, this, &Tpaintf::Changed);
    FollowModel();
    // The constructor calls this even when FollowModel left the size alone, because the ranges
    // also depend on the client size.
    UpdateScrollBars();
}

void Tpaintf::FormActivate() {
    Doc.ChangeSession([this](TSession& session) {
        session.CurLevel = View.ViewLevel;
        session.CurSubInput = View.ViewSubInput;
        session.CurSubOutput = View.ViewSubOutput;
        session.CurParent = View.ViewParent;
        session.Active = TActiveWindow::Level;
    });
}

void Tpaintf::Changed(const TChange& change) {
    // A change to another level leaves the picture and the scroll bars untouched.
    if (!change.TouchesLevel(View.ViewLevel))
        return;
    FollowModel();
    Invalidate();
}

void Tpaintf::FollowModel() {
    const TModel& model = Doc.Model();
    if (model.IsNode(View.ViewParent)) {
        View.ViewSubInput = model[View.ViewParent].SubInput;
        View.ViewSubOutput = model[View.ViewParent].SubOutput;
    }
    const TSession& session = Doc.Session();
    // Only the active window of the current level writes its sub input and output back, and only
    // when they differ, so a second call changes nothing.
    if (session.Active == TActiveWindow::Level && session.CurLevel == View.ViewLevel &&
        (session.CurSubInput != View.ViewSubInput || session.CurSubOutput != View.ViewSubOutput))
        Doc.ChangeSession([this](TSession& current) {
            current.CurSubInput = View.ViewSubInput;
            current.CurSubOutput = View.ViewSubOutput;
        });
    // The surface is square: scale 3 gives 300 x 300.
    const int side = 100 * Doc.Settings().Scale;
    if (View.Width != side || View.Height != side) {
        View.Width = side;
        View.Height = side;
        UpdateScrollBars();
    }
    setWindowTitle(ToQt(LevelCaption(model, View.ViewLevel, View.ViewParent)));
}

void Tpaintf::Invalidate() {
    Stale = true;
    viewport()->update();
}

QPoint Tpaintf::SurfaceOrigin() const {
    // With scroll values 40 and 10 the origin is (-39, -10).
    return {SurfaceLeft - horizontalScrollBar()->value(), -verticalScrollBar()->value()};
}

QImage Tpaintf::Picture() {
    const QSize size = viewport()->size();
    if (size.isEmpty())
        return {};
    // The buffer only grows: 800x600 and a client of 700x900 give 800x900. A new buffer holds no
    // picture, so it is stale.
    if (Buffer.width() < size.width() || Buffer.height() < size.height()) {
        Buffer = QImage(Buffer.size().expandedTo(size), QImage::Format_RGB32);
        Stale = true;
    }
    // The picture shares the buffer's bits and row stride, so drawing on it draws into the buffer.
    QImage picture(Buffer.bits(), size.width(), size.height(), Buffer.bytesPerLine(),
                   Buffer.format());
    if (Stale) {
        // An origin of (-39, -10) makes surface pixel (39, 10) the image's top-left.
        RenderLevel(picture, {Doc.Model(), Doc.Settings(), View}, -SurfaceOrigin(), &Texts);
        Stale = false;
        ++RebuildCount;
    }
    return picture;
}

QImage Tpaintf::ClientImage() {
    // The copy is detached from the buffer, so later drawing leaves it as it is.
    return Picture().copy();
}

void Tpaintf::DrawOver(const std::function<void(TCanvas&)>& draw) {
    QImage picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(&picture);
    painter.translate(SurfaceOrigin());
    TQtCanvas canvas(painter, &Texts);
    draw(canvas);
    // Stale stays false, so the drawing over the picture lasts until the next Invalidate.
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
    Invalidate();
}

void Tpaintf::scrollContentsBy(int, int) {
    // Any scroll redraws the whole picture.
    Invalidate();
}

void Tpaintf::UpdateScrollBars() {
    const QSize client = viewport()->size();
    // The range counts SurfaceLeft: a width of 300 in a client of 250 scrolls 0..51. A wider
    // client gives 0.
    horizontalScrollBar()->setRange(0, std::max(0, SurfaceLeft + View.Width - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, View.Height - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

QPoint Tpaintf::TrackMouse(const QPoint& clientPos) {
    LastMouse = clientPos - SurfaceOrigin();
    return LastMouse;
}

void Tpaintf::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = TrackMouse(event->position().toPoint());
    Editor.MouseMove(View, point.x(), point.y());
}

void Tpaintf::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint point = TrackMouse(event->position().toPoint());
    Editor.DoubleClick(View, point.x(), point.y());
}

void Tpaintf::contextMenuEvent(QContextMenuEvent* event) {
    emit PopupRequested(event->globalPos());
}

} // namespace korvald
