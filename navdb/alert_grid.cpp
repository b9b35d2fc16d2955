/*
 * Maps positions to byte records in a grid of degree squares, converts terrain heights to and from
 * bytes, and judges whether a file really is such a grid. The header drives everything: its side
 * and degree limits give both the record of a position and the length the file must have.
 * readGridHeader works on bytes in memory and alertGridsUsable on the files themselves, but both
 * decide through headerFits.
 */
#include "navdb/alert_grid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "common/errors.h"
#include "common/fd_io.h"
#include "common/station_open.h"
#include "common/station_files.h"
#include "common/station_path.h"

namespace wd {
namespace {

// Tens of minutes for the 10-minute cells; for another side the same share
// of the degree.
int band(double arcsec, int degrees, int side) {
  // Counts from the south or east edge of the square: 55 minutes with side 6 gives 55 * 6 / 60 =
  // 5, the band next to the north or west edge.
  double minutes = std::floor((arcsec - degrees * 3600.0) / 60);
  return std::clamp(static_cast<int>(std::floor(minutes * side / 60)), 0, side - 1);
}

// A grid's header, read from its first bytes, that the file's length holds.
bool headerFits(std::string_view head, long length, GridHeader& h) {
  if (head.size() < static_cast<size_t>(kGridHeaderRecords)) return false;
  // Goes through uint8_t so that a longitude above 127 does not turn negative where char is
  // signed.
  auto byte = [&](size_t record) { return static_cast<int>(static_cast<uint8_t>(head[record - 1])); };
  h.cellsPerDegree = byte(1);
  h.side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(h.cellsPerDegree))));
  h.lowLatitude = byte(2);
  h.highLatitude = byte(3);
  h.lowLongitude = byte(4);
  h.highLongitude = byte(5);
  if (h.side < 1 || h.highLatitude < h.lowLatitude || h.highLongitude < h.lowLongitude) return false;
  if (h.highLatitude > 90 || h.highLongitude > 180) return false;
  // A longer file passes here; gridDamage is the stricter test and wants the exact length.
  return length >= gridLastRecord(h);
}

// Told by the header and the file's length; the cells are not read.
bool usable(const char* name) {
  try {
    if (!fileExists(name)) return false;
    struct stat st;
    int fd = openStationFile(name, O_RDONLY, 0666, &st);
    std::string head(kGridHeaderRecords, '\0');
    size_t got = 0;
    bool read = readAllAt(fd, head, 0, got) == 0;
    ::close(fd);
    GridHeader header;
    // A short file leaves fewer bytes than asked for, and cutting head to that size lets
    // headerFits refuse it.
    head.resize(got);
    return read && headerFits(head, static_cast<long>(st.st_size), header);
  } catch (const RuntimeError&) {
    return false;  // no grid, or no ALERT directory
  }
}

}  // namespace

bool readGridHeader(std::string_view file, GridHeader& h) {
  return headerFits(file.substr(0, std::min(file.size(), static_cast<size_t>(kGridHeaderRecords))),
                    static_cast<long>(file.size()), h);
}

std::string gridDamage(std::string_view file) {
  GridHeader h;
  if (!readGridHeader(file, h)) return "no grid header, or fewer cells than it gives";
  if (static_cast<long>(file.size()) != gridLastRecord(h))
    return std::to_string(file.size()) + " bytes, the header gives " + std::to_string(gridLastRecord(h));
  return {};
}

std::string gridHeaderBytes(const GridHeader& h) {
  std::string bytes(kGridHeaderRecords, '\0');
  bytes[0] = static_cast<char>(h.cellsPerDegree);
  bytes[1] = static_cast<char>(h.lowLatitude);
  bytes[2] = static_cast<char>(h.highLatitude);
  bytes[3] = static_cast<char>(h.lowLongitude);
  bytes[4] = static_cast<char>(h.highLongitude);
  return bytes;
}

long gridRecord(const GridHeader& h, double latitude, double longitude) {
  int dLat = static_cast<int>(std::floor(latitude / 3600));
  int dLon = static_cast<int>(std::floor(longitude / 3600));
  if (dLat < h.lowLatitude || dLat > h.highLatitude || dLon < h.lowLongitude || dLon > h.highLongitude) return 0;
  int s = h.side;
  // Bands grow northward and westward while rows and columns count from the north-west corner, so
  // both are turned round.
  long row = s - band(latitude, dLat, s) - 1;
  long col = s - band(longitude, dLon, s) - 1;
  // Blocks count from 1, so the first cell of block 1 with side 6 is record (6 * 1 + 0) * 6 + 0 +
  // 100 = 136.
  long block = static_cast<long>(h.longitudeDegrees()) * (dLat - h.lowLatitude) + (dLon - h.lowLongitude + 1);
  return (s * block + row) * s + col + kGridHeaderRecords;
}

long gridLastRecord(const GridHeader& h) {
  long blocks = static_cast<long>(h.latitudeDegrees()) * h.longitudeDegrees();
  long cells = static_cast<long>(h.side) * h.side;
  // With side 6 and 12 x 20 degrees this is 36 * 241 - 1 + 100 = 8775, the south-east cell of
  // block 240.
  return cells * (blocks + 1) - 1 + kGridHeaderRecords;
}

int decodeTerrain(uint8_t b) { return b <= 20 ? b + 63 : b - 20; }

// The clamp comes before the cast, so the result stays within 21 to 255 and cannot be mistaken for
// kGridNoData.
uint8_t encodeTerrain(int hundreds) { return static_cast<uint8_t>(std::clamp(hundreds, 1, kHighestTerrain) + 20); }

bool alertGridsUsable() {
  // Both grids live in the one directory: a station without it is told by
  // one look, not one failed look per grid.
  try {
    if (!directoryExists(kAlertDir)) return false;
  } catch (const RuntimeError&) {
    return false;
  }
  return usable(kTerrainGrid) || usable(kAirspaceGrid);
}

}  // namespace wd
