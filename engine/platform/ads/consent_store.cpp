/*
 * Sorts regions into consent geographies and keeps the player's yes or no in a small JSON file.
 * The file is read once, at construction; after that the answer is served from memory, and Store
 * changes memory before it touches the disk.
 */
#include "engine/platform/ads/consent_store.h"

#include <algorithm>
#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace eng::ads {

namespace {

// The EEA (the EU, Iceland, Liechtenstein, Norway) and the United Kingdom.
constexpr std::array<std::string_view, 31> kGdprRegions = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB"};

}  // namespace

ConsentGeography ConsentGeographyFor(std::string_view region) {
  // The match is exact against upper-case codes: "DE" gives Gdpr, "US" gives Other, and "" or
  // "DEU" gives Unknown.
  if (region.size() != 2) return ConsentGeography::Unknown;
  return std::find(kGdprRegions.begin(), kGdprRegions.end(), region) != kGdprRegions.end() ? ConsentGeography::Gdpr
                                                                                          : ConsentGeography::Other;
}

ConsentStore::ConsentStore(std::filesystem::path dataDir) {
  if (dataDir.empty()) return;
  file_ = dataDir / kFileName;
  std::ifstream in(file_);
  // A missing file means the question was not answered yet, so nothing is logged.
  if (!in) return;
  // The last argument turns parse exceptions off; broken text then yields a value that is not an
  // object and takes the branch below.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_object() && json.contains("consent") && json["consent"].is_boolean()) {
    answer_ = json["consent"].get<bool>();
  } else {
    log::Info("Ad consent: {} cannot be read; the question will be asked again", file_.string());
  }
}

void ConsentStore::Store(bool consented) {
  answer_ = consented;
  if (file_.empty()) return;
  // The new text goes to a side file first, so a failed write leaves the previous answer intact.
  // The inner block closes the stream before the rename.
  const std::filesystem::path partial = file_.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::trunc);
    out << nlohmann::json{{"consent", consented}}.dump() << "\n";
    if (!out.flush()) {
      log::Error("Ad consent: cannot write {}", partial.string());
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, file_, error);
  if (error) log::Error("Ad consent: cannot keep {}: {}", file_.string(), error.message());
}

}  // namespace eng::ads
