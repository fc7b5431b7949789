/*
 * Reads tables in the FlatBuffers layout, one buffer laid out byte by byte and one from a builder.
 * Every cut of the built one must be refused, and changed copies go through the same full read.
 */
#include "core/legacy_table.h"
#include "support/common/damage.h"
#include "support/common/qt_printers.h"
#include "support/container/legacy_table_builder.h"

#include <gtest/gtest.h>

using support::LegacyTableBuilder;

namespace {

QByteArray sample() {
    const auto child = [](double value) { return LegacyTableBuilder().value(0, value); };
    return LegacyTableBuilder().tables(0, {child(1), child(2)}).table(2, child(4)).string(3, "seven c").finish();
}

// Visits every field that sample() fills, so no damaged offset goes unread: 1 + 2 + 4 and the
// seven characters of the text make 14.
double readEverything(const QByteArray& buffer) {
    const LegacyTable root = LegacyTable::root(buffer);
    double sum = root.string(3).size();
    std::vector<LegacyTable> children = root.tables(0);
    if (const auto child = root.table(2))
        children.push_back(*child);
    for (const LegacyTable& child : children)
        sum += child.value<double>(0).value_or(0);
    return sum;
}

} // namespace

TEST(LegacyTable, ReadsALayoutWrittenByHand) {
    // Offsets count from where they stand. The root table is at 16, and its vtable, 8 bytes back,
    // puts field 0 at 16 + 16 = 32 and field 1 at 16 + 8 = 24. The 16 stored there leads to the
    // text at 40.
    const LegacyTable root = LegacyTable::root(QByteArray::fromHex("1000000000000000" // to the root table
                                                                   "0800180010000800" // its vtable
                                                                   "0800000000000000" // back to the vtable
                                                                   "1000000000000000" // field 1
                                                                   "2a00000000000000" // field 0
                                                                   "0200000000000000686900"));
    EXPECT_EQ(root.value<int>(0), 42);
    EXPECT_EQ(root.string(1), "hi");
    // The vtable has two entries, so field 2 is absent and each accessor gives its empty value.
    EXPECT_EQ(root.value<int>(2), std::nullopt);
    EXPECT_EQ(root.string(2), "");
    EXPECT_TRUE(root.tables(2).empty());
}

TEST(LegacyTable, RefusesEveryCutAndStaysInsideAChangedBuffer) {
    const QByteArray buffer = sample();
    EXPECT_EQ(readEverything(buffer), 14);
    for (int position = 0; position < buffer.size(); ++position)
        EXPECT_THROW(readEverything(buffer.left(position)), LegacyTableError) << position;
    support::forEachMutation(buffer, 1000, readEverything);
    // The length is right here, so a check of sizes alone would not notice the changed end.
    EXPECT_THROW(readEverything(buffer.chopped(1) + 'x'), LegacyTableError);
}
