// The program's exit codes.
#pragma once

constexpr int kExitNormal = 0;
constexpr int kExitDriverRegistration = 1;
constexpr int kExitGraphicsError = 2;
constexpr int kExitTextLibrary = 3;
constexpr int kExitUsage = 64;        // a bad option or value on the command line
constexpr int kExitCannotWrite = 73;  // the picture file of --render could not be written
