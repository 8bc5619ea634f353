#!/usr/bin/env python3
# Writes the seeds of the XML targets from the example tool tree, trimmed so
# each input stays small (and the target fast): of a run of sibling elements
# of one name only the first two stay, so every kind of element is kept.
import pathlib
import xml.etree.ElementTree as ET

here = pathlib.Path(__file__).resolve().parent
examples = here.parents[1] / "examples"
chips = examples / "config/Ostrel/cpu/lm4f"
projects = examples / "plugins/cpu/lm4f/projects"

def trim(element):
    seen = {}
    for child in list(element):
        key = (child.tag, child.get("name", "")[:4])
        seen[key] = seen.get(key, 0) + 1
        if seen[key] > 2:
            element.remove(child)
        else:
            trim(child)

def write(source, target):
    tree = ET.parse(source)
    trim(tree.getroot())
    target.parent.mkdir(parents=True, exist_ok=True)
    tree.write(target, encoding="utf-8", xml_declaration=True)

for name in ["TM4C123GH6PM.vemo", "TM4C1294NCPDT.vemo"]:
    write(chips / name, here / "seeds/chip_settings" / name)
for name in ["TM4C123GH6PM_port.vemo", "TM4C1294NCPDT_port.vemo"]:
    write(chips / name, here / "seeds/port_settings" / name)
write(chips / "Ethernet.vemo", here / "seeds/ether_settings/Ethernet.vemo")
for project in sorted(projects.glob("*.tvq")):
    write(project, here / "seeds/project_file" / project.name)
    cpu = ET.parse(here / "seeds/project_file" / project.name).getroot().find("CPU")
    section = "".join(ET.tostring(child, encoding="unicode") for child in cpu)
    (here / "seeds/cpu_section" / (project.stem + ".txt")).write_text(section)
