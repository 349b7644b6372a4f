#!/usr/bin/env python3
"""Writes a copy of one of the program's layouts in which each of the program's own controls is
declared as the Qt class it extends, so that uic builds the window from Qt's widgets alone.

    plain_form.py LAYOUT.ui OUT.ui

A control keeps the properties its Qt class has (those below) and the dynamic ones; the rest
are the control's own and are left out.
"""

import sys
import xml.etree.ElementTree as ET

QT_PROPERTIES = {"geometry", "font", "text", "currentIndex", "accessibleName",
                 "accessibleDescription", "toolTip"}


def plain(tree):
    root = tree.getroot()
    declared = root.find("customwidgets")
    if declared is None:
        return
    bases = {widget.findtext("class"): widget.findtext("extends")
             for widget in declared.iter("customwidget")}
    root.remove(declared)
    for widget in root.iter("widget"):
        base = bases.get(widget.get("class"))
        if base is None:
            continue
        widget.set("class", base)
        for prop in widget.findall("property"):
            if prop.get("stdset") != "0" and prop.get("name") not in QT_PROPERTIES:
                widget.remove(prop)


def main():
    source, target = sys.argv[1:]
    tree = ET.parse(source)
    plain(tree)
    tree.write(target, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    main()
