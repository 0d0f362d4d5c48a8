// The catalogue's numbers of the constellations the tests name (1..ConstellationCount, in the
// catalogue's order); Carina, Puppis and Vela are the parts of Argo.
#pragma once

constexpr int kAndromeda = 1;
constexpr int kCarina = 17;
constexpr int kOrion = 60;
constexpr int kPuppis = 68;
constexpr int kSextans = 77;
constexpr int kVela = 85;
