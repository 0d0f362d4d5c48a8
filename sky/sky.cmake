# The star catalogue and the drawing pass. The colour mapping (colour.*) is part of zv_display.
zv_library(zv_sky
  SOURCES
    sky/camera.cpp sky/camera.h sky/draw_sky.cpp sky/draw_sky.h sky/screen_stars.cpp
    sky/screen_stars.h sky/star_catalogue.cpp sky/star_catalogue.h sky/star_shapes.cpp
    sky/star_shapes.h
  DEPS zv_astro zv_settings zv_display zv_screen)
