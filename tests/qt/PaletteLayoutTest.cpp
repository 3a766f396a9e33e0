// Where the palette shows its slots, its headings and the ring, without a window.
#include "qt/panels/PaletteLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <utility>

namespace zmap {

// Lets GoogleTest print a box as 16,40 18x18 when a check fails. It is found through the namespace
// of its argument, so it has to stay in zmap.
void PrintTo(const PaletteBox& box, std::ostream* out) {
    *out << box.x << "," << box.y << " " << box.width << "x" << box.height;
}

namespace {

TEST(PaletteLayout, TheRingSurroundsTheSelectedSlotsBorderedBox) {
    struct Case {
        int16_t slot;
        PaletteBox plain, bordered, ring;
    };
    // The border adds 2 to each side, and the ring starts 2 further up and left and is 4 larger
    // than the bordered box. For slot 0 that is 16, 18, 22 with the ring at 14,38; the height of
    // slot 45 goes 17, 19, 23.
    for (const Case& c : {
             Case{0, {16, 40, 16, 16}, {16, 40, 18, 18}, {14, 38, 22, 22}},
             Case{9, {64, 64, 16, 16}, {64, 64, 18, 18}, {62, 62, 22, 22}},
             // The one picture that is taller than wide.
             Case{45, {288, 168, 16, 17}, {288, 168, 18, 19}, {286, 166, 22, 23}},
         }) {
        EXPECT_EQ(SlotBox(c.slot, false), c.plain) << c.slot;
        EXPECT_EQ(SlotBox(c.slot, true), c.bordered) << c.slot;
        EXPECT_EQ(RingBox(ToolState{Tool::Build, c.slot}), c.ring) << c.slot;
    }
    // A number outside the slots gives an empty box, whereas the ring gives no box at all.
    EXPECT_EQ(SlotBox(-1, false), (PaletteBox{0, 0, 0, 0}));
    EXPECT_EQ(SlotBox(98, true), (PaletteBox{0, 0, 0, 0}));
    EXPECT_EQ(RingBox(ToolState{Tool::Edit, -1}), std::nullopt) << "nothing selected";
    EXPECT_EQ(RingBox(ToolState{Tool::Build, 56}), std::nullopt) << "a slot without a code";
}

TEST(PaletteLayout, EveryGroupHasOneHeadingAndNoTwoSlotsShareAPlace) {
    std::set<Heading> headings;
    for (const HeadingPlace& place : HeadingPlaces()) {
        // insert reports false for a repeated heading. Together with the count below, each heading
        // occurs exactly once.
        EXPECT_TRUE(headings.insert(place.heading).second);
        // The caption is the group's name as the palette writes it.
        EXPECT_EQ(place.caption, std::string(HeadingName(place.heading)) + ":");
    }
    EXPECT_EQ(headings.size(), static_cast<std::size_t>(kHeadingCount));

    std::set<std::pair<Panel, std::pair<int, int>>> places;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotPlace& place = SlotPlaces()[static_cast<std::size_t>(slot)];
        // The panel is part of the key, since slots on different panels may have equal
        // coordinates.
        EXPECT_TRUE(places.insert({place.panel, {place.x, place.y}}).second) << slot;
    }
}

}  // namespace
}  // namespace zmap
