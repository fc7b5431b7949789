/// A LAS writer in Python, written from the LAS standard alone, for fixtures that a test's script makes with it.
#pragma once

namespace support {

/// Defines `record(user, key, body)`, a variable-length record, and `write_las(path, points, scale, offset, minor,
/// records, encoding, counted, after)`, which writes the points (x, y, z in file units) as version 1.`minor`: point
/// format 0 up to 1.3, point format 6 in 1.4, with `counted` in the header's point counts where it is given. `after`
/// follows the points: in 1.3 wave packets, which the header places there, in 1.4 one extended record.
constexpr const char* kStandardLasWriter = R"(
import struct

def record(user, key, body):
    return struct.pack("<H16sHH32s", 0, user, key, len(body), b"") + body

def write_las(path, points, scale, offset, minor=2, records=(), encoding=0, counted=None, after=b""):
    header_size = {2: 227, 3: 235, 4: 375}[minor]
    point_format, length = (6, 30) if minor == 4 else (0, 20)
    counted = len(points) if counted is None else counted
    vlrs = b"".join(records)
    start = header_size + len(vlrs)
    body = bytearray()
    for point in points:
        x, y, z = (round((point[a] - offset[a]) / scale[a]) for a in range(3))
        if point_format == 0:
            body += struct.pack("<iiiHBBbBH", x, y, z, 0, 0x09, 2, 0, 0, 0)
        else:
            body += struct.pack("<iiiHBBBBhHd", x, y, z, 0, 0x11, 0, 2, 0, 0, 0, 0.0)
    legacy = counted if point_format < 6 else 0
    xs, ys, zs = zip(*points)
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
