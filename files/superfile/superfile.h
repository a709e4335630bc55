#pragma once
//! \file superfile.h
//! \brief The superfile (".ksf"): a model file followed by the database
//! files its scenarios use, in one text file; its writer and its reader,
//! which extracts the model file (identical to the one written into it) and
//! the database files.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvi {

struct AppContext;
struct ModelFileParts;
class DatabaseTable;

inline constexpr const char* kSuperfileHeader = "QEB KORVI 4.0 SUPERFILE";

//! One database file to be carried (DatabaseBlock).
struct SuperfileDatabase {
  std::string Description;
  int16_t Category = 1;  //!< 1 engineering, 2 cost; others are never written
  std::string FilePath;
  //! Section numbers 1..21, ascending, without repeats.
  std::vector<int16_t> Sections;
  //! Adds a section number in order (nothing when present).
  void AddSection(int16_t number);
};

//! The header lines of section 2 (component lists), one per junction type
//! 1..27 (the template junction's custom headers); empty entries skipped.
using ComponentHeaders = std::vector<std::string>;

//! The copied section \p number of the database text \p dbLines (the
//! section's header line, then its lines up to the first empty one),
//! appended to \p out with its leading blank line.
void CopyDatabaseSection(int16_t number, const std::vector<std::string>& dbLines,
                         const ComponentHeaders& componentHeaders, std::string& out);

//! The superfile's text: header, the model block (the model file as the
//! model file writer writes it) and the database blocks (engineering ones,
//! then cost ones, each only with at least one section).  \p modelName is
//! the model file's name without folder.
std::string BuildSuperfileText(ModelFileParts& model, const std::string& modelName,
                               const std::vector<SuperfileDatabase>& databases,
                               const ComponentHeaders& componentHeaders = {});

//! The model name for a superfile path when the model is untitled: the
//! superfile's name with ".krv" in place of its extension.
std::string SuperfileModelName(const std::string& modelFileTitle, const std::string& superfilePath);

//! CreateSuperfile after the dialog: writes \p superfilePath through a
//! temporary file.  False (with the message of the model file writer) when
//! it could not be written.
bool CreateSuperfile(ModelFileParts& model, const std::string& superfilePath,
                     const std::vector<SuperfileDatabase>& databases, const ComponentHeaders& componentHeaders = {});

//! One database block read back.
struct SuperfileBlock {
  bool Engineering = true;
  std::string FileName;
  std::string Description;
  //! The lines after the description up to the end marker.
  std::vector<std::string> Lines;
};

//! A superfile taken apart.
struct SuperfileContent {
  std::string ModelName;
  //! The model file's text, CR LF line ends, as written.
  std::string ModelText;
  std::vector<SuperfileBlock> Databases;
};

//! Parses a superfile's text; empty error text on success, else the
//! message ("Input file is not a Korvi Superfile." or "Error Reading Korvi
//! Superfile." CR LF "Can't find Korvi model file name.").
std::string ParseSuperfile(const std::string& text, SuperfileContent& content);

//! What OpenSuperfile asks the user.
struct SuperfileQuestions {
  //! "Do you want to create the Korvi model file (name)?": 1 yes, 0 no,
  //! -1 cancel.
  std::function<int(const std::string& text)> YesNoCancel;
  //! A question answered Yes (true) or No.
  std::function<bool(const std::string& text)> YesNo;
  //! The folder to place extracted files; empty when cancelled.
  std::function<std::string()> ChooseFolder;
  //! "Superfile Database Conflict": the explanation text; the option chosen
  //! (0 change the Database Manager to use the file, 1 extract without
  //! changing it, 2 skip), -1 when closed.  Null skips the file.
  std::function<int(const std::string& explanation)> DatabaseConflict;
  //! "Superfile Extraction Report": the header and the lines of the groups.
  std::function<void(const std::string& header, const std::vector<std::string>& lines)> ShowReport;
};

//! What became of a database block (ExtractionStatus).
namespace ExtractionStatus {
inline constexpr int16_t Pending = 0;
inline constexpr int16_t NotExtracted = 1;
inline constexpr int16_t Extracted = 2;
inline constexpr int16_t ManagerChanged = 3;  //!< the Database Manager now uses the extracted file
inline constexpr int16_t ManagerKept = 4;     //!< the available database stays in use
inline constexpr int16_t UserCopy = 5;        //!< a copy of the local user database, renamed
}  // namespace ExtractionStatus

//! One database block met in a superfile.
struct ExtractedDatabase {
  std::string FileName;
  std::string Path;
  std::string Description;
  //! i: the i-th available engineering database has the description; -i:
  //! the i-th cost database; 0 neither.
  int16_t Match = 0;
  int16_t Status = ExtractionStatus::Pending;
};

//! The report lines of the extraction (groups of status 5, 4, 3, 2, 1).
std::vector<std::string> ExtractionReportLines(const std::vector<ExtractedDatabase>& databases);

//! The extraction of OpenSuperfile: checks the superfile, writes its model
//! file into the chosen folder (or takes the one of that name in
//! \p currentFolder) and, on request, its database files; sets the naming
//! state to the model file.  Returns false when refused or cancelled (the
//! user told why where there is something to tell); \p extracted lists the
//! database files written.  The model is then opened by the open command.
//! With \p databases the blocks are settled against the available
//! databases: a copy of the local user database is renamed ("_Ext.dat",
//! description + " EXTRACTED"), a description that an available database
//! has asks the conflict question, the user directory file is updated and
//! the report shown; \p results receives each block's outcome.
bool ExtractSuperfile(AppContext& app, const std::string& superfilePath, const std::string& currentFolder,
                      const SuperfileQuestions& ask, std::vector<std::string>& extracted,
                      const DatabaseTable* databases = nullptr, std::vector<ExtractedDatabase>* results = nullptr);

}  // namespace korvi
