/// A LAS writer in Python, written from the LAS standard alone, for fixtures that a test's script makes with it.
#pragma once

namespace support {

/// Defines `record(user, key, body)`, a variable-length record, and `write_las(path, points, scale, offset, minor,
/// records, encoding, counted, after, point_format, length)`, which writes the points (x, y, z in file units, then
/// optionally the class, the return number and the number of returns, else 2, 1 and 1, and then a dict of the fields
/// "flags" (the classification flags' bits), "channel", "direction", "edge", "angle", "user" and "source", else 0) as
/// version 1.`minor`: point format 0 up to 1.3, point format 6 in 1.4, or `point_format` (0, 1, 3, 6, 7 or 8), in
/// records of `length` bytes where
/// it is given, with `counted` in the header's point counts where it is given. `after` follows the points: in 1.3 wave
/// packets, which the header places there, in 1.4 one extended record.
constexpr const char* kStandardLasWriter = R"(
import struct

def record(user, key, body):
    return struct.pack("<H16sHH32s", 0, user, key, len(body), b"") + body

def write_las(path, points, scale, offset, minor=2, records=(), encoding=0, counted=None, after=b"",
              point_format=None, length=None):
    header_size = {2: 227, 3: 235, 4: 375}[minor]
    if point_format is None:
        point_format = 6 if minor == 4 else 0
    length = {0: 20, 1: 28, 3: 34, 6: 30, 7: 36, 8: 38}[point_format] if length is None else length
    counted = len(points) if counted is None else counted
    vlrs = b"".join(records)
    start = header_size + len(vlrs)
    body = bytearray()
    for point in points:
        x, y, z = (round((point[a] - offset[a]) / scale[a]) for a in range(3))
        kind, number, count = list(point[3:6]) + [2, 1, 1][len(point[3:6]):]
        fields = point[6] if len(point) > 6 else {}
        flags, channel, angle, user, source = (fields.get(key, 0) for key in ("flags", "channel", "angle", "user",
                                                                               "source"))
        scan = fields.get("direction", 0) << 6 | fields.get("edge", 0) << 7
        if point_format < 6:
            packed = struct.pack("<iiiHBBbBH", x, y, z, 0, number | count << 3 | scan, kind | flags << 5, angle, user,
                                 source)
            if point_format == 1:
                packed += struct.pack("<d", 0.0)
            if point_format == 3:
                packed += struct.pack("<dHHH", 0.0, 0, 0, 0)
        else:
            packed = struct.pack("<iiiHBBBBhHd", x, y, z, 0, number | count << 4, flags | channel << 4 | scan, kind,
                                 user, angle, source, 0.0)
            packed += bytes({6: 0, 7: 6, 8: 8}[point_format])
        body += packed[:length].ljust(length, b"\0")
    legacy = counted if point_format < 6 else 0
    xs, ys, zs = ([point[a] for point in points] for a in range(3))
    head = struct.pack("<4sHH16sBB32s32sHHHIIBHI5I3d3d6d", b"LASF", 0, encoding, b"", 1, minor, b"", b"fixture",
                       1, 2024, header_size, start, len(records), point_format, length, legacy, legacy, 0, 0, 0, 0,
                       *scale, *offset, max(xs), min(xs), max(ys), min(ys), max(zs), min(zs))
    end = start + len(body)
    if minor >= 3:
        head += struct.pack("<Q", end if after and minor == 3 else 0)
    if minor == 4:
        head += struct.pack("<QIQ15Q", end if after else 0, 1 if after else 0, counted, counted, *([0] * 14))
        after = struct.pack("<H16sHQ32s", 0, b"fixture", 1, len(after), b"") + after if after else b""
    assert len(head) == header_size
    open(path, "wb").write(head + vlrs + body + after)
)";

} // namespace support
