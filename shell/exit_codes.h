// The program's exit codes.
#pragma once

constexpr int kExitNormal = 0;
constexpr int kExitDriverRegistration = 1;
constexpr int kExitGraphicsError = 2;
constexpr int kExitTextLibrary = 3;
