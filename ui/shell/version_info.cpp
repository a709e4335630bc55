#include "ui/shell/version_info.h"

#include <algorithm>
#include <cctype>

namespace korvi::shell {

namespace {
constexpr const char* kVersionText = "Version 4.0";
constexpr const char* kBuildText = "(2011.08.11)";

std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

std::string GetVersionText(int16_t kind) {
  const std::string version = kVersionText;
  const std::string build = kBuildText;
  switch (kind) {
    case 0: return std::string(ApplicationTitle) + " " + version + (build.empty() ? "" : " " + build);
    case 1: return version;
    case 2: return build;
    case 3: return version + (build.empty() ? "" : " " + build);
    case 4: return Trim(build);
    case 5: return std::string("QEB ") + ProductName;
    case 6: return std::string("QEB ") + ProductNameAndVersion;
    case 7: {
      const auto blank = version.find(' ');
      return blank == std::string::npos ? std::string() : Trim(version.substr(blank + 1));
    }
    default: return {};
  }
}

std::string GetLegalNoticeText() {
  return "This program is protected by copyright law.\r\n"
         "Unauthorized reproduction or distribution of this program, or any portion of it, is not permitted.";
}

std::string GetLegalWarningText() {
  return "Results computed by this program depend on the data entered. The user is responsible for checking "
         "the model and the results against sound engineering judgement before relying on them.";
}

bool IsJctTypeAvailable(int16_t jctType) {
  if (jctType == 26) return true;
  return jctType >= 1 && jctType <= 21 && jctType != 18 && jctType != 19;
}

int32_t GetAppIconId(int32_t kind) {
  switch (kind) {
    case 0: return 111;
    case 1: return 112;
    case 2: return 113;
    case 3: return 114;
    default: return 0;
  }
}

bool IsObjectTagInList(int32_t kind, int16_t number, const std::string& list) {
  const std::string tag = (kind == 2 ? "P" : "J") + std::to_string(number);
  return Upper(list).find(tag) != std::string::npos;
}

}  // namespace korvi::shell
