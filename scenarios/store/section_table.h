#pragma once
//! \file section_table.h
//! \brief The keyed-section to record-field table that every general
//! section of a scenario is built from.
//!
//! A scenario section is a list of key and value texts ("key= value" lines
//! in the model file).  A capture rebuilds it from the scenario's copy of a
//! settings record, comparing each field with the parent chain's copy: a
//! full capture (base scenario, forced, disconnected) appends every key, any
//! other capture only the keys whose fields differ.  Applying a section
//! looks each key up (letter case ignored, starting after the key found
//! last and wrapping once) and sets its fields; a missing key leaves its
//! fields as the parent chain or the defaults left them, and a value that
//! cannot be read stops the applier with a message.
//!
//! SectionTable<Record> lists the keys of one section in capture order with
//! their value forms; the section files of this folder build one table per
//! section and add the section's own deviations around it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/files/keyed_reader.h"
#include "common/text/number_conversion.h"

namespace korvi {

//! One section: key names and value texts in stored order.
using ScenarioSection = std::vector<std::pair<std::string, std::string>>;

//! The text of a single in files: up to 7 significant digits, ".".
std::string SectionNumber(float value);
//! The text of a double in files: up to 15 significant digits, ".".
std::string SectionDouble(double value);
//! Looks \p key up in a section (letter case ignored); null when absent.
const std::string* FindSectionKey(const ScenarioSection& section, std::string_view key);

//! Appends keys to a section while a capture runs.
class SectionCapture {
 public:
  SectionCapture(ScenarioSection& section, bool full) : section_(&section), full_(full) { section_->clear(); }
  bool Full() const { return full_; }
  //! Later keys are all appended (a key that forces the rest).
  void SetFull() { full_ = true; }
  void Append(std::string key, std::string value) { section_->emplace_back(std::move(key), std::move(value)); }
  //! Appends when the capture is full or \p changed.
  bool AppendIf(bool changed, std::string key, std::string value) {
    if (!full_ && !changed) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

 private:
  ScenarioSection* section_;
  bool full_;
};

//! The key lookup of an applier over one section.
class SectionLookup {
 public:
  explicit SectionLookup(const ScenarioSection& section);
  //! True with the trimmed value when the key is present; a miss leaves
  //! "Can't find variable name " and the key in Message().
  bool Find(std::string_view key, std::string& value);
  const std::string& Message() const { return message_; }

 private:
  KeyedTextReader table_;
  int32_t last_ = 0;
  std::string message_;
};

//! The table of one section's keys over a record type.
template <class R>
class SectionTable {
 public:
  struct Key {
    std::string Name;  //!< empty: a rule run at its place when applying
    bool Always = false;
    std::function<bool(const R&, const R&)> Differs;
    std::function<std::string(const R&)> Text;
    //! Sets the fields from the value; false stops the applier (message set).
    std::function<bool(R&, const std::string&, std::string&)> Read;
    std::function<void(R&)> Rule;
  };

  SectionTable& Add(Key key) {
    keys_.push_back(std::move(key));
    return *this;
  }
  //! A rule run after the keys before it, whether they were present or not.
  SectionTable& AddRule(std::function<void(R&)> rule) {
    Key k;
    k.Rule = std::move(rule);
    return Add(std::move(k));
  }
  template <class T>
  SectionTable& Integer(std::string name, T R::*field);
  SectionTable& Number(std::string name, float R::*field);
  //! "True" / "False".
  SectionTable& TrueFalse(std::string name, bool R::*field);
  //! "-1" / "0".
  SectionTable& MinusOneZero(std::string name, bool R::*field);
  SectionTable& Text(std::string name, std::string R::*field);
  //! "value" + separator + "units"; \p item names the value in the message
  //! of a value that cannot be read.
  SectionTable& ValueUnits(std::string name, float R::*value, std::string R::*units, std::string separator,
                           std::string item);

  //! Appends every key under the capture's rule.
  void Capture(const R& scenario, const R& parent, SectionCapture& capture) const {
    for (const Key& k : keys_) CaptureKey(k, scenario, parent, capture);
  }
  void CaptureKey(const Key& k, const R& scenario, const R& parent, SectionCapture& capture) const {
    if (k.Name.empty()) return;
    capture.AppendIf(k.Always || k.Differs(scenario, parent), k.Name, k.Text(scenario));
  }
  //! Applies the keys in table order; false when a value stopped it.
  bool Apply(SectionLookup& lookup, R& record, std::string& message) const {
    for (const Key& k : keys_)
      if (!ApplyKey(k, lookup, record, message)) return false;
    return true;
  }
  bool ApplyKey(const Key& k, SectionLookup& lookup, R& record, std::string& message) const {
    if (k.Name.empty()) {
      if (k.Rule) k.Rule(record);
      return true;
    }
    std::string value;
    if (!lookup.Find(k.Name, value)) return true;
    return k.Read(record, value, message);
  }
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

// ---------------------------------------------------------------- value forms

//! Reads "value<sep>units"; false when the number or the units are missing.
bool ReadValueAndUnits(const std::string& text, float& value, std::string& units);

template <class R>
template <class T>
SectionTable<R>& SectionTable<R>::Integer(std::string name, T R::*field) {
  Key k;
  k.Name = std::move(name);
  k.Differs = [field](const R& a, const R& b) { return a.*field != b.*field; };
  k.Text = [field](const R& r) { return std::to_string(r.*field); };
  k.Read = [field](R& r, const std::string& v, std::string&) {
    if constexpr (sizeof(T) <= 2)
      r.*field = static_cast<T>(TextToInteger(v));
    else
      r.*field = static_cast<T>(TextToLong(v));
    return true;
  };
  return Add(std::move(k));
}

template <class R>
SectionTable<R>& SectionTable<R>::Number(std::string name, float R::*field) {
  Key k;
  k.Name = std::move(name);
  k.Differs = [field](const R& a, const R& b) { return a.*field != b.*field; };
  k.Text = [field](const R& r) { return SectionNumber(r.*field); };
  k.Read = [field](R& r, const std::string& v, std::string&) {
    r.*field = TextToSingle(v, true);
    return true;
  };
  return Add(std::move(k));
}

template <class R>
SectionTable<R>& SectionTable<R>::TrueFalse(std::string name, bool R::*field) {
  Key k;
  k.Name = std::move(name);
  k.Differs = [field](const R& a, const R& b) { return a.*field != b.*field; };
  k.Text = [field](const R& r) { return std::string(r.*field ? "True" : "False"); };
  k.Read = [field](R& r, const std::string& v, std::string&) {
    r.*field = TextToBoolean(v);
    return true;
  };
  return Add(std::move(k));
}

template <class R>
SectionTable<R>& SectionTable<R>::MinusOneZero(std::string name, bool R::*field) {
  Key k;
  k.Name = std::move(name);
  k.Differs = [field](const R& a, const R& b) { return a.*field != b.*field; };
  k.Text = [field](const R& r) { return BooleanToNumberText(r.*field); };
  k.Read = [field](R& r, const std::string& v, std::string&) {
    r.*field = TextToBoolean(v);
    return true;
  };
  return Add(std::move(k));
}

template <class R>
SectionTable<R>& SectionTable<R>::Text(std::string name, std::string R::*field) {
  Key k;
  k.Name = std::move(name);
  k.Differs = [field](const R& a, const R& b) { return a.*field != b.*field; };
  k.Text = [field](const R& r) { return r.*field; };
  k.Read = [field](R& r, const std::string& v, std::string&) {
    r.*field = v;
    return true;
  };
  return Add(std::move(k));
}

template <class R>
SectionTable<R>& SectionTable<R>::ValueUnits(std::string name, float R::*value, std::string R::*units,
                                             std::string separator, std::string item) {
  Key k;
  k.Name = std::move(name);
  k.Differs = [value, units](const R& a, const R& b) { return a.*value != b.*value || a.*units != b.*units; };
  k.Text = [value, units, separator](const R& r) { return SectionNumber(r.*value) + separator + r.*units; };
  k.Read = [value, units, item](R& r, const std::string& v, std::string& message) {
    if (!ReadValueAndUnits(v, r.*value, r.*units)) {
      message = "Can't determine value and units for " + item;
      return false;
    }
    return true;
  };
  return Add(std::move(k));
}

}  // namespace korvi
