// The code depends one way: read from the sources' own include lines. A module is a header
// with the source file of the same name; no module of the toolkit reaches back to one that
// reaches it, the game's folders include only folders below them in their declared order, the
// game's code never sees the back-end interface or the host face, and the Qt back end never the
// runtime's private state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = BSUDOKU_SOURCE_ROOT;

// The project headers a file includes, as written ("toolkit/runtime.h").
std::vector<std::string> includesOf(const fs::path& file) {
  std::vector<std::string> out;
  std::ifstream in(file);
  const std::string prefix = "#include \"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    const auto end = line.find('"', prefix.size());
    if (end != std::string::npos) out.push_back(line.substr(prefix.size(), end - prefix.size()));
  }
  return out;
}

// The files of a folder (not of its subfolders), relative to the root.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(kRoot / folder)) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
      out.push_back(folder + "/" + entry.path().filename().string());
  }
  return out;
}

std::string moduleOf(const std::string& path) { return fs::path(path).replace_extension().string(); }

// Every header reached from the file through include lines, the file's own included.
std::set<std::string> reachedFrom(const std::string& file) {
  std::set<std::string> seen;
  std::vector<std::string> todo{file};
  while (!todo.empty()) {
    const std::string f = todo.back();
    todo.pop_back();
    if (!fs::exists(kRoot / f)) continue;  // a library's header
    for (const std::string& i : includesOf(kRoot / f)) {
      if (seen.insert(i).second) todo.push_back(i);
    }
  }
  return seen;
}

// A circle in a graph of names, as "a -> b -> a"; empty when there is none.
std::string circleIn(std::map<std::string, std::set<std::string>> edges) {
  // Depth-first search; a node met again while still on the path closes a circle.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::string circle;
  auto visit = [&](auto& self, const std::string& m) -> void {
    state[m] = 1;
    path.push_back(m);
    for (const std::string& next : edges[m]) {
      if (!circle.empty()) break;
      if (state[next] == 1) {
        for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) circle += *it + " -> ";
        circle += next;
      } else if (state[next] == 0) {
        self(self, next);
      }
    }
    path.pop_back();
    state[m] = 2;
  };
  for (const auto& [m, to] : edges) {
    if (state[m] == 0) visit(visit, m);
  }
  return circle;
}

TEST(IncludeGraph, TheToolkitsModulesFormNoCircle) {
  std::map<std::string, std::set<std::string>> edges;
  for (const char* folder : {"toolkit", "toolkit/qt", "toolkit/headless"}) {
    for (const std::string& f : filesIn(folder)) {
      for (const std::string& i : includesOf(kRoot / f)) {
        if (i.rfind("toolkit/", 0) == 0 && moduleOf(i) != moduleOf(f)) edges[moduleOf(f)].insert(moduleOf(i));
      }
    }
  }
  ASSERT_FALSE(edges.empty());
  EXPECT_EQ(circleIn(edges), "");
}

// The folders of the program from the bottom up, with their level: a folder includes its own
// files and those of folders of a lower level only. The model (Fenster1, the board's geometry,
// the control names) lies on the toolkit; entry and play, the window and the files each build on
// the model alone and meet only in Fenster1; the application starts them all.
const std::vector<std::pair<std::string, int>> kFolderLevels = {
    {"toolkit", 0}, {"model", 1}, {"game", 2}, {"window", 2}, {"files", 2}, {"app", 3},
};

// The folder of a project path ("model/board.h" is in "model"); the toolkit's subfolders count
// as the toolkit.
std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

TEST(IncludeGraph, TheFoldersIncludeOnlyFoldersBelowThemAndFormNoCircle) {
  std::map<std::string, int> level(kFolderLevels.begin(), kFolderLevels.end());
  std::map<std::string, std::set<std::string>> edges;
  for (const char* folder : {"toolkit", "toolkit/qt", "toolkit/headless", "model", "game", "window", "files", "app"}) {
    for (const std::string& f : filesIn(folder)) {
      const std::string from = folderOf(f);
      for (const std::string& i : includesOf(kRoot / f)) {
        const std::string to = folderOf(i);
        if (to == from) continue;
        edges[from].insert(to);
        EXPECT_TRUE(level.count(to) && level[to] < level[from])
            << f << " includes " << i << ", which is not in a folder below " << from;
      }
    }
  }
  ASSERT_FALSE(edges.empty());
  EXPECT_EQ(circleIn(edges), "");
}

TEST(IncludeGraph, GameCodeSeesOnlyTheOperationsAndTheQtBackEndOnlyTheHostFace) {
  for (const char* folder : {"model", "game", "window", "files"}) {
    for (const std::string& f : filesIn(folder)) {
      const std::set<std::string> reached = reachedFrom(f);
      for (const char* hidden : {"toolkit/backend.h", "toolkit/host.h", "toolkit/runtime_state.h",
                                 "toolkit/accessible_host.h", "toolkit/keyboard_host.h"}) {
        EXPECT_EQ(reached.count(hidden), 0u) << f << " reaches " << hidden;
      }
    }
  }
  for (const std::string& f : filesIn("toolkit/qt")) {
    EXPECT_EQ(reachedFrom(f).count("toolkit/runtime_state.h"), 0u) << f;
  }
}

}  // namespace
