#!/usr/bin/python3
"""Writes resources/clist, the sensor widths by camera, from the camera bodies of Debian's liblensfun-data-v1.

That data gives only crop factors, so a width follows from the diagonal and the usual shape of such a sensor.
"""

import math
import pathlib
import xml.etree.ElementTree as ElementTree

SOURCE = pathlib.Path("/usr/share/lensfun/version_1")
TARGET = pathlib.Path(__file__).resolve().parent.parent / "resources" / "clist"

FILM_DIAGONAL = math.hypot(36, 24)

# Widths from the makers' data sheets, and cameras whose EXIF names the source spells otherwise or lacks.
KNOWN_WIDTHS = {
    "Canon Canon DIGITAL IXUS 400": 7.176,
    "Canon Canon EOS 20D": 22.5,
    "DJI FC200": 6.17,
    "DJI FC220": 6.17,
    "DJI FC2103": 6.17,
    "DJI FC300S": 6.17,
    "DJI FC300X": 6.17,
    "DJI FC330": 6.17,
    "DJI FC6310": 13.2,
    "EASTMAN KODAK COMPANY KODAK EASYSHARE C653 ZOOM DIGITAL CAMER": 5.76,
    "GoPro HERO4 Black": 6.17,
    "GoPro HERO4 Silver": 6.17,
    "GoPro HERO5 Black": 6.17,
    "Hasselblad L1D-20c": 13.2,
    "SONY DSLR-A100": 23.7,
}

# Left out: placeholders, and bodies that are listed under product names which no photograph carries.
SKIPPED_MAKERS = {"Generic", "DJI"}


def sensor_width(crop):
    # Three to two: everything from full frame to APS-C, and the one-inch type. The rest is four to three.
    three_to_two = 0.95 < crop < 1.8 or 2.6 < crop < 2.9
    return FILM_DIAGONAL / crop * (3 / math.hypot(3, 2) if three_to_two else 4 / 5)


def listed_cameras():
    for path in sorted(SOURCE.glob("*.xml")):
        for camera in ElementTree.parse(path).iter("camera"):
            maker, model = (next(e.text for e in camera.findall(tag) if not e.attrib) for tag in ("maker", "model"))
            if maker not in SKIPPED_MAKERS:
                yield " ".join(f"{maker} {model}".split()), round(sensor_width(float(camera.findtext("cropfactor"))), 2)


def main():
    # Case does not matter in a key, and of a camera's variants the first is the whole sensor.
    rows = {}
    for name, width in [*KNOWN_WIDTHS.items(), *listed_cameras()]:
        rows.setdefault(name.lower(), f"{name}#{width:g}\n")
    TARGET.write_text("".join(rows[key] for key in sorted(rows)), encoding="utf-8")


if __name__ == "__main__":
    main()
