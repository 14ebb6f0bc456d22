#include "base/cp1251.h"
#include "editor/figures.h"
#include "editor/level_picture.h"
#include "editor/serif_metrics.h"
#include "editor/svg_canvas.h"
#include "generator/model_builder.h"
#include "recording_canvas.h"
#include "support/xml_tree.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace korvald {
namespace {

using test::TCall;
using test::TXmlElement;

std::string Hex(TColor colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return text;
}

std::vector<TXmlElement> Parse(const std::string& svg) {
    std::string error;
    const auto elements = test::ParseXml(svg, &error);
    EXPECT_TRUE(elements) << error << '\n' << svg;
    return elements.value_or(std::vector<TXmlElement>{});
}

// The points of a polygon or polyline, as numbers.
std::vector<double> PointValues(const std::string& points) {
    std::vector<double> values;
    std::string number;
    for (const char c : points + ' ') {
        if (c == ' ' || c == ',') {
            values.push_back(std::stod(number));
            number.clear();
        } else {
            number += c;
        }
    }
    return values;
}

// Checks that the elements from `at` on are what one recorded call writes, and moves past them.
void ExpectCall(const TCall& call, const std::vector<TXmlElement>& elements, std::size_t& at) {
    SCOPED_TRACE(call.Op);
    const auto next = [&](const std::string& name) -> const TXmlElement& {
        EXPECT_LT(at, elements.size());
        const TXmlElement& element = elements.at(at++);
        EXPECT_EQ(element.Name, name);
        return element;
    };
    const std::vector<int>& a = call.Args;
    // Shape outlines run through the centres of their edge pixels.
    const auto centre = [](int pixel) { return pixel + 0.5; };
    if (call.Name == "Rectangle") {
        const TXmlElement& rect = next("rect");
        EXPECT_EQ(rect.Number("x"), centre(a[0]));
        EXPECT_EQ(rect.Number("y"), centre(a[1]));
        EXPECT_EQ(rect.Number("width"), a[2] - a[0] - 1);
        EXPECT_EQ(rect.Number("height"), a[3] - a[1] - 1);
        EXPECT_EQ(rect.Attributes.at("fill"), Hex(call.Brush));
        EXPECT_EQ(rect.Attributes.at("stroke"), Hex(call.Pen));
    } else if (call.Name == "Ellipse") {
        const TXmlElement& ellipse = next("ellipse");
        EXPECT_EQ(ellipse.Number("cx"), (a[0] + a[2]) / 2.0);
        EXPECT_EQ(ellipse.Number("cy"), (a[1] + a[3]) / 2.0);
        EXPECT_EQ(ellipse.Number("rx"), (a[2] - a[0] - 1) / 2.0);
        EXPECT_EQ(ellipse.Number("ry"), (a[3] - a[1] - 1) / 2.0);
        EXPECT_EQ(ellipse.Attributes.at("fill"), Hex(call.Brush));
    } else if (call.Name == "Polygon" || call.Name == "Polyline") {
        const TXmlElement& shape = next(call.Name == "Polygon" ? "polygon" : "polyline");
        std::vector<double> expected;
        for (const int value : a)
            expected.push_back(centre(value));
        EXPECT_EQ(PointValues(shape.Attributes.at("points")), expected);
        EXPECT_EQ(shape.Attributes.at("fill"),
                  call.Name == "Polygon" ? Hex(call.Brush) : std::string("none"));
    } else if (call.Name == "Line") {
        const TXmlElement& line = next("line");
        EXPECT_EQ(line.Number("x1"), centre(a[0]));
        EXPECT_EQ(line.Number("y1"), centre(a[1]));
        EXPECT_EQ(line.Number("x2"), centre(a[2]));
        EXPECT_EQ(line.Number("y2"), centre(a[3]));
        EXPECT_EQ(line.Attributes.at("stroke"), Hex(call.Pen));
    } else {
        // A text stands on a box of the brush colour, its clip for TextRect (whose width the
        // canvas measured, as the recording measured its own).
        const bool clipped = call.Name == "TextRect";
        const TXmlElement& box = next("rect");
        EXPECT_EQ(box.Number("x"), a[0]);
        EXPECT_EQ(box.Number("y"), a[1]);
        if (clipped) {
            EXPECT_EQ(box.Number("height"), a[3] - a[1]);
        }
        EXPECT_EQ(box.Attributes.at("fill"), Hex(call.Brush));
        const TXmlElement& text = next("text");
        const int pixels = FontPixels(call.FontSize);
        EXPECT_EQ(text.Number("x"), clipped ? a[4] : a[0]);
        EXPECT_EQ(text.Number("y"), (clipped ? a[5] : a[1]) + SerifAscent(pixels));
        EXPECT_EQ(text.Attributes.at("font-size"), std::to_string(pixels));
        // Nothing a viewer may ignore cuts the text or fits it to a width: the text itself is
        // what shows, and a label is as wide as its name, so the name is written whole.
        EXPECT_FALSE(text.Attributes.contains("textLength"));
        EXPECT_FALSE(text.Attributes.contains("clip-path"));
        EXPECT_EQ(text.Text, Cp1251ToUtf8(call.Text));
    }
}

struct TFigureCase {
    ItemKind Kind;
    int Scale;
    bool Names;
    bool Selected;
};

class SvgFigureTest : public testing::TestWithParam<TFigureCase> {};

// The picture holds, in order, one element group for every call the figure makes, with the
// recorded coordinates, colours and texts.
TEST_P(SvgFigureTest, WritesEveryCallOfTheFigureAsItsElements) {
    const TFigureCase& figure = GetParam();
    TSettings settings;
    settings.Scale = figure.Scale;
    settings.ShowNames = figure.Names ? FlagOn : FlagOff;
    const std::string name = test::W("Касса <1> & \"2\"");
    const auto draw = [&](TCanvas& canvas) {
        canvas.SetBrushColor(figure.Selected ? FuchsiaColor : settings.ForeGround);
        canvas.SetPenColor(figure.Selected ? MaroonColor : BlackColor);
        DrawFigure(canvas, settings, 300, 200, 17, figure.Kind, name);
    };
    test::TRecordingCanvas recording;
    draw(recording);
    TSvgCanvas svg;
    draw(svg);

    const std::vector<TXmlElement> elements = Parse(svg.Document({0, 0, 600, 400}));
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].Name, "svg");
    std::size_t at = 1;
    for (const TCall& call : recording.Calls)
        ExpectCall(call, elements, at);
    EXPECT_EQ(at, elements.size());
    EXPECT_EQ(test::Elements(elements, "text").size(), figure.Names ? 3U : 2U);
}

std::vector<TFigureCase> FigureCases() {
    std::vector<TFigureCase> cases;
    for (const ItemKind kind : {ItemKind::Q, ItemKind::DEL, ItemKind::K, ItemKind::AG, ItemKind::S,
                                ItemKind::PAY, ItemKind::P})
        for (const int scale : {2, 20, 40})
            for (const bool names : {false, true})
                cases.push_back({kind, scale, names, scale == 40});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Figures, SvgFigureTest, testing::ValuesIn(FigureCases()));

TEST(SvgCanvasTest, DocumentShowsTheBoxAndEscapesTexts) {
    TSvgCanvas svg;
    svg.SetFont(FigureFontName, 10);
    svg.TextOut(5, 6, test::W("a<b>&\"Очередь\"") + std::string("\x01", 1));
    const std::vector<TXmlElement> elements = Parse(svg.Document({-20, -30, 80, 50}));
    ASSERT_EQ(elements.size(), 3U);
    EXPECT_EQ(elements[0].Attributes.at("viewBox"), "-20 -30 100 80");
    EXPECT_EQ(elements[0].Attributes.at("width"), "100");
    EXPECT_EQ(elements[0].Attributes.at("height"), "80");
    EXPECT_EQ(elements[2].Text, "a<b>&\"Очередь\"\xEF\xBF\xBD");
}

// A text wider than its rectangle is cut in the text written, after the last character that
// fits as the canvas measures it, so that no viewer has to cut it, whatever its font.
TEST(SvgCanvasTest, TextRectCutsTheTextItself) {
    const std::string name = test::W("Кладовщик");
    TSvgCanvas measure;
    measure.SetFont(FigureFontName, 10);
    const int whole = measure.TextWidth(name);
    const int four = measure.TextWidth(name.substr(0, 4));
    const struct {
        int Right;
        const char* Shown;
    } cases[] = {
        {10 + whole + 7, "Кладовщик"},
        {10 + whole, "Кладовщик"},
        {10 + whole - 1, "Кладовщи"},
        {10 + four, "Клад"},
        {10 + four - 1, "Кла"},
        {10, ""},
        {4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Right);
        TSvgCanvas svg;
        svg.SetFont(FigureFontName, 10);
        svg.TextRect({10, 20, c.Right, 34}, 10, 20, name);
        const std::vector<TXmlElement> elements = Parse(svg.Document({0, 0, 100, 50}));
        const std::vector<TXmlElement> texts = test::Elements(elements, "text");
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_EQ(texts[0].Text, c.Shown);
        EXPECT_FALSE(texts[0].Attributes.contains("textLength"));
    }
}

// A program in a locale whose decimal point is a comma still writes SVG numbers with a point.
TEST(SvgCanvasTest, NumbersIgnoreTheLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    for (const char* locale : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"})
        found = found || std::setlocale(LC_NUMERIC, locale) != nullptr;
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    TSvgCanvas svg;
    svg.Ellipse(0, 0, 4, 5);
    const std::string document = svg.Document({0, 0, 10, 10});
    std::setlocale(LC_NUMERIC, before.c_str());
    const auto elements = test::ParseXml(document);
    ASSERT_TRUE(elements);
    EXPECT_EQ(test::Elements(*elements, "ellipse").at(0).Attributes.at("rx"), "1.5");
}

// Level 1: Q 1 at (100, 100) linked to S 2 at (300, 200); level 10, opened by P 3, holds AG 4
// at (200, 300), its input, and T 5 at (400, 300), its output.
class LevelPictureTest : public testing::Test {
protected:
    void SetUp() override {
        b.Node(1, ItemKind::Q, "Очередь");
        b.Node(2, ItemKind::S, "Прибор");
        b.Node(3, ItemKind::P, "Процесс");
        b.Node(4, ItemKind::AG, "Вход", 10);
        b.Node(5, ItemKind::T, "Выход", 10);
        b.Model[1].X = 100;
        b.Model[1].Y = 100;
        b.Model[2].X = 300;
        b.Model[2].Y = 200;
        b.Model[3].X = 500;
        b.Model[3].Y = 100;
        b.Model[4].X = 200;
        b.Model[4].Y = 300;
        b.Model[5].X = 400;
        b.Model[5].Y = 300;
        b.Link(1, 2);
        b.Opens(3, 10, 4, 5);
    }

    TRect Box(int level) {
        test::TRecordingCanvas measure;
        return PlanLevelPicture(measure, b.Model, settings, level).Box;
    }

    test::TModelBuilder b;
    TSettings settings;
};

TEST_F(LevelPictureTest, BoxIsTheFiguresAndArrowsWithTheMargin) {
    const auto margin = [](TRect box) {
        return TRect{box.Left - PictureMargin, box.Top - PictureMargin, box.Right + PictureMargin,
                     box.Bottom + PictureMargin};
    };
    // Level 1: the square at 100 and the double square at 500 set the sides, the octagon at
    // (300, 200) the bottom; a vertex covers its own pixel, a rectangle stops before its corner.
    EXPECT_EQ(Box(1), margin({80, 80, 521, 221}));
    // Level 10: the input arrow starts at (10, 10), the output arrow ends level with the right
    // of the figures, each with the bend markers of radius 3 around its corner.
    EXPECT_EQ(Box(10), margin({7, 7, 423, 320}));
    // Twice the scale: twice the positions and the figures, the same margin.
    settings.Scale = 40;
    EXPECT_EQ(Box(1), margin({160, 160, 1041, 441}));
    // The labels start 34 pixels above the centres and run right by the name's width, here the
    // recording canvas's characters times the font size.
    settings.Scale = 20;
    settings.ShowNames = FlagOn;
    const int processWidth = static_cast<int>(test::W("Процесс").size()) * settings.FontSize;
    EXPECT_EQ(Box(1), margin({80, 66, 490 + processWidth, 221}));
}

TEST_F(LevelPictureTest, LevelWithoutNodesIsAnEmptyPictureOfTheMargin) {
    EXPECT_EQ(Box(2), (TRect{-PictureMargin, -PictureMargin, PictureMargin, PictureMargin}));
    const std::vector<TXmlElement> elements = Parse(LevelSvg(b.Model, settings, 2));
    ASSERT_EQ(elements.size(), 2U); // the picture and its background
    EXPECT_EQ(elements[0].Attributes.at("width"), std::to_string(2 * PictureMargin));
}

TEST_F(LevelPictureTest, PictureDrawsTheLevelAsTheWindowDoes) {
    settings.ShowNames = FlagOn;
    for (const int level : {1, 10}) {
        SCOPED_TRACE(level);
        TSvgCanvas measure;
        const TLevelPicture picture = PlanLevelPicture(measure, b.Model, settings, level);
        test::TRecordingCanvas recording;
        DrawLevelPicture(recording, b.Model, settings, picture);
        const std::vector<TXmlElement> elements = Parse(LevelSvg(b.Model, settings, level));
        std::size_t at = 1;
        for (const TCall& call : recording.Calls)
            ExpectCall(call, elements, at);
        EXPECT_EQ(at, elements.size());
    }
}

TEST_F(LevelPictureTest, SameModelGivesTheSameBytes) {
    const std::string first = LevelSvg(b.Model, settings, 10);
    test::TModelBuilder again;
    again.Model = b.Model;
    EXPECT_EQ(LevelSvg(again.Model, settings, 10), first);
}

TEST_F(LevelPictureTest, LevelsThatExist) {
    EXPECT_TRUE(LevelExists(b.Model, 1));
    EXPECT_TRUE(LevelExists(b.Model, 9));   // a top level, even empty
    EXPECT_TRUE(LevelExists(b.Model, 10));  // holds nodes
    EXPECT_FALSE(LevelExists(b.Model, 11)); // nobody opens it
    b.Opens(2, 12);
    b.Model[2].Kind = ItemKind::P;
    EXPECT_TRUE(LevelExists(b.Model, 12)); // opened, empty
}

} // namespace
} // namespace korvald
