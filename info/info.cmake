# The constellation text library and the highlight, name and info mode.
zv_library(zv_info
  SOURCES
    info/constellation_names.cpp info/constellation_names.h info/constellation_text.cpp
    info/constellation_text.h info/highlight.cpp info/highlight.h
    info/mode_keys.cpp info/mode_keys.h info/nearest_constellation.cpp
    info/nearest_constellation.h info/star_letters.cpp info/star_letters.h
    info/text_library.cpp info/text_library.h info/text_library_report.cpp
  DEPS zv_sky zv_settings zv_display zv_screen)
