# The stored-real type: rounded on the x87 bits where long double is x87 extended, else with
# frexp/ldexp; ZV_PORTABLE_REAL forces the portable way everywhere.
option(ZV_PORTABLE_REAL "Round stored reals with frexp/ldexp even on x87" OFF)
zv_library(zv_real SOURCES astro/real.cpp astro/real.h)
if(ZV_PORTABLE_REAL)
  target_compile_definitions(zv_real PRIVATE ZV_PORTABLE_REAL)
endif()
# The astronomy's working type (AstroReal in astro/real.h): double, or long double, the
# reference the arithmetic comparison holds double to. It reaches every layer above.
option(ZV_EXTENDED_ASTRO "Evaluate the astronomy in long double instead of double" OFF)
if(ZV_EXTENDED_ASTRO)
  target_compile_definitions(zv_real PUBLIC ZV_EXTENDED_ASTRO)
endif()

# The astronomy: time scale, vectors and frames, projection, sun and planets. It reaches only
# the settings record.
zv_library(zv_astro
  SOURCES
    astro/arithmetic.h astro/calendar_units.h astro/frames.cpp astro/frames.h
    astro/projection.cpp astro/projection.h astro/sun_planets.cpp astro/sun_planets.h
    astro/time_scale.cpp astro/time_scale.h astro/vectors.cpp astro/vectors.h
  DEPS zv_settings_record zv_real)
