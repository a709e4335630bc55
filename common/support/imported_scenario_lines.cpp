#include "common/support/imported_scenario_lines.h"

#include "common/files/field_reader.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

// Letters (accented Windows-1252 letters included) and digits continue a word.
bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u >= 0x80;
}

// Every occurrence of \p word (exact case) that stands as a word of its own
// becomes \p replacement; the same letters inside a longer word stay.
std::string ReplaceWholeWord(std::string_view text, std::string_view word, std::string_view replacement) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) {
    const std::size_t end = at + word.size();
    const bool startsWord = at == 0 || !IsWordChar(text[at - 1]);
    const bool endsWord = end == text.size() || !IsWordChar(text[end]);
    if (!startsWord || !endsWord) continue;
    out.append(text.substr(from, at - from));
    out.append(replacement);
    from = end;
  }
  out.append(text.substr(from));
  return out;
}

// The Boolean words of imported lines as -1 and 0.  Only whole words are
// replaced, so a name such as "TrueNorth Valve" keeps its letters.
std::string WordsToBooleans(std::string_view line) {
  const std::string text = ReplaceWholeWord(TrimSpaces(line), "True", "-1");
  return ReplaceWholeWord(text, "False", "0");
}

}  // namespace

int16_t MapImportedJctType(int16_t importedType) {
  switch (importedType) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    case 16: return 17;
    case 17: return 20;
    default: return importedType;
  }
}

std::string ConvertImportedJctDataLine(std::string_view line, ImportedLineServices& services) {
  std::string text = WordsToBooleans(line);
  if (text.empty()) return text;
  int32_t position = 1;
  int16_t status = 0;
  int16_t type = 0;
  int16_t number = 0;
  GetNextIntegerField(text, position, SepType::Comma, type, status);
  const int16_t mapped = MapImportedJctType(type);
  GetNextIntegerField(text, position, SepType::Comma, number, status);
  std::string head = IntegerToText(mapped) + "," + IntegerToText(number) + ",6,0";
  text = head + RemoveLeftChars(text, std::max(position - 2, 0));
  services.SetTemplateJunctionType(mapped);
  if (UpperCase1252(text).find("STEAM (SIMPLIFIED)") != std::string::npos)
    text = ReplaceSubstring(text, " (Simplified)", "", false);
  return text;
}

std::string ConvertImportedPipeDataLine(std::string_view line, ImportedLineServices& services) {
  return services.RebuildPipeRecord(WordsToBooleans(line), 2.0f);
}

Variant GetSupportedJctTypeVariant(int32_t /*productId*/, float /*version*/, int16_t jctType,
                                   const ImportedLineServices& services) {
  if (services.IsJctTypeAvailable(jctType)) return Variant(jctType);
  return Variant(int32_t{1});
}

int16_t GetObjectNumberFromScenarioLine(std::string_view line) {
  int32_t position = 1;
  if (line.size() >= 7 && UpperCase1252(line.substr(0, 7)) == "DELETED") position = 9;
  std::string field;
  int16_t status = 0;
  GetNextField(line, position, SepType::Comma, field, status, true);
  return TextToInteger(field);
}

}  // namespace korvi
