// Local mean time: the time of day of a longitude's own meridian, worked out from the zone
// clock's UTC, so that neither the zone nor its daylight saving changes the sky of "now".
#pragma once

#include "screen/backend.h"

// Returns the local mean time at longitude_deg (east positive, -180..180) of the moment the
// zone clock reading shows, to its hundredth of a second; the day of the week follows the date.
LocalTime LocalMeanTime(const LocalTime& zone_time, double longitude_deg);
