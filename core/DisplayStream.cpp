/*
 * Turns a finished TDisplayPlan into what a program sends to the module: raw {rs, byte} streams, a
 * C array per controller, or LiquidCrystal calls. All three start from StreamParts, which splits
 * each controller's output into a CGRAM load per slot followed by a DDRAM write for each run that
 * has text. Each part opens with its own address command. The C and Arduino outputs add a heading
 * naming the geometry and generator, plus a comment per part, and note a controller with no parts
 * as having nothing to send.
 */
#include "core/DisplayStream.h"

#include "core/CSyntax.h"
#include "core/HexByte.h"
#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace core {

namespace {

// A slot's load or a run's text: one source line of the outputs.
struct TStreamPart {
    bool isSlot;
    std::size_t slot;      // if isSlot
    std::size_t runOnChip; // else: the run's index among its controller's runs
    std::uint8_t address;  // the run's start
    // The address command first, then the data bytes, each flagged as command or data for RS.
    std::vector<TStreamByte> bytes;
    std::string what; // for the comment
};

std::string Hex(std::uint8_t value) {
    return "0x" + HexByte(value);
}

// "U+00B0 °": the number always, the character where it is one to print.
std::string CharacterName(char32_t character) {
    std::string name = "U+";
    const std::string digits = HexByte(static_cast<std::uint8_t>(character >> 16)) +
                               HexByte(static_cast<std::uint8_t>(character >> 8)) +
                               HexByte(static_cast<std::uint8_t>(character));
    // The code point's 6 hex digits with leading zeros cut, but at least 4 kept: 0xB0 gives "00B0"
    // and 0x1F600 gives "1F600".
    const std::size_t significant = digits.find_first_not_of('0');
    name += digits.substr(std::min<std::size_t>(significant, 2));
    // C0 and C1 controls and DEL get no printed character after the number.
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    if (!control) {
        name += ' ';
        utf8::Append(name, character);
    }
    return name;
}

std::string RunName(const TDisplayGeometry& geometry, const TLineRun& run, std::uint8_t address) {
    // A full-width run is named by its row alone; a part of a row, as on 16x1, also gets its
    // columns: "row 1, columns 9-16 at 0x40".
    std::string name = "row " + std::to_string(run.row + 1);
    if (run.width != geometry.columns)
        name += ", columns " + std::to_string(run.column + 1) + "-" +
                std::to_string(run.column + run.width);
    return name + " at " + Hex(address);
}

std::vector<std::vector<TStreamPart>> StreamParts(const TDisplayPlan& plan) {
    const TDisplayGeometry& geometry = plan.geometry;
    std::vector<std::vector<TStreamPart>> parts(static_cast<std::size_t>(geometry.controllers));
    for (std::size_t controller = 0; controller < parts.size(); ++controller) {
        const std::vector<TSlot>& slots = plan.slots[controller];
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            TStreamPart part{true, slot, 0, 0, {}, ""};
            // Sets the CGRAM address of the slot's first row: with 8 rows to a glyph, slot 2 gives
            // 0x40 | 16 = 0x50, and the rows then follow as data.
            part.bytes.push_back(
                {false, static_cast<std::uint8_t>(SetCgramAddress | slot * GlyphRowCount)});
            for (const std::uint8_t row : slots[slot].rows)
                part.bytes.push_back({true, row});
            part.what =
                "CGRAM slot " + std::to_string(slot) + ": " + CharacterName(slots[slot].character);
            parts[controller].push_back(std::move(part));
        }
    }
    const std::span<const TLineRun> runs = geometry.Runs();
    // Counts each controller's runs so far; the count is the line number the LiquidCrystal output
    // passes to setCursor.
    std::vector<std::size_t> runsOnChip(parts.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TLineRun& run = runs[r];
        const auto controller = static_cast<std::size_t>(run.controller);
        const std::uint8_t address = plan.lineAddresses[r];
        TStreamPart part{false, 0, runsOnChip[controller]++, address, {}, ""};
        part.bytes.push_back({false, static_cast<std::uint8_t>(SetDdramAddress | address)});
        // Only written cells are sent. A row's written cells are a prefix, so each run's are too,
        // and the bytes land at consecutive addresses from the run's start.
        for (int column = run.column; column < run.column + run.width; ++column)
            if (const TDisplayCell& cell = plan.Cell(run.row, column); cell.written)
                part.bytes.push_back({true, cell.code});
        // A part holding only the address command has no text, so the run is left out.
        if (part.bytes.size() == 1)
            continue;
        part.what = RunName(geometry, run, address);
        parts[controller].push_back(std::move(part));
    }
    return parts;
}

std::string RomTitle(TCharacterRom rom) {
    switch (rom) {
    case TCharacterRom::Cyrillic:
        return "Cyrillic";
    case TCharacterRom::A00:
        return "A00";
    case TCharacterRom::A02:
        return "A02";
    }
    // Reached only for a value outside the enumeration, which leaves the title with an empty
    // generator name.
    return {};
}

std::string Title(const TDisplayPlan& plan) {
    return std::string(plan.geometry.name) + ", " + RomTitle(plan.rom) + " character generator";
}

// The rows of a 40x4's controllers, for their names.
std::string ControllerRows(const TDisplayGeometry& geometry, std::size_t controller) {
    // first stays 0 until a run of the controller is found, which works because rows counted from
    // 1 are never 0; on 40x4, controller 1 gives "rows 3-4".
    int first = 0, last = 0;
    for (const TLineRun& run : geometry.Runs())
        if (static_cast<std::size_t>(run.controller) == controller) {
            if (first == 0)
                first = run.row + 1;
            last = run.row + 1;
        }
    return "rows " + std::to_string(first) + "-" + std::to_string(last);
}

} // namespace

std::vector<std::vector<TStreamByte>> CommandStreams(const TDisplayPlan& plan) {
    std::vector<std::vector<TStreamByte>> streams;
    // Concatenates the parts in StreamParts order, so each controller's slots are loaded before
    // its text is written.
    for (const std::vector<TStreamPart>& parts : StreamParts(plan)) {
        std::vector<TStreamByte>& stream = streams.emplace_back();
        for (const TStreamPart& part : parts)
            stream.insert(stream.end(), part.bytes.begin(), part.bytes.end());
    }
    return streams;
}

std::string CommandStreamC(const TDisplayPlan& plan) {
    const auto parts = StreamParts(plan);
    // Two controllers means a 40x4; the array names and per-controller comments are then tagged
    // with the enable line.
    const bool two = parts.size() > 1;
    std::string c =
        "/* " + Title(plan) +
        ": send after the display's initialisation, pair by pair in order.\n"
        "   Each pair is {rs, byte}: rs 0 for a command (RS low), 1 for data (RS high).\n"
        "   Cells with no text are not sent: a cleared display holds spaces there. */\n";
    for (std::size_t controller = 0; controller < parts.size(); ++controller) {
        // Appended piece by piece: GCC 12 takes "literal" + std::to_string(n)
        // for an overlapping copy (-Wrestrict) when it inlines it.
        const std::string number = std::to_string(controller + 1);
        std::string name = "display_stream";
        std::string whose;
        if (two) {
            name.append("_e").append(number);
            whose.append("the controller on enable line E")
                .append(number)
                .append(" (")
                .append(ControllerRows(plan.geometry, controller))
                .append(")");
        }
        if (parts[controller].empty()) {
            c += "/* " + whose + ": nothing to send */\n";
            continue;
        }
        if (two)
            c += "/* " + whose + " */\n";
        c += "static const unsigned char " + name + "[][2] = {\n";
        for (const TStreamPart& part : parts[controller]) {
            c += "    ";
            for (const TStreamByte& byte : part.bytes)
                c += std::string("{") + (byte.data ? "1" : "0") + ", " + Hex(byte.value) + "}, ";
            c += "/* " + part.what + " */\n";
        }
        c += "};\n";
    }
    return c;
}

std::string ArduinoCalls(const TDisplayPlan& plan) {
    const TDisplayGeometry& geometry = plan.geometry;
    const auto parts = StreamParts(plan);
    const bool two = parts.size() > 1;
    std::string calls = "// " + Title(plan) + ", for the LiquidCrystal library";
    // With one controller the heading stays open, and the begin call added below completes it, so
    // that begin text lies inside the comment line.
    calls += two ? ": lcd1 on enable line E1 (rows 1-2), lcd2 on E2 (rows 3-4),\n// in setup() "
                   "after lcd1.begin(40, 2) and lcd2.begin(40, 2)\n"
                 : ", in setup() after ";
    const std::span<const TLineRun> runs = geometry.Runs();
    for (std::size_t controller = 0; controller < parts.size(); ++controller) {
        const std::string object = two ? "lcd" + std::to_string(controller + 1) : "lcd";
        // begin(columns, lines) sets the lines' addresses to 00, 40, columns, 40 + columns.
        std::vector<std::uint8_t> addresses;
        for (std::size_t r = 0; r < runs.size(); ++r)
            if (static_cast<std::size_t>(runs[r].controller) == controller)
                addresses.push_back(plan.lineAddresses[r]);
        if (!two)
            calls += object + ".begin(" + std::to_string(geometry.columns) + ", " +
                     std::to_string(addresses.size()) + ")\n";
        // The addresses begin(columns, ...) gives each line, compared only for as many lines as
        // this controller has runs. On 20x4 the defaults 00, 40, 14, 54 match, so no setRowOffsets
        // call is written.
        const std::array<int, 4> beginOffsets{0x00, 0x40, geometry.columns,
                                              0x40 + geometry.columns};
        bool ownOffsets = false;
        for (std::size_t line = 0; line < addresses.size(); ++line)
            ownOffsets = ownOffsets || addresses[line] != beginOffsets[line];
        if (parts[controller].empty()) {
            calls += "// " + object + ": nothing to send\n";
            continue;
        }
        // setRowOffsets takes four offsets, and lines this controller does not use keep begin's
        // values: 20x4 with its third run moved to 10 writes 0x00, 0x40, 0x10, 0x54.
        if (ownOffsets) {
            calls += object + ".setRowOffsets(";
            for (std::size_t line = 0; line < beginOffsets.size(); ++line)
                calls +=
                    (line == 0 ? "" : ", ") +
                    Hex(line < addresses.size() ? addresses[line]
                                                : static_cast<std::uint8_t>(beginOffsets[line]));
            calls += ");\n";
        }
        const std::string glyphPrefix = two ? object + "Glyph" : "glyph";
        for (const TStreamPart& part : parts[controller]) {
            if (part.isSlot) {
                const std::string array = glyphPrefix + std::to_string(part.slot);
                const TSlot& slot = plan.slots[controller][part.slot];
                calls += "byte " + array + "[8] = " + GlyphInitialiser(slot.rows) + "; // " +
                         CharacterName(slot.character) + "\n";
                calls +=
                    object + ".createChar(" + std::to_string(part.slot) + ", " + array + ");\n";
                continue;
            }
            // bytes[0] is the DDRAM address command, which setCursor replaces; the remaining data
            // bytes become the printed string, and slot codes 08..0F never put a zero byte in it.
            std::string codes;
            for (std::size_t i = 1; i < part.bytes.size(); ++i)
                codes.push_back(static_cast<char>(part.bytes[i].value));
            calls += object + ".setCursor(0, " + std::to_string(part.runOnChip) + "); // " +
                     part.what + "\n";
            calls += object + ".print(" + CStringLiteral(codes) + ");\n";
        }
    }
    return calls;
}

} // namespace core
