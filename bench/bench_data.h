// Where the benchmarks find the open navigation data: $WINGDESK_NAVDATA, else
// the data scripts/fetch-navdata put in the repository's navdata/, else the
// bundled sample (then the figures are the sample's).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace wd {

inline std::filesystem::path repositoryDir() { return std::filesystem::path(__FILE__).parent_path().parent_path(); }

// The bundled sample, which the sample station is imported from.
inline std::string sampleDataDir() { return (repositoryDir() / "sample" / "navdata").string(); }

inline std::string benchDataDir() {
  if (const char* env = std::getenv("WINGDESK_NAVDATA")) return env;
  std::filesystem::path fetched = repositoryDir() / "navdata";
  if (std::filesystem::exists(fetched / "apt.dat")) return fetched.string();
  return sampleDataDir();
}

}  // namespace wd
