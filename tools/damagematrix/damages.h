// The five ways the matrix damages a station file, each from the file's
// sound bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wd::matrix {

enum class Damage { kEmpty, kHalf, kRandom, kRepeated, kAllFF };

inline constexpr Damage kDamages[] = {Damage::kEmpty, Damage::kHalf, Damage::kRandom, Damage::kRepeated,
                                      Damage::kAllFF};

const char* damageName(Damage d);

// The record length of a fixed-length record file, by its name (any letter
// case, with or without its directory); 0 for a text file, whose records
// are its lines.
int recordLengthOf(std::string_view name);

// The damaged bytes. "Repeated" doubles the middle record (or line); the
// random bytes are the same for the same name on every run.
std::string damaged(std::string_view name, const std::string& bytes, Damage d);

}  // namespace wd::matrix
