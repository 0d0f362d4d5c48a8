# The settings panel with its text-cell output, the field editor and the date arithmetic. The
# settings record (settings.*) is part of zv_astro, which reads it; the animation modes
# (animation.*) are part of zv_shell, their only user.
zv_library(zv_settings
  SOURCES
    settings/date_arithmetic.cpp settings/date_arithmetic.h settings/field_editor.cpp
    settings/field_editor.h settings/field_handlers.cpp settings/field_handlers.h
    settings/field_navigation.cpp settings/field_navigation.h settings/mean_time.cpp
    settings/mean_time.h settings/panel.cpp settings/panel.h settings/panel_fields.h
    settings/start_options.cpp settings/start_options.h
    settings/system_clock.cpp settings/system_clock.h
  DEPS zv_astro zv_display zv_screen)
