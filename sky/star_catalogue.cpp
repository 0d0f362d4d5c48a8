/*
 * Finds a constellation's first star by a scan that relies on ascending constellation numbers.
 */
#include "sky/star_catalogue.h"

int FirstStarOf(int constellation) {
  int index = 1;
  while (index < StarCount && StarCatalogue[index].constellation < constellation) ++index;
  return StarCatalogue[index].constellation == constellation ? index : 0;
}
