#include "platform/message_service.h"

#include <cstdio>
#include <system_error>

namespace korvi {

std::filesystem::path BatchLogPath(const std::filesystem::path& folder) {
  if (folder.empty()) {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return (ec ? std::filesystem::path(".") : cwd) / std::string(kBatchLogName);
  }
  return folder / std::string(kBatchLogName);
}

bool AppendBatchLogLine(const std::filesystem::path& logFile, std::string_view modelFilePath,
                        std::string_view text) {
  // Binary append: the bytes are Windows-1252 text and the line ends in CR LF
  // on every platform.
  std::FILE* f = std::fopen(logFile.c_str(), "ab");
  if (!f) return false;
  std::string line;
  line.reserve(modelFilePath.size() + text.size() + 4);
  line.append(modelFilePath).append(": ").append(text).append("\r\n");
  bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

int ShowOrLog(const MessageTarget& target, std::string_view text, int style, int helpContext) {
  if (target.batchRunning) {
    AppendBatchLogLine(BatchLogPath(target.batchFolder), target.modelFilePath, text);
    return msg::ResultOk;
  }
  if (!target.service) return msg::ResultOk;
  target.service->SetDefaultPointer();
  if (helpContext == msg::NoHelpContext) return target.service->Box(text, style, target.title);
  return target.service->Box(text, style | msg::HelpButton, target.title, helpContext);
}

}  // namespace korvi
