// The station directory and the one mapping from the programs' design paths
// ("\WINGDESK.DIR\OMNI\OMNI.V", "C:time.ing", "PLAN") to real paths.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace wd {

// The station directory every name resolves in. Set once at program start
// (from WINGDESK_DIR) or by the test console.
void setStationDir(const std::string& absoluteDir);
const std::string& stationDir();

// The station directory held open (O_PATH), for opens relative to it, and
// opened again when its name comes to give another directory; -1, with
// errno set, when it cannot be opened. Setting the directory drops it.
int stationDirFd();


// The station directory a program uses: WINGDESK_DIR, else the installed
// default /var/lib/wingdesk.
std::string stationDirFromEnvironment();

// Resolves a design path inside the station directory. A drive prefix is
// dropped, "\WINGDESK.DIR\" stands for the station directory, and every other
// name is relative to it. Each name is matched against what exists without
// regard to letter case; a name that does not exist yet is spelled in upper
// case. A path that would leave the station directory ("..", another absolute
// directory) is error 64 (bad file name); a directory that does not exist is
// error 76.
std::string realPath(std::string_view designPath);

// The design path below the station directory as it spells it, the names
// joined by '/' ("OMNI/omni.v"), with no look at what exists; bad names
// raise as in realPath. What a file there as it is spelt is opened by.
std::string spelledAsGiven(std::string_view designPath);

// lstat of the file the design path names, as realPath spells it; false,
// with errno set, when it is not there. A link on the way raises as in
// realPath.
bool lstatStationFile(std::string_view designPath, struct stat& st);

// True when the design path names an existing file (or a symbolic link,
// which every open then refuses by name).
bool fileExists(std::string_view designPath);

// True when the design path names an existing directory (a link is not one).
bool directoryExists(std::string_view designPath);

// KILL: deletes a file; a missing one is error 53.
void deleteFile(std::string_view designPath);

// The size of a file in bytes; a missing one is error 53.
long fileLength(std::string_view designPath);

// Reads a whole file; a missing one is error 53.
std::string readWholeFile(std::string_view designPath);

// Writes a whole file atomically: an exclusively created temporary in the
// same directory, synced, renamed into place, so that a crash or a power loss
// leaves the old file or the new one. Files are created with mode 0666 and
// the umask; files holding logon secrets pass 0600. A symbolic link in the
// file's place is refused (error 75). Inside an open FileSet the file joins
// the set instead.
void writeWholeFile(std::string_view designPath, std::string_view bytes, unsigned mode = 0666);

// Appends bytes to a file, creating it; on a failed write nothing of them
// stays in a regular file.
void appendWholeFile(std::string_view designPath, std::string_view bytes);

}  // namespace wd
