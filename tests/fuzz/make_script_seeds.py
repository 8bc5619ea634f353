#!/usr/bin/env python3
# Writes the seeds of the script-function target: one input per example
# generation script, encoding each parameter call the script makes (the
# function, two arguments: the key as a string and the index as a number).
import pathlib
import re
import struct

here = pathlib.Path(__file__).resolve().parent
scripts = here.parents[1] / "examples/plugins/cpu/lm4f/scripts"
seeds = here / "seeds/script_functions"
seeds.mkdir(parents=True, exist_ok=True)
call = re.compile(r'chip\.(int|text|flag)\("([A-Z0-9_]+)"(?:,\s*(\d+))?')
for script in sorted(scripts.glob("*.lua")):
    data = bytearray([0, 0])  # ZOVAGetOutputFile()
    for kind, key, index in call.findall(script.read_text()):
        data += bytes([1 if kind == "text" else 2, 2, 2, len(key)]) + key.encode()
        data += bytes([1]) + struct.pack("<d", float(index or 0))
    if len(data) > 2:
        (seeds / (script.stem.replace(".", "_") + ".bin")).write_bytes(bytes(data))
