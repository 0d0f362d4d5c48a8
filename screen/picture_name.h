// The name of a saved picture: the moment it was taken, in local time.
#pragma once

#include <ctime>
#include <string>

inline constexpr char kPictureSuffix[] = ".png";

// "zodivoro-YYYYMMDD-HHMMSS" for the local time of when.
std::string PictureStamp(std::time_t when);
