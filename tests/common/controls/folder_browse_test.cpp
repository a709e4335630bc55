#include <gtest/gtest.h>

#include <string>

#include "common/controls/folder_browse.h"
#include "platform/headless/headless_services.h"

namespace korvi {
namespace {

TEST(FolderBrowse, StartFolderChoiceAndErrorMarker) {
  ScriptedDialogs d;
  d.QueueFolder(std::string("/home/u/models\0\0\0", 18));
  d.QueueFolder(std::nullopt);
  EXPECT_EQ(BrowseForFolder(1, "Choose", "", "  /opt/korvi  ", d), "/home/u/models");
  EXPECT_EQ(d.folderStarts.back(), "/opt/korvi");
  EXPECT_EQ(BrowseForFolder(1, "Choose", "/data", "/opt/korvi", d), "*/*Error");
  EXPECT_EQ(d.folderStarts.back(), "/data");
  EXPECT_EQ(BrowseForFolder(1, "Choose", "/data", "", d), "*/*Error");  // dialog failure
}

TEST(FolderBrowse, TextsAndPaths) {
  struct {
    int16_t number;
    const char* text;
  } errors[] = {{28667, "Could load required device driver."},
                {20477, "Invalid file name."},
                {32765, "Insufficient memory to perform operation."},
                {12345, "Unknown error (12345)."},
                {-7, "Unknown error (-7)."}};
  for (const auto& e : errors) EXPECT_EQ(GetCommonDialogErrorText(e.number), e.text);

  struct {
    const char* path;
    const char* folder;
  } paths[] = {{"C:\\Models\\pump.txt", "C:\\Models"}, {"C:\\pump.txt", "C:"}, {"pump.txt", ""},
               {"C:\\Models\\", "C:\\Models"}, {"/home/u/pump.txt", "/home/u"}, {"/home/u/", "/home/u"},
               {"C:/Models/pump.txt", "C:/Models"}};
  for (const auto& p : paths) EXPECT_EQ(GetFolderFromPath(p.path), p.folder) << p.path;

  EXPECT_EQ(TrimAtNull("abc"), "abc");
  EXPECT_EQ(TrimAtNull(std::string("ab\0c", 4)), "ab");
  EXPECT_EQ(TrimAtNull(std::string("\0c", 2)), "");
}

}  // namespace
}  // namespace korvi
