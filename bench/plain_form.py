#!/usr/bin/env python3
"""Writes a copy of one of the program's layouts in which each of the program's own controls is
declared as the Qt class it extends, so that uic builds the window from Qt's widgets alone.

    plain_form.py LAYOUT.ui OUT.ui

On those controls, the Qt properties below and the dynamic ones are kept, and the controls' own
properties below are left out. Any other property stops the script: it may be a Qt property the
copy should keep, or one of ours that its Qt class lacks.
"""

import sys
import xml.etree.ElementTree as ET

QT_PROPERTIES = {"geometry", "font", "text", "currentIndex", "accessibleName",
                 "accessibleDescription", "toolTip"}
# The bevel's shape and style, the list's row height, the picture's file, the link's kind and
# the arrows' range and position. "style" would be QWidget::setStyle() on the Qt class.
OWN_PROPERTIES = {"shape", "style", "itemHeight", "source", "URLType", "minimum", "maximum",
                  "position"}


def plain(tree, name):
    root = tree.getroot()
    declared = root.find("customwidgets")
    if declared is None:
        return
    bases = {widget.findtext("class"): widget.findtext("extends")
             for widget in declared.iter("customwidget")}
    root.remove(declared)
    for widget in root.iter("widget"):
        own = widget.get("class")
        if own not in bases:
            continue
        widget.set("class", bases[own])
        for prop in widget.findall("property"):
            if prop.get("stdset") == "0" or prop.get("name") in QT_PROPERTIES:
                continue
            if prop.get("name") not in OWN_PROPERTIES:
                sys.exit(f"plain_form.py: {name}: {own} {widget.get('name')} has a property "
                         f"\"{prop.get('name')}\" that the script does not know")
            widget.remove(prop)


def main():
    source, target = sys.argv[1:]
    tree = ET.parse(source)
    plain(tree, source)
    tree.write(target, encoding="UTF-8", xml_declaration=True)


if __name__ == "__main__":
    main()
