# The settings record: the user parameters, below everything that reads them.
zv_library(zv_settings_record SOURCES settings/settings.cpp settings/settings.h DEPS zv_real)

# The settings panel with its text-cell output, the field editor and the date arithmetic.
zv_library(zv_settings
  SOURCES
    settings/date_arithmetic.cpp settings/date_arithmetic.h settings/field_editor.cpp
    settings/field_editor.h settings/field_handlers.cpp settings/field_handlers.h
    settings/field_navigation.cpp settings/field_navigation.h settings/panel.cpp
    settings/panel.h settings/panel_fields.h settings/start_options.cpp settings/start_options.h
    settings/system_clock.cpp settings/system_clock.h
  DEPS zv_settings_record zv_real zv_astro zv_colour zv_shell_state zv_screen)

# The two animation modes: they draw, so they stand above the drawing pass.
zv_library(zv_animation
  SOURCES settings/animation.cpp settings/animation.h
  DEPS zv_sky zv_settings zv_settings_record zv_shell_state zv_screen)
