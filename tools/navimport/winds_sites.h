// The reporting sites of a winds-aloft bulletin: the shipped site list, or
// the identifiers of the station lines of a captured bulletin.
#pragma once

#include <string>
#include <vector>

namespace wd::navimport {

struct WindsSite {
  std::string ident;
  bool hasPosition = false;
  double lat = 0, lon = 0;  // degrees, west positive
};

// The site list: "IDENT LAT LON" a line, "- -" for a site without a
// position, "#" comments. Throws std::runtime_error naming the line of a
// malformed entry, or when the file cannot be read.
std::vector<WindsSite> readWindsSiteList(const std::string& path);

// The identifiers of the station lines in a capture (by the layouts the
// filing knows), each once, in the order first seen.
std::vector<std::string> bulletinSiteIdents(const std::string& path);

// The sites of a bulletin, with the positions the list knows.
std::vector<WindsSite> sitesOfBulletin(const std::vector<std::string>& idents, const std::vector<WindsSite>& list);

}  // namespace wd::navimport
