#pragma once
//! \file display_text.h
//! \brief Small routines that make texts for display: labels in brackets,
//! unit suffixes cut off or picked out, a heading split over two lines, a
//! scenario path shortened to fit the status bar, numbers formatted by their
//! size, the description of a compressor configuration, equation error
//! messages, file names without extension, edit-action names turned back
//! into numbers, and name lists cleaned of repeats.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

struct AppContext;
class CLanguage;
class StatusBar;
class TextMeasure;

//! "(" + text + ")"; with \p pad a blank before and after as well.
std::string Parenthesize(std::string_view text, bool pad = false);
//! "[" + text + "]"; with \p pad a blank before and after as well.
std::string EncloseInBrackets(std::string_view text, bool pad = false);
//! The text before its last "(" (trimmed), nested groups removed whole;
//! unchanged without "("; empty when the text starts with that "(".
std::string RemoveParenthesizedSuffix(std::string_view text);
//! The text between the last ")" and its matching "("; empty when there is
//! none or it is empty.
std::string GetLastParenthesizedText(std::string_view text);
//! The part before the first "<Average> " (the output-language word
//! followed by a blank); unchanged when absent or at the first character.
std::string RemoveAverageLabel(std::string_view text, const CLanguage* language);

//! Splits a heading for two grid rows: after the first "/", else at the
//! blank nearest the middle (a tie goes forward).
void SplitTextIntoTwoLines(std::string_view text, std::string& firstLine, std::string& secondLine);
//! The text when not longer than n; else ".../" and the text with as many
//! leading "/"-separated parts dropped as needed.
std::string ShortenSlashPathText(std::string_view text, int16_t maxLength);
//! Lead text + path text, the path shortened until it fits the free width
//! of the status bar (its width less the visible panels other than panel 9
//! and their bevels).  \p measure gives text widths in twips in the bar's
//! font; \p twipsPerPixel is the screen's.
std::string FitTextToStatusBar(const StatusBar& bar, const TextMeasure& measure, double twipsPerPixel,
                               std::string_view pathText, std::string_view leadText);
//! Decimal text of \p value right-aligned with blanks to \p width, the width
//! being the length of the text of \p widthSample when that is not 0.
std::string PadNumberLeft(int16_t value, int16_t width, int16_t widthSample);

//! Removes the zeros ending the fraction of a fixed-point number text (not
//! of "0", nor of a text without the regional decimal symbol) and, with
//! \p dropSymbol, a decimal symbol left at the end.  Changes \p text and
//! returns it.
std::string TrimTrailingZeros(std::string& text, bool dropSymbol);
//! The value formatted by its size: grouped with two decimals from 10 on,
//! "0.0###" for 0, scientific below 0.001 (negatives included), up to six
//! decimals otherwise; \p trim drops trailing zeros of fixed-point results.
std::string FormatSingleForDisplay(float value, bool trim);
//! "RPM= 3600 - Impeller= 10.5 in" with " (name)" when the configuration
//! has a name.
std::string GetCompressorConfigDescription(float rpm, float impellerDia, std::string_view impellerDiaUnits,
                                           std::string_view configName);
//! Message of an equation-evaluator error code; empty for unknown codes.
std::string GetEquationErrorText(int16_t code);
//! The name without the part from its last "." on; an empty name is
//! replaced by the current model's file title first.
std::string RemoveFileExtension(std::string_view fileName, const AppContext& ctx);

//! The largest action number 0..5 whose junction edit-action name equals
//! \p text; 0 when none.  \p actionName gives the name of an action number.
int16_t GetJctEditActionFromText(std::string_view text, const std::function<std::string(int16_t)>& actionName);
//! The same over the pipe edit actions 0..13.
int16_t GetPipeEditActionFromText(std::string_view text, const std::function<std::string(int16_t)>& actionName);

//! Removes every later repeat (exact with \p caseSensitive, else ignoring
//! letter case) from the first \p count texts, keeping order, and shrinks
//! the list to the new count.  A count of 0 leaves the list unchanged.
void RemoveDuplicateStrings(std::vector<std::string>& texts, int16_t& count, bool caseSensitive);

}  // namespace korvi
