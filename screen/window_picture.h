// The picture key of the window: what the window shows, saved as a PNG in the user's picture
// folder.
#pragma once

#include <string>

#include "screen/frame_image.h"

// $XDG_PICTURES_DIR, else the pictures folder of the desktop's user-dirs.dirs, the first that
// is an absolute path of a folder; else ~/Pictures, which may not exist yet; empty without an
// absolute home folder. Never the current folder.
std::string PictureFolder();

// The folder as the window title names it: absolute, with ~ for the home folder.
std::string FolderForTitle(const std::string& folder);

// Saves the frame the window shows at the window's 4:3 proportions and whole scale in the
// picture folder (made when missing) as zodivoro-YYYYMMDD-HHMMSS.png for the local time, or
// with "-2", "-3", ... added where another picture has that name, which is never replaced;
// returns the window title that reports it: "saved <name> in <folder>" or "could not save:
// <reason>".
std::string SaveWindowPicture(const IndexedFrame& frame, int scale);
