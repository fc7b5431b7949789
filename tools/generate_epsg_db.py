"""Writes the resource ":/coordsys/epsg-db" from PROJ's database: generate_epsg_db.py <proj.db> <output>

The layout is that of FlatBuffers with 64-bit offsets and lengths; src/crs/epsg/schema.h names the fields.
"""
import math
import sqlite3
import struct
import sys
from decimal import Decimal
from pathlib import Path

LENGTH, ANGLE, SCALE = 1, 2, 3
SEXAGESIMAL = 9110
# Files and settings hold these factors and are matched against them exactly, so they do not follow the database.
UNITS = {
    9001: (LENGTH, 1.0, "metre"),
    9002: (LENGTH, 0.3048, "foot"),
    9003: (LENGTH, 0.30480060960121924, "US survey foot"),
    9005: (LENGTH, 0.3047972654, "Clarke's foot"),
    9031: (LENGTH, 1.0000135965, "German legal metre"),
    9039: (LENGTH, 0.201166195164, "Clarke's link"),
    9040: (LENGTH, 0.9143984146160287, "British yard (Sears 1922)"),
    9041: (LENGTH, 0.3047994715386762, "British foot (Sears 1922)"),
    9042: (LENGTH, 20.116765121552632, "British chain (Sears 1922)"),
    9062: (LENGTH, 20.116782494375872, "British chain (Benoit 1895 B)"),
    9080: (LENGTH, 0.30479951024814694, "Indian foot"),
    9084: (LENGTH, 0.9143985307444408, "Indian yard"),
    9094: (LENGTH, 0.3047997101815088, "Gold Coast foot"),
    9098: (LENGTH, 0.201168, "link"),
    9301: (LENGTH, 20.116756, "British chain (Sears 1922 truncated)"),
    9101: (ANGLE, 1.0, "radian"),
    9102: (ANGLE, 0.017453292519943278, "degree"),
    9104: (ANGLE, 4.848136811095355e-06, "arc-second"),
    9105: (ANGLE, 0.01570796326794895, "grad"),
    9108: (ANGLE, 0.017453292519943278, "degree minute second hemisphere"),
    9109: (ANGLE, 1e-06, "microradian"),
    9110: (ANGLE, 0.017453292519943278, "sexagesimal DMS"),
    9113: (ANGLE, 1.570796326794895e-06, "centesimal second"),
    9122: (ANGLE, 0.017453292519943278, "degree (supplier to define representation)"),
    9201: (SCALE, 1.0, "unity"),
    9202: (SCALE, 1e-06, "parts per million"),
}
BASE_UNITS = {"length": 9001, "angle": 9101, "scale": 9201}
DIRECTIONS = {"north": 1, "south": 2, "east": 3, "west": 4, "up": 5, "down": 6}
TRANSLATION, POSITION_VECTOR, COORDINATE_FRAME = 9603, 9606, 9607
KROVAK, KROVAK_NORTH_ORIENTED = 9819, 1041
LAMBERT_2SP = 9802
PROJECTION_TAGS = {9807: 1, 9801: 2, LAMBERT_2SP: 3, 9806: 4, 1024: 5, 9812: 6, 9815: 7, 9809: 8, KROVAK: 9,
                   KROVAK_NORTH_ORIENTED: 9, 9808: 10}


class Table:
    """Fields in order: None (absent), bytes (stored inline), a float, a text, a Table or a list of Tables."""

    def __init__(self, *fields):
        self.fields = [struct.pack("<d", field) if isinstance(field, float) else field for field in fields]


def byte(value):
    return struct.pack("<B", value)


def int32(value):
    return struct.pack("<i", value)


def word(value):
    return struct.pack("<q", value)


def padded(data):
    return data + bytes(-len(data) % 8)


class Writer:
    """Offsets only point forwards, so the buffer is filled from its end, and places are counted from there."""

    def __init__(self):
        self.chunks, self.size, self.places = [], 0, {}

    def prepend(self, data):
        self.chunks.append(data)
        self.size += len(data)
        return self.size

    def place(self, item):
        key = id(item) if isinstance(item, (Table, list)) else item
        if key not in self.places:
            write = {str: self.text, list: self.vector, Table: self.table, bytes: self.prepend}[type(item)]
            self.places[key] = write(item)
        return self.places[key]

    def text(self, text):
        data = text.encode()
        return self.prepend(word(len(data)) + padded(data + b"\0"))

    def words(self, first, slots):
        """A slot is eight bytes of data, or the place that it refers to."""
        start = self.size + 8 * (len(slots) + 1)
        body = (slot if isinstance(slot, bytes) else word(start - 8 * i - slot) for i, slot in enumerate(slots, 1))
        return self.prepend(word(first(start)) + b"".join(body))

    def vector(self, tables):
        return self.words(lambda start: len(tables), [self.place(table) for table in tables])

    def table(self, table):
        slots, offsets = [], []
        for field in table.fields:
            if field is not None:
                slots.append(padded(field) if isinstance(field, bytes) else self.place(field))
            offsets.append(0 if field is None else 8 * len(slots))
        header = [4 + 2 * len(offsets), 8 + 8 * len(slots)]
        vtable = self.place(padded(struct.pack(f"<{len(offsets) + 2}H", *header, *offsets)))
        return self.words(lambda start: vtable - start, slots)


def serialise(root):
    writer = Writer()
    place = writer.place(root)
    writer.prepend(word(writer.size + 8 - place))
    return b"".join(reversed(writer.chunks))


def entity(code, fields, name, description=None, deprecated=False):
    return Table(int32(code), *fields, name, Table(description) if description else None, byte(1) if deprecated else None)


def decimal_degrees(sexagesimal):
    """12.3045 is 12 degrees, 30 minutes and 45 seconds."""
    degrees, rest = divmod(abs(Decimal(repr(sexagesimal))), 1)
    minutes, rest = divmod(rest * 100, 1)
    return math.copysign(float(degrees + minutes / 60 + rest * 100 / 3600), sexagesimal)


class Selection:
    """The records that the model can hold. One that refers to a record that was left out is left out too."""

    def __init__(self, path):
        self.database = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        self.database.row_factory = sqlite3.Row
        self.parameters = {}
        self.other_units = {row["code"]: row for row in self.rows("unit_of_measure")}
        self.units = {code: entity(code, [byte(kind), factor], name) for code, (kind, factor, name) in UNITS.items()}
        self.axes = self.select("axis", self.axis)
        self.ellipsoids = self.select("ellipsoid", self.ellipsoid)
        self.meridians = self.select("prime_meridian", lambda row: [decoded(row["longitude"], row["uom_code"])])
        self.extents = self.select("extent", self.extent)
        self.usages = {(row["object_table_name"], row["object_code"]): row["extent_code"]
                       for row in reversed(self.rows("usage", "object_auth_name"))}
        self.areas = {}
        self.datums = self.select("geodetic_datum", self.datum)
        self.axis_codes = {(row["coordinate_system_code"], row["coordinate_system_order"]): row["code"]
                           for row in self.rows("axis")}
        self.systems = self.select("coordinate_system", self.system)
        self.geographic = self.select("geodetic_crs", self.geographic_crs)
        self.singles = self.select("helmert_transformation", self.single_operation)
        self.chains = self.select("concatenated_operation", self.concatenated_operation)
        self.conversions = {row["code"]: row for row in self.rows("conversion")}
        self.projected = self.select("projected_crs", self.projected_crs)

    def root(self):
        kinds = [self.units, self.axes, self.ellipsoids, self.meridians, self.areas, self.datums, self.systems,
                 self.singles, self.chains, self.geographic, self.projected]
        return Table(*(list(records.values()) for records in kinds))

    def rows(self, table, authority="auth_name"):
        return [dict(row) for row in self.database.execute(f"SELECT * FROM {table} WHERE {authority} = 'EPSG'")]

    def select(self, table, fields_of):
        records = {}
        for row in sorted(self.rows(table), key=lambda row: row["code"]):
            try:
                fields = fields_of(row)
            except KeyError:
                continue
            if fields:
                records[row["code"]] = entity(row["code"], fields, row.get("name"), row.get("description"),
                                              row.get("deprecated"))
        return records

    def area(self, table, row):
        code = self.usages[table, row["code"]]
        return self.areas.setdefault(code, self.extents[code])

    def parameter(self, value, unit):
        if unit not in UNITS:
            value, unit = value * self.other_units[unit]["conv_factor"], BASE_UNITS[self.other_units[unit]["type"]]
        if (value, unit) not in self.parameters:
            self.parameters[value, unit] = Table(decoded(value, unit), self.units[unit])
        return self.parameters[value, unit]

    def axis(self, row):
        return [byte(DIRECTIONS[row["orientation"]]), row["abbrev"], self.units[row["uom_code"]]]

    def ellipsoid(self, row):
        return [self.units[row["uom_code"]], row["semi_major_axis"], row["inv_flattening"] or math.nan,
                row["semi_minor_axis"] or math.nan]

    def extent(self, row):
        bounds = [row["north_lat"], row["south_lat"], row["east_lon"], row["west_lon"]]
        return None if None in bounds else bounds

    def datum(self, row):
        return [self.ellipsoids[row["ellipsoid_code"]], self.meridians[row["prime_meridian_code"]],
                self.area("geodetic_datum", row)]

    def system(self, row):
        if row["dimension"] == 2:
            return [self.axes[self.axis_codes[row["code"], order]] for order in (1, 2)] + [None]

    def geographic_crs(self, row):
        if row["type"] == "geographic 2D":
            return [self.area("geodetic_crs", row), self.systems[row["coordinate_system_code"]],
                    self.datums[row["datum_code"]]]

    def ends(self, row):
        return [self.geographic[row["source_crs_code"]], self.geographic[row["target_crs_code"]]]

    def single_operation(self, row):
        method = row["method_code"]
        if method not in (TRANSLATION, POSITION_VECTOR, COORDINATE_FRAME):
            return None
        parameters = [self.parameter(row[name], row["translation_uom_code"]) for name in ("tx", "ty", "tz")]
        if method == TRANSLATION:
            parameters += [None] * 4
        else:
            sign = -1 if method == COORDINATE_FRAME else 1  # The model knows position-vector rotations only.
            parameters += [self.parameter(sign * row[name], row["rotation_uom_code"]) for name in ("rx", "ry", "rz")]
            parameters.append(self.parameter(row["scale_difference"], row["scale_difference_uom_code"]))
        return self.ends(row) + [self.area("helmert_transformation", row)] + parameters

    def concatenated_operation(self, row):
        steps = [self.singles[code] for code, in self.database.execute(
            "SELECT step_code FROM concatenated_operation_step "
            "WHERE operation_auth_name = 'EPSG' AND operation_code = ? ORDER BY step_number", [row["code"]])]
        source, target = self.ends(row)
        runs_forwards = [step.fields[1] for step in steps] + [target] == [source] + [step.fields[2] for step in steps]
        if runs_forwards:
            return [source, target, self.area("concatenated_operation", row), steps]

    def projected_crs(self, row):
        conversion = self.conversions[row["conversion_code"]]
        method = conversion["method_code"]
        tag = PROJECTION_TAGS[method]
        fields = [self.parameter(conversion[f"param{i}_value"], conversion[f"param{i}_uom_code"])
                  for i in range(1, 8) if conversion[f"param{i}_code"]]
        if method == LAMBERT_2SP:
            fields = fields[2:4] + fields[:2] + fields[4:]  # The standard parallels come before the false origin.
        if method in (KROVAK, KROVAK_NORTH_ORIENTED):
            fields.insert(0, byte(method == KROVAK_NORTH_ORIENTED))
        return [self.geographic[row["geodetic_crs_code"]], self.systems[row["coordinate_system_code"]],
                Table(byte(tag), Table(int32(0), *fields))]


def decoded(value, unit):
    return decimal_degrees(value) if unit == SEXAGESIMAL else float(value)


if __name__ == "__main__":
    Path(sys.argv[2]).write_bytes(serialise(Selection(sys.argv[1]).root()))
