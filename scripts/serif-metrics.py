#!/usr/bin/env python3
"""Writes editor/serif_metrics_table.cpp: the advance widths and kerning pairs of the level's
serif font for the Windows-1251 characters, read from Liberation Serif, which carries the metrics
of Times New Roman.
    python3 scripts/serif-metrics.py [FONT.ttf] > editor/serif_metrics_table.cpp
    clang-format-14 -i editor/serif_metrics_table.cpp
"""
import struct
import sys
import unicodedata

DEFAULT_FONT = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"


class Font:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = file.read()
        count = self.u16(4)
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("ascii")] = offset
        head = self.tables["head"]
        self.units_per_em = self.u16(head + 18)
        hhea = self.tables["hhea"]
        self.ascender = self.s16(hhea + 4)
        self.descender = -self.s16(hhea + 6)
        self.metrics_count = self.u16(hhea + 34)
        self.read_cmap()
        self.read_kern()

    def u16(self, at):
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def s16(self, at):
        return struct.unpack(">h", self.data[at:at + 2])[0]

    def advance(self, glyph):
        return self.u16(self.tables["hmtx"] + 4 * min(glyph, self.metrics_count - 1))

    def read_cmap(self):
        cmap = self.tables["cmap"]
        self.segments = None
        for i in range(self.u16(cmap + 2)):
            platform, encoding, offset = struct.unpack(">HHI",
                                                       self.data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            if (platform, encoding) == (3, 1):
                table = cmap + offset
        if self.u16(table) != 4:
            sys.exit("serif-metrics: the font's Unicode map is not of format 4")
        count = self.u16(table + 6) // 2
        ends = table + 14
        starts = ends + 2 * count + 2
        deltas = starts + 2 * count
        ranges = deltas + 2 * count
        self.segments = [(self.u16(starts + 2 * i), self.u16(ends + 2 * i),
                          self.s16(deltas + 2 * i), ranges + 2 * i, self.u16(ranges + 2 * i))
                         for i in range(count)]

    def glyph(self, char):
        code = ord(char)
        for start, end, delta, range_at, range_offset in self.segments:
            if start <= code <= end:
                if range_offset == 0:
                    return (code + delta) & 0xFFFF
                glyph = self.u16(range_at + range_offset + 2 * (code - start))
                return (glyph + delta) & 0xFFFF if glyph else 0
        return 0

    def read_kern(self):
        self.kerning = {}
        kern = self.tables.get("kern")
        if kern is None:
            return
        at = kern + 4
        for _ in range(self.u16(kern + 2)):
            length = self.u16(at + 2)
            if self.u16(at + 4) >> 8 == 0:  # format 0: plain pairs
                for i in range(self.u16(at + 6)):
                    pair = at + 14 + 6 * i
                    self.kerning[(self.u16(pair), self.u16(pair + 2))] = self.s16(pair + 4)
            at += length


def character(byte):
    """The character of a Windows-1251 byte; None for the one byte that has none."""
    try:
        return bytes([byte]).decode("cp1251")
    except UnicodeDecodeError:
        return None


def script(char):
    """Letters of one script are laid out, and kerned, together; other characters join them."""
    if char is None or not char.isalpha():
        return "Common"
    name = unicodedata.name(char, "")
    if name.startswith("CYRILLIC"):
        return "Cyrillic"
    if name.startswith("LATIN"):
        return "Latin"
    return "Common"


def main():
    font = Font(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT)
    glyphs = {}
    rows = []
    for byte in range(256):
        char = character(byte)
        if char is None or byte < 0x20:
            advance = font.advance(0)  # a control character shows as the missing glyph
        elif char == "\u00ad":
            advance = 0  # a soft hyphen shows only where a line breaks
        else:
            glyphs[byte] = font.glyph(char)
            advance = font.advance(glyphs[byte])
        rows.append("{%d, %s}," % (advance, script(char)))
    pairs = []
    for first, left in glyphs.items():
        for second, right in glyphs.items():
            value = font.kerning.get((left, right))
            if value:
                pairs.append("    {0x%02X, 0x%02X, %d}," % (first, second, value))
    print("// Made by scripts/serif-metrics.py from Liberation Serif: do not edit.")
    print('#include "editor/serif_metrics_table.h"')
    print()
    print("namespace korvald {")
    print("namespace {")
    print()
    print("using enum TSerifScript;")
    print()
    print("const TSerifKern Pairs[] = {")
    print("\n".join(pairs))
    print("};")
    print()
    print("} // namespace")
    print()
    print("const int SerifUnitsPerEm = %d;" % font.units_per_em)
    print("const int SerifAscender = %d;" % font.ascender)
    print("const int SerifDescender = %d;" % font.descender)
    print()
    print("const std::array<TSerifGlyph, 256> SerifGlyphs = {{")
    for at in range(0, 256, 16):
        print("    // 0x%02X" % at)
        print("    " + " ".join(rows[at:at + 16]))
    print("}};")
    print()
    print("const std::span<const TSerifKern> SerifKerning(Pairs);")
    print()
    print("} // namespace korvald")


if __name__ == "__main__":
    main()
