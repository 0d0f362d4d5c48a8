# The stored-real type: rounded on the x87 bits where long double is x87 extended, else with
# frexp/ldexp; ZV_PORTABLE_REAL forces the portable way everywhere.
option(ZV_PORTABLE_REAL "Round stored reals with frexp/ldexp even on x87" OFF)

# The astronomy with the two values it reads, the stored real and the settings record (the user
# parameters, kept in settings/): time scale, vectors and frames, projection, sun and planets.
# It reaches nothing of the program.
zv_library(zv_astro
  SOURCES
    astro/arithmetic.h astro/calendar_units.h astro/frames.cpp astro/frames.h
    astro/projection.cpp astro/projection.h astro/real.cpp astro/real.h astro/sun_planets.cpp
    astro/sun_planets.h astro/time_scale.cpp astro/time_scale.h astro/vectors.cpp
    astro/vectors.h settings/settings.cpp settings/settings.h)
if(ZV_PORTABLE_REAL)
  target_compile_definitions(zv_astro PRIVATE ZV_PORTABLE_REAL)
endif()
# The astronomy's working type (AstroReal in astro/real.h): double, or long double, the
# reference the arithmetic comparison holds double to. It reaches every layer above.
option(ZV_EXTENDED_ASTRO "Evaluate the astronomy in long double instead of double" OFF)
if(ZV_EXTENDED_ASTRO)
  target_compile_definitions(zv_astro PUBLIC ZV_EXTENDED_ASTRO)
endif()
