"""What the armature scripts share: key frames, and the file that holds one armature."""
import json
import os

FRAME_RATE = 30


def key(frame, **pose):
    k = {"frame": frame}
    k.update(pose)
    return k


def write(folder, name, armature, sheets):
    """Writes `armature`, drawn from the sprite sheets `sheets`, as folder/name.ExportJson."""
    data = {"format": "armature", "frameRate": FRAME_RATE, "sheets": sheets, "armatures": [armature]}
    with open(os.path.join(folder, name + ".ExportJson"), "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")
