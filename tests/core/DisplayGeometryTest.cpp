// Where each cell of each common module is in its controller's memory, and
// which line addresses a module can have.

#include "core/DisplayGeometry.h"
#include "core/DisplayPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// Plans no text on the named module; a refused plan fails the check and then makes std::get throw.
core::TDisplayPlan BlankPlan(std::string_view geometry) {
    core::TDisplayConfig config;
    config.geometry = *core::GeometryNamed(geometry);
    const auto plan = core::PlanDisplay(config, {});
    EXPECT_TRUE(std::holds_alternative<core::TDisplayPlan>(plan));
    return std::get<core::TDisplayPlan>(plan);
}

} // namespace

// The first and last cell of every row (and of each half of the 16x1), with
// the DDRAM address and the controller the module wires it to.
TEST(DisplayGeometry, PutsEveryRowAtTheModulesAddresses) {
    // Each row gives a cell by row and column with its expected DDRAM address and controller. The
    // 16x1 jumps to 0x40 at its ninth cell where the one-piece goes on at 0x08; the third and
    // fourth rows of the 16x4 and 20x4 continue the two memory lines past their visible columns
    // (0x10, 0x14, 0x50, 0x54); on the 40x4 the second controller takes rows 2 and 3 and starts
    // again at 0x00 and 0x40.
    struct Row {
        const char* geometry;
        int row, column;
        int address, controller;
    } const rows[] = {
        {"8x1", 0, 0, 0x00, 0},
        {"8x1", 0, 7, 0x07, 0},
        {"8x2", 0, 7, 0x07, 0},
        {"8x2", 1, 0, 0x40, 0},
        {"8x2", 1, 7, 0x47, 0},
        {"16x1", 0, 0, 0x00, 0},
        {"16x1", 0, 7, 0x07, 0},
        {"16x1", 0, 8, 0x40, 0},
        {"16x1", 0, 15, 0x47, 0},
        {"16x1-one-piece", 0, 8, 0x08, 0},
        {"16x1-one-piece", 0, 15, 0x0F, 0},
        {"16x2", 0, 15, 0x0F, 0},
        {"16x2", 1, 0, 0x40, 0},
        {"16x2", 1, 15, 0x4F, 0},
        {"16x4", 1, 15, 0x4F, 0},
        {"16x4", 2, 0, 0x10, 0},
        {"16x4", 2, 15, 0x1F, 0},
        {"16x4", 3, 0, 0x50, 0},
        {"16x4", 3, 15, 0x5F, 0},
        {"20x2", 0, 19, 0x13, 0},
        {"20x2", 1, 19, 0x53, 0},
        {"20x4", 0, 19, 0x13, 0},
        {"20x4", 1, 19, 0x53, 0},
        {"20x4", 2, 0, 0x14, 0},
        {"20x4", 2, 19, 0x27, 0},
        {"20x4", 3, 0, 0x54, 0},
        {"20x4", 3, 19, 0x67, 0},
        {"24x2", 0, 23, 0x17, 0},
        {"24x2", 1, 23, 0x57, 0},
        {"40x2", 0, 39, 0x27, 0},
        {"40x2", 1, 0, 0x40, 0},
        {"40x2", 1, 39, 0x67, 0},
        {"40x4", 0, 0, 0x00, 0},
        {"40x4", 1, 39, 0x67, 0},
        {"40x4", 2, 0, 0x00, 1},
        {"40x4", 2, 39, 0x27, 1},
        {"40x4", 3, 0, 0x40, 1},
        {"40x4", 3, 39, 0x67, 1},
    };
    for (const Row& row : rows) {
        const core::TDisplayPlan plan = BlankPlan(row.geometry);
        const core::TDisplayCell& cell = plan.Cell(row.row, row.column);
        EXPECT_EQ(cell.address, row.address)
            << row.geometry << " row " << row.row << " column " << row.column;
        EXPECT_EQ(cell.controller, row.controller) << row.geometry << " row " << row.row;
        // A plan of no text leaves every cell an unwritten space, code 0x20.
        EXPECT_EQ(cell.code, 0x20);
        EXPECT_FALSE(cell.written);
    }
}

TEST(DisplayGeometry, OffersTheElevenCommonModules) {
    const char* names[] = {"8x1",  "8x2",  "16x1", "16x1-one-piece", "16x2", "16x4",
                           "20x2", "20x4", "24x2", "40x2",           "40x4"};
    ASSERT_EQ(core::DisplayGeometries.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(core::DisplayGeometries[i].name, names[i]);
        const auto geometry = core::GeometryNamed(names[i]);
        ASSERT_TRUE(geometry);
        int cells = 0;
        // The runs of each module cover exactly its cells: their widths add up to columns * rows.
        for (const core::TLineRun& run : geometry->Runs())
            cells += run.width;
        EXPECT_EQ(cells, geometry->columns * geometry->rows) << names[i];
    }
    // Names match exactly, so a capital X finds nothing.
    EXPECT_FALSE(core::GeometryNamed("16X2"));
    EXPECT_EQ(core::DisplayGeometries[core::DefaultGeometryIndex].name, "16x2");
}

// A run stays within one line of the controller's memory.
TEST(DisplayGeometry, TakesALineAddressOnlyWhereTheRunFitsInOneMemoryLine) {
    const core::TDisplayGeometry twoLine = *core::GeometryNamed("16x2");
    const core::TDisplayGeometry oneLine = *core::GeometryNamed("16x1-one-piece");
    struct Row {
        const core::TDisplayGeometry& geometry;
        int address, width;
        bool fits;
    } const rows[] = {
        {twoLine, 0x00, 16, true},  {twoLine, 0x18, 16, true}, {twoLine, 0x19, 16, false},
        {twoLine, 0x40, 16, true},  {twoLine, 0x58, 16, true}, {twoLine, 0x59, 16, false},
        {twoLine, 0x30, 1, false},  {twoLine, 0x27, 1, true},  {twoLine, 0x68, 1, false},
        {twoLine, 0x80, 1, false},  {oneLine, 0x00, 16, true}, {oneLine, 0x40, 16, true},
        {oneLine, 0x41, 16, false}, {oneLine, 0x4F, 1, true},  {oneLine, 0x50, 1, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(core::RunFits(row.geometry, static_cast<std::uint8_t>(row.address), row.width),
                  row.fits)
            << row.geometry.name << " at " << std::hex << row.address << " width " << std::dec
            << row.width;
}
