"""Rewrites resources/crs/ from PROJ's database: generate_crs_presets.py <proj.db>. The result is committed."""
import sqlite3
import subprocess
import sys
from collections import namedtuple
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "resources/crs"

# Every current projected CRS whose name matches `pattern` (as in SQL's GLOB) becomes a preset.
Family = namedtuple("Family", "country source pattern vertical grids", defaults=[()])
AUSTRIAN_GRIDS = ("at_bev_AT_GIS_GRID_2021_09_28.tif", "at_bev_GEOID_GRS80_Oesterreich.tif")
CZECH_GRIDS = ("cz_cuzk_CR-2005.tif", "cz_cuzk_table_yx_3_v1710_east_north.tif")
FAMILIES = [
    Family("Argentina", 5340, "POSGAR 2007 / Argentina ?", 9255),
    Family("Australia", 7844, "GDA2020 / MGA zone 49", 5711),
    Family("Australia", 7844, "GDA2020 / MGA zone 5[0-8]", 5711),
    Family("Australia", 4326, "GDA2020 / MGA zone 59", 5711),
    Family("Austria", 4258, "MGI / Austria GK [WCE]*", 5778, AUSTRIAN_GRIDS),
    Family("Belgium", 4258, "BD72 / Belgian Lambert 72", 5710),
    Family("Canada", 8252, "NAD83(CSRS)v6 / MTM zone *", 6647),
    Family("Costa Rica", 8907, "CR-SIRGAS / CRTM05", 8911),
    Family("Czechia", 4258, "S-JTSK / Krovak East North", 8357, CZECH_GRIDS),
    Family("Denmark", 4258, "ETRS89 / DKTM?", 5799),
    Family("France", 9782, "RGF93 v2b / Lambert-93", 5720),
    Family("Germany", 4258, "ETRS89 / UTM zone 3[1-3]N", 7837),
    Family("Iceland", 8086, "ISN2016 / Lambert 2016", 8089),
    Family("Ireland", 4258, "IRENET95 / Irish Transverse Mercator", 5731),
    Family("Mexico", 6365, "Mexico ITRF2008 / UTM zone *", 5703),
    Family("Netherlands", 4258, "Amersfoort / RD New", 5709),
    Family("New Zealand", 4167, "NZGD2000 / *[^M] 2000", 7839),
    Family("Norway", 4258, "ETRS89 / UTM zone 3[2-5]N", 5941),
    Family("Poland", 9702, "ETRF2000-PL / CS*", 9651),
    Family("Portugal", 4258, "ETRS89 / Portugal TM06", 5780),
    Family("Slovakia", 4258, "S-JTSK*JTSK03* / Krovak*", 8357),
    Family("Slovakia", 4258, "S-JTSK / Krovak*", 8357),
    Family("Slovenia", 4765, "Slovenia 1996 / Slovene National Grid", 8690),
    Family("South Africa", 4148, "Hartebeesthoek94 / Lo*", 9279),
    Family("Spain", 4258, "ETRS89 / UTM zone 29N", 5782),
    Family("Spain", 4258, "ETRS89 / UTM zone 3[01]N", 5782),
    Family("Sweden", 4619, "SWEREF99 [0-9]*", 5613),
    Family("Switzerland", 4258, "CH1903+ / LV95", 5728),
    Family("United Kingdom", 4258, "OSGB36 / British National Grid", 5701),
    Family("USA", 6318, "NAD83(2011) / * (ftUS)", 6360),
    Family("USA", 6318, "NAD83(2011) / * (ft)", 8228),
]
SHORT_NAMES = {31370: "Belgian Lambert 72"}
# County and city grids, which would bury the state plane zones.
LOCAL_GRIDS = ("InGCS", "WISCRS", "KS RCS", "IaRCS", "ICS83", "RMTCRS", "NCRS", "PCCS", "Amtrak", " zone (", "SFO")

# A compound CRS whose heights come from a national geoid model that is not among PROJ's grids. Its vertical CRS is
# bound to the file "<geoid>.tif", so that converting fails for lack of that file instead of keeping ellipsoidal heights.
Custom = namedtuple("Custom", "file horizontal vertical geoid source country name", defaults=[None] * 3)
CUSTOM = [
    Custom("Hungary_HD72_EOV_Balti+EHT2014_GRH.wkt", 23700, 5787, "EHT2014",
           4258, "Hungary", "HD72 / EOV Balti + EHT2014 gravity related height"),
    Custom("Hrvatska_CroatiaTM_HVRS71.prj", 3765, 5610, "HVRS71",
           4258, "Croatia", "HTRS96 Croatia TM + HVRS71 Geoid"),
    Custom("Romania_Dealul_Piscului_Stereo_70_Geoid_EEG97.prj", 3844, 5781, "EEG97",
           4258, "Romania", "Dealul Piscului Stereo 70 + EEG97 Geoid"),
    Custom("Italy_RDN2008_UTM_zone_32N_ITG2009_Geoid.prj", 6707, 5214, "ITG2009",
           4258, "Italy", "RDN2008 UTM zone 32N + ITG2009 Geoid"),
    Custom("Italy_RDN2008_UTM_zone_33N_ITG2009_Geoid.prj", 6708, 5214, "ITG2009",
           4258, "Italy", "RDN2008 UTM zone 33N + ITG2009 Geoid"),
    Custom("Italy_RDN2008_UTM_zone_34N_ITG2009_Geoid.prj", 6709, 5214, "ITG2009",
           4258, "Italy", "RDN2008 UTM zone 34N + ITG2009 Geoid"),
    Custom("Italy_RDN2008_Italy_zone_ITG2009_Geoid.prj", 6875, 5214, "ITG2009",
           4258, "Italy", "RDN2008 Italy zone + ITG2009 Geoid"),
    Custom("Italy_RDN2008_UTM_zone_32N_SudTirol_Geoid.prj", 6707, 5214, "SudTirol",
           4258, "Italy", "RDN2008 UTM zone 32N + SudTirol Geoid"),
    Custom("Italy_RDN2008_Zone_12_ITG2009_Geoid.prj", 6876, 5214, "ITG2009",
           4258, "Italy", "RDN2008 Zone 12 + ITG2009 Geoid"),
    Custom("Korea_2000_West_Belt_2010.prj", 5185, 5193, "KNGeoid18",
           4927, "Korea", "Korea 2000 West_Belt 2010 + KNGeoid18"),
    Custom("Korea_2000_Central_Belt_2010.prj", 5186, 5193, "KNGeoid18",
           4927, "Korea", "Korea_2000_Central_Belt_2010 + KNGeoid18"),
    Custom("Korea_2000_East_Belt_2010.prj", 5187, 5193, "KNGeoid18",
           4927, "Korea", "Korea_2000_East_Belt_2010 + KNGeoid18"),
    Custom("Korean_1985_Modified_West_Belt.prj", 5173, 5193, "KNGeoid18",
           4927, "Korea", "Korean 1985 Modified West Belt + KNGeoid18"),
    Custom("Korean_1985_Modified_Central_Belt.prj", 5174, 5193, "KNGeoid18",
           4927, "Korea", "Korean 1985 Modified Central Belt + KNGeoid18"),
    Custom("Korean_1985_Modified_Central_Belt_Jeju.prj", 5175, 5193, "KNGeoid18",
           4927, "Korea", "Korean 1985 Modified Central Belt_Jeju + KNGeoid18"),
    Custom("Korean_1985_Modified_East_Belt.prj", 5176, 5193, "KNGeoid18",
           4927, "Korea", "Korean 1985 Modified East Belt + KNGeoid18"),
    Custom("Latvia_TM_LKS92_Geoid_LV14.prj", 3059, 7700, "LV14",
           4258, "Latvia", "Latvian TM LKS92 + LAS 2000,5 LV14"),
    Custom("Latvia_TM_LKS92_Geoid_RIGA20.prj", 3059, 7700, "RIGA20",
           4258, "Latvia", "Latvian TM LKS92 + LAS 2000,5 RIGA20"),
    Custom("Lietuva_TM_LKS92_Geoid_LAS07_LIT20G_Geoid.prj", 3346, 9666, "LIT20G",
           4258, "Lithuania", "Lietuva TM LKS92 + Lietuva_Lit20G"),
    Custom("Finland_ETRS89_GK22_FIN2005N2000.prj", 3876, 3900, "FIN2005N2000",
           4258, "Finland", "ETRS89 GK22 (N,E) + FIN2005N2000"),
    Custom("Finland_ETRS89_GK22_FIN2023N2000.prj", 3876, 3900, "FIN2023N2000",
           4258, "Finland", "ETRS89 GK22 (N,E) + FIN2023N2000"),
    Custom("CostaRica_CR-SIRGAS_CRTM05_GCR-RSH-2020.prj", 8908, 8911, "GCR-RSH-2020",
           8906, "Costa Rica", "CR SIRGAS CRTM05 + 2020 GCR-RSH geoid"),
    Custom("Korea_2000_Unified_CS.prj", 5179, 5193, "KNGeoid18", 4927),
] + [
    Custom(f"Turkiye_TUREF_TM{meridian}_Geoid_{geoid}.prj", code, 5775, f"Turkiye_{geoid}",
           5252, "Turkey", f"TUREF TM{meridian} + Geoid {geoid}")
    for geoid in ("2022", "TG-03") for code, meridian in zip(range(5253, 5260), range(27, 46, 3))
]
GEOGRAPHIC_3D = {4258: 4937, 5252: 5251}


def write_table(name, rows):
    (OUTPUT / name).write_bytes("".join("\t".join(row) + "\n" for row in rows).encode())


def database_rows(database):
    for family in FAMILIES:
        matches = database.execute("SELECT code, name FROM projected_crs WHERE auth_name = 'EPSG' AND NOT deprecated "
                                   "AND name GLOB ? ORDER BY code", [family.pattern]).fetchall()
        if not matches:
            sys.exit(f"No CRS is named {family.pattern}")
        grids = "{ " + ", ".join(family.grids) + " }" if family.grids else "{}"
        for code, name in matches:
            if not any(mark in name for mark in LOCAL_GRIDS):
                yield (f"EPSG:{family.source}", f"EPSG:{code}+EPSG:{family.vertical}", grids, family.country,
                       SHORT_NAMES.get(code, name))


def wkt_of(code):
    command = ["projinfo", "-q", "--single-line", "-o", "WKT2:2019", f"EPSG:{code}"]
    return subprocess.run(command, check=True, capture_output=True, encoding="utf-8").stdout.strip()


def compound_wkt(custom):
    """The geoid gives heights above the ellipsoid of the CRS in which the positions arrive."""
    hub = GEOGRAPHIC_3D.get(custom.source, custom.source)
    return f"""COMPOUNDCRS["{custom.name or Path(custom.file).stem}",
    {wkt_of(custom.horizontal)},
    BOUNDCRS[
        SOURCECRS[{wkt_of(custom.vertical)}],
        TARGETCRS[{wkt_of(hub)}],
        ABRIDGEDTRANSFORMATION["{custom.geoid} height to ellipsoidal height",
            METHOD["GravityRelatedHeight to Geographic3D"],
            PARAMETERFILE["Geoid (height correction) model file","{custom.geoid}.tif",ID["EPSG",8666]]]]]
"""


def main(database_path):
    (OUTPUT / "wkt").mkdir(parents=True, exist_ok=True)
    write_table("presets-database", database_rows(sqlite3.connect(f"file:{database_path}?mode=ro", uri=True)))
    write_table("presets-custom", [(f"EPSG:{custom.source}", custom.file, "{}", custom.country, custom.name)
                                   for custom in CUSTOM if custom.name])
    for custom in CUSTOM:
        (OUTPUT / "wkt" / custom.file).write_bytes(compound_wkt(custom).encode())


main(sys.argv[1])
