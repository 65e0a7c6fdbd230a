/*
 * Checks which sounds reach the audio device: how many battle effects may sound together, what the
 * player's switches allow, and whether the table's files exist. StartOn rebuilds the runtime
 * around a recording device for a chosen platform, and Plays asks for one effect and tells whether
 * it got through. Effects never finish by themselves here, so what earlier calls started weighs on
 * later ones.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "content/tables/sound_table.h"
#include "core/import.h"
#include "support/ui_test.h"

namespace tormelix {
namespace {

struct RecordingAudio : engine::SilentAudio {
  void PlayMusic(const std::string&) override { music = true; }
  void StopMusic() override { music = false; }
  void PauseMusic() override { music = false; }
  void ResumeMusic() override { music = true; }
  // A file counts as sounding until the test clears the set, which stands for the effects coming
  // to an end.
  void PlayEffect(const std::string& file, int priority) override {
    sounding.insert(file);
    priorities.push_back(priority);
  }
  bool IsEffectPlaying(const std::string& file) override { return sounding.contains(file); }

  bool music = false;
  std::set<std::string> sounding;
  std::vector<int> priorities;
};

struct SavedSwitches : SOUND::Switches {
  bool IsLoggedIn() const override { return loggedIn; }
  std::optional<bool> Get(SOUND::Switch which) const override {
    return saved.contains(which) ? std::optional(saved.at(which)) : std::nullopt;
  }
  void Set(SOUND::Switch which, bool on) override { saved[which] = on; }

  bool loggedIn = false;
  std::map<SOUND::Switch, bool> saved;
};

class SoundTest : public UiTest {
 protected:
  // The runtime belongs to a base class and would otherwise outlive the audio and the host it was
  // made from, which are destroyed first.
  ~SoundTest() override { runtime.reset(); }

  void StartOn(TargetPlatform platform) {
    // The old runtime goes before emplace replaces the host it was made from. The new host is
    // given no clock, so `now` does not steer this runtime.
    runtime.reset();
    listening.emplace(Host{.settings = host.settings,
                           .platform = {devices.fonts, audio, devices.browser, devices.textInput, PackageRoots()},
                           .native = native,
                           .http = http,
                           .onError = host.onError});
    listening->settings.platform = platform;
    runtime = std::make_unique<Runtime>(*listening);
    StartUi();
  }

  bool Plays(std::string_view name) {
    audio.priorities.clear();
    SOUND::PlayEffect(name);
    return !audio.priorities.empty();
  }

  RecordingAudio audio;
  std::optional<Host> listening;
};

// By their priority classes.
constexpr std::string_view k105 = "baofengjijia_skill_2_sound_1", k109 = "bitichong_skill_2_sound_1",
                           k121 = "baofengjijia_skill_3_sound_1", k140 = "baofengjijia_skill_1_sound_0",
                           k144 = "bitichong_skill_1_sound_0";

TEST_F(SoundTest, ThreeClassesOfBattleEffectsSoundAtOnce) {
  StartOn(TargetPlatform::Windows);
  EXPECT_TRUE(Plays(k105) && Plays(k121) && Plays(k140));
  EXPECT_FALSE(Plays(k144));
  // A class is held back by three sounding classes of lower number. 109 has only 105 ahead of it
  // and 121 has two, so both play; 140 then has 105, 109 and 121 ahead and is refused. The
  // button's sound is not held back.
  EXPECT_TRUE(Plays("button_back_sound_0") && Plays(k109) && Plays(k121));
  EXPECT_FALSE(Plays(k140));
  audio.sounding.clear();
  EXPECT_TRUE(Plays(k144));

  StartOn(TargetPlatform::Android);
  EXPECT_TRUE(Plays(k105) && Plays(k109) && Plays(k121) && Plays(k140));
  // Plays clears the list each time, so this is the priority of k140 alone.
  EXPECT_THAT(audio.priorities, testing::ElementsAre(360));
}

TEST_F(SoundTest, TheSwitchesCountOnlyAfterLogin) {
  StartOn(TargetPlatform::Windows);
  const auto switches = std::make_shared<SavedSwitches>();
  Service<SOUND::Switches>() = switches;
  switches->saved = {{SOUND::Switch::BackGroundMusic, false}};
  SOUND::PlayBg(SOUND::LOGIN_BG);
  EXPECT_TRUE(audio.music && Plays(k105));
  // Before login the saved "off" is ignored and nothing is written.
  EXPECT_EQ(switches->saved.size(), 1u);

  switches->loggedIn = true;
  SOUND::PlayBg(SOUND::MAIN_PANEL_BG);
  EVENT::GetGlobalTarget().DispatchEvent(CONST::EVENT_APP_WILL_ENTER_FOREGROUND);
  EXPECT_FALSE(audio.music);
  EVENT::GetGlobalTarget().DispatchEvent(SOUND::EVENT_BATTLE_WIN);
  EXPECT_THAT(audio.sounding, testing::Contains(testing::HasSubstr("shengli")));
  // Once logged in, a switch that had no saved value has been stored as on.
  EXPECT_EQ(switches->Get(SOUND::Switch::GameSound), true);
  switches->Set(SOUND::Switch::GameSound, false);
  EXPECT_FALSE(Plays(k105));
}

TEST_F(SoundTest, EverySoundOfTheTableHasItsFile) {
  const auto expectFiles = [](const auto& sheet) {
    for (const auto& [key, row] : sheet)
      EXPECT_TRUE(!row.Path || GetDirector().GetResources().Exists(*row.Path)) << key;
  };
  expectFiles(GImport<SoundTable>().Armature);
  expectFiles(GImport<SoundTable>().Background);
}

}  // namespace
}  // namespace tormelix
