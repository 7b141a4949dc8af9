/*
 * Builds the display command: the options fill a core::TDisplayConfig, the LINE arguments and that
 * config go to core::PlanDisplay, and the resulting plan is printed as a dot preview, a C command
 * stream or Arduino calls. PlanDisplay reports a problem as a TDisplayError value rather than
 * throwing, and FailPlan turns each kind of error into one usage message built from the error's
 * row, column, count and character fields. Every failure goes through FailDisplay, which prefixes
 * "display: ". Options are checked in the order RunDisplay reads them, so the first bad one in
 * that order is the one reported.
 */
#include "cli/Display.h"

#include "cli/Cgram.h"
#include "cli/Help.h"
#include "cli/Messages.h"
#include "cli/Options.h"

#include "core/DisplayDots.h"
#include "core/DisplayPlan.h"
#include "core/DisplayStream.h"
#include "core/HexByte.h"
#include "core/UnseenCharacter.h"
#include "core/Utf8.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace cli {

namespace {

constexpr std::string_view Command = "display";

// Never returns, as Fail does not, which lets callers use it as the last statement of a path that
// yields a value.
[[noreturn]] void FailDisplay(const std::string& message) {
    Fail(std::string(Command) + ": " + message);
}

// An unseen character such as a tab is named by its number alone, so that a message stays readable
// and on one line.
std::string CharacterName(char32_t character) {
    std::string name = CodePointText(character);
    if (!core::IsUnseen(character)) {
        std::string utf8;
        core::utf8::Append(utf8, character);
        name += " " + Quoted(utf8);
    }
    return name;
}

std::string RomTitle(core::TCharacterRom rom) {
    switch (rom) {
    case core::TCharacterRom::Cyrillic:
        return "the Cyrillic character generator";
    case core::TCharacterRom::A00:
        return "the A00 character generator";
    case core::TCharacterRom::A02:
        return "the A02 character generator";
    }
    // The switch covers each enumerator; this return only gives every path a value.
    return {};
}

std::string RomList() {
    std::string list;
    for (const core::TCharacterRom rom : core::CharacterRoms)
        list += (list.empty() ? "" : ", ") + std::string(core::RomName(rom));
    return list;
}

// Writes two hex digits per address, comma-joined without spaces, the same form --lines takes, so
// a message's default list can be pasted back as an option.
std::string AddressList(std::span<const std::uint8_t> addresses) {
    std::string list;
    for (const std::uint8_t address : addresses)
        list += (list.empty() ? "" : ",") + core::HexByte(address);
    return list;
}

// The address of each line run in run order: what --lines replaces and what the count error quotes
// as the default.
std::vector<std::uint8_t> DefaultAddresses(const core::TDisplayGeometry& geometry) {
    std::vector<std::uint8_t> addresses;
    for (const core::TLineRun& run : geometry.Runs())
        addresses.push_back(run.address);
    return addresses;
}

// ADDR,ADDR...: each in hexadecimal, as the datasheet writes addresses, with
// or without 0x.
std::vector<std::uint8_t> LineAddresses(const std::string& value) {
    std::vector<std::uint8_t> addresses;
    std::size_t start = 0;
    while (true) {
        // Each item ends at the next comma or at the end; npos as the substr length takes the
        // rest.
        const std::size_t comma = value.find(',', start);
        const std::string item =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::string_view digits = item;
        if (digits.starts_with("0x") || digits.starts_with("0X"))
            digits.remove_prefix(2);
        int address = 0;
        // One or two digits keep the value within a byte; an empty item, as from a leading,
        // doubled or trailing comma, fails here.
        bool valid = !digits.empty() && digits.size() <= 2;
        for (const char c : digits) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            valid = valid && digit >= 0;
            // A bad digit still enters the sum, but valid is already false so the value is never
            // kept. For "0x4F": 4*16 + 15 = 79.
            address = address * 16 + digit;
        }
        if (!valid)
            FailDisplay("--lines: " + Quoted(item) +
                        " is no DDRAM address (two hex digits, such as 40 or 0x40)");
        addresses.push_back(static_cast<std::uint8_t>(address));
        if (comma == std::string::npos)
            return addresses;
        start = comma + 1;
    }
}

// C is one code point here, with no combining marks taken along; duplicates and characters the ROM
// shows itself come back later from PlanDisplay as GlyphTwice and GlyphOfShownCharacter.
core::TUserGlyph GlyphOption(const std::string& value) {
    std::size_t position = 0;
    const std::optional<char32_t> character =
        value.empty() ? std::nullopt : core::utf8::DecodeNext(value, position);
    // With "a" alone, position equals the size, the compared substring is empty and not "=", so a
    // missing = fails as well.
    if (!character || value.compare(position, 1, "=") != 0)
        FailDisplay("--glyph " + Quoted(value) + " is not C=ART (one character, =, its drawing)");
    return {*character, GlyphOfArt(Command, "--glyph " + Quoted(value.substr(0, position)),
                                   std::string_view(value).substr(position + 1))};
}

// The rows of each controller of a display with more than one, for messages.
std::string ControllerName(const core::TDisplayGeometry& geometry, int controller) {
    if (geometry.controllers == 1)
        return "the controller";
    int first = 0, last = 0;
    for (const core::TLineRun& run : geometry.Runs())
        if (run.controller == controller) {
            if (first == 0)
                first = run.row + 1;
            last = run.row + 1;
        }
    return "the controller of lines " + std::to_string(first) + "-" + std::to_string(last);
}

// Each case ends in FailDisplay, so none falls through; only TooManyGlyphs breaks out to the list
// built below.
[[noreturn]] void FailPlan(const core::TDisplayError& error, const core::TDisplayConfig& config) {
    using TKind = core::TDisplayError::TKind;
    const core::TDisplayGeometry& geometry = config.geometry;
    const std::string size(geometry.name);
    const std::string where =
        "line " + std::to_string(error.row) + ", column " + std::to_string(error.column) + ", ";
    switch (error.kind) {
    case TKind::TooManyRows:
        FailDisplay(std::to_string(error.count) + " LINEs, more than the " +
                    std::to_string(error.limit) + " of a " + size);
    case TKind::LineAddressCount:
        FailDisplay("--lines gives " + std::to_string(error.count) +
                    (error.count == 1 ? " address" : " addresses") + "; a " + size + " takes " +
                    std::to_string(error.limit) + " (by default " +
                    AddressList(DefaultAddresses(geometry)) + ")");
    // Here error.row is the 1-based position of the address within --lines, which picks the run
    // whose width failed to fit.
    case TKind::LineAddressRange: {
        const int width = geometry.runs[static_cast<std::size_t>(error.row - 1)].width;
        FailDisplay("--lines: address " + std::to_string(error.row) + ", " +
                    core::HexByte(error.address) + ": its " + std::to_string(width) +
                    " cells do not fit in one line of display memory (" +
                    (geometry.oneLineMode ? "00-4F" : "00-27 or 40-67") + ")");
    }
    case TKind::LineAddressOverlap:
        FailDisplay("--lines: addresses " + std::to_string(error.row) + " and " +
                    std::to_string(error.other) + " share cells of display memory");
    case TKind::GlyphTwice:
        FailDisplay("--glyph for " + CharacterName(error.character) + " is given twice");
    case TKind::GlyphOfShownCharacter:
        FailDisplay("--glyph " + CharacterName(error.character) + ": " + RomTitle(config.rom) +
                    " shows this character itself; a glyph is for one it does not");
    case TKind::NotUtf8:
        FailDisplay("LINE " + std::to_string(error.row) + " is not valid UTF-8 (at byte " +
                    std::to_string(error.column) + ")");
    case TKind::MarkComposesIntoNothing:
        FailDisplay(where + CharacterName(error.character) + " with the mark " +
                    CodePointText(error.mark) + ", composes into no character of this display");
    case TKind::NotShown:
        FailDisplay(where + CharacterName(error.character) + ", is not shown by " +
                    RomTitle(config.rom) + " and no --glyph draws it");
    // With count 22 and limit 20 this reads "has 22 characters, 2 more than the 20".
    case TKind::RowTooLong:
        FailDisplay("line " + std::to_string(error.row) + " has " + std::to_string(error.count) +
                    " characters, " + std::to_string(error.count - error.limit) +
                    " more than the " + std::to_string(error.limit) + " of a " + size + " row");
    case TKind::TooManyGlyphs:
        break;
    }
    // Each glyph without a slot is listed with its line and column, joined by "; ", and its
    // controller is named only when the display has more than one.
    std::string missing;
    for (const core::TUnslotted& unslotted : error.unslotted)
        missing += (missing.empty() ? "" : "; ") + CharacterName(unslotted.character) + " (line " +
                   std::to_string(unslotted.row) + ", column " + std::to_string(unslotted.column) +
                   (geometry.controllers > 1 ? ", " + ControllerName(geometry, unslotted.controller)
                                             : std::string()) +
                   ")";
    // With one controller, ControllerName gives "the controller"; with several, each missing entry
    // already names its own controller.
    FailDisplay(
        "more than 8 glyphs for " +
        (geometry.controllers > 1 ? std::string("one controller") : ControllerName(geometry, 0)) +
        " (CGRAM holds 8): no slot for " + missing);
}

} // namespace

std::string RunDisplay(std::span<const std::string> args) {
    static constexpr std::array<TOptionRule, 5> Rules{{{"--rom", true},
                                                       {"--size", true},
                                                       {"--lines", true},
                                                       {"--glyph", true, true},
                                                       {"--format", true}}};
    const TParsedArgs parsed = ParseArgs(Command, args, Rules);

    core::TDisplayConfig config;
    // An option left out keeps TDisplayConfig's own default.
    if (const auto rom = parsed.Value("--rom")) {
        const auto named = core::RomNamed(*rom);
        if (!named)
            FailDisplay("--rom " + Quoted(*rom) + " is not " + RomList());
        config.rom = *named;
    }
    if (const auto size = parsed.Value("--size")) {
        const auto geometry = core::GeometryNamed(*size);
        if (!geometry)
            FailDisplay("--size " + Quoted(*size) + " is not one of " + GeometryList());
        config.geometry = *geometry;
    }
    // Only the syntax is checked here; the count, range and overlap against the chosen size come
    // back from PlanDisplay.
    if (const auto lines = parsed.Value("--lines"))
        config.lineAddresses = LineAddresses(*lines);
    for (const std::string& value : parsed.Values("--glyph"))
        config.glyphs.push_back(GlyphOption(value));
    const std::string format = parsed.Value("--format").value_or("preview");
    if (format != "preview" && format != "c" && format != "arduino")
        FailDisplay("--format " + Quoted(format) + " is not preview, c or arduino");
    // An empty-string argument still counts, so display "" plans one empty line.
    if (parsed.positionals.empty())
        FailDisplay("missing LINE (one argument a line of the display, \"\" for an empty one)");

    // The result holds either a plan or an error; FailPlan does not return, so the std::get below
    // always finds a plan.
    const auto result = core::PlanDisplay(config, parsed.positionals);
    if (const auto* error = std::get_if<core::TDisplayError>(&result))
        FailPlan(*error, config);
    const core::TDisplayPlan& plan = std::get<core::TDisplayPlan>(result);
    // The format was already checked to be one of three, so anything other than c or arduino is
    // preview, the default.
    if (format == "c")
        return core::CommandStreamC(plan);
    if (format == "arduino")
        return core::ArduinoCalls(plan);
    return core::DotPreview(plan);
}

} // namespace cli
