/*
 * Defines the shared table, whose entries DrawStars rewrites at each drawing.
 */
#include "sky/screen_stars.h"

ScreenStarArray ScreenStarTable;
