# What the program does differently on the Qt versions it is built with, decided here only. Each
# setting names a stand-in of ours for something that Qt lacks or does otherwise on that version.

# Qt's AT-SPI bridge serves the Selection interface of lists from Qt 6.5 on (through
# QAccessibleSelectionInterface). Before, atspi/ stands in front of the bridge for it.
if(Qt6_VERSION VERSION_LESS 6.5)
    set(PULSORA_ATSPI_SELECTION_SHIM ON)
else()
    set(PULSORA_ATSPI_SELECTION_SHIM OFF)
endif()

# Qt 6.4's bridge tells a change of accessible description with the object itself where AT-SPI
# puts the new text, and screen readers fail on it: Orca 43 says nothing. There, atspi/ tells the
# change again, with the text, for the descriptions that are messages (controls/Announcement).
if(Qt6_VERSION VERSION_LESS 6.5)
    set(PULSORA_ATSPI_DESCRIPTION_EVENTS ON)
else()
    set(PULSORA_ATSPI_DESCRIPTION_EVENTS OFF)
endif()

# Qt's own PNG icon engine asks every image-format plugin whether it can read the file, which
# loads them all. Ours reads the PNG as a PNG and picks pixmaps as Qt's engine does up to 6.7.
# Qt 6.8 changed how QIcon hands sizes to an engine and how its own engine picks a pixmap: there,
# Qt's own engine is used.
if(Qt6_VERSION VERSION_LESS 6.8)
    set(PULSORA_PNG_ICON_ENGINE ON)
else()
    set(PULSORA_PNG_ICON_ENGINE OFF)
endif()

# Where Qt's own icon engine draws the PNG icons (6.8 on), it leaves the image reader to recognise
# each file, and the reader asks every image-format plugin before its own PNG decoder, which loads
# them all. There, a plugin of ours answers for the "png" suffix and reads with Qt's PNG decoder,
# or from the pixels the build keeps.
if(PULSORA_PNG_ICON_ENGINE)
    set(PULSORA_PNG_READER_PLUGIN OFF)
else()
    set(PULSORA_PNG_READER_PLUGIN ON)
endif()

# Qt 6.8 announces a message to screen readers (QAccessibleAnnouncementEvent, AT-SPI's
# object:announcement). Before, what would be announced becomes the accessible description of
# the control that has the focus or gets it back, and is read with it (controls/Announcement).
if(Qt6_VERSION VERSION_LESS 6.8)
    set(PULSORA_ACCESSIBLE_ANNOUNCEMENTS OFF)
else()
    set(PULSORA_ACCESSIBLE_ANNOUNCEMENTS ON)
endif()

# Qt sets up each font engine with a fontconfig match of the face's file, and before 6.8 leaves
# fontconfig to score every installed font for it. There, fontmatch/ answers that match from the
# one font with the file; Qt 6.8 looks the font up by its file itself.
if(Qt6_VERSION VERSION_LESS 6.8)
    set(PULSORA_FONT_MATCH_BY_FILE ON)
else()
    set(PULSORA_FONT_MATCH_BY_FILE OFF)
endif()

message(STATUS "Qt ${Qt6_VERSION}: AT-SPI selection stand-in ${PULSORA_ATSPI_SELECTION_SHIM}, "
               "AT-SPI description events ${PULSORA_ATSPI_DESCRIPTION_EVENTS}, "
               "PNG icon engine ${PULSORA_PNG_ICON_ENGINE}, "
               "PNG reader plugin ${PULSORA_PNG_READER_PLUGIN}, "
               "accessible announcements ${PULSORA_ACCESSIBLE_ANNOUNCEMENTS}, "
               "font match by file ${PULSORA_FONT_MATCH_BY_FILE}")
