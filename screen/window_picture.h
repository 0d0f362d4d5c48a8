// The picture key of the window: what the window shows, saved as a PNG in the user's picture
// folder.
#pragma once

#include <ctime>
#include <string>

// $XDG_PICTURES_DIR, else the pictures folder of the desktop's user-dirs.dirs, else ~/Pictures,
// else the current folder: the first that is an absolute path of a folder.
std::string PictureFolder();

// zodivoro-YYYYMMDD-HHMMSS.png for the local time; a number is added while that name exists
// in folder, so an earlier picture of the same second is kept.
std::string PictureFileName(const std::string& folder, std::time_t when);

// The folder as the window title names it: absolute, with ~ for the home folder.
std::string FolderForTitle(const std::string& folder);

// Saves the frame at the window's 4:3 proportions and whole scale; returns the window title
// that reports it: "saved <name> in <folder>" or "could not save: <reason>".
std::string SaveWindowPicture(int scale);
