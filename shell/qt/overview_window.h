#pragma once

#include "editor/overview.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace korvald {

class TDocument;
class TDocumentSignals;
class Tpaintf;
struct TChange;

// The overview in the dock "Обзор": the whole level of the level window it follows, fitted to
// the dock, with the selection and the rectangle that window shows. A click centres the
// window's view on the point clicked; a drag of the rectangle drags the view along. It draws the
// level afresh only when a notice touches the level or the selection, or the dock's size
// changes; scrolling moves the rectangle alone.
class TOverview : public QWidget {
    Q_OBJECT

public:
    explicit TOverview(TDocumentSignals& document, QWidget* parent = nullptr);

    // The level window to show; none leaves the overview empty.
    void Follow(Tpaintf* window);
    // How the level is laid out in the overview, and the rectangle of the window's view on it.
    TOverviewFit Fit() const;
    QRect ViewRect() const;
    // How often the level has been drawn afresh.
    int Rebuilds() const { return RebuildCount; }
    // Room enough to make out a busy level's rows and columns when the dock first opens.
    QSize sizeHint() const override { return {240, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDocument& Doc;
    QPointer<Tpaintf> Window;
    QMetaObject::Connection Moved;
    QImage Picture;
    bool Stale = true;
    int RebuildCount = 0;
    // A drag of the rectangle: where it started, and the view's origin then.
    struct TDrag {
        QPoint From;
        TPoint Origin;
    };
    std::optional<TDrag> Drag;

    void Changed(const TChange& change);
    void CentreAt(QPoint point);
};

} // namespace korvald
