// The installed puzzle collections: where the program finds them from its own folder, and the
// "Laden" dialog that offers them as a place of their own.
#include <filesystem>
#include <string>
#include <vector>

#include "file_fixture.h"
#include "files/collections.h"
#include "files/install_dirs.h"
#include "toolkit/files.h"

namespace {

namespace fs = std::filesystem;

// TearDown hands std::nullopt to lookFromProgramFolder before the base TearDown deletes the
// folder, so no later test goes on looking for collections from a program folder that no longer
// exists.
class CollectionsTest : public FileTest {
 protected:
  void TearDown() override {
    collections::lookFromProgramFolder(std::nullopt);
    FileTest::TearDown();
  }

  // A program folder inside the test's folder, deep enough that the way to the data folder
  // stays inside it too.
  std::string programFolder() const {
    std::string folder = dir_;
    // Adds one "tief" level for each ".." in BSUDOKU_DATADIR_FROM_PROGRAM, so that climbing out of
    // "bin" never leaves dir_; were that path "../share/x", the folder would be dir_/tief/bin and
    // the data folder dir_/tief/share/x.
    for (const auto& part : fs::path(BSUDOKU_DATADIR_FROM_PROGRAM)) {
      if (part == "..") folder += "/tief";
    }
    return folder + "/bin";
  }
  std::string installedCollections() const {
    // lexically_normal folds the ".." steps away on the string alone, without touching the disk,
    // so the expected path is the plain string the cases compare with found->path.
    return (fs::path(programFolder()) / BSUDOKU_DATADIR_FROM_PROGRAM / "Rätsel").lexically_normal().string();
  }
};

TEST_F(CollectionsTest, TheInstalledDataFolderComesFirstThenTheFolderBesideTheProgram) {
  const std::string beside = programFolder() + "/Rätsel";
  struct Case {
    const char* what;
    bool installed, besideFolder, besideFile;
    std::string found;  // empty: none
  };
  const std::vector<Case> cases = {
      {"neither", false, false, false, ""},
      {"an installation", true, false, false, installedCollections()},
      {"a build tree", false, true, false, beside},
      {"both", true, true, false, installedCollections()},
      {"a file of that name is no folder", false, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from nothing: both trees are removed and only the program folder is made
    // again, so a folder or file from the case before cannot decide this one.
    fs::remove_all(dir_ + "/tief");
    fs::remove_all(programFolder());
    fs::create_directories(programFolder());
    if (c.installed) fs::create_directories(installedCollections());
    if (c.besideFolder) fs::create_directories(beside);
    if (c.besideFile) writeFile(beside, "");
    collections::lookFromProgramFolder(FolderItem{programFolder()});
    const auto found = collections::installedFolder();
    EXPECT_EQ(found ? found->path : "", c.found);
  }
  // A build tree links the folder to the source's collections: the link is followed.
  fs::remove_all(beside);
  fs::remove_all(installedCollections());
  fs::create_directories(path("quelle/collections"));
  fs::create_directory_symlink(path("quelle/collections"), beside);
  // installedFolder is called again with no new lookFromProgramFolder, so the folders are looked
  // at when it is called; the path it gives is the link's own, not its target's.
  const auto found = collections::installedFolder();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, beside);
}

TEST_F(CollectionsTest, TheRunningProgramIsLookedForInItsOwnFolder) {
  const auto folder = executableFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(fs::path(folder->path), fs::canonical("/proc/self/exe").parent_path());
}

TEST_F(CollectionsTest, LadenOffersTheCollectionsAsAPlaceOnlyWhenTheyAreThere) {
  collections::lookFromProgramFolder(FolderItem{programFolder()});
  fs::create_directories(programFolder());
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "present" : "absent");
    if (present) fs::create_directories(installedCollections());
    // Cleared on each pass, so index 0 is this pass's save dialog and index 1 its load dialog.
    backend().fileDialogs.clear();
    save(std::nullopt);
    load(std::nullopt);
    ASSERT_EQ(backend().fileDialogs.size(), 2u);
    EXPECT_TRUE(backend().fileDialogs[0].places.empty()) << "saving goes to the user's own folders";
    EXPECT_EQ(backend().fileDialogs[1].places,
              present ? std::vector<std::string>{installedCollections()} : std::vector<std::string>{});
    // Where the dialog opens stays the user's.
    EXPECT_EQ(backend().fileDialogs[1].initialFolder, dir_);
  }
}

TEST_F(CollectionsTest, ADialogLeavesOutAPlaceThatIsNotThere) {
  fs::create_directories(path("da"));
  OpenDialog dialog;
  dialog.places = {FolderItem{path("fort")}, FolderItem{path("da")}};
  // A queued std::nullopt answers the dialog as cancelled, so ShowModal returns false; the request
  // it records keeps only "da", because "fort" was never made.
  backend().fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(FolderItemDialogShowModal(dialog));
  ASSERT_EQ(backend().fileDialogs.size(), 1u);
  EXPECT_EQ(backend().fileDialogs[0].places, std::vector<std::string>{path("da")});
}

}  // namespace
