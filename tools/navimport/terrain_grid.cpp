/*
 * Turns elevation rasters into the bytes of a terrain grid file. hgtTile and hdrRaster bring two
 * input formats to one ElevationRaster layout, in arc-seconds with west positive. The caller
 * starts with emptyTerrain, passes each raster to addRaster, which raises the cells' maxima in
 * feet, and ends with terrainGridFile, which encodes them. Since cells keep a maximum, rasters may
 * overlap and come in any order.
 */
#include "tools/navimport/terrain_grid.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/navimport/alert_grids.h"

namespace wd::navimport {
namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr int16_t kSrtmVoid = -32768;

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// i counts samples, not bytes, and the caller must have checked the length. The cast to int16_t
// restores the sign: big-endian FF F6 is 0xFFF6, or -10 metres.
int16_t sample(const std::string& bytes, size_t i, bool bigEndian) {
  auto b0 = static_cast<uint8_t>(bytes[2 * i]), b1 = static_cast<uint8_t>(bytes[2 * i + 1]);
  return static_cast<int16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
}

// The cell indices, counted from the grid's south or east edge, of the
// cells whose closed range holds a position: two on an edge.
int cellsAt(long arcsec, long low, long size, long count, long out[2]) {
  // low is in whole degrees, size in arc-seconds per cell. With low 39, size 120 and count 30,
  // arcsec 140520 has offset 120, which is on an edge and gives cells 1 and 0.
  long offset = arcsec - low * 3600;
  if (offset < 0 || offset > count * size) return 0;
  int n = 0;
  long i = offset / size;
  // The outer edge (offset = count * size) has no cell beyond it, so there just i - 1 is returned;
  // at offset 0 it is just cell 0.
  if (i < count) out[n++] = i;
  if (offset % size == 0 && i > 0) out[n++] = i - 1;
  return n;
}

}  // namespace

ElevationRaster hgtTile(const std::string& fileName, const std::string& bytes) {
  std::string name = fileName;
  // Upper case lets n39w105.hgt pass the same letter checks as N39W105.hgt.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  int lat = 0, lon = 0;
  char ns = 0, ew = 0;
  if (std::sscanf(name.c_str(), "%c%2d%c%3d", &ns, &lat, &ew, &lon) != 4 || (ns != 'N' && ns != 'S') ||
      (ew != 'E' && ew != 'W'))
    throw std::runtime_error(fileName + " is not named like an SRTM tile (N39W105.hgt)");
  if (ns != 'N' || ew != 'W' || lon < 1) throw std::runtime_error(fileName + " lies outside the station's hemispheres");
  long side = 0;
  for (long s : {1201L, 3601L})
    if (bytes.size() == static_cast<size_t>(s * s * 2)) side = s;
  if (side == 0) throw std::runtime_error(fileName + " is not 1201 or 3601 samples square");
  ElevationRaster r;
  // Neighbouring tiles share their edge samples, so a degree has side - 1 steps: 3600 / 1200 = 3
  // arc-seconds, 3600 / 3600 = 1.
  r.step = 3600 / (side - 1);
  r.rows = r.cols = side;
  // The name gives the south-west corner but row 0 is the north edge, one degree up: N39 starts at
  // 40 * 3600 = 144000. Column 0 is the west edge, so the longitude is used as it is.
  r.firstLatitude = (lat + 1) * 3600L;
  r.firstWest = lon * 3600L;
  r.hasNoData = true;
  r.noData = kSrtmVoid;
  r.metres.resize(static_cast<size_t>(side * side));
  for (size_t i = 0; i < r.metres.size(); ++i) r.metres[i] = sample(bytes, i, true);
  return r;
}

ElevationRaster readHgtTile(const std::string& path) {
  return hgtTile(std::filesystem::path(path).filename().string(), readBytes(path));
}

ElevationRaster hdrRaster(const std::string& header, const std::string& bytes) {
  std::map<std::string, std::string> keys;
  std::istringstream in(header);
  std::string key, value;
  while (in >> key >> value) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    keys[key] = value;
    // Drops the rest of the line, so words after the value aren't taken for the next key.
    in.ignore(1 << 20, '\n');
  }
  auto number = [&](const char* k) {
    auto it = keys.find(k);
    if (it == keys.end()) throw std::runtime_error(std::string("the .hdr names no ") + k);
    return std::stod(it->second);
  };
  // NBITS and NBANDS are optional: a header without them is read as 16-bit, single band.
  if (keys.count("NBITS") && number("NBITS") != 16) throw std::runtime_error("only 16-bit rasters are read");
  if (keys.count("NBANDS") && number("NBANDS") != 1) throw std::runtime_error("only single-band rasters are read");
  ElevationRaster r;
  // Larger than any tile: a header that says more is not a tile's.
  constexpr double kMaxSide = 100000;
  // Compared as doubles, before the casts, so that a huge count can't overflow long there or in
  // the size product below.
  if (number("NROWS") > kMaxSide || number("NCOLS") > kMaxSide) throw std::runtime_error("the .hdr grid is too large");
  r.rows = static_cast<long>(number("NROWS"));
  r.cols = static_cast<long>(number("NCOLS"));
  // Rounding to whole arc-seconds absorbs the header's cut decimals: 0.00833333 * 3600 = 29.999988
  // becomes 30.
  long xStep = std::lround(number("XDIM") * 3600), yStep = std::lround(number("YDIM") * 3600);
  if (r.rows < 1 || r.cols < 1 || xStep < 1 || xStep != yStep) throw std::runtime_error("the .hdr grid is not square cells");
  r.step = xStep;
  r.firstLatitude = std::lround(number("ULYMAP") * 3600);
  // The header counts longitude east positive, the raster west positive: -100 becomes 360000.
  r.firstWest = -std::lround(number("ULXMAP") * 3600);
  long skip = keys.count("SKIPBYTES") ? static_cast<long>(number("SKIPBYTES")) : 0;
  // Guards the sample loop, which reads rows * cols * 2 bytes after the skipped ones without
  // further checks.
  if (static_cast<long>(bytes.size()) < skip + r.rows * r.cols * 2) throw std::runtime_error("the raster is shorter than its .hdr says");
  bool bigEndian = !keys.count("BYTEORDER") || std::toupper(static_cast<unsigned char>(keys["BYTEORDER"][0])) == 'M';
  if (keys.count("NODATA")) {
    r.hasNoData = true;
    r.noData = static_cast<int16_t>(number("NODATA"));
  }
  r.metres.resize(static_cast<size_t>(r.rows * r.cols));
  std::string data = bytes.substr(static_cast<size_t>(skip));
  for (size_t i = 0; i < r.metres.size(); ++i) r.metres[i] = sample(data, i, bigEndian);
  return r;
}

ElevationRaster readHdrRaster(const std::string& path) {
  // The candidates are tried in order and the first that exists wins. The h != p test keeps a path
  // that itself ends in .hdr from serving as its own header.
  std::filesystem::path p(path);
  for (std::filesystem::path h : {std::filesystem::path(p).replace_extension(".hdr"),
                                  std::filesystem::path(p).replace_extension(".HDR"),
                                  std::filesystem::path(path + ".hdr"), std::filesystem::path(path + ".HDR")})
    if (h != p && std::filesystem::exists(h)) return hdrRaster(readBytes(h), readBytes(p));
  throw std::runtime_error("no .hdr beside " + path);
}

TerrainCells emptyTerrain(const GridHeader& header) {
  TerrainCells c;
  c.header = header;
  // INT_MIN marks a cell without samples and also loses every std::max against a real height, so
  // addRaster needs no first-sample case.
  c.highestFeet.assign(static_cast<size_t>(gridLastRecord(header)), INT_MIN);
  return c;
}

void addRaster(TerrainCells& cells, const ElevationRaster& raster) {
  const GridHeader& h = cells.header;
  // s is the number of cells along one degree, size the arc-seconds along one cell; latCells and
  // lonCells span the whole grid.
  const long s = h.side, size = 3600 / s;
  const long latCells = h.latitudeDegrees() * s, lonCells = h.longitudeDegrees() * s;
  for (long row = 0; row < raster.rows; ++row) {
    long lats[2];
    int nLat = cellsAt(raster.firstLatitude - row * raster.step, h.lowLatitude, size, latCells, lats);
    if (nLat == 0) continue;
    const int16_t* line = raster.metres.data() + row * raster.cols;
    for (long col = 0; col < raster.cols; ++col) {
      int16_t m = line[col];
      if (raster.hasNoData && m == raster.noData) continue;
      long lons[2];
      int nLon = cellsAt(raster.firstWest - col * raster.step, h.lowLongitude, size, lonCells, lons);
      if (nLon == 0) continue;
      // Rounded up so that a cell never understates its terrain: 1000 m is 3280.84 ft and becomes
      // 3281.
      int feet = static_cast<int>(std::ceil(m * kFeetPerMetre));
      // Counted once for each sample, though one on a cell corner goes into up to four cells.
      ++cells.samples;
      for (int a = 0; a < nLat; ++a) {
        for (int b = 0; b < nLon; ++b) {
          // Cell (lat index, lon index) from the south-east: its degree
          // square, then row from the north and column from the west.
          long block = h.longitudeDegrees() * (lats[a] / s) + lons[b] / s + 1;
          // Blocks count from 1 at the south-east, first westward, then northward. With s = 2,
          // three degrees of longitude, lat index 3 and lon index 1, the block is 3 * 1 + 0 + 1 =
          // 4, row and column are 0, and the record is 16 + kGridHeaderRecords.
          long record = (s * block + (s - 1 - lats[a] % s)) * s + (s - 1 - lons[b] % s) + kGridHeaderRecords;
          int& highest = cells.highestFeet[static_cast<size_t>(record - 1)];
          highest = std::max(highest, feet);
        }
      }
    }
  }
}

std::string terrainGridFile(const TerrainCells& cells) {
  std::string file = emptyGridFile(cells.header);
  for (size_t i = kGridHeaderRecords; i < file.size(); ++i) {
    int feet = cells.highestFeet[i];
    // The cell keeps the byte that emptyGridFile gave it.
    if (feet == INT_MIN) continue;
    // Dividing by 100.0 keeps the fraction for ceil: 3281 ft becomes 33, where an integer division
    // would give 32.
    file[i] = static_cast<char>(encodeTerrain(static_cast<int>(std::ceil(feet / 100.0))));
  }
  return file;
}

}  // namespace wd::navimport
