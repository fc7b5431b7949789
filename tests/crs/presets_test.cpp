/*
 * Checks the coordinate system presets, both the built-in list and lists read from a folder of
 * tab-separated files. The built-in ones must resolve, sort properly and report the national grids
 * they lack. The loader test writes its own files and expects faulty lines to disappear without
 * taking their neighbours along.
 */
#include "crs/converters.h"
#include "crs/presets.h"
#include "support/common/environment.h"
#include "support/crs/crs_oracle.h"

#include <gmock/gmock.h>

#include <QDir>

#include <set>

namespace {

using namespace CrsUtils;

QStringList namesOf(const Preset::List& presets) {
    QStringList names;
    for (const auto& preset : presets)
        names.append(preset->name());
    return names;
}

TEST(Presets, AllResolveAndAreSortedByCountryAndNumber) {
    std::set<QString> countries;
    for (const auto& preset : Preset::all()) {
        // The cast to a reference throws for a preset of another kind, so such a preset fails the
        // test instead of being passed over.
        const auto& codes = dynamic_cast<const Preset::DatabaseInputBase&>(*preset);
        EXPECT_TRUE(codes.sourceCrs().isValid()) << preset->name().toStdString();
        EXPECT_TRUE(codes.projectCrs().isProjected() && codes.projectCrs().axisCount() == 3)
            << preset->name().toStdString();
        countries.insert(preset->country());
    }
    EXPECT_EQ(countries.size(), 35u);
    EXPECT_EQ(Preset::all().back()->country(), "United Kingdom");
    const QStringList names = namesOf(Preset::all());
    // Numbers sort by value, so 9 comes directly before 10, where plain text order would reverse
    // them. If both names were missing, -1 + 1 would not equal -1, and the check would still fail.
    EXPECT_EQ(names.indexOf("NAD83(CSRS)v6 / MTM zone 9") + 1, names.indexOf("NAD83(CSRS)v6 / MTM zone 10"));
}

TEST(Presets, NationalGeoidsFailForLackOfTheirGrid) {
    int count = 0;
    for (const auto& preset : Preset::all()) {
        const auto* custom = dynamic_cast<const Preset::DatabaseInputCustomProject*>(preset.get());
        if (!custom)
            continue;
        ++count;
        const auto operation = MorvaneCRS::Operation::best(custom->sourceCrs(), custom->projectCrs());
        EXPECT_FALSE(MorvaneCRS::Transformer::create({operation}).isValid()) << custom->name().toStdString();
        // This ties the failure to its cause: at least one grid of the operation is not available.
        EXPECT_THAT(operation.grids(),
                    testing::Contains(testing::Property(&MorvaneCRS::Operation::Grid::isAvailable, false)));
    }
    // The count keeps the test from passing because the cast above matched nothing.
    EXPECT_EQ(count, 36);
}

TEST(Presets, BadLinesAreSkipped) {
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("wkt");
    // The first line is valid despite stray spaces, a doubled tab, an empty grid entry and mixed
    // line ends. The last field of the others names their defect.
    support::writeBytes(folder.filePath("presets-database"),
                        "EPSG:4258 \t\t EPSG:3765\t{ a.tif,, b.tif }\tX\tgood 10\r\n\r"
                        "EPSG:4258\tEPSG:3765\t{}\tfour fields\n"
                        "4258\tEPSG:3765\t{}\tX\tno authority\n"
                        "EPSG:4258\tEPSG:1+EPSG:2+EPSG:3\t{}\tX\tthree codes\n"
                        "EPSG:4258\tEPSG:3765+ESRI:1\t{}\tX\tmixed\n");
    support::writeBytes(folder.filePath("presets-custom"), "EPSG:4258\tgood.wkt\tno braces\tX\tgood 2\n"
                                                           "EPSG:4258+ESRI:1\tgood.wkt\t{}\tX\tmixed\n"
                                                           "EPSG:4258\tbad.wkt\t{}\tX\tbad text\n"
                                                           "EPSG:4258\tabsent.wkt\t{}\tX\tno file\n");
    support::writeBytes(folder.filePath("wkt/good.wkt"), support::epsg(3765).toWkt().toUtf8());
    support::writeBytes(folder.filePath("wkt/bad.wkt"), "COMPOUNDCRS[");

    const Preset::List presets = Preset::loadAll(folder.path());
    ASSERT_EQ(namesOf(presets), QStringList({"good 2", "good 10"}));
    // Grids without braces do not spoil a line; they are read as no grids.
    EXPECT_TRUE(presets[0]->grids().empty());
    EXPECT_THAT(presets[1]->grids(), testing::ElementsAre("a.tif", "b.tif"));
}

} // namespace
