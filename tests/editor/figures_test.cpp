/*
 * Checks the figure drawers by comparing the text of each call a recording canvas logs with
 * strings built by hand from the centre and the scale. Parameterised suites pin the rounded vertex
 * offsets and the text places and sizes at several scales. A table of label cases covers names
 * shown or hidden, numbered or bare figures, and the two pen modes. A culling test compares a
 * canvas limited to a visible rectangle with one that draws everything. Poly and Rect must produce
 * exactly the recorder's op format, with commas and no spaces, or every comparison fails.
 */
#include "editor/figures.h"
#include "recording_canvas.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::TRecordingCanvas;
using Ops = std::vector<std::string>;

// Builds the recorded text of a call that takes a point list: the op name, then the x,y pairs
// joined by commas. For example, Poly("Line", {{1,2},{3,4}}) gives "Line(1,2,3,4)". The first flag
// keeps a comma from leading the list.
std::string Poly(const std::string& op, std::initializer_list<TPoint> points) {
    std::string text = op + "(";
    bool first = true;
    for (const TPoint& p : points) {
        text += (first ? "" : ",") + std::to_string(p.x) + "," + std::to_string(p.y);
        first = false;
    }
    return text + ")";
}

// Takes the two corners in the order the recorder logs them: left, top, right, bottom.
std::string Rect(int x1, int y1, int x2, int y2) {
    return "Rectangle(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) +
           "," + std::to_string(y2) + ")";
}

// The rounded offsets are written out, so that a wrong rounding rule shows.
struct TScaleCase {
    // The half-width of every figure. The fields below are worked out by hand, so a test case does
    // not reuse the drawer's own rounding.
    int c;
    // Halves fall both ways in the cases below. 3·2/4 = 1.5 gives 2 and 3·30/4 = 22.5 gives 22, so
    // ties go to the even neighbour, and a round-half-up rule would fail at scale 30.
    int octagonD; // Round(2c/3)
    int barE;     // Round(3c/4)
    int doubleD;  // Round(4c/5)
};

// gtest finds this overload by argument lookup and uses it to name a failing parameter. Only the
// scale is printed, since the other fields follow from it.
void PrintTo(const TScaleCase& c, std::ostream* out) {
    *out << "scale " << c.c;
}

class FigureVertices : public testing::TestWithParam<TScaleCase> {};

// All seven shapes go onto one canvas at the same centre, so the expected list holds them in the
// order they are drawn here.
TEST_P(FigureVertices, EveryShapeAtThisScale) {
    // Here d is the octagon's corner cut, e is the bar's offset below the centre, and dd is where
    // the double square's front rectangle stops.
    const auto [c, d, e, dd] = GetParam();
    const int x = 300;
    const int y = 200;
    TRecordingCanvas canvas;
    DrawSquare(canvas, x, y, c);
    DrawDiamond(canvas, x, y, c);
    DrawTriangle(canvas, x, y, c);
    DrawCircle(canvas, x, y, c);
    DrawOctagon(canvas, x, y, c);
    DrawBarredSquare(canvas, x, y, c);
    DrawDoubleSquare(canvas, x, y, c);
    // The barred square is a full rectangle followed by one horizontal line e below the centre.
    // The double square is a rectangle cut short at dd on the right and bottom, then a polyline
    // that traces the offset outline behind it.
    const Ops expected{
        Rect(x - c, y - c, x + c, y + c),
        Poly("Polygon", {{x, y - c}, {x + c, y}, {x, y + c}, {x - c, y}}),
        Poly("Polygon", {{x, y - c}, {x + c, y + c}, {x - c, y + c}}),
        "Ellipse(" + std::to_string(x - c) + "," + std::to_string(y - c) + "," +
            std::to_string(x + c) + "," + std::to_string(y + c) + ")",
        Poly("Polygon", {{x - d, y - c},
                         {x + d, y - c},
                         {x + c, y - d},
                         {x + c, y + d},
                         {x + d, y + c},
                         {x - d, y + c},
                         {x - c, y + d},
                         {x - c, y - d}}),
        Rect(x - c, y - c, x + c, y + c),
        Poly("Line", {{x - c, y + e}, {x + c, y + e}}),
        Rect(x - c, y - c, x + dd, y + dd),
        Poly(
            "Polyline",
            {{x - dd, y + dd}, {x - dd, y + c}, {x + c, y + c}, {x + c, y - dd}, {x + dd, y - dd}}),
    };
    // The whole call list is compared at once, so an extra call or a change of order fails just as
    // a wrong vertex does.
    EXPECT_EQ(canvas.Ops(), expected);
}

// The generator yields names such as Scale20. These stay unique and valid gtest names as long as
// no two cases share a scale.
INSTANTIATE_TEST_SUITE_P(Scales, FigureVertices,
                         testing::Values(TScaleCase{2, 1, 2, 2}, TScaleCase{10, 7, 8, 8},
                                         TScaleCase{20, 13, 15, 16}, TScaleCase{30, 20, 22, 24},
                                         TScaleCase{40, 27, 30, 32}),
                         [](const testing::TestParamInfo<TScaleCase>& info) {
                             return "Scale" + std::to_string(info.param.c);
                         });

// Uses literal numbers at scale 20 and centre (100, 60). The octagon's cut is 13, so x runs 87 to
// 113 and y runs 40 to 80. This checks the generic formulas against figures written out by hand.
TEST(FigureVertices, LiteralSquareAndOctagonAtFullSize) {
    TRecordingCanvas canvas;
    DrawShape(canvas, FigOctagon, 100, 60, 20);
    DrawShape(canvas, FigSquare, 100, 60, 20);
    EXPECT_EQ(canvas.Ops(), (Ops{"Polygon(87,40,113,40,120,47,120,73,113,80,87,80,80,73,80,47)",
                                 "Rectangle(80,40,120,80)"}));
}

// Each of these codes must leave the recorder empty. That means no pen or brush call either, not
// just no shape.
TEST(FigureVertices, CodesOutsideTheTableDrawNothing) {
    TRecordingCanvas canvas;
    for (const int code : {0, 7, 8, 9, 11})
        DrawShape(canvas, code, 100, 100, 20);
    EXPECT_TRUE(canvas.Calls.empty());
}

// With default settings the prefixes are the scale-20 figures. For example, 87 = 100 − 13 is the
// octagon's cut corner, and 116 = 100 + 16 is the double square's short edge. Only the first
// call's start is checked, since rfind at position 0 is a starts-with test.
TEST(FigureVertices, EachKindDrawsTheShapeOfItsGroup) {
    const std::pair<ItemKind, std::string> cases[] = {{ItemKind::Q, "Rectangle"},
                                                      {ItemKind::CR, "Polygon(100,80,"},
                                                      {ItemKind::M, "Polygon(100,80,120,120"},
                                                      {ItemKind::T, "Ellipse"},
                                                      {ItemKind::S, "Polygon(87,80"},
                                                      {ItemKind::RNT, "Rectangle"},
                                                      {ItemKind::P, "Rectangle(80,80,116,116)"}};
    for (const auto& [kind, prefix] : cases) {
        TRecordingCanvas canvas;
        const TSettings settings;
        // NoNode and an empty name keep the texts out of the way, so the first call is always the
        // figure.
        DrawFigure(canvas, settings, 100, 100, NoNode, kind, "");
        ASSERT_FALSE(canvas.Calls.empty());
        EXPECT_EQ(canvas.Calls[0].Op.rfind(prefix, 0), 0u) << canvas.Calls[0].Op;
    }
}

// Offsets of the texts at one scale, FontSize 10, centre (500, 400).
struct TTextCase {
    // Scale for this case. Every field below is the value at FontSize 10, rounded with ties to
    // even: 10·7/20 = 3.5 gives 4, and 30·7/20 = 10.5 gives 10.
    int c;
    int numberLeft; // Round(7c/20)
    int numberDown; // Round(c/20)
    int codeLeft;   // Round(5c/20)
    int codeUp;     // Round(8c/20)
    int size;       // Round(10c/20)
    int codeSize;   // Round(9c/20)
    int labelLeft;  // Round(10c/20)
    int labelUp;    // Round(34c/20)
};

void PrintTo(const TTextCase& c, std::ostream* out) {
    *out << "scale " << c.c;
}

class FigureTexts : public testing::TestWithParam<TTextCase> {};

// A numbered K node with its name shown must record exactly four calls: the figure, the number,
// the code, and the label.
TEST_P(FigureTexts, NumberCodeAndLabelPlacesAndSizes) {
    const TTextCase t = GetParam();
    TSettings settings;
    settings.Scale = t.c;
    settings.FontSize = 10;
    settings.ShowNames = FlagOn;
    settings.BackGround = 0x00FFFF;
    TRecordingCanvas canvas;
    // The brush colour set here must be the one the number and code are written on, and it must be
    // back in place afterwards.
    canvas.SetBrushColor(0xC0C0C0);
    DrawFigure(canvas, settings, 500, 400, 42, ItemKind::K, "Node");

    ASSERT_EQ(canvas.Calls.size(), 4u);
    const test::TCall& number = canvas.Calls[1];
    // The number sits left of the centre and a little below it. At scale 20 it starts at (493,
    // 401).
    EXPECT_EQ(number.Op, "TextOut(" + std::to_string(500 - t.numberLeft) + "," +
                             std::to_string(400 + t.numberDown) + ",'42')");
    EXPECT_EQ(number.Font, "Times New Roman Cyr");
    EXPECT_EQ(number.FontSize, t.size);
    EXPECT_EQ(number.Brush, 0xC0C0C0);

    // The code sits above the centre and uses a smaller size than the number, for example 9
    // against 10 at scale 20.
    const test::TCall& code = canvas.Calls[2];
    EXPECT_EQ(code.Op, "TextOut(" + std::to_string(500 - t.codeLeft) + "," +
                           std::to_string(400 - t.codeUp) + ",'K')");
    EXPECT_EQ(code.FontSize, t.codeSize);

    // The label is measured and written in the full size, on the background colour.
    const int left = 500 - t.labelLeft;
    // The label's box ends at the figure's top edge, 400 − c. Its right edge is left + 4·size
    // because the recording canvas measures a text as one font size per character, and "Node" has
    // four. At scale 20 that gives 490,366 to 530,380.
    const int top = 400 - t.labelUp;
    const test::TCall& label = canvas.Calls[3];
    EXPECT_EQ(label.Op, "TextRect(" + std::to_string(left) + "," + std::to_string(top) + "," +
                            std::to_string(left + 4 * t.size) + "," + std::to_string(400 - t.c) +
                            "," + std::to_string(left) + "," + std::to_string(top) + ",'Node')");
    EXPECT_EQ(label.FontSize, t.size);
    EXPECT_EQ(label.Brush, 0x00FFFF);

    // The label's background brush is swapped back. The font size is left at the full scaled size,
    // not the smaller code size.
    EXPECT_EQ(canvas.BrushColor(), 0xC0C0C0);
    EXPECT_EQ(canvas.FontSize(), t.size);
}

INSTANTIATE_TEST_SUITE_P(Scales, FigureTexts,
                         testing::Values(TTextCase{2, 1, 0, 0, 1, 1, 1, 1, 3},
                                         TTextCase{10, 4, 0, 2, 4, 5, 4, 5, 17},
                                         TTextCase{20, 7, 1, 5, 8, 10, 9, 10, 34},
                                         TTextCase{30, 10, 2, 8, 12, 15, 14, 15, 51},
                                         TTextCase{40, 14, 2, 10, 16, 20, 18, 20, 68}),
                         [](const testing::TestParamInfo<TTextCase>& info) {
                             return "Scale" + std::to_string(info.param.c);
                         });

// What is drawn besides the figure, by names shown, number and pen mode.
struct TLabelCase {
    // Each case gives the calls expected after the figure, in order. An empty list means the
    // figure is drawn alone.
    bool showNames;
    int number;
    TPenMode mode;
    Ops texts;
};

void PrintTo(const TLabelCase& c, std::ostream* out) {
    *out << (c.showNames ? "names shown" : "names hidden") << ", "
         << (c.number == NoNode ? "bare figure" : "numbered") << ", "
         << (c.mode == TPenMode::Copy ? "copy" : "not-xor");
}

class FigureLabel : public testing::TestWithParam<TLabelCase> {};

// The pen is set to the background colour. In the bare Copy case the figure is then drawn in the
// background colour, which the label table marks as erasing.
TEST_P(FigureLabel, TextsAndLabelBox) {
    const TLabelCase t = GetParam();
    TSettings settings;
    settings.ShowNames = t.showNames ? FlagOn : FlagOff;
    settings.BackGround = 0x00FFFF;
    TRecordingCanvas canvas;
    canvas.SetPenMode(t.mode);
    canvas.SetPenColor(0x00FFFF);
    canvas.SetBrushColor(0xC0C0C0);
    DrawFigure(canvas, settings, 100, 100, t.number, ItemKind::Q, "Bank");

    Ops ops = canvas.Ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front(), "Rectangle(80,80,120,120)");
    EXPECT_EQ(Ops(ops.begin() + 1, ops.end()), t.texts);
    // TextOut calls must use the canvas's own brush. Every other call after the figure, such as
    // the label box or the erasing rectangle, must use the background colour.
    for (std::size_t i = 1; i < canvas.Calls.size(); ++i)
        EXPECT_EQ(canvas.Calls[i].Brush, canvas.Calls[i].Name == "TextOut" ? 0xC0C0C0 : 0x00FFFF);
    EXPECT_EQ(canvas.BrushColor(), 0xC0C0C0);
    EXPECT_EQ(canvas.PenMode(), t.mode);
}

// A bare figure never gets a number or code. With names shown in Copy mode it covers the label's
// box, 90,66 to 130,80, with a plain rectangle. In NotXor it draws nothing more.
INSTANTIATE_TEST_SUITE_P(
    Cases, FigureLabel,
    testing::Values(TLabelCase{true,
                               7,
                               TPenMode::Copy,
                               {"TextOut(93,101,'7')", "TextOut(95,92,'Q')",
                                "TextRect(90,66,130,80,90,66,'Bank')"}},
                    TLabelCase{
                        false, 7, TPenMode::Copy, {"TextOut(93,101,'7')", "TextOut(95,92,'Q')"}},
                    // Erasing a node in the background colour wipes its label out with a plain box.
                    TLabelCase{true, NoNode, TPenMode::Copy, {"Rectangle(90,66,130,80)"}},
                    TLabelCase{false, NoNode, TPenMode::Copy, {}},
                    TLabelCase{true, NoNode, TPenMode::NotXor, {}},
                    TLabelCase{false, NoNode, TPenMode::NotXor, {}}),
    [](const testing::TestParamInfo<TLabelCase>& info) {
        // The three flags give a distinct name to each of the six cases.
        const TLabelCase& c = info.param;
        return std::string(c.showNames ? "Names" : "NoNames") +
               (c.number == NoNode ? "Bare" : "Numbered") +
               (c.mode == TPenMode::Copy ? "Copy" : "NotXor");
    });

// Skipping a figure that lies wholly outside the visible part changes nothing that shows,
// and a figure far away costs no drawing at all.
TEST(FigureCulling, SkipsOnlyWhatCannotShow) {
    // Names must be shown so the label widens what a figure can cover.
    TSettings settings;
    settings.ShowNames = FlagOn;
    const std::string name(30, 'W'); // 300 pixels wide at the recording canvas's size 10
    const TRect visible{1000, 1000, 1500, 1500};
    int skipped = 0;
    // The grid's odd steps of 13 and 9 place centres at many offsets across the edges of the
    // visible rectangle.
    for (int x = 500; x <= 1700; x += 13)
        for (int y = 800; y <= 1700; y += 9) {
            TRecordingCanvas all;
            DrawFigure(all, settings, x, y, 5, ItemKind::Q, name);
            TRecordingCanvas culled;
            culled.Visible = visible;
            DrawFigure(culled, settings, x, y, 5, ItemKind::Q, name);
            // Whenever any call of the full drawing shows in the visible rectangle, the culled
            // canvas must record the very same calls. A figure is skipped as a whole or drawn as a
            // whole.
            const auto showing = test::OpsShowingIn(all.Calls, visible);
            if (!showing.empty()) {
                ASSERT_EQ(culled.Ops(), all.Ops()) << x << "," << y;
            }
            // Counts the centres where the culled canvas drew nothing. At least one skip proves
            // culling happens at all.
            skipped += culled.Calls.empty() ? 1 : 0;
        }
    EXPECT_GT(skipped, 0);
    TRecordingCanvas far;
    far.Visible = visible;
    // Each figure here misses the rectangle, label included. The label of the node at x 600 runs
    // from 590 to 890, which is 110 short of the left edge at 1000. The node at y 900 has its
    // label box at 866 to 880 and its figure at 880 to 920, all above 1000.
    DrawFigure(far, settings, 1250, 1800, 5, ItemKind::Q, name);
    DrawFigure(far, settings, 600, 1250, 5, ItemKind::Q, name);
    DrawFigure(far, settings, 1600, 1250, 5, ItemKind::Q, name);
    DrawFigure(far, settings, 1250, 900, 5, ItemKind::Q, name);
    EXPECT_TRUE(far.Calls.empty());
}

} // namespace
} // namespace korvald
