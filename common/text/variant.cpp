#include "common/text/variant.h"

#include <stdexcept>

#include "common/text/number_conversion.h"

namespace korvi {

namespace {
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

double RegionalValueOfText(const std::string& s) {
  if (!IsNumericRegional(s)) throw std::invalid_argument("Type mismatch: '" + s + "' is not a number");
  // A numeric text reads by the regional conversion (thousands symbols out).
  return TextToDouble(s);
}
}  // namespace

double Variant::ToDouble() const {
  return std::visit(Overloaded{[](std::monostate) { return 0.0; },
                               [](int16_t v) { return static_cast<double>(v); },
                               [](int32_t v) { return static_cast<double>(v); },
                               [](float v) { return static_cast<double>(v); }, [](double v) { return v; },
                               [](const std::string& s) { return RegionalValueOfText(s); }},
                    value_);
}

std::string Variant::ToText() const {
  return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                               [](int16_t v) { return IntegerToText(v); },
                               [](int32_t v) { return IntegerToText(v); },
                               [](float v) { return SingleToText(v); },
                               [](double v) { return DoubleToText(v); },
                               [](const std::string& s) { return s; }},
                    value_);
}

bool Variant::IsNumeric() const {
  if (!IsText()) return true;
  return IsNumericRegional(std::get<std::string>(value_));
}

int CompareVariants(const Variant& a, const Variant& b) {
  auto cmpNum = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
  if (a.IsText() && b.IsText()) {
    const std::string& x = std::get<std::string>(a.Raw());
    const std::string& y = std::get<std::string>(b.Raw());
    int c = x.compare(y);  // char_traits<char>::compare compares as unsigned char
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  if (a.IsEmpty() && b.IsText()) return std::string().compare(std::get<std::string>(b.Raw())) == 0 ? 0 : -1;
  if (b.IsEmpty() && a.IsText()) return std::get<std::string>(a.Raw()).empty() ? 0 : 1;
  return cmpNum(a.ToDouble(), b.ToDouble());
}

Variant ZeroIfEmpty(const Variant& value) {
  if (!value.ToText().empty()) return value;
  return Variant(static_cast<int16_t>(0));
}

std::string VariantToText(const Variant& value) { return value.ToText(); }

}  // namespace korvi
