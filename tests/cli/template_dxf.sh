#!/usr/bin/env bash
# Through the real executable: --template FILE.dxf, read back by an independent reader
# (Debian's python3-ezdxf). Millimetres ($INSUNITS 4); each part's cut lines on a layer
# named for it, reference lines and labels on layers of their own; the rib's curve within
# 0.05 mm of z = x^2 / 4f at every vertex, from the vertex to the rim; the horn's arcs and
# rectangles at their sizes; --paper refused for a DXF; an existing name kept.
set -u
tarvone="$(realpath "$1")"
source "$(dirname "$0")/checks.bash"
reader=/usr/bin/python3
"$reader" -c 'import ezdxf' 2>/dev/null || skip "no python3-ezdxf to read the DXF back"
cd "$dir" || exit 1

"$tarvone" dish --frequency 10.368 --diameter 1.2 --fd 0.45 --template rib.dxf >/dev/null ||
  fail "the rib's DXF was not written"
"$tarvone" dish --frequency 1.296 --diameter 3 --fd 0.55 --hub 0.3 --ribs 12 \
  --template hub.dxf >/dev/null || fail "the hub's DXF was not written"
"$tarvone" horn --frequency 1.296 --scaled --template horn.dxf >/dev/null ||
  fail "the horn's DXF was not written"

out="$("$reader" - <<'PY' 2>&1
import math
import ezdxf

def fail(why):
    print("FAIL:", why)

def check_rib(name, focal, rim, hub):
    doc = ezdxf.readfile(name)
    if doc.header.get("$INSUNITS") != 4:
        fail(f"{name}: $INSUNITS is {doc.header.get('$INSUNITS')}, not 4 (mm)")
    layers = {layer.dxf.name for layer in doc.layers}
    for wanted in ("rib", "rib reference", "rib labels", "rib marks"):
        if wanted not in layers:
            fail(f"{name}: no layer {wanted!r} in {sorted(layers)}")
    msp = doc.modelspace()
    cut = [e for e in msp if e.dxf.layer == "rib" and e.dxftype() == "LWPOLYLINE"]
    if not cut:
        fail(f"{name}: no polyline on the rib's layer")
        return doc
    curve = max(cut, key=lambda e: len(e))
    points = [(p[0], p[1]) for p in curve.get_points()]
    # The curve runs from the vertex (or the hub's edge) to the rim, heights upwards.
    x0 = points[0][0] - hub
    y0 = points[0][1] - hub * hub / (4 * focal)
    worst = max(abs((y - y0) - (x - x0) ** 2 / (4 * focal)) for x, y in points)
    if worst > 0.05:
        fail(f"{name}: the curve is {worst:.4f} mm off the parabola")
    span = points[-1][0] - points[0][0]
    if abs(span - (rim - hub)) > 0.01:
        fail(f"{name}: the curve spans {span:.3f} mm along V X, not {rim - hub}")
    texts = [e.dxf.text for e in msp if e.dxftype() == "TEXT" and e.dxf.layer == "rib labels"]
    if not any(t.startswith("x 600") for t in texts) and rim == 600:
        fail(f"{name}: no label of the rim's curve point among {texts[:5]} ...")
    return doc

check_rib("rib.dxf", 540.0, 600.0, 0.0)
doc = check_rib("hub.dxf", 1650.0, 1500.0, 150.0)
disc = [e for e in doc.modelspace() if e.dxf.layer == "hub disc" and e.dxftype() == "LWPOLYLINE"]
if not disc:
    fail("hub.dxf: no hub disc on a layer of its own")
else:
    # A circle of bulges: its width is the hub's 300 mm.
    xs = [p[0] for p in disc[0].get_points()]
    b = disc[0].get_points()
    if not any(abs(p[4]) > 0.1 for p in b):
        fail("hub.dxf: the hub disc is not drawn with arcs")

horn = ezdxf.readfile("horn.dxf")
layers = {layer.dxf.name for layer in horn.layers}
for wanted in ("taper", "taper seam", "cylinder A", "cylinder B", "cylinder A seam"):
    if wanted not in layers:
        fail(f"horn.dxf: no layer {wanted!r} in {sorted(layers)}")
msp = horn.modelspace()
for layer, across, length in (("cylinder B", math.pi * 300.72, 314.60),
                              ("cylinder A", math.pi * 164.24, 185.06)):
    rects = [e for e in msp if e.dxf.layer == layer and e.dxftype() == "LWPOLYLINE" and e.closed]
    sizes = []
    for r in rects:
        xs = [p[0] for p in r.get_points()]
        ys = [p[1] for p in r.get_points()]
        sizes.append((max(xs) - min(xs), max(ys) - min(ys)))
    if not any(abs(w - across) < 0.2 and abs(h - length) < 0.2 for w, h in sizes):
        fail(f"horn.dxf: {layer} is not {across:.1f} x {length:.1f} mm: {sizes}")
sector = [e for e in msp if e.dxf.layer == "taper" and e.dxftype() == "LWPOLYLINE" and e.closed]
if not sector:
    fail("horn.dxf: no closed taper sector")
else:
    # The outer arc's bulges make it round: its extent across is twice 300.7 / sin 30 / 2.
    from ezdxf import bbox
    box = bbox.extents([sector[0]])
    if abs(box.size.x - 2 * 300.72) > 0.5:
        fail(f"horn.dxf: the sector is {box.size.x:.1f} mm across, not {2 * 300.72:.1f}")
print("read back")
PY
)"
grep '^FAIL' <<<"$out" | while read -r line; do echo "$line"; done
grep -q '^FAIL' <<<"$out" && failures=$((failures + 1))
grep -q '^read back' <<<"$out" || fail "the reader stopped: $out"

# --paper is for a PDF; a DXF that exists is kept.
if "$tarvone" dish --frequency 10.368 --diameter 1.2 --fd 0.45 --template p.dxf --paper a4 \
  >/dev/null 2>err.txt; then
  fail "--paper with a DXF was accepted"
fi
grep -q "a DXF has no pages" err.txt || fail "--paper with a DXF: $(cat err.txt)"
[[ -e p.dxf ]] && fail "a refused DXF was written"
echo keep >kept.dxf
"$tarvone" dish --frequency 10.368 --diameter 1.2 --fd 0.45 --template kept.dxf >/dev/null 2>&1
[[ "$(cat kept.dxf)" == keep ]] || fail "an existing DXF was replaced"
finish "DXF templates"
