/*
 * Formats a moment as local time into a buffer sized by a sample text of equal length.
 */
#include "screen/picture_name.h"

namespace {

constexpr char kTimeStampFormat[] = "zodivoro-%Y%m%d-%H%M%S";

}  // namespace

std::string PictureStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[sizeof "zodivoro-YYYYMMDD-HHMMSS"];
  std::strftime(stamp, sizeof stamp, kTimeStampFormat, &local);
  return stamp;
}
