/*
 * Checks DrawPixelLine on a plain 32-bit pixel image: which pixels a thin line inks, that a line
 * cut to the buffer inks the same pixels as the whole line, that NotXor inverts and then restores,
 * how thick lines are laid, and that over-long lines are refused. TImage owns the pixels, hands
 * DrawPixelLine a buffer over them and reads the result back as the list of non-white points.
 */
#include "editor/pixel_line.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace korvald {
namespace {

// Inked treats any pixel other than White as drawn, so the ink colour must differ from it.
constexpr std::uint32_t White = 0xFFFFFFFF;
constexpr std::uint32_t Ink = 0xFF102030;

struct TImage {
    int Width;
    int Height;
    std::vector<std::uint32_t> Pixels;

    TImage(int width, int height, std::uint32_t fill = White)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}
    TPixelBuffer Buffer() { return {Pixels.data(), Width, Width, Height}; }
    // Row-major: pixel (x,y) sits at y * Width + x.
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    // Row by row.
    std::vector<TPoint> Inked() const {
        // Ordered by y and then x, so the expected lists below are written in that order.
        std::vector<TPoint> points;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (At(x, y) != White)
                    points.push_back({x, y});
        return points;
    }
};

// Draws into a fresh 20 by 20 white image and requires that the line be accepted.
std::vector<TPoint> Line(TPoint from, TPoint to) {
    TImage image(20, 20);
    EXPECT_TRUE(DrawPixelLine(image.Buffer(), from, to, Ink, TPenMode::Copy));
    return image.Inked();
}

TEST(PixelLine, NearestPixelsWithoutTheLastOne) {
    // (0,0) to (5,2) inks five pixels, x 0 to 4, and leaves out the end (5,2).
    EXPECT_EQ(Line({0, 0}, {5, 2}), (std::vector<TPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    // Half-way steps go away from the start, whichever way the line runs.
    EXPECT_EQ(Line({0, 0}, {4, 2}), (std::vector<TPoint>{{0, 0}, {1, 1}, {2, 1}, {3, 2}}));
    // Run backwards, the half-way points at x 3 and 1 now round to y 1 and 0, and (0,0) becomes
    // the end that is left out.
    EXPECT_EQ(Line({4, 2}, {0, 0}), (std::vector<TPoint>{{1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(Line({3, 9}, {3, 5}), (std::vector<TPoint>{{3, 6}, {3, 7}, {3, 8}, {3, 9}}));
    EXPECT_EQ(Line({2, 2}, {5, 5}), (std::vector<TPoint>{{2, 2}, {3, 3}, {4, 4}}));
    // A line of zero length inks nothing but is still accepted.
    EXPECT_TRUE(Line({7, 7}, {7, 7}).empty());
}

// However much of a line lies outside the buffer, the pixels inside are those of the whole line.
TEST(PixelLine, CuttingToTheBufferKeepsThePixels) {
    constexpr int Margin = 300;
    // The fixed seed makes the 300 random lines the same on every run.
    std::mt19937 random(7);
    // Ends range from -299 to 358, so once shifted by the margin of 300 they fall between 1 and
    // 658, inside the 660-pixel whole image, which therefore draws each line uncut.
    std::uniform_int_distribution<int> coordinate(-Margin + 1, 60 + Margin - 2);
    for (int n = 0; n < 300; ++n) {
        const TPoint from{coordinate(random), coordinate(random)};
        const TPoint to{coordinate(random), coordinate(random)};
        TImage whole(60 + 2 * Margin, 60 + 2 * Margin);
        DrawPixelLine(whole.Buffer(), {from.x + Margin, from.y + Margin},
                      {to.x + Margin, to.y + Margin}, Ink, TPenMode::Copy);
        // The part image is the whole image's window at (300,300), 60 wide and 50 high.
        TImage part(60, 50);
        DrawPixelLine(part.Buffer(), from, to, Ink, TPenMode::Copy);
        for (int y = 0; y < part.Height; ++y)
            for (int x = 0; x < part.Width; ++x)
                ASSERT_EQ(part.At(x, y), whole.At(x + Margin, y + Margin))
                    << from.x << "," << from.y << " -> " << to.x << "," << to.y;
    }
}

TEST(PixelLine, NotXorInvertsAndTwiceRestores) {
    TImage image(30, 30, 0xFF808080);
    const TPixelBuffer buffer = image.Buffer();
    DrawPixelLine(buffer, {0, 0}, {29, 13}, 0xFF000000, TPenMode::NotXor);
    // Each pixel becomes the complement of pixel XOR pen: 0xFF808080 with pen 0xFF000000 turns
    // into 0xFF7F7F7F, and the end pixel (29,13) is left as it was.
    EXPECT_EQ(image.At(0, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(image.At(29, 13), 0xFF808080u);
    DrawPixelLine(buffer, {0, 0}, {29, 13}, 0xFF000000, TPenMode::NotXor);
    // After the second pass no pixel is white, and each one is back to grey.
    EXPECT_EQ(image.Inked().size(), 30u * 30u);
    for (std::uint32_t pixel : image.Pixels)
        ASSERT_EQ(pixel, 0xFF808080u);
}

// A thick line is the thin one repeated across its longer axis, each pixel drawn once, so one
// NotXor drawing shows every pixel and the second takes them all away; at the 32-bit edge the
// copies go on beyond it rather than wrapping round.
TEST(PixelLine, ThickLinesLieSideBySide) {
    EXPECT_EQ(
        [] {
            TImage image(20, 20);
            // Width 2 adds a copy one row down: the thin pixels (0,0), (1,0), (2,1), (3,1), (4,2),
            // plus the same pixels at y + 1.
            DrawPixelLine(image.Buffer(), {0, 0}, {5, 2}, Ink, TPenMode::Copy, 2);
            return image.Inked();
        }(),
        (std::vector<TPoint>{
            {0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {4, 2}, {4, 3}}));
    EXPECT_EQ(
        [] {
            TImage image(20, 20);
            // The vertical line from y 9 to 6 inks y 9, 8 and 7, laid three wide at x 3, 4 and 5.
            DrawPixelLine(image.Buffer(), {3, 9}, {3, 6}, Ink, TPenMode::Copy, 3);
            return image.Inked();
        }(),
        (std::vector<TPoint>{
            {3, 7}, {4, 7}, {5, 7}, {3, 8}, {4, 8}, {5, 8}, {3, 9}, {4, 9}, {5, 9}}));
    TImage image(40, 40, 0xFF808080);
    DrawPixelLine(image.Buffer(), {2, 3}, {31, 20}, 0xFF000000, TPenMode::NotXor, 2);
    std::size_t shown = 0;
    for (std::uint32_t pixel : image.Pixels)
        shown += pixel == 0xFF7F7F7Fu;
    // 29 steps along x, each drawn twice across, give 58 inverted pixels; a pixel hit twice would
    // be restored and missing from the count.
    EXPECT_EQ(shown, 29u * 2u);
    DrawPixelLine(image.Buffer(), {2, 3}, {31, 20}, 0xFF000000, TPenMode::NotXor, 2);
    for (std::uint32_t pixel : image.Pixels)
        ASSERT_EQ(pixel, 0xFF808080u);
    TImage edge(10, 10);
    const int top = std::numeric_limits<int>::max();
    // Neither the line at y = INT_MAX nor its copy lies in the 10 by 10 image, so nothing may be
    // inked there, and the call still reports success.
    EXPECT_TRUE(DrawPixelLine(edge.Buffer(), {top - 5, top}, {top, top}, Ink, TPenMode::Copy, 2));
    EXPECT_TRUE(edge.Inked().empty());
}

TEST(PixelLine, RefusesLinesTooLongForExactSteps) {
    TImage image(10, 10);
    // A line spanning 2^30 + 5 pixels is refused and draws nothing, while 2^29 + 5 is accepted and
    // inks the five pixels at x 0 to 4 on row 5.
    EXPECT_FALSE(DrawPixelLine(image.Buffer(), {-(1 << 30), 5}, {5, 5}, Ink, TPenMode::Copy));
    EXPECT_TRUE(image.Inked().empty());
    EXPECT_TRUE(DrawPixelLine(image.Buffer(), {-(1 << 29), 5}, {5, 5}, Ink, TPenMode::Copy));
    EXPECT_EQ(image.Inked().size(), 5u);
}

} // namespace
} // namespace korvald
