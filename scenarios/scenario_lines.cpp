// The parent data and the two line builders: merging a scenario line over
// its parent's full line, deriving a delta line, and the field walks of the
// junction and pipe records.

#include <algorithm>
#include <cstdlib>

#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/scenario_deltas.h"
#include "fluids/viscosity_model.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record.h"
#include "model/junctions/jct_type.h"
#include "model/pipes/ht_resistance.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace {

constexpr int32_t kComma = 0;

//! Junction origins go to the template junction (type part slots 100 and
//! above are handed on by the junction itself).
class JctOriginSink : public DataOriginSink {
 public:
  explicit JctOriginSink(CJctCommon* jct) : jct_(jct) {}
  void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) override {
    if (jct_ != nullptr && objectKind == 1) jct_->SetDataOrigin(slot, scenarioName);
  }

 private:
  CJctCommon* jct_;
};

bool IsJctTypeOffered(int16_t type) { return (type >= 1 && type <= 21 && type != 18 && type != 19) || type == 26; }

bool OnlyCommasAfter(const std::string& line, int commasToSkip) {
  std::size_t pos = 0;
  for (int i = 0; i < commasToSkip; ++i) {
    pos = line.find(',', pos);
    if (pos == std::string::npos) return true;
    ++pos;
  }
  return line.find_first_not_of(',', pos) == std::string::npos;
}

struct Field {
  std::string text;
  int16_t status = FieldStatus::OutOfText;
  bool Present() const { return status == FieldStatus::Read; }
  bool Ended() const { return status == FieldStatus::OutOfText || status == FieldStatus::Error; }
};

//! Both lines walked in step.
class LineWalk {
 public:
  LineWalk(int16_t action, const std::string& scenario, const std::string& parent, const std::string& name,
           int16_t objKind, DataOriginSink* origins)
      : action(action), s(scenario), p(parent), name(name), objKind(objKind), origins(origins) {}

  int16_t action;
  const std::string& s;
  const std::string& p;
  const std::string& name;
  int16_t objKind;
  DataOriginSink* origins;
  int32_t ipos = 1;
  int32_t ppos = 1;
  std::string out;
  int32_t flag = 2;

  Field ReadS() {
    Field f;
    GetNextField(s, ipos, kComma, f.text, f.status, true);
    if (f.status == FieldStatus::Error) f.status = FieldStatus::OutOfText;
    return f;
  }
  Field ReadP() {
    Field f;
    GetNextField(p, ppos, kComma, f.text, f.status, true);
    if (f.status == FieldStatus::Error) f.status = FieldStatus::OutOfText;
    return f;
  }
  void Mark(int16_t slot) {
    if (action == scenario_action::RebuildWithOrigin && origins != nullptr && slot > 0)
      origins->SetDataOrigin(objKind, slot, name);
  }
  //! Appends one field read from both lines; returns the kind written.
  int32_t Put(const Field& sf, const Field& pf, int16_t slot, int16_t mode = field_mode::EmptyWhenEqual) {
    int32_t kind = 0;
    AppendScenarioField(action, out, sf.text, pf.text, kind, flag, sf.status, pf.status, mode);
    if (kind == kFieldKindOwn) Mark(slot);
    return kind;
  }
  int32_t One(int16_t slot, int16_t mode = field_mode::EmptyWhenEqual) {
    const Field sf = ReadS();
    const Field pf = ReadP();
    return Put(sf, pf, slot, mode);
  }
  void Many(int16_t firstSlot, int16_t lastSlot) {
    for (int16_t k = firstSlot; k <= lastSlot; ++k) One(k);
  }
  //! A field written empty even when both lines have ended.
  void AlwaysPresent(int16_t slot) {
    const Field sf = ReadS();
    const Field pf = ReadP();
    if (sf.Ended() && pf.Ended()) {
      out += ',';
      return;
    }
    Put(sf, pf, slot);
  }
  //! A counted table: the count field (slot \p countSlot) and its rows.
  //! Returns the row counts through the arguments.
  void Table(int16_t countSlot, int16_t rowsSlot, int16_t columns, bool rowsWithCountKind, int16_t* mOut = nullptr,
             int16_t* pOut = nullptr, bool sideS = true, bool sideP = true) {
    const Field sf = sideS ? ReadS() : Field{};
    const Field pf = sideP ? ReadP() : Field{};
    int16_t m = 0, pr = 0, mode = field_mode::DashWhenEqual;
    PrepareScenarioTableCounts(action, columns, m, ipos, s, pr, ppos, p, kComma, sf.text, pf.text, !sf.Present(),
                               mode, 0);
    Put(sf, pf, countSlot, mode);
    if (mOut) *mOut = m;
    if (pOut) *pOut = pr;
    if (rowsSlot < 0) return;
    AppendScenarioTableFields(action, objKind, rowsSlot, columns, out, m, ipos, s, pr, ppos, p, kComma, flag, name,
                              rowsWithCountKind ? mode : field_mode::EmptyWhenEqual, false, -999, origins);
  }
  void Rows(int16_t slot, int16_t columns, int16_t m, int16_t pr, int16_t mode, int16_t parentColumns = -999) {
    AppendScenarioTableFields(action, objKind, slot, columns, out, m, ipos, s, pr, ppos, p, kComma, flag, name, mode,
                              false, parentColumns, origins);
  }
  //! A length-prefixed text (length slot, text slot).
  void Text(int16_t lengthSlot, int16_t textSlot) {
    const Field sl = ReadS();
    const Field pl = ReadP();
    Put(sl, pl, lengthSlot);
    const int32_t sLen = sl.Present() ? TextToLong(sl.text) : 0;
    const int32_t pLen = pl.Present() ? TextToLong(pl.text) : 0;
    auto take = [](const std::string& line, int32_t& pos, int32_t len, Field& f) {
      if (len < 1 || pos < 1 || static_cast<std::size_t>(pos - 1 + len) > line.size()) {
        f.text.clear();
        f.status = FieldStatus::Empty;
        pos += 1;
        return;
      }
      f.text = line.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(len));
      f.status = FieldStatus::Read;
      pos += len + 1;
    };
    Field st, pt;
    take(s, ipos, sLen, st);
    take(p, ppos, pLen, pt);
    const bool merging = action == scenario_action::Rebuild || action == scenario_action::RebuildWithOrigin;
    if (merging && sl.Present() && sLen == 0) st.status = FieldStatus::Read;
    if (!merging && st.text != pt.text && sLen == pLen && !out.empty() && out.back() == ',')
      out += sl.text;
    // The text is taken whole (it may hold commas and blanks).
    int32_t kind = 0;
    AppendScenarioField(action, out, st.text, pt.text, kind, flag, st.status, pt.status, field_mode::EmptyWhenEqual);
    if (kind == kFieldKindOwn) Mark(textSlot);
  }
  void Keyed(bool removalMarks, bool header, int16_t columns, float sVer, float pVer) {
    MergeScenarioTableRows(action, objKind, removalMarks, header, columns, out, ipos, s, ppos, p, kComma, flag, name,
                           sVer, pVer);
  }
};

}  // namespace

// ============================================================ parent data

int16_t CScenarioManager::FindParentArrayIndex(int16_t objType, int16_t objTag) const {
  const OneBased<int16_t>* numbers = objType == 1 ? &parentJctNumbers_ : objType == 2 ? &parentPipeNumbers_ : nullptr;
  if (numbers == nullptr) return 0;
  for (std::size_t i = 1; i <= numbers->Count(); ++i)
    if ((*numbers)[i] == objTag) return static_cast<int16_t>(i);
  return 0;
}

void CScenarioManager::GetParentJctInfo(int16_t index, int16_t& tag, std::string& dataString) const {
  if (!parentJctNumbers_.Valid(index)) return;
  tag = parentJctNumbers_[static_cast<std::size_t>(index)];
  dataString = parentJctData_[static_cast<std::size_t>(index)];
}

void CScenarioManager::GetParentPipeInfo(int16_t index, int16_t& tag, std::string& dataString) const {
  if (!parentPipeNumbers_.Valid(index)) return;
  tag = parentPipeNumbers_[static_cast<std::size_t>(index)];
  dataString = parentPipeData_[static_cast<std::size_t>(index)];
}

void CScenarioManager::SetParentData(std::vector<std::pair<int16_t, std::string>> jcts,
                                     std::vector<std::pair<int16_t, std::string>> pipes) {
  parentJctNumbers_.Resize(0);
  parentJctData_.Resize(0);
  parentPipeNumbers_.Resize(0);
  parentPipeData_.Resize(0);
  for (auto& [n, l] : jcts) {
    parentJctNumbers_.Add(n);
    parentJctData_.Add(std::move(l));
  }
  for (auto& [n, l] : pipes) {
    parentPipeNumbers_.Add(n);
    parentPipeData_.Add(std::move(l));
  }
}

void CScenarioManager::MergeParentDataLine(int16_t objType, const std::string& scenarioString) {
  const int16_t number = GetNumberFromDataLine(objType, scenarioString);
  const int16_t slot = FindParentArrayIndex(objType, number);
  auto& numbers = objType == 1 ? parentJctNumbers_ : parentPipeNumbers_;
  auto& data = objType == 1 ? parentJctData_ : parentPipeData_;
  if (scenarioString.compare(0, 7, "DELETED") == 0) {
    if (slot == 0) return;
    numbers.RemoveByMovingLast(static_cast<std::size_t>(slot));
    data.RemoveByMovingLast(static_cast<std::size_t>(slot));
    return;
  }
  if (slot > 0) {
    const std::string parent = data[static_cast<std::size_t>(slot)];
    data[static_cast<std::size_t>(slot)] = objType == 1
                                               ? BuildJctScenarioData(scenario_action::Rebuild, parent, scenarioString, "")
                                               : BuildPipeScenarioData(scenario_action::Rebuild, parent, scenarioString, "");
    return;
  }
  numbers.Add(number);
  data.Add(scenarioString);
}

void CScenarioManager::BuildParentData(int16_t scenarioIndex, bool buildDataForThisScenario) {
  SetParentData({}, {});
  const CScenario* target = Scenario(scenarioIndex);
  if (target == nullptr) return;
  const std::string path = buildDataForThisScenario ? target->FullPath : target->Parent;
  if (path.empty()) return;
  std::string accumulated;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t sep = path.find('/', start);
    const std::string name = path.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
    accumulated = accumulated.empty() ? name : accumulated + "/" + name;
    const CScenario* s = Scenario(GetScenarioIndex(accumulated));
    if (s == nullptr) break;
    for (int16_t i = 1; i <= s->NumScenarioJcts(); ++i) MergeParentDataLine(1, s->ScenarioJctData(i));
    for (int16_t i = 1; i <= s->NumScenarioPipes(); ++i) MergeParentDataLine(2, s->ScenarioPipeData(i));
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
}

// ========================================================= junction lines

std::string CScenarioManager::BuildJctScenarioData(int16_t actionType, const std::string& parentString,
                                                   const std::string& scenarioString, const std::string& scenarioName,
                                                   int16_t jctTypeForCompare) {
  JctOriginSink jctOrigins(services_.TemplateJunction);
  LineWalk w(actionType, scenarioString, parentString, scenarioName, 1, &jctOrigins);
  int16_t sType = 0, sApp = 0, sVer = 0, pApp = 0, pVer = 0;
  int16_t sPipes = 0, pPipes = 0;
  const int16_t ownApp = services_.TemplateJunction != nullptr ? services_.TemplateJunction->JctDataAppNum
                                                               : services_.AppNumber;
  if (actionType == scenario_action::CompareDelta) {
    sType = jctTypeForCompare;
    w.ipos = 2;
    w.ppos = 2;
  } else {
    const Field t = w.ReadS();
    w.ReadP();
    const Field number = w.ReadS();
    w.ReadP();
    const Field app = w.ReadS();
    const Field papp = w.ReadP();
    const Field ver = w.ReadS();
    const Field pver = w.ReadP();
    sType = TextToInteger(t.text);
    sApp = TextToInteger(app.text);
    pApp = TextToInteger(papp.text);
    sVer = TextToInteger(ver.text);
    pVer = TextToInteger(pver.text);
    const int16_t lineVersion = std::max(sVer, pVer);
    // A type the program does not offer keeps its number: written as a
    // branch it would carry another type's data under the branch's layout.
    w.out = t.text;
    w.out += "," + number.text;
    w.out += "," + std::to_string(sApp > 0 ? sApp : ownApp);
    w.out += "," + std::to_string(lineVersion);
    const bool foreign = sApp != ownApp;
    const bool oldBrann = sApp == 6 && sVer == 0;

    w.One(3);
    w.Table(4, 5, 1, true, &sPipes, &pPipes);
    w.Many(6, 9);
    {
      Field sf = w.ReadS();
      const Field pf = w.ReadP();
      if (foreign) {
        const int16_t def = services_.DefaultIconIndex
                                ? services_.DefaultIconIndex(IsJctTypeOffered(sType) ? sType : int16_t{0})
                                : int16_t{1};
        const std::string defText = std::to_string(def);
        if (sf.Present() || (!pf.text.empty() && pf.Present() && pf.text != defText)) {
          sf.text = defText;
          sf.status = FieldStatus::Read;
        }
      }
      w.Put(sf, pf, 10);
    }
    if (oldBrann) {
      w.Many(11, 24);
    } else {
      w.Many(11, 21);
      Field t22 = w.ReadS();
      const Field p22 = w.ReadP();
      const std::string typeText = !t22.text.empty() ? t22.text : p22.text;
      const bool zeroType = !typeText.empty() && TextToInteger(typeText) == 0;
      w.Put(t22, p22, 22);
      Field s23 = w.ReadS();
      const Field p23 = w.ReadP();
      if (zeroType && s23.Present()) s23.text = "0";
      w.Put(s23, p23, 23);
      Field s24 = w.ReadS();
      const Field p24 = w.ReadP();
      if (zeroType && s24.Present()) s24.text = "None";
      w.Put(s24, p24, 24);
      w.Many(25, 26);
    }
    w.One(27);
    w.Many(29, 32);
    w.AlwaysPresent(33);
    w.Many(34, 43);
    w.Text(44, 45);
    if (oldBrann) {
      w.Many(46, 50);
    } else {
      w.Many(46, 52);
      const bool costAppS = sApp == 1 || sApp == 11;
      auto sided = [&w](int16_t slot, bool sOk, bool pOk) {
        const Field sf = sOk ? w.ReadS() : Field{};
        const Field pf = pOk ? w.ReadP() : Field{};
        w.Put(sf, pf, slot);
      };
      const bool s53 = sVer >= 2 || (costAppS && sVer >= 1);
      const bool p53 = pVer >= 2 || (costAppS && pVer >= 1);
      sided(53, s53, p53);
      sided(54, s53, p53);
      sided(55, sVer >= 2, pVer >= 2);
      if (lineVersion > 1) {
        w.Keyed(true, false, 1, sVer, pVer);
        if (sType == 17) w.Keyed(true, false, 1, sVer, pVer);
        w.Keyed(false, true, 2, sVer, pVer);
        w.Keyed(false, false, 2, sVer, pVer);
        int16_t m = 0, pr = 0;
        w.Table(65, -1, 2, false, &m, &pr, sVer >= 2, pVer >= 2);
        sided(66, sVer >= 2, pVer >= 2);
        if (sVer >= 2 && pVer >= 2) {
          w.Rows(67, 1, m, pr, field_mode::EmptyWhenEqual);
        } else if (pVer >= 2) {
          for (int16_t i = 0; i < pr; ++i) w.out += "," + w.ReadP().text;
        } else if (sVer >= 2) {
          for (int16_t i = 0; i < m; ++i) w.out += "," + w.ReadS().text;
          w.flag = 1;
        }
      }
      w.One(69);
    }

    // Check valves of older data with a relief-valve setting become relief
    // valves.
    const bool merging = actionType == scenario_action::Rebuild || actionType == scenario_action::RebuildWithOrigin;
    if (sType == 10 && merging && sVer <= 1) {
      int32_t look = w.ipos;
      std::string first;
      int16_t st = 0;
      GetNextField(scenarioString, look, kComma, first, st, true);
      int16_t newType = sType;
      if (st != FieldStatus::Read)
        newType = TextToInteger(parentString, true);
      else if (TextToInteger(first) == 1 || TextToInteger(first) == 2)
        newType = 21;
      if (newType != sType) {
        sType = newType;
        const std::size_t c = w.out.find(',');
        w.out = std::to_string(newType) + (c == std::string::npos ? std::string() : w.out.substr(c));
      }
    }
  }

  // The type part by the type's own class; a type without a class (or no
  // template junction) has none.
  CJctType* type = services_.TemplateJunction != nullptr ? services_.TemplateJunction->TypedReference(sType) : nullptr;
  if (type != nullptr) {
    int16_t source = 2;
    int16_t sv = sVer, pv = pVer;
    const int32_t ipos0 = w.ipos, ppos0 = w.ppos;
    const std::string part = type->BuildJctTypeScenarioData(actionType, w.ipos, scenarioString, sPipes, w.ppos,
                                                            parentString, pPipes, kComma, source, scenarioName, sApp,
                                                            &sv, pApp, &pv);
    w.out += part;
    if (source == 1) w.flag = 1;
    // A type class that does not walk its part yet read nothing: its fields
    // are carried one by one so that no data is lost on the way.
    const bool untouched = part.empty() && w.ipos == ipos0 && w.ppos == ppos0;
    const bool rest = static_cast<std::size_t>(w.ipos) <= scenarioString.size() ||
                      static_cast<std::size_t>(w.ppos) <= parentString.size();
    if (untouched && rest) {
      for (int guard = 0; guard < 100000; ++guard) {
        const Field sf = w.ReadS();
        const Field pf = w.ReadP();
        if (sf.Ended() && pf.Ended()) break;
        w.Put(sf, pf, 0);
      }
    }
  }
  if (actionType == scenario_action::BuildDelta && (w.flag == 2 || OnlyCommasAfter(w.out, 4))) return {};
  return w.out;
}

// ============================================================= pipe lines

std::string CScenarioManager::BuildPipeScenarioData(int16_t actionType, const std::string& parentString,
                                                    const std::string& scenarioString, const std::string& scenarioName,
                                                    bool convertingData, int32_t origFileAppNum, float origFileVer) {
  (void)convertingData, (void)origFileAppNum, (void)origFileVer;
  DataOriginSink* origins = nullptr;
  if (actionType == scenario_action::RebuildWithOrigin && services_.Pipes != nullptr)
    origins = services_.Pipes->Pipe(0);
  LineWalk w(actionType, scenarioString, parentString, scenarioName, 2, origins);
  w.out = w.ReadS().text;
  w.ReadP();
  w.Many(2, 5);
  w.Table(6, 7, 2, true);

  // Vertices: each side's vertex type decides its values per vertex.
  const Field svt = w.ReadS();
  const Field pvt = w.ReadP();
  w.Put(svt, pvt, 8);
  const int16_t pType = TextToInteger(pvt.text);
  const int16_t sType = svt.Present() ? TextToInteger(svt.text) : pType;
  const bool typesDiffer = sType != pType;
  const int16_t sCols = sType == 1 ? 6 : 3;
  const int16_t pCols = pType == 1 ? 6 : 3;
  int16_t m = 0, pr = 0, mode = field_mode::EmptyWhenEqual;
  {
    const Field sf = w.ReadS();
    const Field pf = w.ReadP();
    if (actionType == scenario_action::BuildDelta && typesDiffer) {
      m = TextToInteger(sf.text);
      pr = TextToInteger(pf.text);
      w.Put(sf, pf, 9, field_mode::AlwaysWritten);
      mode = field_mode::AlwaysWritten;
    } else {
      PrepareScenarioTableCounts(actionType, sType != 0 ? 6 : 3, m, w.ipos, scenarioString, pr, w.ppos, parentString,
                                 kComma, sf.text, pf.text, !sf.Present(), mode, 0);
      w.Put(sf, pf, 9, mode);
    }
  }
  w.Rows(10, sCols, m, pr, mode == field_mode::AlwaysWritten ? field_mode::AlwaysWritten : field_mode::EmptyWhenEqual,
         pCols);

  w.Many(11, 25);
  {
    int16_t source = 0;
    w.out += CViscosityModel::BuildConfigScenarioData(actionType, w.ipos, scenarioString, w.ppos, parentString, kComma,
                                                      source, scenarioName, origins);
    if (source == 1) w.flag = 1;
  }
  w.Many(27, 37);
  const Field sft = w.ReadS();
  const Field pft = w.ReadP();
  w.Put(sft, pft, 38);
  const int16_t pFluid = TextToInteger(pft.text);
  const int16_t sFluid = sft.Present() ? TextToInteger(sft.text) : pFluid;
  w.One(39);
  auto pairRows = [](int16_t t) -> int16_t { return t > 1 && t < 5 ? 1 : 0; };
  w.Rows(40, 2, pairRows(sFluid), pairRows(pFluid), field_mode::EmptyWhenEqual);
  w.Many(42, 51);
  w.AlwaysPresent(52);
  w.Many(53, 72);
  w.Table(73, 74, 4, true);
  w.Text(75, 76);
  w.Many(77, 86);
  w.Table(87, 88, 1, true);
  w.Many(89, 92);

  // Heat-transfer layers.
  {
    const Field sc = w.ReadS();
    const Field pc = w.ReadP();
    w.Put(sc, pc, 93, field_mode::DashWhenEqual);
    const int16_t pCount = TextToInteger(pc.text);
    const int16_t sCount = sc.Present() ? TextToInteger(sc.text) : pCount;
    int16_t source = 0;
    if (std::abs(sCount) == pCount) {
      for (int16_t i = 0; i < pCount; ++i)
        w.out += CHTResistance::BuildConfigScenarioData(actionType, w.ipos, scenarioString, w.ppos, parentString,
                                                        kComma, source, scenarioName, 0, origins);
    } else {
      int32_t unused = 1;
      for (int16_t i = 0; i < sCount; ++i)
        w.out += CHTResistance::BuildConfigScenarioData(actionType, w.ipos, scenarioString, unused, parentString,
                                                        kComma, source, scenarioName, 1, origins);
      for (int16_t i = 0; i < pCount; ++i)
        CHTResistance::BuildConfigScenarioData(actionType, w.ppos, parentString, unused, parentString, kComma, source,
                                               scenarioName, 1, nullptr);
      w.flag = 1;
      w.Mark(94);
    }
    if (source == 1) w.flag = 1;
  }
  w.Table(95, 96, 2, false);
  w.Many(97, 104);
  w.Keyed(true, false, 1, 2.0f, 2.0f);
  w.Keyed(false, true, 2, 2.0f, 2.0f);
  {
    int16_t sm = 0, pm = 0;
    w.Table(110, -1, 2, false, &sm, &pm);
    w.One(111);
    w.Rows(112, 1, sm, pm, field_mode::EmptyWhenEqual);
  }
  w.One(114);
  if (actionType == scenario_action::BuildDelta && (w.flag == 2 || OnlyCommasAfter(w.out, 1))) return {};
  return w.out;
}

// ============================================================ data origin

std::string CScenarioManager::SetJctDataOrigin(int16_t currentScenarioIndex, int16_t jctTag) {
  const CScenario* target = Scenario(currentScenarioIndex);
  if (target == nullptr) return {};
  std::string full;
  std::string prefix;
  const std::string& path = target->FullPath;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t sep = path.find('/', start);
    const std::string name = path.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
    prefix = prefix.empty() ? name : prefix + "/" + name;
    const CScenario* s = Scenario(GetScenarioIndex(prefix));
    if (s == nullptr) break;
    const int16_t a = s->FindScenarioArrayIndex(1, jctTag);
    if (a > 0) {
      const std::string line = s->ScenarioJctData(a);
      full = line.compare(0, 7, "DELETED") == 0 ? std::string() : BuildJctScenarioData(4, full, line, s->Name);
    }
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
  if (full.empty()) return full;
  if (CJctCommon* t = services_.TemplateJunction) {
    t->SetInteralToJctType(TextToInteger(full, true), true);
    t->ParseData(full, false, 0.0f);
  }
  return full;
}

std::string CScenarioManager::SetPipeDataOrigin(int16_t currentScenarioIndex, int16_t pipeTag) {
  const CScenario* target = Scenario(currentScenarioIndex);
  if (services_.Pipes != nullptr) services_.Pipes->NewScratchPipe();
  std::string full;
  if (target != nullptr) {
    std::string prefix;
    const std::string& path = target->FullPath;
    std::size_t start = 0;
    while (start <= path.size()) {
      const std::size_t sep = path.find('/', start);
      const std::string name = path.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
      prefix = prefix.empty() ? name : prefix + "/" + name;
      const CScenario* s = Scenario(GetScenarioIndex(prefix));
      if (s == nullptr) break;
      const int16_t a = s->FindScenarioArrayIndex(2, pipeTag);
      if (a > 0) {
        const std::string line = s->ScenarioPipeData(a);
        full = line.compare(0, 7, "DELETED") == 0 ? std::string() : BuildPipeScenarioData(4, full, line, s->Name);
      }
      if (sep == std::string::npos) break;
      start = sep + 1;
    }
  }
  if (services_.Pipes != nullptr && services_.Pipes->Pipe(0) != nullptr) services_.Pipes->Pipe(0)->ParseData(full, 0.0f);
  return full;
}

void CScenarioManager::SetRawDataRefForScenarios(int16_t scenarioIndex) {
  if (services_.RawData == nullptr || services_.TemplateJunction == nullptr) return;
  const int16_t first = scenarioIndex != 0 ? scenarioIndex : int16_t{1};
  const int16_t last = scenarioIndex != 0 ? scenarioIndex : NumScenarios();
  for (int16_t si = first; si <= last; ++si) {
    const CScenario* s = Scenario(si);
    if (s == nullptr) continue;
    for (int16_t j = 1; j <= s->NumScenarioJctsTotal(); ++j) {
      const int16_t type = TextToInteger(s->GetJctTagAndName(j, 3));
      static constexpr int16_t kWithCurve[] = {20, 15, 10, 21, 12, 14, 16, 8, 13};
      const bool curve = std::find(std::begin(kWithCurve), std::end(kWithCurve), type) != std::end(kWithCurve);
      if (type != 17 && !curve) continue;
      const int16_t number = TextToInteger(s->GetJctTagAndName(j, 1));
      if (SetJctDataOrigin(si, number).empty()) continue;
      CJctCommon& t = *services_.TemplateJunction;
      if (curve && IsSpecified(t.RawDataFileName)) services_.RawData->AddRawDataReference(t.RawDataFileName, number, si, 1);
      // Compressor curve configurations register through the compressor
      // type's own references when it rebuilds them.
    }
  }
}

}  // namespace korvi
