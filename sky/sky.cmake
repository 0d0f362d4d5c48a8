# The colour mapping every drawing goes through, the panel's included.
zv_library(zv_colour SOURCES sky/colour.cpp sky/colour.h DEPS zv_shell_state zv_screen)

# The star catalogue and the drawing pass.
zv_library(zv_sky
  SOURCES
    sky/camera.cpp sky/camera.h sky/draw_sky.cpp sky/draw_sky.h sky/screen_stars.cpp
    sky/screen_stars.h sky/star_catalogue.cpp sky/star_catalogue.h sky/star_shapes.cpp
    sky/star_shapes.h
  DEPS zv_astro zv_real zv_settings zv_settings_record zv_colour zv_shell_state zv_screen)
