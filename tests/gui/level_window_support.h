#pragma once

// What the level window tests at a device pixel ratio other than 1 share.

#include "app_test_support.h"

#include "editor/qt/level_image.h"

namespace korvald::test {

// What the window shows of its level, drawn afresh at the ratio.
inline QImage RenderedView(TApp& app, Tpaintf* window, double ratio) {
    const TLevelScene scene{app.Model(), app.Settings(), window->View};
    return RenderLevelImage(scene, QRect(-window->SurfaceOrigin(), window->viewport()->size()),
                            nullptr, ratio);
}

// A new model shown with its node names, two of them on plane 1 joined by a bent link; the
// plane's window.
inline Tpaintf* TwoNamedNodes(TApp& app) {
    app.Trigger("Newfile1");
    app.Doc.ChangeSettings([](TSettings& settings) { settings.ShowNames = FlagOn; });
    const int queue = app.AddNode(ItemKind::Q, 100, 100, 1, "Очередь");
    const int server = app.AddNode(ItemKind::K, 230, 170, 1, "Касса");
    app.AddLink(queue, server, {150, 160}, {200, 90});
    return app.Form->ActiveLevelWindow();
}

} // namespace korvald::test
