"""Interrupts examples/survey.js inside one of its steps, and checks what a user would find afterwards.

    interrupt_survey.py PROGRAM FOLDER AFTER SECONDS SIGNAL EPSG [OUTLINE]

FOLDER holds photos/ and, from an earlier run, out/. The survey is started on them and sent SIGNAL (KILL, INT or
TERM) SECONDS after it reports the step AFTER, so inside the step that follows. Then the project that out/ held must
still load, no helper of the program may outlive it, and the next run over the same folders must succeed with sound
files. Prints what it finds; the status is 1 when anything is wrong. Nothing is cleaned up, so that it can be looked at.
"""
import json
import os
import signal
import struct
import subprocess
import sys
import threading
import time
from pathlib import Path

from osgeo import gdal

gdal.UseExceptions()
# Statistics would otherwise be kept in .aux.xml files beside the results, which the next run does not replace.
gdal.SetConfigOption("GDAL_PAM_ENABLED", "NO")
SURVEY = Path(__file__).resolve().parents[2] / "examples" / "survey.js"
program, folder, after, seconds, signal_name, epsg = sys.argv[1:7]
folder, seconds, sent = Path(folder), float(seconds), getattr(signal, "SIG" + signal_name)
arguments = [str(folder / "photos"), str(folder / "out"), epsg, "Medium"] + sys.argv[7:8]
faults = []


def check(condition, text):
    print(("ok     " if condition else "FAULT  ") + text, flush=True)
    if not condition:
        faults.append(text)


def interruptible():
    # A job started in the background of a shell ignores SIGINT; a user's Ctrl+C reaches a program that does not.
    signal.signal(signal.SIGINT, signal.SIG_DFL)


def parents():
    """The parent of every process."""
    found = {}
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            found[int(stat.parent.name)] = int(stat.read_text().rsplit(") ", 1)[1].split()[1])
        except (OSError, IndexError):
            pass
    return found


def descendants(pid):
    parent_of = parents()
    found, generation = [], {pid}
    while generation:
        generation = {child for child, parent in parent_of.items() if parent in generation}
        found += generation
    return found


def is_running(pid):
    try:
        return Path(f"/proc/{pid}/stat").read_text().rsplit(") ", 1)[1][0] != "Z"
    except (FileNotFoundError, IndexError):
        return False


def interrupted_run():
    """The exit status, and the processes that the program had started when the signal went."""
    survey = subprocess.Popen([program, "--script", str(SURVEY), "--"] + arguments, stdout=subprocess.PIPE, text=True,
                              preexec_fn=interruptible)
    helpers = []

    def interrupt():
        time.sleep(seconds)
        if survey.poll() is None:
            helpers.extend(descendants(survey.pid))
            print(f"       {signal_name} with {len(helpers)} helpers running", flush=True)
            survey.send_signal(sent)

    for line in survey.stdout:
        print("       " + line.rstrip(), flush=True)
        if line.startswith(after):
            threading.Thread(target=interrupt, daemon=True).start()
    return survey.wait(), helpers


def counts_in(project):
    """What the project holds, as the program reads it; None when it cannot. The open may name a whole project that a
    killed save left aside, on a line before the counts."""
    script = folder / "counts.js"
    script.write_text("print(['pointClouds', 'digitalSurfaceModels', 'orthophotos', 'contours', 'meshes', 'volumes']"
                      ".map(kind => project[kind].length).join(' '))")
    loaded = subprocess.run([program, str(project), "--script", str(script)], capture_output=True, text=True)
    return loaded.stdout.strip().splitlines()[-1] if loaded.returncode == 0 and loaded.stdout.strip() else None


def las_is_whole(path):
    header = path.read_bytes()[:375]
    offset, record = struct.unpack_from("<I", header, 96)[0], struct.unpack_from("<H", header, 105)[0]
    points = struct.unpack_from("<Q", header, 247)[0] if header[25] >= 4 else struct.unpack_from("<I", header, 107)[0]
    return points > 0 and path.stat().st_size >= offset + points * record


def expect_sound_results(out):
    check(counts_in(out / "site.qvx") == "1 1 1 1 1 1", "the new project holds one result of each kind")
    for name in ("dsm.tif", "ortho.tif"):
        raster = gdal.Open(str(out / name))
        statistics = raster.GetRasterBand(1).ComputeStatistics(False)
        check(raster.RasterXSize > 0 and statistics[1] > statistics[0], f"{name} opens and is not blank")
    check(las_is_whole(out / "cloud.las"), "cloud.las holds all the points its header counts")
    mesh = (out / "mesh.obj").read_text()
    check(mesh.count("\nf ") > 0 and (out / "mesh.mtl").exists(), "mesh.obj has faces and materials")
    json.loads((out / "cameras.json").read_text())
    check(json.loads((out / "volume.json").read_text())["fill"] > 0, "volume.json has a fill")


saved = folder / "out" / "site.qvx"
before = counts_in(saved) if saved.exists() else None
status, helpers = interrupted_run()
check(status == -sent, f"the program ended by {signal_name}, not by itself (status {status})")
time.sleep(1)
check(not any(map(is_running, helpers)), "no helper outlived the program")
if before is not None:
    check(counts_in(saved) == before, "the project saved before loads as it was")
print("       left beside results:", *[str(path.relative_to(folder)) for path in folder.rglob(".tollvik-*")])

rerun = subprocess.run([program, "--script", str(SURVEY), "--"] + arguments, capture_output=True, text=True)
check(rerun.returncode == 0 and rerun.stderr == "", "the next run succeeds" + rerun.stderr)
if rerun.returncode == 0:
    expect_sound_results(folder / "out")
sys.exit(1 if faults else 0)
