// Randomized sessions: thousands of seeded sequences of user events, the game's invariants
// checked after every event; a failure names its seed and the shortest failing sequence found.
// BSUDOKU_SESSIONS sets the number of sequences and BSUDOKU_SESSION_SEED the first seed, to run
// longer or to replay one reported seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "model/fenster1.h"
#include "session/session.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/runtime.h"

namespace {

using session::Event;
using Kind = Event::Kind;

constexpr int kEventsPerSequence = 250;

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/bsudoku-session-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Replays the events and reports a failure with the shortest failing sequence.
  bool passes(const std::vector<Event>& events, const std::string& label, session::Reached* reached = nullptr) {
    const auto failure = session::replay(events, folder_, reached);
    if (!failure) return true;
    const std::vector<Event> shortest = session::shrink(events, folder_);
    const auto again = session::replay(shortest, folder_);
    ADD_FAILURE() << label << ": after event " << failure->event + 1 << ": " << failure->what << "\n"
                  << "shortest failing sequence (" << shortest.size() << " events"
                  << (again ? ", fails with: " + again->what : std::string()) << "):\n"
                  << session::describe(shortest);
    return false;
  }

  std::string folder_;
};

TEST_F(SessionTest, RandomSequencesKeepTheGameConsistent) {
  const long count = fromEnvironment("BSUDOKU_SESSIONS", 3000);
  const long first = fromEnvironment("BSUDOKU_SESSION_SEED", 1);
  session::Reached reached;
  for (long seed = first; seed < first + count; ++seed) {
    const auto events = session::generate(static_cast<std::uint64_t>(seed), kEventsPerSequence);
    if (!passes(
            events,
            "seed " + std::to_string(seed) + " (BSUDOKU_SESSION_SEED=" + std::to_string(seed) + " BSUDOKU_SESSIONS=1)",
            &reached)) {
      return;  // one shrunk report is enough to start from
    }
  }
  // The sequences play the game and do not only knock at its door.
  if (count >= 1000) {
    EXPECT_GT(reached.moves, 0);
    EXPECT_GT(reached.undos, 0);
    EXPECT_GT(reached.solves, 0);
    EXPECT_GT(reached.wins, 0);
    EXPECT_GT(reached.contradictions, 0);
    EXPECT_GT(reached.refusedFiles, 0);
    EXPECT_GT(reached.saves, 0);
    EXPECT_GT(reached.pickedPuzzles, 0);
  }
  std::printf(
      "reached: %ld moves, %ld undos, %ld solves, %ld wins, %ld contradictions, %ld refused files, %ld saves, %ld "
      "puzzles picked from a collection\n",
      reached.moves, reached.undos, reached.solves, reached.wins, reached.contradictions, reached.refusedFiles,
      reached.saves, reached.pickedPuzzles);
}

TEST_F(SessionTest, TheBoardReadsBackAsIfEveryCallDrewAtOnce) {
  // The canvas records drawing and rasterises it when read: after every event and at frames
  // within searches, what is read must be what drawing every call at once shows.
  std::size_t withinEvents = 0;  // reads at flushes, within searches and other repaints
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const auto events = session::generate(seed, kEventsPerSequence);
    session::BoardTrace deferred{Raster::Drawing::Deferred, {}};
    session::BoardTrace immediate{Raster::Drawing::Immediate, {}};
    session::replay(events, folder_, nullptr, &deferred);
    session::replay(events, folder_, nullptr, &immediate);
    ASSERT_EQ(deferred.digests.size(), immediate.digests.size()) << "seed " << seed;
    withinEvents += deferred.digests.size() - events.size();
    for (std::size_t i = 0; i < deferred.digests.size(); ++i) {
      ASSERT_EQ(deferred.digests[i], immediate.digests[i])
          << "seed " << seed << ", read " << i + 1 << " of " << deferred.digests.size();
    }
  }
  EXPECT_GT(withinEvents, 100u);
}

// Faults the random sequences found, kept as fixed sequences.
TEST_F(SessionTest, NehmenStaysEnabledIntoANewGame) {
  // A tested trial, then a new game: "Nehmen" must not take the old trial in entry mode, which
  // would leave no cell selected, so that Tab selects a row that does not exist.
  EXPECT_TRUE(passes({{Kind::Press, {}, 14, 0},
                      {Kind::Click, {}, 55, 172},
                      {Kind::PressEnabled, {}, 0, 0},
                      {Kind::Press, {}, 10, 0},
                      {Kind::Menu, "AblageNeuesSpiel", 0, 0},
                      {Kind::Press, {}, 11, 0},
                      {Kind::Key, "\t", 0, 0}},
                     "new game after a tested trial"));
}

// The checks themselves: each corruption of a sound game is seen.
TEST_F(SessionTest, TheChecksSeeEveryKindOfCorruption) {
  const std::vector<std::pair<const char*, std::function<void(Fenster1&)>>> corruptions = {
      {"short row", [](Fenster1& w) { w.feld[3] = "000000000"; }},
      {"letter in org", [](Fenster1& w) { w.org[9] = "000000000x"; }},
      {"stale sets", [](Fenster1& w) { w.feld[1] = "0500000000"; }},
      {"counter", [](Fenster1& w) { w.Undo_Counter = 102; }},
      {"half-written slot",
       [](Fenster1& w) {
         w.Undo_Counter = 2;
         w.Undo_Memory[1] = "0000";
       }},
      {"selection", [](Fenster1& w) { w.glob_z = 10; }},
      {"half a selection", [](Fenster1& w) { w.glob_s = 0; }},
      {"message", [](Fenster1&) { RuntimeMsgBox("Fehler"); }},
  };
  for (const auto& [what, corrupt] : corruptions) {
    auto owned = std::make_unique<HeadlessBackend>();
    HeadlessBackend& backend = *owned;
    RuntimeInit(std::move(owned));
    Fenster1& w = Fenster1::instance();
    EXPECT_EQ(session::violation(w, backend), std::nullopt) << what;
    corrupt(w);
    EXPECT_NE(session::violation(w, backend), std::nullopt) << what;
    RuntimeExit();
  }
}

}  // namespace
